#include "ui/windows/register/register_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/documents/survey_file.h"
#include "ui/platform/message_boxes.h"
#include "ui/register/register_proxy.h"
#include "ui/windows/register/register_delegate.h"

namespace peskomer {

namespace {

struct TRegisterEntry {
    const char* Menu;
    const char* Name;  // the action's object name; nullptr for a separator
    const char* Text;
    QKeySequence Shortcut;
    void (TRegisterWindow::*Command)();
};

// Menus and entries in their order; a menu appears with its first entry.
// clang-format off
const TRegisterEntry Entries[] = {
    {"&Журнал", "ActionNew", "&Новый", {}, &TRegisterWindow::New},
    {"&Журнал", "ActionOpen", "&Открыть…", QKeySequence(Qt::CTRL | Qt::Key_O), &TRegisterWindow::Open},
    {"&Журнал", "ActionSave", "&Сохранить", QKeySequence(Qt::CTRL | Qt::Key_S), nullptr},
    {"&Журнал", "ActionSaveAs", "Сохранить &как…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), nullptr},
    {"&Журнал", nullptr, nullptr, {}, nullptr},
    {"&Журнал", "ActionImportTable", "&Импорт таблицы…", QKeySequence(Qt::CTRL | Qt::Key_I), &TRegisterWindow::ImportTable},
    {"&Журнал", "ActionExportResults", "&Экспорт результатов…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), &TRegisterWindow::ExportResults},
    {"&Журнал", "ActionSummaryReport", "Сводный &отчёт в PDF…", QKeySequence(Qt::CTRL | Qt::Key_E), &TRegisterWindow::SummaryReport},
    {"&Журнал", nullptr, nullptr, {}, nullptr},
    {"&Журнал", "ActionClose", "&Закрыть", {}, nullptr},
    {"&Правка", "ActionUndo", "&Отменить", QKeySequence(Qt::CTRL | Qt::Key_Z), nullptr},
    {"&Правка", "ActionRedo", "&Повторить", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), nullptr},
    {"&Правка", "ActionPasteRows", "&Вставить строки", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), &TRegisterWindow::PasteRows},
    {"П&роба", "ActionAddFromMain", "&Добавить из главного окна", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A), &TRegisterWindow::AddFromMain},
    {"П&роба", "ActionOpenInMain", "&Открыть в главном окне", QKeySequence(Qt::CTRL | Qt::Key_Return), &TRegisterWindow::OpenInMain},
    {"П&роба", "ActionUpdateFromMain", "Об&новить из главного окна", {}, &TRegisterWindow::UpdateFromMain},
    {"П&роба", "ActionDelete", "&Удалить", QKeySequence(Qt::Key_Delete), &TRegisterWindow::DeleteRows},
    {"&Вид", "ActionCurves", "&Кривые выбранных проб", QKeySequence(Qt::CTRL | Qt::Key_G), &TRegisterWindow::ShowCurves},
};
// clang-format on

// The keys a text field edits with. While the filter field or a cell editor has the focus they
// stay with it, whichever menu entry also has one (Delete there removes a character, never a
// row); with Shift the moves select, with Ctrl they go by words.
bool IsEditingKey(QKeyCombination key) {
    const Qt::KeyboardModifiers modifiers = key.keyboardModifiers() & ~Qt::KeypadModifier;
    switch (key.key()) {
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            return true;
        case Qt::Key_Z:  // undo, and with Shift redo
            return modifiers == Qt::ControlModifier ||
                   modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
        case Qt::Key_A:
        case Qt::Key_C:
        case Qt::Key_V:
        case Qt::Key_X:
            return modifiers == Qt::ControlModifier;
        default:
            return false;
    }
}

bool IsMenuShortcut(QKeyCombination key) {
    const QKeySequence pressed(key);
    return std::any_of(std::begin(Entries), std::end(Entries),
                       [&pressed](const TRegisterEntry& entry) {
                           return !entry.Shortcut.isEmpty() && entry.Shortcut == pressed;
                       });
}

}  // namespace

TRegisterWindow::TRegisterWindow(TRegisterLink link, TReportHeader& header,
                                 const TNumberFormat& numbers, QWidget* parent)
    : QMainWindow(parent),
      link_(std::move(link)),
      header_(header),
      numbers_(numbers),
      model_(numbers),
      file_(SurveyFileSuffix,
            {[this](const QString& path) { return Load(path); },
             [this](const QString& path) { return Store(path); }},
            {}, ShowErrorBox) {
    setObjectName(QStringLiteral("RegisterWindow"));
    SetAskers(RegisterDialogs(this));
    file_.SetOnChange([this] { UpdateTitle(); });
    BuildTable();
    BuildMenu();
    BuildStatusLine();
    connect(model_.UndoStack(), &QUndoStack::cleanChanged, this, &TRegisterWindow::UpdateTitle);
    connect(&model_, &TRegisterModel::Progress, this, &TRegisterWindow::FollowProgress);
    connect(&model_, &TRegisterModel::Idle, this, &TRegisterWindow::FollowIdle);
    connect(proxy_, &TRegisterProxy::RowsShown, this, &TRegisterWindow::ShowRowCount);
    ShowRowCount(proxy_->rowCount(), model_.rowCount());
    UpdateTitle();
    resize(1280, 600);
}

// The model goes after the members declared below it, the survey file among them; its undo
// stack, cleared then, is to tell the title nothing.
TRegisterWindow::~TRegisterWindow() {
    model_.UndoStack()->disconnect(this);
}

void TRegisterWindow::BuildTable() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 0);
    filter_ = new QLineEdit(central);
    filter_->setObjectName(QStringLiteral("FilterEdit"));
    filter_->setPlaceholderText(
        QStringLiteral("Фильтр: выработка, проба, грунт, выводы, замечания, состояние…"));
    filter_->setClearButtonEnabled(true);
    filter_->installEventFilter(this);
    proxy_ = new TRegisterProxy(model_, this);
    view_ = new TFrozenTableView(central);
    view_->setObjectName(QStringLiteral("RegisterTable"));
    view_->setModel(proxy_);
    view_->setSortingEnabled(true);
    view_->sortByColumn(model_.ColumnOf(TColumnKind::Number), Qt::AscendingOrder);
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    QHeaderView* header = view_->horizontalHeader();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    header->setDefaultSectionSize(64);
    header->setResizeContentsPrecision(200);  // the widths from the first rows, not from all
    header->resizeSection(model_.ColumnOf(TColumnKind::Number), 40);
    HideColumns(0, header->count() - 1);
    // After an import or an open the columns fit what they show; a column of a new table form
    // starts shown or hidden as the column table says.
    connect(&model_, &QAbstractItemModel::modelReset, this, [this] {
        HideColumns(0, model_.columnCount() - 1);
        FitColumns();
    });
    connect(&model_, &QAbstractItemModel::columnsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                HideColumns(first, last);
                for (int section = first; section <= last; ++section) {
                    FitColumn(section);
                }
            });
    connect(&model_, &TRegisterModel::Idle, this, [this] {
        if (model_.rowCount() > 0 && !fitted_) {
            fitted_ = true;
            FitColumns();
        }
    });
    for (QTableView* part : {static_cast<QTableView*>(view_), view_->FrozenView()}) {
        part->setItemDelegate(new TRegisterDelegate(model_, numbers_.DecimalComma(), this, part));
        part->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
    }
    // The row's number and identity stay in view while the table scrolls sideways; the extra
    // columns of the table form, after them, scroll.
    view_->SetFrozen([this](int column) { return model_.Column(column).Frozen; });
    layout->addWidget(filter_);
    layout->addWidget(view_);
    setCentralWidget(central);
    connect(filter_, &QLineEdit::textChanged, proxy_, &TRegisterProxy::SetFilter);
    connect(view_->horizontalHeader(), &QWidget::customContextMenuRequested, this,
            &TRegisterWindow::ShowColumnMenu);
    connect(view_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.column() == model_.ColumnOf(TColumnKind::Number)) {
            Run([this] { OpenInMain(); });
        }
    });
}

void TRegisterWindow::HideColumns(int first, int last) {
    QHeaderView* header = view_->horizontalHeader();
    for (int section = first; section <= last; ++section) {
        header->setSectionHidden(section, model_.Column(section).Hidden);
    }
}

// Each column as wide as its caption and its first rows' texts, a long one (the remarks, a
// message) no wider than a few figures: its tooltip has it whole. A hidden column is fitted
// when it is shown. The columns are fitted a few milliseconds' worth a turn of the event loop,
// so that the window paints between.
void TRegisterWindow::FitColumns() {
    const bool started = !unfitted_.empty();
    unfitted_.clear();
    QHeaderView* header = view_->horizontalHeader();
    for (int section = header->count() - 1; section >= 0; --section) {
        if (!header->isSectionHidden(section)) {
            unfitted_.push_back(section);
        }
    }
    if (!started) {
        QTimer::singleShot(0, this, &TRegisterWindow::FitSomeColumns);
    }
}

void TRegisterWindow::FitSomeColumns() {
    constexpr qint64 Milliseconds = 8;
    QElapsedTimer clock;
    clock.start();
    while (!unfitted_.empty() && clock.elapsed() < Milliseconds) {
        const int section = unfitted_.back();
        unfitted_.pop_back();
        if (section < view_->horizontalHeader()->count()) {
            FitColumn(section);
        }
    }
    if (!unfitted_.empty()) {
        QTimer::singleShot(0, this, &TRegisterWindow::FitSomeColumns);
    }
}

void TRegisterWindow::FitColumn(int section) {
    constexpr int Widest = 180;
    view_->resizeColumnToContents(section);
    QHeaderView* header = view_->horizontalHeader();
    header->resizeSection(section, std::min(header->sectionSize(section), Widest));
}

void TRegisterWindow::BuildMenu() {
    QMenu* menu = nullptr;
    for (const TRegisterEntry& entry : Entries) {
        const QString title = QString::fromUtf8(entry.Menu);
        if (menu == nullptr || menu->title() != title) {
            menu = menuBar()->addMenu(title);
        }
        if (entry.Name == nullptr) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromUtf8(entry.Text));
        action->setObjectName(QString::fromLatin1(entry.Name));
        action->setShortcut(entry.Shortcut);
        if (entry.Command != nullptr) {
            const auto command = entry.Command;
            connect(action, &QAction::triggered, this,
                    [this, command] { Run([this, command] { (this->*command)(); }); });
        }
    }
    auto* save = findChild<QAction*>(QStringLiteral("ActionSave"));
    connect(save, &QAction::triggered, this, [this] { Run([this] { Save(); }); });
    auto* saveAs = findChild<QAction*>(QStringLiteral("ActionSaveAs"));
    connect(saveAs, &QAction::triggered, this, [this] { Run([this] { SaveAs(); }); });
    connect(findChild<QAction*>(QStringLiteral("ActionClose")), &QAction::triggered, this,
            &QWidget::close);
    QUndoStack* undo = model_.UndoStack();
    auto* undoAction = findChild<QAction*>(QStringLiteral("ActionUndo"));
    auto* redoAction = findChild<QAction*>(QStringLiteral("ActionRedo"));
    connect(undoAction, &QAction::triggered, this, [this, undo] { Run([undo] { undo->undo(); }); });
    connect(redoAction, &QAction::triggered, this, [this, undo] { Run([undo] { undo->redo(); }); });
    connect(undo, &QUndoStack::canUndoChanged, undoAction,
            [this, undoAction](bool can) { undoAction->setEnabled(can && !import_.Running()); });
    connect(undo, &QUndoStack::canRedoChanged, redoAction,
            [this, redoAction](bool can) { redoAction->setEnabled(can && !import_.Running()); });
    undoAction->setEnabled(false);
    redoAction->setEnabled(false);
    findChild<QAction*>(QStringLiteral("ActionCurves"))->setEnabled(bool(link_.ShowCurves));
}

void TRegisterWindow::BuildStatusLine() {
    rowsLabel_ = new QLabel(this);
    rowsLabel_->setObjectName(QStringLiteral("RowsLabel"));
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ComputeProgress"));
    progress_->setFixedWidth(240);  // "Расчёт: 560897 из 560897" whole
    cancel_ = new QToolButton(this);
    cancel_->setObjectName(QStringLiteral("CancelButton"));
    cancel_->setText(QStringLiteral("Отмена"));
    statusBar()->addWidget(rowsLabel_, 1);
    statusBar()->addPermanentWidget(progress_);
    statusBar()->addPermanentWidget(cancel_);
    progress_->hide();
    cancel_->hide();
    connect(cancel_, &QToolButton::clicked, this, [this] {
        if (import_.Running()) {
            import_.Cancel();
        } else {
            model_.Cancel();
        }
    });
    connect(&import_, &TTableImport::Progress, this, &TRegisterWindow::FollowReading);
    connect(&import_, &TTableImport::Finished, this, &TRegisterWindow::ReadingFinished);
}

void TRegisterWindow::FollowProgress(int done, int total) {
    if (import_.Running()) {
        return;
    }
    progress_->setFormat(QStringLiteral("Расчёт: %v из %m"));
    progress_->setRange(0, total);
    progress_->setValue(done);
    progress_->show();
    cancel_->show();
}

void TRegisterWindow::FollowIdle() {
    if (!import_.Running()) {
        progress_->hide();
        cancel_->hide();
    }
}

// "Строк: 30", or with a filter that hides some "Строк: 6 из 30".
void TRegisterWindow::ShowRowCount(int shown, int all) {
    rowsLabel_->setText(shown == all ? QStringLiteral("Строк: %1").arg(all)
                                     : QStringLiteral("Строк: %1 из %2").arg(shown).arg(all));
}

void TRegisterWindow::FollowReading(int thousandths) {
    progress_->setFormat(QStringLiteral("Чтение таблицы: %p%"));
    progress_->setRange(0, TTableImport::ProgressEnd);
    progress_->setValue(thousandths);
    progress_->show();
    cancel_->show();
}

// The commands that replace the rows or their form wait for the table being read.
void TRegisterWindow::EnableWhileReading(bool enabled) {
    for (const char* name : {"ActionNew", "ActionOpen", "ActionImportTable"}) {
        findChild<QAction*>(QString::fromLatin1(name))->setEnabled(enabled);
    }
    findChild<QAction*>(QStringLiteral("ActionUndo"))
        ->setEnabled(enabled && model_.UndoStack()->canUndo());
    findChild<QAction*>(QStringLiteral("ActionRedo"))
        ->setEnabled(enabled && model_.UndoStack()->canRedo());
}

void TRegisterWindow::ShowColumnMenu(const QPoint& at) {
    QMenu menu(this);
    QHeaderView* header = view_->horizontalHeader();
    const std::span<const TRegisterColumn> columns = model_.Columns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        QAction* action = menu.addAction(columns[i].Caption);
        action->setCheckable(true);
        const int section = static_cast<int>(i);
        action->setChecked(!header->isSectionHidden(section));
        connect(action, &QAction::toggled, header, [this, header, section](bool shown) {
            header->setSectionHidden(section, !shown);
            if (shown) {
                FitColumn(section);
            }
        });
    }
    menu.exec(header->mapToGlobal(at));
}

void TRegisterWindow::UpdateTitle() {
    QString title = QStringLiteral("Журнал проб");
    if (!CurrentFile().isEmpty()) {
        title += QStringLiteral(" — ") + QFileInfo(CurrentFile()).fileName();
    }
    setWindowTitle(title + QStringLiteral("[*]"));
    setWindowModified(HasUnsavedChanges());
}

void TRegisterWindow::SetAskers(TRegisterAskers askers) {
    file_.SetAskers(askers.Survey);
    askers_ = std::move(askers);
}

bool TRegisterWindow::HasUnsavedChanges() const {
    return !model_.UndoStack()->isClean();
}

void TRegisterWindow::ShowRegister() {
    show();
    raise();
    activateWindow();
    view_->setFocus();
}

void TRegisterWindow::Run(const std::function<void()>& command) {
    RunCommand([this, &command] {
        FinishEditing();
        command();
    });
}

// The editor's text goes into its cell as an edit of its own, and the editor closes.
void TRegisterWindow::FinishEditing() {
    view_->FinishEditing();
}

// A menu's key pressed in the filter field or a cell editor: an editing key is the field's
// (accepted, it comes to the field as a key press), any other one goes past the field to the
// window's action, even one that the platform's key scheme gives a field (under X11 a line
// edit takes Ctrl+E, the end of the line).
bool TRegisterWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsMenuShortcut(key->keyCombination())) {
            key->setAccepted(IsEditingKey(key->keyCombination()));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TRegisterWindow::AskToClose() {
    FinishEditing();
    if (!HasUnsavedChanges()) {
        return true;
    }
    switch (askers_.CloseQuestion()) {
        case TCloseAnswer::Save:
            return Save();
        case TCloseAnswer::Discard:
            Discard();
            return true;
        case TCloseAnswer::Cancel:
            break;
    }
    return false;
}

// Back to the rows as last saved, by undoing to the stack's clean state: no file is read and
// the figures stay; the table form and its extra columns come back with the steps undone. When
// that state was undone past and then changed, only the file still has it. The steps undone are
// not left for redo, and a table still being read is not to come in afterwards.
void TRegisterWindow::Discard() {
    import_.Cancel();
    QUndoStack* undo = model_.UndoStack();
    if (undo->cleanIndex() >= 0) {
        undo->setIndex(undo->cleanIndex());
        undo->clear();
        return;
    }
    const QString path = CurrentFile();
    model_.Reset({});
    openedId_ = 0;
    if (path.isEmpty() || !file_.OpenPath(path)) {
        file_.Forget();  // an empty register is not to go over the file unasked
    }
}

void TRegisterWindow::closeEvent(QCloseEvent* event) {
    if (AskToClose()) {
        import_.Cancel();
        event->accept();
        emit Closed();
    } else {
        event->ignore();
    }
}

std::vector<int> TRegisterWindow::SelectedPlaces() const {
    std::vector<int> places;
    for (const QModelIndex& index : view_->selectionModel()->selectedIndexes()) {
        places.push_back(proxy_->mapToSource(index).row());
    }
    if (places.empty() && CurrentPlace() >= 0) {
        places.push_back(CurrentPlace());
    }
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    return places;
}

int TRegisterWindow::CurrentPlace() const {
    const QModelIndex current = view_->currentIndex();
    return current.isValid() ? proxy_->mapToSource(current).row() : -1;
}

}  // namespace peskomer
