/*
 * Builds the menu bar from one table of entries and keeps their texts and enabled states in step
 * with the program. The constructor turns the table's rows into menus, actions and separators and
 * collects the actions that depend on a run or on percent mode in two lists, which FollowRun and
 * FollowMode switch later. SetRecentFiles and SetCurrentSample find their places by object name,
 * so the names in the table and the names looked up must agree. An event filter on the application
 * puts the menu's enabled shortcuts ahead of the fields in its window.
 */
#include "ui/windows/main_window/main_menu.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>

#include "ui/platform/message_boxes.h"
#include "ui/platform/window_frame.h"

namespace peskomer {

namespace {

// What must hold, besides a command being given, for an entry to be enabled.
enum class TNeeds { Nothing, Run, PercentMode };

// The name of the separator after which the recent files are listed.
constexpr char RecentFilesPlace[] = "RecentFilesPlace";

struct TMenuEntry {
    const char* Menu;  // the menu's title with its mnemonic
    const char* Name;  // the action's object name; nullptr for a separator
    const char* Text;
    QKeySequence Shortcut;
    // A pointer to a member, so that the table can name a command before any TMenuCommands object
    // exists; nullptr marks the row as a separator.
    std::function<void()> TMenuCommands::*Command;
    TNeeds Needs;
};

// Menus and entries in their order; a menu appears with its first entry.
// clang-format off
const TMenuEntry Entries[] = {
    {"&Файл", "ActionOpenSample", "&Открыть пробу…", QKeySequence(Qt::CTRL | Qt::Key_O), &TMenuCommands::OpenSample, TNeeds::Nothing},
    {"&Файл", "ActionSaveSample", "&Сохранить пробу", QKeySequence(Qt::CTRL | Qt::Key_S), &TMenuCommands::SaveSample, TNeeds::Nothing},
    {"&Файл", "ActionSaveSampleAs", "Сохранить пробу &как…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &TMenuCommands::SaveSampleAs, TNeeds::Nothing},
    {"&Файл", RecentFilesPlace, nullptr, {}, nullptr, TNeeds::Nothing},
    {"&Файл", "ActionRegister", "&Журнал проб…", QKeySequence(Qt::CTRL | Qt::Key_J), &TMenuCommands::Register, TNeeds::Nothing},
    {"&Файл", nullptr, nullptr, {}, nullptr, TNeeds::Nothing},
    {"&Файл", "ActionReportHeader", "&Данные для отчёта…", {}, &TMenuCommands::ReportHeader, TNeeds::Nothing},
    {"&Файл", "ActionExportPdf", "Сохранить отчёт в &PDF…", QKeySequence(Qt::CTRL | Qt::Key_E), &TMenuCommands::ExportPdf, TNeeds::Run},
    {"&Файл", "ActionPrintPreview", "Предварительный п&росмотр…", {}, &TMenuCommands::PrintPreview, TNeeds::Run},
    {"&Файл", "ActionPrint", "&Печать…", QKeySequence(Qt::CTRL | Qt::Key_P), &TMenuCommands::Print, TNeeds::Run},
    {"&Файл", nullptr, nullptr, {}, nullptr, TNeeds::Nothing},
    {"&Файл", "ActionExit", "В&ыход", QKeySequence(Qt::CTRL | Qt::Key_Q), &TMenuCommands::Exit, TNeeds::Nothing},
    {"&Правка", "ActionCopyResults", "&Копировать результаты", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &TMenuCommands::CopyResults, TNeeds::Run},
    {"&Правка", "ActionPasteTableRow", "&Вставить строку таблицы", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), &TMenuCommands::PasteTableRow, TNeeds::Nothing},
    {"&Правка", "ActionBringSum", "&Привести сумму к 100 %", {}, &TMenuCommands::BringSum, TNeeds::PercentMode},
    {"&Расчёт", "ActionExample", "&Пример", {}, &TMenuCommands::Example, TNeeds::Nothing},
    {"&Расчёт", "ActionCompute", "&Вычислить", QKeySequence(Qt::Key_F9), &TMenuCommands::Compute, TNeeds::Nothing},
    {"&Расчёт", "ActionClear", "&Очистить", {}, &TMenuCommands::Clear, TNeeds::Nothing},
    {"&Расчёт", nullptr, nullptr, {}, nullptr, TNeeds::Nothing},
    {"&Расчёт", "ActionSieve", "Си&товый анализ…", QKeySequence(Qt::CTRL | Qt::Key_L), &TMenuCommands::Sieve, TNeeds::Nothing},
    {"&Расчёт", nullptr, nullptr, {}, nullptr, TNeeds::Nothing},
    {"&Расчёт", "ActionInverse", "О&братная задача…", {}, &TMenuCommands::Inverse, TNeeds::Run},
    {"&Расчёт", "ActionCurve", "&Кривая гранулометрического состава…", QKeySequence(Qt::CTRL | Qt::Key_G), &TMenuCommands::Curve, TNeeds::Nothing},
    {"&Расчёт", "ActionCriteria", "Критерии внутренней у&стойчивости…", QKeySequence(Qt::CTRL | Qt::Key_K), &TMenuCommands::Criteria, TNeeds::Nothing},
    {"&Расчёт", "ActionRemarks", "&Замечания…", {}, &TMenuCommands::Remarks, TNeeds::Run},
    {"&Справка", "ActionAbout", "&О программе", QKeySequence(Qt::Key_F1), &TMenuCommands::About, TNeeds::Nothing},
};
// clang-format on

}  // namespace

TMainMenu::TMainMenu(const TMenuCommands& commands, const TLastRun& lastRun, QWidget* parent)
    : QMenuBar(parent), lastRun_(lastRun) {
    setObjectName(QStringLiteral("MenuBar"));
    setFont(ProgramFont(false));
    QMenu* menu = nullptr;
    for (const TMenuEntry& entry : Entries) {
        const QString title = QString::fromUtf8(entry.Menu);
        // Only the menu made last is compared, so the rows of one menu must stay together in the
        // table; a title that came back later would start a second menu.
        if (menu == nullptr || menu->title() != title) {
            menu = addMenu(title);
            menu->setFont(ProgramFont(false));
        }
        if (entry.Command == nullptr) {
            QAction* separator = menu->addSeparator();
            // The name lets SetRecentFiles find the RecentFilesPlace separator again.
            separator->setObjectName(entry.Name ? QString::fromLatin1(entry.Name) : QString());
            continue;
        }
        QAction* action = menu->addAction(QString::fromUtf8(entry.Text));
        action->setObjectName(QString::fromLatin1(entry.Name));
        action->setShortcut(entry.Shortcut);
        // Copied out and captured by value, so the TMenuCommands given to the constructor need not
        // outlive it.
        const std::function<void()> command = commands.*entry.Command;
        action->setEnabled(static_cast<bool>(command));
        connect(action, &QAction::triggered, this, [command] {
            if (command) {
                RunCommand(command);
            }
        });
        // An entry without a command stays out of both lists; otherwise FollowRun or FollowMode
        // would enable an entry that does nothing.
        if (entry.Needs == TNeeds::Run && command) {
            needRun_.push_back(action);
        }
        if (entry.Needs == TNeeds::PercentMode && command) {
            needPercent_.push_back(action);
        }
    }
    // The run is held by reference and must outlive the menu bar. The direct call after the
    // connection sets the first state, once needRun_ is filled; the percent entries keep the state
    // given above until FollowMode is called.
    connect(&lastRun_, &TLastRun::Changed, this, &TMainMenu::FollowRun);
    FollowRun();
    // Installed on the application because a key event goes to the widget with the focus, not to
    // the menu bar.
    qApp->installEventFilter(this);
}

// A ShortcutOverride that a field would accept keeps the key for the field; one that nobody
// accepts goes to the shortcuts. The filter takes the event, unaccepted, before the field
// sees it when the key is one of this menu's enabled shortcuts.
bool TMainMenu::eventFilter(QObject* receiver, QEvent* event) {
    // The widget test must precede the cast, since an application-wide filter also sees objects
    // that are not widgets. Comparing windows leaves the keys of other windows, such as dialogs,
    // alone.
    if (event->type() != QEvent::ShortcutOverride || !receiver->isWidgetType() ||
        static_cast<QWidget*>(receiver)->window() != window()) {
        return false;
    }
    // One key press gives a sequence of a single combination, so a shortcut made of several
    // successive combinations would not match here.
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    for (const QAction* action : findChildren<QAction*>()) {
        if (action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == pressed) {
            event->ignore();
            return true;
        }
    }
    return false;
}

// Runs on each change of the last run; a null snapshot means that no completed run is on view.
void TMainMenu::FollowRun() {
    for (QAction* action : needRun_) {
        action->setEnabled(lastRun_.Snapshot() != nullptr);
    }
}

void TMainMenu::FollowMode(CompositionMode mode) {
    for (QAction* action : needPercent_) {
        action->setEnabled(mode == CompositionMode::Percent);
    }
}

// Replaces the whole list on each call. With two paths the menu reads: the place's separator, "1
// a", "2 b", a closing separator, then the entry that followed the place before. An empty list
// leaves just the place.
void TMainMenu::SetRecentFiles(const QStringList& paths,
                               const std::function<void(const QString&)>& open) {
    auto* place = findChild<QAction*>(QString::fromLatin1(RecentFilesPlace));
    // The separator was created by its menu and has it as parent, which saves keeping a pointer to
    // the menu.
    QMenu* file = place != nullptr ? qobject_cast<QMenu*>(place->parent()) : nullptr;
    if (file == nullptr) {
        return;
    }
    for (QAction* old : recent_) {
        // Later, not now: the list is replaced from within a recent entry's own command.
        file->removeAction(old);
        old->deleteLater();
    }
    recent_.clear();
    // After the place: the next action of the menu is where the list goes before.
    const QList<QAction*> actions = file->actions();
    // Looked up after the old entries are removed; earlier, the action after the place could be
    // one of those about to be deleted.
    const qsizetype at = actions.indexOf(place);
    // A null pointer makes the insertions below append to the end of the menu.
    QAction* before = at + 1 < actions.size() ? actions[at + 1] : nullptr;
    int number = 1;
    for (const QString& path : paths) {
        auto* action =
            new QAction(QStringLiteral("&%1 %2").arg(number).arg(QFileInfo(path).fileName()), file);
        action->setObjectName(QStringLiteral("ActionRecent%1").arg(number++));
        // The text shows the file name alone, so the full path tells apart files of the same name
        // in different folders.
        action->setToolTip(path);
        action->setData(path);
        connect(action, &QAction::triggered, this,
                [open, path] { RunCommand([&] { open(path); }); });
        file->insertAction(before, action);
        recent_.push_back(action);
    }
    // The closing separator joins recent_ so that the next call removes it with the entries.
    // Without entries it is left out, as it would stand right beside the place's own separator.
    if (!recent_.empty()) {
        recent_.push_back(file->insertSeparator(before));
    }
}

void TMainMenu::SetCurrentSample(const QString& path) {
    auto* save = findChild<QAction*>(QStringLiteral("ActionSaveSample"));
    if (save == nullptr) {
        return;
    }
    if (path.isEmpty()) {
        save->setText(QStringLiteral("&Сохранить пробу"));
        return;
    }
    // An ampersand of the name is shown as itself, not taken for a mnemonic.
    const QString name = QFileInfo(path).fileName().replace(u'&', QStringLiteral("&&"));
    save->setText(path.isEmpty() ? QStringLiteral("&Сохранить пробу")
                                 : QStringLiteral("&Сохранить пробу «%1»").arg(name));
}

}  // namespace peskomer
