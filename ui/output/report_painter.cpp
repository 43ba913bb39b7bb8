/*
 * Turns a report into a list of blocks, gives each a page and an offset, and paints them page by
 * page. The layout's constructor does the measuring: the footer first, since its height limits the
 * body, then the blocks in order, then their placing. Painting reads these results without
 * changing them, so the page total is known before the first footer needs it. Blocks keep pointers
 * into the report and text measured for one device, so the report must stay alive and the device's
 * page setup must not change between layout and painting.
 */
#include "ui/output/report_painter.h"

#include <QPainter>
#include <QTextDocument>
#include <functional>
#include <memory>
#include <vector>

#include "ui/output/report_criteria.h"
#include "ui/output/report_page.h"
#include "ui/output/report_text.h"

namespace peskomer {

namespace {

constexpr double TextPoints = ReportTextPoints;
constexpr double FigurePoints = 8;    // the curve's ticks, names and legend
constexpr double GapMm = 4;           // between blocks
constexpr double CurveAspect = 0.78;  // the figure's height to its width
constexpr double ChartAspect = 0.6;   // a criteria chart's height to its width

// One block of the layout: a table (or the title) as a text document, or a figure under its
// title (the curve, a chart of the criteria); where it stands once placed.
struct TBlock {
    // Set for a text block and null for a figure, where Figure is set instead; PaintBlock tells
    // the two apart by Figure.
    std::unique_ptr<QTextDocument> Text;
    QString FigureTitle;
    std::function<void(QPainter&, const QRectF&)> Figure;
    double Height = 0;
    int Page = 0;  // the first page it stands on
    int Pages = 1;
    double Top = 0;
};

}  // namespace

class TReportLayout {
public:
    TReportLayout(const TReportDocument& report, QPagedPaintDevice& device,
                  TCriteriaSources sources);

    int PageCount() const { return pageCount_; }
    void Paint(QPainter& painter, QPagedPaintDevice& device, int first, int count) const;

private:
    double Mm(double mm) const { return peskomer::Mm(mm, dpi_); }
    TBlock TextBlock(const QString& html, QPagedPaintDevice& device) const;
    void Place();
    void PaintBlock(QPainter& painter, const TBlock& block, int page) const;
    TBlock FigureBlock(QString title, double aspect,
                       std::function<void(QPainter&, const QRectF&)> paint) const;
    void PaintFigure(QPainter& painter, const TBlock& block) const;

    const TReportDocument& report_;
    double dpi_;
    // The order of page_, footer_ and body_ matters: members are initialised as declared, the
    // footer needs the page's size, and the body's height needs the footer's.
    QSizeF page_;  // the printable area
    TPageFooter footer_;
    QSizeF body_;  // above the footer
    std::vector<TBlock> blocks_;
    int pageCount_ = 1;
};

TReportLayout::TReportLayout(const TReportDocument& report, QPagedPaintDevice& device,
                             TCriteriaSources sources)
    : report_(report),
      dpi_(device.logicalDpiY()),
      page_(device.pageLayout().paintRectPixels(device.logicalDpiX()).size()),
      footer_(QStringLiteral("%1, расчёт от %2").arg(report.Program, report.RunTime), report.Sample,
              device, page_),
      body_(page_.width(), page_.height() - footer_.Height()) {
    blocks_.push_back(TextBlock(
        QStringLiteral("<p style=\"margin:0; font-size:14pt; font-weight:bold\">%1</p>"
                       "<p style=\"margin-top:3px; margin-bottom:0\">Отчёт о расчёте от %2</p>")
            .arg(report.Title.toHtmlEscaped(), report.RunTime.toHtmlEscaped()),
        device));
    for (const TReportTable& table : report.Tables) {
        blocks_.push_back(TextBlock(TableHtml(table, THtmlFor::Page), device));
    }
    if (report.Curve) {
        // Points into the report itself; the lambda below uses it long after this constructor has
        // returned.
        const TGradingCurvePlot* curve = &*report.Curve;
        blocks_.push_back(
            FigureBlock(report.CurveTitle, CurveAspect,
                        [curve](QPainter& p, const QRectF& r) { curve->Paint(p, r); }));
    }
    if (const TCriteriaSection* criteria = report.Criteria.get()) {
        blocks_.push_back(TextBlock(TableHtml(criteria->Table, THtmlFor::Page), device));
        blocks_.push_back(
            FigureBlock(TShapeCurveChart::Title(), ChartAspect,
                        [criteria](QPainter& p, const QRectF& r) { criteria->Shape.Paint(p, r); }));
        blocks_.push_back(FigureBlock(
            TBurenkovaChart::Title(), ChartAspect,
            [criteria](QPainter& p, const QRectF& r) { criteria->Burenkova.Paint(p, r); }));
        if (sources == TCriteriaSources::Shown) {
            blocks_.push_back(TextBlock(TableHtml(criteria->Sources, THtmlFor::Page), device));
        }
    }
    Place();
}

TBlock TReportLayout::FigureBlock(QString title, double aspect,
                                  std::function<void(QPainter&, const QRectF&)> paint) const {
    TBlock block;
    block.FigureTitle = std::move(title);
    block.Figure = std::move(paint);
    // The height includes the title. On a body 175 mm wide the curve takes 175 * 0.78 = 136.5 mm
    // and a chart 175 * 0.6 = 105 mm.
    block.Height = body_.width() * aspect;
    return block;
}

TBlock TReportLayout::TextBlock(const QString& html, QPagedPaintDevice& device) const {
    TBlock block;
    block.Text = ReportTextDocument(html, device, body_.width());
    QTextDocument& text = *block.Text;
    block.Height = text.size().height();
    if (block.Height > body_.height()) {
        // Taller than a page: the document breaks itself between rows, page by page.
        text.setPageSize(body_);
        // Height keeps its unpaged value; with Pages above 1, placing and painting go by Pages and
        // the body's height instead.
        block.Pages = text.pageCount();
    }
    return block;
}

// Each block below the one before while it fits, else at the top of the next page.
void TReportLayout::Place() {
    int page = 0;
    double y = 0;
    for (TBlock& block : blocks_) {
        // With a body 262 mm high, a curve of 136.5 mm fits at y = 120 (ends at 256.5) but not at
        // y = 130 (266.5).
        const bool fits = block.Pages == 1 && y + block.Height <= body_.height();
        // At y = 0 the page is still empty, so a long block starts there; moving it on would leave
        // a blank page.
        if (y > 0 && !fits) {
            ++page;
            y = 0;
        }
        block.Page = page;
        block.Top = y;
        if (block.Pages > 1) {
            // A block of 3 pages starting on page 2 fills 2, 3 and 4, and the next one starts on
            // 5.
            page += block.Pages;  // the next block starts on a page of its own
            y = 0;
        } else {
            y += block.Height + Mm(GapMm);
        }
    }
    // After a long block at the end, `page` is already one past the last page used, so it is the
    // count itself: 5 for pages 0 to 4. Otherwise it is the index of the last page, and the count
    // is one more.
    pageCount_ = (y == 0 && page > 0) ? page : page + 1;
}

// The report's pages numbered from `first` of `count` in the document that holds them.
void TReportLayout::Paint(QPainter& painter, QPagedPaintDevice& device, int first,
                          int count) const {
    for (int page = 0; page < pageCount_; ++page) {
        // The first page is the device's current one; a new page here would leave that one without
        // this report's content.
        if (page > 0) {
            device.newPage();
        }
        for (const TBlock& block : blocks_) {
            if (page >= block.Page && page < block.Page + block.Pages) {
                PaintBlock(painter, block, page - block.Page);
            }
        }
        footer_.Paint(painter, {first + page, count});
    }
}

void TReportLayout::PaintBlock(QPainter& painter, const TBlock& block, int page) const {
    painter.save();
    if (block.Figure) {
        painter.translate(0, block.Top);
        PaintFigure(painter, block);
    } else {
        // A page of a long block shows its own slice of the document.
        const QRectF slice(0, page * body_.height(), body_.width(),
                           block.Pages > 1 ? body_.height() : block.Height);
        // Moves the slice up to the block's place. On the second page of a long block Top is 0 and
        // the slice starts one body height down, so the shift is minus one body height.
        painter.translate(0, block.Top - slice.top());
        block.Text->drawContents(&painter, slice);
    }
    painter.restore();
}

void TReportLayout::PaintFigure(QPainter& painter, const TBlock& block) const {
    painter.setFont(ReportFont(TextPoints + 1.5, true));
    const QFontMetricsF title(painter.font(), painter.device());
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0, title.ascent()), block.FigureTitle);
    painter.setFont(ReportFont(FigurePoints));
    // The title's height and a small gap come out of the block's own height, so the figure ends
    // where Place expects it to.
    const double top = title.height() + Mm(1.5);
    block.Figure(painter, QRectF(0, top, body_.width(), block.Height - top));
}

QPageLayout ReportPageLayout() {
    // Margins go left, top, right, bottom, which leaves 175 by 270 mm of A4 to print on.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 15, 15, 12),
                       QPageLayout::Millimeter);
}

void SetReportPage(QPagedPaintDevice& device) {
    device.setPageLayout(ReportPageLayout());
}

int ReportPageCount(const TReportDocument& report, QPagedPaintDevice& device) {
    // Lays out the whole report just to count, with the sources shown as in PaintReport, so that
    // both give the same number on the same page setup.
    return TReportLayout(report, device, TCriteriaSources::Shown).PageCount();
}

bool PaintReport(const TReportDocument& report, QPagedPaintDevice& device) {
    // Laid out before the painter begins, so the device must already have its page layout.
    const TReportLayout layout(report, device, TCriteriaSources::Shown);
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    layout.Paint(painter, device, 1, layout.PageCount());
    return painter.end();
}

TReportPages::TReportPages(const TReportDocument& report, QPagedPaintDevice& device,
                           TCriteriaSources sources)
    : layout_(std::make_unique<TReportLayout>(report, device, sources)) {}

// Defined here, where TReportLayout is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
TReportPages::~TReportPages() = default;

int TReportPages::PageCount() const {
    return layout_->PageCount();
}

void TReportPages::Paint(QPainter& painter, QPagedPaintDevice& device, int first, int count) const {
    layout_->Paint(painter, device, first, count);
}

}  // namespace peskomer
