// TForm1's controls, built from tables of (name, kind, text, position), and FormCreate.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/sample_fields.h"
#include "resources/pictures.h"
#include "ui/model/captions.h"
#include "ui/platform/key_filter.h"
#include "ui/platform/message_boxes.h"
#include "ui/platform/speed_button.h"
#include "ui/platform/string_grid.h"
#include "ui/platform/window_frame.h"
#include "ui/windows/main_window/vvod1.h"

namespace peskomer {

// Builds the controls of the main window from constant tables and prepares them for use. The
// constructor runs the steps in a fixed order: the frame creates the client area, the area
// builders place controls on it, and the later steps set tab order, grid contents and signals on
// what then exists. AddControls turns each table row into a field or a label and stores its
// pointer under the row's number in edits_ or labels_, where the rest of the window finds it
// through Edit, Field and Label. Signals are connected last, so that the writes made during
// construction are not reported as input.
enum class TForm1ControlKind {
    Heading,  // blue, 19 pixels high
    Caption,  // normal text colour
    Slot,     // value slot, normal text colour
    RedSlot,  // value slot of a main outcome or verdict
    Edit,     // input field, 21 pixels high
};

// One control of the form: LabelN, or EditN for a field.
struct TForm1ControlRow {
    // Index into edits_ for an Edit row and into labels_ for the others, so field 1 and label 1
    // can both exist. It must stay below 8 for fields and 45 for labels, and be unique within its
    // kind across both tables, or the later row replaces the earlier pointer.
    int Number;
    TForm1ControlKind Kind;
    // UTF-8, decoded in AddLabel.
    const char* Text;  // caption; nullptr for slots and fields
    int Left;
    int Top;
    int Width;  // fields only
};

namespace {

using TKind = TForm1ControlKind;
using TControlRow = TForm1ControlRow;
using TP = TParameter;

const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
constexpr int FieldHeight = 21;
constexpr int HeadingPixels = 19;

// The input area under the grid: each field with the label in front of it.
// clang-format off
constexpr TControlRow InputRows[] = {
    {10, TKind::Heading, Captions::InputHeading, 6, 8, 0},
    {8, TKind::Caption, Captions::MergedClassesNote, 8, 97, 0},
    {23, TKind::Caption, CaptionOf(TP::FlowAngle).Caption, 8, 128, 0},
    {2, TKind::Edit, nullptr, 288, 120, 49},
    {24, TKind::Caption, Captions::FlowAngleNote, 344, 128, 0},
    {25, TKind::Caption, CaptionOf(TP::RockUnitWeight).Caption, 8, 152, 0},
    {3, TKind::Edit, nullptr, 232, 144, 57},
    {1, TKind::Caption, CaptionOf(TP::Porosity).Caption, 440, 152, 0},
    {1, TKind::Edit, nullptr, 600, 144, 57},
    {26, TKind::Caption, CaptionOf(TP::WaterUnitWeight).Caption, 8, 176, 0},
    {4, TKind::Edit, nullptr, 232, 168, 57},
    {31, TKind::Caption, CaptionOf(TP::FiltrationCoef).Caption, 440, 176, 0},
    {5, TKind::Edit, nullptr, 688, 168, 49},
    {17, TKind::Caption, CaptionOf(TP::WaterTemperature).Caption, 8, 200, 0},
    {7, TKind::Edit, nullptr, 240, 192, 57},
    {6, TKind::Caption, CaptionOf(TP::Viscosity).Caption, 304, 200, 0},
    {6, TKind::Edit, nullptr, 608, 192, 49},
};

// The result area: static captions, caption-and-value labels and value slots.
constexpr TControlRow ResultRows[] = {
    {2, TKind::Heading, Captions::ResultsHeading, 8, 240, 0},
    {44, TKind::Caption, Captions::FiltrationHeading, 248, 248, 0},
    {41, TKind::Caption, Captions::SlichterCaption, 24, 264, 0},
    {42, TKind::Caption, Captions::KozenyCaption, 24, 280, 0},
    {43, TKind::Caption, Captions::TerzaghiCaption, 24, 296, 0},
    {3, TKind::Caption, Captions::KruegerCaption, 24, 312, 0},
    {5, TKind::Caption, Captions::MeanDiameterCaption, 512, 272, 0},
    {7, TKind::Caption, Captions::DispersityCaption, 512, 288, 0},
    {9, TKind::RedSlot, nullptr, 512, 304, 0},
    {4, TKind::Caption, Captions::EffectiveDiametersHeading, 24, 336, 0},
    {11, TKind::Caption, Captions::D10Caption, 296, 336, 0},
    {12, TKind::Slot, nullptr, 344, 336, 0},
    {13, TKind::Caption, Captions::D17Caption, 456, 336, 0},
    {14, TKind::Slot, nullptr, 504, 336, 0},
    {15, TKind::Caption, Captions::D60Caption, 616, 336, 0},
    {16, TKind::Slot, nullptr, 664, 336, 0},
    {18, TKind::Caption, Captions::NonUniformityCaption, 24, 352, 0},
    {32, TKind::RedSlot, nullptr, 24, 376, 0},
    {40, TKind::RedSlot, nullptr, 368, 376, 0},
    {19, TKind::Caption, Captions::MaxCarriedCaption, 24, 392, 0},
    {20, TKind::RedSlot, nullptr, 504, 392, 0},
    {21, TKind::Caption, Captions::WashoutCaption, 24, 416, 0},
    {22, TKind::RedSlot, nullptr, 304, 416, 0},
    {29, TKind::Caption, Captions::CriticalGradientCaption, 24, 440, 0},
    {30, TKind::RedSlot, nullptr, 696, 440, 0},
    {37, TKind::Caption, Captions::CriticalVelocityCaption, 24, 464, 0},
    {38, TKind::RedSlot, nullptr, 680, 464, 0},
    {33, TKind::Caption, Captions::BochkovVelocityCaption, 24, 504, 0},
    {34, TKind::Slot, nullptr, 344, 504, 0},
    {39, TKind::Slot, nullptr, 416, 504, 0},
    {35, TKind::Caption, Captions::BochkovGradientCaption, 24, 528, 0},
    {36, TKind::Slot, nullptr, 360, 528, 0},
};
// clang-format on

struct TButtonRow {
    // Becomes the object name, decoded as Latin-1, while Caption is decoded as UTF-8 because it
    // holds Cyrillic.
    const char* Name;
    const char* Caption;
    const char* Glyph;
    // Relative to the button's parent. "Вычислить" at y = 8 sits in Panel1, whose top is 551, so
    // it stands at y = 559 of the client area; the inverse button's 488 is already a client
    // coordinate.
    QRect Geometry;
    void (TForm1::*Click)();
};

// The bottom panel's command buttons, left to right, then "Обратная задача".
const TButtonRow PanelButtons[] = {
    {"SpeedButton7", "Очистить", pictures::kBroom, {8, 8, 113, 57}, &TForm1::SpeedButton7Click},
    {"SpeedButton2", "О программе", pictures::kBook, {136, 8, 137, 57}, &TForm1::SpeedButton2Click},
    {"SpeedButton6", "Пример", pictures::kExample, {288, 6, 137, 65}, &TForm1::SpeedButton6Click},
    {"SpeedButton3",
     "Вычислить",
     pictures::kCalculator,
     {448, 8, 209, 57},
     &TForm1::SpeedButton3Click},
    {"SpeedButton1", "Закрыть", pictures::kExit, {664, 8, 169, 57}, &TForm1::SpeedButton1Click},
};
// Kept out of PanelButtons because its parent is the client area, not Panel1. It ends at y = 488 +
// 57 = 545, just above the panel's top at 551.
const TButtonRow InverseButton = {"SpeedButton4",
                                  "Обратная задача",
                                  pictures::kInverse,
                                  {624, 488, 217, 57},
                                  &TForm1::SpeedButton4Click};

constexpr QSize ClientSize(847, 628);
constexpr int PanelHeight = 77;
constexpr int StatusHeight = 22;  // one line of the program's font with room around it

// The parent owns the returned frame; the geometry is in the parent's coordinates.
QFrame* MakePanel(QWidget* parent, const char* name, QRect geometry) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(geometry);
    return panel;
}

QLineEdit* AddField(QWidget* window, const TControlRow& row) {
    auto* edit = new QLineEdit(window);
    edit->setObjectName(QStringLiteral("Edit%1").arg(row.Number));
    edit->setGeometry(row.Left, row.Top, row.Width, FieldHeight);
    return edit;
}

QLabel* AddLabel(QWidget* window, const TControlRow& row) {
    const QString name = QStringLiteral("Label%1").arg(row.Number);
    // Rows of these two kinds carry a null Text, so the slot test has to choose EmptySlot before
    // Text is used.
    const bool slot = row.Kind == TKind::Slot || row.Kind == TKind::RedSlot;
    // An invalid QColor() stands for the normal text colour.
    const QColor color = row.Kind == TKind::RedSlot   ? Red
                         : row.Kind == TKind::Heading ? Blue
                                                      : QColor();
    QLabel* label =
        MakeLabel(window, name, QString::fromUtf8(slot ? Captions::EmptySlot : row.Text),
                  {row.Left, row.Top}, color);
    // The font goes first, then SetCaption gets the label's own text: the wording does not change,
    // it is only applied again under the larger font.
    if (row.Kind == TKind::Heading) {
        label->setFont(ProgramFont(true, HeadingPixels));
        SetCaption(label, label->text());
    }
    return label;
}

}  // namespace

// Keeps references to sample, results and lastRun, which must outlive the window, but its own copy
// of numbers. BuildFrame must come first because the other builders use client_ as parent;
// SetTabOrder and FormCreate need the grid, the fields and the inverse button already made.
TForm1::TForm1(TSoilSample& sample, TSoilResults& results, TLastRun& lastRun,
               const TNumberFormat& numbers, const TStartupHold& hold, QWidget* parent)
    : QWidget(parent), sample_(sample), results_(results), lastRun_(lastRun), numbers_(numbers) {
    setObjectName(QStringLiteral("Form1"));
    MakeFixedDialogWindow(*this, QString::fromUtf8(Captions::WindowCaption),
                          ClientSize + QSize(0, StatusHeight));
    BuildFrame();
    BuildInputArea();
    BuildResultArea();
    BuildCommandPanel();
    SetTabOrder();
    FormCreate(hold);
    // Must follow FormCreate: SetUpGrid writes the row caption into cell (0, 1), and a change in
    // row 1 would otherwise emit InputChanged and run FollowInput on a window still being built.
    ConnectInputChanges();
}

// A column of the menu bar (once it is set), the client area that holds every control at its
// place, and the status area; the window takes the column's size and keeps it fixed.
void TForm1::BuildFrame() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Ties the window to the layout's size hint, so a menu bar added later enlarges the window
    // instead of squeezing the client area. Without a menu bar the height is 628 + 22 = 650.
    column->setSizeConstraint(QLayout::SetFixedSize);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setFixedSize(ClientSize);
    status_ = new QWidget(this);
    status_->setObjectName(QStringLiteral("StatusArea"));
    status_->setFixedSize(ClientSize.width(), StatusHeight);
    column->addWidget(client_);
    column->addWidget(status_);
}

// Needs the layout that BuildFrame installs. The layout places the bar above its contents and
// counts the bar's height in its size hint.
void TForm1::SetMenuBar(QMenuBar* menuBar) {
    layout()->setMenuBar(menuBar);
}

void TForm1::BuildInputArea() {
    auto* group = new QGroupBox(QString::fromUtf8(Captions::FractionsTitle), client_);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(208, 3, 625, 34);
    // The caption sits on the frame's top edge, as on a dialog group box, so that the radio
    // buttons at 12 pixels from the top stand inside the frame.
    group->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; }"));
    group->setFont(ProgramFont());  // a style sheet would otherwise drop the window's font
    radioPercent_ = new QRadioButton(QString::fromUtf8(Captions::PercentMode), group);
    radioPercent_->setObjectName(QStringLiteral("RadioButton1"));
    radioPercent_->setGeometry(144, 12, 145, 17);
    // The buttons share a parent and so exclude each other: checking one clears the other. Mode
    // and the change signal can therefore rely on this button alone.
    radioPercent_->setChecked(true);
    radioCumulative_ = new QRadioButton(QString::fromUtf8(Captions::CumulativeMode), group);
    radioCumulative_->setObjectName(QStringLiteral("RadioButton2"));
    radioCumulative_->setGeometry(376, 12, 161, 17);
    radioPercent_->setFont(ProgramFont());
    radioCumulative_->setFont(ProgramFont());

    grid_ = new TStringGrid(client_, QStringLiteral("StringGrid1"));
    grid_->setGeometry(6, 40, 856, 52);

    AddControls(InputRows);

    auto* bar = MakePanel(client_, "Panel2", {8, 224, 833, 9});
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, Blue);
    bar->setPalette(palette);
    // Without this the palette's blue would not be painted, as a child widget otherwise shows its
    // parent's background.
    bar->setAutoFillBackground(true);
}

void TForm1::BuildResultArea() {
    AddControls(ResultRows);
}

// Both tables mix fields and labels, so the kind is tested row by row. Numbers that no row uses,
// such as 27 and 28, leave a null entry in labels_.
void TForm1::AddControls(std::span<const TForm1ControlRow> rows) {
    for (const TControlRow& row : rows) {
        if (row.Kind == TKind::Edit) {
            edits_[row.Number] = AddField(client_, row);
        } else {
            labels_[row.Number] = AddLabel(client_, row);
        }
    }
}

void TForm1::BuildCommandPanel() {
    // The top is 628 - 77 = 551, which keeps the panel on the bottom edge if either height
    // changes.
    auto* panel = MakePanel(
        client_, "Panel1", {0, ClientSize.height() - PanelHeight, ClientSize.width(), PanelHeight});
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(3);
    // The member pointer is captured by value because the lambda outlives this call. The handler
    // is passed to RunCommand rather than called directly; that includes Schet1, whose Read can
    // throw.
    const auto connectClick = [this](QToolButton* button, void (TForm1::*click)()) {
        connect(button, &QToolButton::clicked, this,
                [this, click] { RunCommand([this, click] { (this->*click)(); }); });
    };
    for (const TButtonRow& row : PanelButtons) {
        auto* button =
            new TSpeedButton(panel, QString::fromLatin1(row.Name), QString::fromUtf8(row.Caption),
                             QString::fromLatin1(row.Glyph), row.Geometry);
        connectClick(button, row.Click);
    }
    inverseButton_ = new TSpeedButton(
        client_, QString::fromLatin1(InverseButton.Name), QString::fromUtf8(InverseButton.Caption),
        QString::fromLatin1(InverseButton.Glyph), InverseButton.Geometry);
    connectClick(inverseButton_, InverseButton.Click);
}

// Each call links one neighbour to the next, so the pairs must be made from first to last; ten
// widgets give nine calls. A null entry here would mean that a builder has not run yet.
void TForm1::SetTabOrder() {
    QWidget* order[] = {grid_,   Edit(5), Edit(4), Edit(3),       Edit(2),
                        Edit(1), Edit(6), Edit(7), radioPercent_, radioCumulative_};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

// Runs before the window is shown. The eleven class cells stay empty here; FormActivate fills them
// on the first activation.
void TForm1::FormCreate(const TStartupHold& hold) {
    decimalComma_ = numbers_.DecimalComma();
    new TKeyFilter(this, decimalComma_);
    hold.Run();
    SetUpGrid();
    // Hidden explicitly, so that showing the window does not show it too; ShowResults brings it
    // back and DropRun hides it again.
    inverseButton_->hide();
    grid_->setFocus();
}

void TForm1::SetUpGrid() {
    // Column 0 holds the row caption and columns 1 to 11 the classes; row 0 holds the class
    // captions and row 1 the values. The column count must stay ClassCount + 1.
    grid_->SetSize(12, 2);
    grid_->SetRowHeights(24);
    grid_->setColumnWidth(0, 150);
    grid_->SetCell(0, 1, QString::fromUtf8(Captions::ContentRow));
    for (int col = 1; col <= ClassCount; ++col) {
        // For example, column 2 gets 75, column 5 gets 64 and column 11 gets 70. With the 150 of
        // column 0 the columns add up to 821 pixels.
        const int width = col == 1 ? 110 : col == 2 ? 75 : col <= 6 ? 64 : col <= 10 ? 40 : 70;
        grid_->setColumnWidth(col, width);
        grid_->SetCell(col, 0, QString::fromUtf8(GrainClasses[col].GridCaption));
        grid_->SetEditable(col, 1, true);
    }
}

void TForm1::ConnectInputChanges() {
    // Row 0 holds only captions, so its changes are not input.
    connect(grid_, &QTableWidget::cellChanged, this, [this](int row, int) {
        if (row == 1) {
            emit InputChanged();
        }
    });
    for (const TParameterCaption& field : ParameterCaptionTable) {
        // textChanged also fires for setText, unlike textEdited, so the viscosity that Read writes
        // into Edit6 is reported as well. Schet1 reaches ShowResults only after that, so the
        // snapshot already contains the new text.
        connect(Field(field.Parameter), &QLineEdit::textChanged, this, &TForm1::InputChanged);
    }
    // One button is enough: switching the mode either way toggles it once, and connecting both
    // would report each switch twice.
    connect(radioPercent_, &QRadioButton::toggled, this, &TForm1::InputChanged);
    // Attached to the signal itself, so a direct emit such as the one in TransferSieve reaches
    // FollowInput too. Being connected during construction, it runs before slots that others
    // connect directly later.
    connect(this, &TForm1::InputChanged, this, &TForm1::FollowInput);
}

// A number outside 0 to 44 makes at() throw, a negative one included, since the cast turns it into
// a huge index. A number in range without a control, such as 27, is caught by the assertion, in
// builds that keep Q_ASSERT.
QLabel* TForm1::Label(int number) const {
    QLabel* label = labels_.at(static_cast<std::size_t>(number));
    Q_ASSERT(label != nullptr);
    return label;
}

}  // namespace peskomer
