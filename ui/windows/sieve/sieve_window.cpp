/*
 * Lets the user fill in a sieve analysis sheet, recalculates it on each change and hands the typed
 * texts to a callback on request. The typed strings in texts_ are the source of everything shown:
 * control handlers write into them and call Recompute, which derives result_, the percentage
 * columns, the loss line and the state of the transfer button. PutTexts goes the other way, from
 * texts_ to the controls. The putting_ flag separates the two directions, so that values set by
 * the program are not taken for the user's input.
 */
#include "ui/windows/sieve/sieve_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/model/sieve_rows.h"
#include "ui/platform/key_filter.h"
#include "ui/platform/message_boxes.h"
#include "ui/platform/string_grid.h"
#include "ui/platform/window_frame.h"
#include "ui/platform/window_placement.h"

namespace peskomer {

namespace {

// The single fields of the sheet: the masses beside each other above the table, the fine
// part's percentages in a row under it.
struct TSheetField {
    const char* Name;
    const char* Caption;
    // Decides the place: true puts the field in the row under the table, false in the grid of
    // masses above it.
    bool Fine;
    // Returns a reference into the given sheet, so one accessor serves both for reading in
    // PutTexts and for writing in the edit's handler.
    QString& (*Text)(TSieveTexts&);
};
// The order matters: BuildFields creates the edits in this sequence, so fields_[i] belongs to
// SheetFields[i]. The masses must stay first, because their grid row is the number of edits made
// so far.
const TSheetField SheetFields[] = {
    {"SampleMass", "Масса средней пробы m, г", false,
     [](TSieveTexts& s) -> QString& { return s.SampleMass; }},
    {"WashedMass", "Масса после промывки и высушивания, г", false,
     [](TSieveTexts& s) -> QString& { return s.WashedMass; }},
    {"FinerThan1", "0,05 мм", true, [](TSieveTexts& s) -> QString& { return s.FinerThan[0]; }},
    {"FinerThan2", "0,01 мм", true, [](TSieveTexts& s) -> QString& { return s.FinerThan[1]; }},
    {"FinerThan3", "0,005 мм", true, [](TSieveTexts& s) -> QString& { return s.FinerThan[2]; }},
};
// Index of WashedMass in SheetFields, and so in fields_; it must follow any reordering there.
constexpr int WashedField = 1;

constexpr int TableRows = SieveCount + 1 + FineBoundCount;  // below the heading row
// Rows 1 to SieveCount are sieves, this one is the pan, and the fine part's bounds start at
// SieveCount + 2. It is also the last row whose mass can be typed.
constexpr int PanRow = SieveCount + 1;
constexpr int RowHeight = 20;
constexpr int ColumnWidths[] = {90, 110, 130, 120};
const QColor Computed(246, 246, 246);  // the read-only columns' ground
const QColor Red(255, 0, 0);

QLineEdit* Field(QWidget* parent, const TSheetField& field) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(field.Name));
    edit->setFixedWidth(field.Fine ? 64 : 80);
    return edit;
}

}  // namespace

TSieveWindow::TSieveWindow(const TNumberFormat& numbers,
                           std::function<void(const TSieveTexts&)> transfer, QWidget* parent)
    : QWidget(parent, Qt::Window), numbers_(numbers), transfer_(std::move(transfer)) {
    setObjectName(QStringLiteral("SieveWindow"));
    setWindowTitle(QStringLiteral("Ситовый анализ"));
    // This window does not count when the application decides whether its last window was closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(ProgramFont(false));
    auto* column = new QVBoxLayout(this);
    // Keeps the window at its layout's size hint, so it cannot be resized by hand and follows
    // changes in its contents.
    column->setSizeConstraint(QLayout::SetFixedSize);
    // Each Build step appends to the column, so the call order is the order down the window. The
    // exception is fineRow_, made in BuildFields but added only after the table. SetTabOrder and
    // PutTexts come after all of them because they need the finished controls.
    BuildChoices();
    BuildFields();
    BuildTable();
    column->addWidget(fineRow_);
    loss_ = new QLabel(this);
    loss_->setObjectName(QStringLiteral("SieveLoss"));
    loss_->setWordWrap(true);
    loss_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(loss_);
    BuildCommands();
    SetTabOrder();
    new TKeyFilter(this, numbers_.DecimalComma());
    PutTexts();
}

// Down the window as it is filled in: the choices, the masses, the table, the fine part, the
// commands; the mass of the average sample has the focus when the window first opens.
void TSieveWindow::SetTabOrder() {
    std::vector<QWidget*> chain{dry_, washed_, fragments_, fields_[0], fields_[WashedField]};
    chain.push_back(table_);
    for (std::size_t i = 0; i < std::size(SheetFields); ++i) {
        if (SheetFields[i].Fine) {
            chain.push_back(fields_[i]);
        }
    }
    chain.push_back(transferButton_);
    chain.push_back(closeButton_);
    // setTabOrder links two widgets at a time, so the pairs are laid from front to back, each
    // starting at the widget where the previous one ended.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        setTabOrder(chain[i - 1], chain[i]);
    }
    fields_[0]->setFocus();
}

void TSieveWindow::BuildChoices() {
    auto* row = new QHBoxLayout;
    dry_ = new QRadioButton(MethodText(SievingMethod::Dry), this);
    dry_->setObjectName(QStringLiteral("MethodDry"));
    washed_ = new QRadioButton(MethodText(SievingMethod::Washed), this);
    washed_->setObjectName(QStringLiteral("MethodWashed"));
    fragments_ = new QComboBox(this);
    fragments_->setObjectName(QStringLiteral("Fragments"));
    fragments_->addItems({FragmentsText(Roundness::Rounded), FragmentsText(Roundness::Angular)});
    row->addWidget(new QLabel(QStringLiteral("Рассев:"), this));
    row->addWidget(dry_);
    row->addWidget(washed_);
    row->addStretch(1);
    row->addWidget(new QLabel(QStringLiteral("Обломки крупнее 2 мм:"), this));
    row->addWidget(fragments_);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    // Listening to one button is enough: the two share a parent and exclude each other, so
    // choosing the dry method toggles this one off. The washed mass is enabled or disabled even
    // while putting_ is set; only the write to texts_ is held back.
    connect(washed_, &QRadioButton::toggled, this, [this](bool washed) {
        fields_[WashedField]->setEnabled(washed);
        if (!putting_) {
            texts_.Method = washed ? SievingMethod::Washed : SievingMethod::Dry;
            Recompute();
        }
    });
    connect(fragments_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!putting_) {
            // Index 0 is the rounded item, by the order of addItems above; PutTexts relies on the
            // same mapping.
            texts_.Fragments = index == 0 ? Roundness::Rounded : Roundness::Angular;
            Recompute();
        }
    });
}

void TSieveWindow::BuildFields() {
    auto* masses = new QGridLayout;
    fineRow_ = new QWidget(this);
    auto* fine = new QHBoxLayout(fineRow_);
    fine->setContentsMargins(0, 0, 0, 0);
    fine->addWidget(new QLabel(QStringLiteral("Мелкая часть, % частиц мельче:"), fineRow_));
    for (const TSheetField& field : SheetFields) {
        QWidget* parent = field.Fine ? fineRow_ : this;
        QLineEdit* edit = Field(parent, field);
        auto* caption = new QLabel(QString::fromUtf8(field.Caption), parent);
        if (field.Fine) {
            fine->addWidget(caption);
            fine->addWidget(edit);
        } else {
            // With the masses first in SheetFields, the sample mass gets row 0 and the washed mass
            // row 1.
            const int row = static_cast<int>(fields_.size());
            masses->addWidget(caption, row, 0);
            masses->addWidget(edit, row, 1);
        }
        // The captured reference points to an element of the static array, not to a loop copy, so
        // it stays valid for the window's life.
        connect(edit, &QLineEdit::textChanged, this, [this, &field](const QString& text) {
            if (!putting_) {
                field.Text(texts_) = text;
                Recompute();
            }
        });
        fields_.push_back(edit);
    }
    fine->addStretch(1);
    masses->setColumnStretch(2, 1);
    static_cast<QVBoxLayout*>(layout())->addLayout(masses);
}

// The sieves, the pan and the fine part's bounds down the rows; the mass is typed on the sieves
// and the pan, the percentages are the sheet's.
void TSieveWindow::BuildTable() {
    table_ = new TStringGrid(this, QStringLiteral("SieveTable"));
    table_->SetSize(static_cast<int>(std::size(ColumnWidths)), TableRows + 1);
    table_->SetRowHeights(RowHeight);
    // The width adds up to the frame on both sides plus 90 + 110 + 130 + 120 = 450 pixels of
    // columns, so no column is cut off.
    int width = 2 * table_->frameWidth();
    for (int col = 0; col < static_cast<int>(std::size(ColumnWidths)); ++col) {
        table_->setColumnWidth(col, ColumnWidths[col]);
        table_->SetCell(col, 0, SieveColumns()[col]);
        width += ColumnWidths[col];
    }
    // Only the captions are taken from these rows; the percentages are filled in by Recompute.
    const std::vector<TSieveRow> rows = SieveRows(texts_, result_, numbers_);
    for (int row = 1; row <= TableRows; ++row) {
        table_->SetCell(0, row, rows[static_cast<std::size_t>(row - 1)].Caption);
        table_->SetEditable(1, row, row <= PanRow);
        for (int col = 1; col < static_cast<int>(std::size(ColumnWidths)); ++col) {
            if (col > 1 || row > PanRow) {
                // item takes row before column, whereas the grid's own SetCell and SetEditable
                // take the column first.
                table_->item(row, col)->setBackground(Computed);
            }
        }
    }
    table_->setFixedSize(width, (TableRows + 1) * RowHeight + 2 * table_->frameWidth());
    layout()->addWidget(table_);
    // Connected after the table is filled, because changes made while building would otherwise
    // reach TakeCell, and Recompute needs loss_ and transferButton_, which do not exist yet.
    connect(table_, &QTableWidget::cellChanged, this, &TSieveWindow::TakeCell);
}

void TSieveWindow::BuildCommands() {
    auto* row = new QHBoxLayout;
    transferButton_ = new QPushButton(QStringLiteral("Перенести в таблицу"), this);
    transferButton_->setObjectName(QStringLiteral("TransferSieve"));
    closeButton_ = new QPushButton(QStringLiteral("Закрыть"), this);
    closeButton_->setObjectName(QStringLiteral("CloseSieve"));
    row->addStretch(1);
    row->addWidget(transferButton_);
    row->addWidget(closeButton_);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    // The callback receives the sheet as typed at the moment of the click, not the computed
    // result.
    connect(transferButton_, &QPushButton::clicked, this,
            [this] { RunCommand([this] { transfer_(texts_); }); });
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
}

void TSieveWindow::ShowBeside(const QWidget& mainWindow) {
    // Placed only at the first showing, so later ones leave the window where the user moved it.
    // The size is settled first, for the placement to work with the real one.
    if (!placed_) {
        adjustSize();
        PlaceBeside(*this, mainWindow);
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

// Replaces the whole sheet and refreshes the controls; it neither opens the window nor calls
// transfer_.
void TSieveWindow::ShowSheet(const TSieveTexts& sheet) {
    texts_ = sheet;
    PutTexts();
}

void TSieveWindow::PutTexts() {
    // Setting the controls fires their change signals; without the flag each one would run a
    // recalculation over a half-filled window.
    putting_ = true;
    (texts_.Method == SievingMethod::Washed ? washed_ : dry_)->setChecked(true);
    // Set explicitly, because toggled does not fire when the button already has the wanted state,
    // as with a dry sheet following another dry one.
    fields_[WashedField]->setEnabled(texts_.Method == SievingMethod::Washed);
    fragments_->setCurrentIndex(texts_.Fragments == Roundness::Rounded ? 0 : 1);
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        fields_[i]->setText(SheetFields[i].Text(texts_));
    }
    for (int row = 1; row <= SieveCount; ++row) {
        table_->SetCell(1, row, texts_.Retained[static_cast<std::size_t>(row - 1)]);
    }
    table_->SetCell(1, PanRow, texts_.Pan);
    putting_ = false;
    // Must follow the clearing of putting_: Recompute sets and clears the same flag, so a call
    // inside the guarded part would lift the guard early.
    Recompute();
}

void TSieveWindow::TakeCell(int row, int col) {
    // Takes only typed masses: the heading row, the other columns and the fine part's rows are
    // passed over. Table rows count from 1, so row 1 goes to Retained[0].
    if (putting_ || col != 1 || row < 1 || row > PanRow) {
        return;
    }
    (row == PanRow ? texts_.Pan : texts_.Retained[static_cast<std::size_t>(row - 1)]) =
        table_->Cell(1, row);
    Recompute();
}

// Derives everything shown from texts_. It writes columns 2 and 3 only, so the mass being typed in
// column 1 is left alone.
void TSieveWindow::Recompute() {
    result_ = EvaluateSieve(texts_, numbers_.Reading());
    const std::vector<TSieveRow> rows = SieveRows(texts_, result_, numbers_);
    putting_ = true;
    for (int row = 1; row <= TableRows; ++row) {
        const TSieveRow& shown = rows[static_cast<std::size_t>(row - 1)];
        table_->SetCell(2, row, shown.Partial);
        table_->SetCell(3, row, shown.Finer);
    }
    putting_ = false;
    const TSieveLossLine line = SieveLossLine(result_, numbers_);
    loss_->setText(line.Text);
    QPalette palette = loss_->palette();
    // The normal colour comes from the Text role, which is not altered here; WindowText may still
    // be red from an earlier refusal.
    palette.setColor(QPalette::WindowText, line.Refused ? Red : palette.color(QPalette::Text));
    loss_->setPalette(palette);
    // A sheet that was not accepted cannot be transferred.
    transferButton_->setEnabled(result_.Accepted());
}

}  // namespace peskomer
