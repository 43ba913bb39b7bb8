/*
 * Measures and paints the text parts of a report page against one paint device, so that sizes
 * found while laying out hold when the page is drawn. The footer settles its height in its
 * constructor by counting the lines its middle text needs when wrapped, and Paint draws from those
 * stored figures in the same font.
 */
#include "ui/output/report_page.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>

namespace peskomer {

namespace {

constexpr double FooterMm = 8;      // the footer's band with a middle on its first line
constexpr double FooterRuleMm = 3;  // from the top of the band to its rule
constexpr double FooterTextMm = 1;  // from the rule to the first line's top

}  // namespace

QFont ReportFont(double points, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

std::unique_ptr<QTextDocument> ReportTextDocument(const QString& html, QPaintDevice& device,
                                                  double width, double points) {
    auto text = std::make_unique<QTextDocument>();
    // Set before any text goes in: the layout then measures at the device's resolution, in the
    // units `width` is given in.
    text->documentLayout()->setPaintDevice(&device);
    text->setUseDesignMetrics(true);
    text->setDefaultFont(ReportFont(points));
    // Qt's default margin would indent the text and add to the measured height.
    text->setDocumentMargin(0);
    text->setHtml(html);
    text->setTextWidth(width);
    return text;
}

QTextOption WrappingOption(Qt::Alignment align) {
    QTextOption option(align | Qt::AlignVCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

int WrappedLines(const QString& text, const QFont& font, QPaintDevice& device, double width) {
    QTextLayout layout(text, font, &device);
    layout.setTextOption(WrappingOption(Qt::AlignLeft));
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return std::max(lines, 1);
}

TPageFooter::TPageFooter(QString left, QString middle, QPaintDevice& device, QSizeF page)
    : left_(std::move(left)), middle_(std::move(middle)), page_(page), dpi_(device.logicalDpiY()) {
    const QFont font = ReportFont(ReportFooterPoints);
    const QFontMetricsF metrics(font, &device);
    line_ = metrics.height();
    // On an area 175 mm wide, a middle text of 60 mm exceeds the third (58.3 mm) and moves below;
    // one of 50 mm leaves middleLines_ at 0.
    if (metrics.horizontalAdvance(middle_) > page.width() / 3) {
        middleLines_ = WrappedLines(middle_, font, device, page.width());
    }
    height_ = Mm(FooterMm, dpi_) + middleLines_ * line_;
}

void TPageFooter::Paint(QPainter& painter, TPageNumber number) const {
    painter.save();
    painter.setFont(ReportFont(ReportFooterPoints));
    painter.setPen(QPen(Qt::black, Mm(0.2, dpi_)));
    const double rule = page_.height() - height_ + Mm(FooterRuleMm, dpi_);
    painter.drawLine(QPointF(0, rule), QPointF(page_.width(), rule));
    // The first line starts 3 + 1 = 4 mm into the 8 mm band and the wrapped lines follow it, so
    // they stay on the page while a line is no higher than the remaining 4 mm.
    const QRectF first(0, rule + Mm(FooterTextMm, dpi_), page_.width(), line_);
    painter.drawText(first, Qt::AlignLeft | Qt::AlignTop, left_);
    if (middleLines_ == 0) {
        painter.drawText(first, Qt::AlignHCenter | Qt::AlignTop, middle_);
    }
    painter.drawText(first, Qt::AlignRight | Qt::AlignTop,
                     QStringLiteral("Страница %1 из %2").arg(number.Number).arg(number.Count));
    if (middleLines_ > 0) {
        const QRectF under(0, first.bottom(), page_.width(), middleLines_ * line_);
        QTextOption option = WrappingOption(Qt::AlignHCenter);
        // Replaces the vertical centring, so that the wrapped lines start right under the first
        // line.
        option.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        painter.drawText(under, middle_, option);
    }
    painter.restore();
}

}  // namespace peskomer
