/*
 * Shows the stability assessment of the last run as a summary line, a table, notes and two charts.
 * TLastRun::Changed leads to Redraw, which reads the snapshot, assesses it anew and refills the
 * children from that one assessment, or empties them when there is no run. FitTable then sets the
 * table's height to its rows, and it runs again when the wrapping may have changed: on a resize, a
 * showing or a moved column edge. TChartView knows nothing of the charts; it calls the paint
 * function that Redraw gave it.
 */
#include "ui/windows/criteria/criteria_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/charts/stability_charts.h"
#include "ui/model/criteria_rows.h"
#include "ui/platform/window_frame.h"
#include "ui/platform/window_placement.h"

namespace peskomer {

namespace {

constexpr QSize FirstSize(1120, 860);
constexpr char NoRun[] = "Нет результатов расчёта: нажмите «Вычислить».";

QLabel* WrappedLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QTableWidget* CriteriaTable(QWidget* parent) {
    // The resize modes below address columns 0 to 3 and Redraw fills four cells a row, so
    // CriteriaColumns has to give at least four headings.
    auto* table = new QTableWidget(0, static_cast<int>(CriteriaColumns().size()), parent);
    table->setObjectName(QStringLiteral("CriteriaTable"));
    table->setHorizontalHeaderLabels(CriteriaColumns());
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(true);
    table->setFocusPolicy(Qt::ClickFocus);  // no current cell marked when the window opens
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView* header = table->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // Column 1 takes what the others leave: in a table 1000 wide with 150 for column 0, it gets
    // 1000 - 150 - 230 - 220 = 400. Dragging the edge of column 2 or 3 therefore changes the
    // wrapping in column 1 as well.
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    header->setSectionResizeMode(2, QHeaderView::Interactive);
    header->setSectionResizeMode(3, QHeaderView::Interactive);
    table->setColumnWidth(2, 230);
    table->setColumnWidth(3, 220);
    return table;
}

// A chart under its title, the chart taking what room there is.
QWidget* TitledChart(const QString& title, TChartView* view, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(title, box);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    column->addWidget(caption);
    column->addWidget(view, 1);
    return box;
}

}  // namespace

TChartView::TChartView(QWidget* parent) : QWidget(parent) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    setMinimumSize(320, 300);
}

// An empty function takes the chart away and brings back the note. Painting follows later, from
// the event loop, so `paint` must keep alive whatever it uses.
void TChartView::SetChart(TPaint paint) {
    paint_ = std::move(paint);
    update();
}

void TChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (paint_) {
        paint_(painter, QRectF(rect()).adjusted(4, 4, -4, -4));
        return;
    }
    painter.drawText(rect(), Qt::AlignCenter, QString::fromUtf8(NoRun));
}

TCriteriaWindow::TCriteriaWindow(const TLastRun& lastRun, const TNumberFormat& numbers,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window), lastRun_(lastRun), numbers_(numbers) {
    setObjectName(QStringLiteral("CriteriaWindow"));
    setWindowTitle(QStringLiteral("Внутренняя суффозионная устойчивость"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(ProgramFont(false));
    setMinimumSize(720, 600);
    resize(FirstSize);
    auto* column = new QVBoxLayout(this);
    summary_ = WrappedLabel("CriteriaSummary", this);
    QFont bold = summary_->font();
    bold.setBold(true);
    summary_->setFont(bold);
    column->addWidget(summary_);
    table_ = CriteriaTable(this);
    column->addWidget(table_);
    notes_ = WrappedLabel("CriteriaNotes", this);
    column->addWidget(notes_);
    shape_ = new TChartView(this);
    shape_->setObjectName(QStringLiteral("ShapeCurveChart"));
    burenkova_ = new TChartView(this);
    burenkova_->setObjectName(QStringLiteral("BurenkovaChart"));
    auto* charts = new QHBoxLayout;
    charts->addWidget(TitledChart(TShapeCurveChart::Title(), shape_, this));
    charts->addWidget(TitledChart(TBurenkovaChart::Title(), burenkova_, this));
    column->addLayout(charts, 1);
    connect(&lastRun_, &TLastRun::Changed, this, &TCriteriaWindow::Redraw);
    connect(table_->horizontalHeader(), &QHeaderView::sectionResized, this,
            &TCriteriaWindow::FitTable);
    // The first fill comes last, since Redraw writes to the children made above; it also shows a
    // run completed before the window was made.
    Redraw();
}

// The table's columns have their widths only once the window is laid out.
void TCriteriaWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitTable();
}

void TCriteriaWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FitTable();
}

void TCriteriaWindow::FitTable() {
    // Rows are measured first, as their heights depend on the wrapping at the present column
    // widths. With a header of 25, a frame of 1 and rows of 30 and 45 the height is 25 + 2 + 75 =
    // 102; with no rows only the header and the frame remain.
    table_->resizeRowsToContents();
    int height = table_->horizontalHeader()->height() + 2 * table_->frameWidth();
    for (int r = 0; r < table_->rowCount(); ++r) {
        height += table_->rowHeight(r);
    }
    table_->setFixedHeight(height);
}

void TCriteriaWindow::Redraw() {
    const TRunSnapshot* run = lastRun_.Snapshot();
    // Dropping all rows deletes their items, so neither branch can leave cells of an earlier run.
    table_->setRowCount(0);
    if (run == nullptr) {
        stability_.reset();
        summary_->setText(QString::fromUtf8(NoRun));
        notes_->clear();
        notes_->hide();
        shape_->SetChart({});
        burenkova_->SetChart({});
        FitTable();
        return;
    }
    stability_ = AssessInternalStability(run->Sample, run->Results);
    // `s` refers into stability_, so it is good only until the next reset or assignment.
    const TInternalStability& s = *stability_;
    summary_->setText(CriteriaSummary(s, run->Results.NonUniformity));
    const std::vector<TCriteriaRow> rows = CriteriaRows(s, numbers_);
    table_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const TCriteriaRow& row = rows[static_cast<std::size_t>(r)];
        const QString cells[] = {row.Criterion, FiguresText(row), row.Verdict, row.Remarks};
        for (int c = 0; c < static_cast<int>(std::size(cells)); ++c) {
            table_->setItem(r, c, new QTableWidgetItem(cells[c]));
        }
    }
    FitTable();
    const QStringList notes = CriteriaNotes(s);
    notes_->setText(notes.join(QLatin1Char('\n')));
    // Hidden, the label gives up its room in the layout to the charts.
    notes_->setVisible(!notes.isEmpty());
    // Holding the chart by shared_ptr lets the std::function be copied without copying the chart,
    // and keeps the chart alive until the next SetChart replaces the function.
    const auto shape = std::make_shared<TShapeCurveChart>(s.KenneyLau, numbers_);
    shape_->SetChart(
        [shape](QPainter& painter, const QRectF& area) { shape->Paint(painter, area); });
    const auto burenkova = std::make_shared<TBurenkovaChart>(s.Burenkova, s.WanFell, numbers_);
    burenkova_->SetChart(
        [burenkova](QPainter& painter, const QRectF& area) { burenkova->Paint(painter, area); });
}

void TCriteriaWindow::ShowBeside(const QWidget& mainWindow) {
    if (!placed_) {
        const QScreen* screen =
            mainWindow.screen() ? mainWindow.screen() : QGuiApplication::primaryScreen();
        if (screen != nullptr) {
            const QRect available = screen->availableGeometry();
            // The 40 and 60 pixels leave room for the window's frame: on an available area of 1280
            // by 800 the first size of 1120 by 860 becomes 1120 by 740.
            resize(size().boundedTo(available.size() - QSize(40, 60)));
            move(PositionBeside(mainWindow.frameGeometry(), frameGeometry().size(), available));
        }
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

}  // namespace peskomer
