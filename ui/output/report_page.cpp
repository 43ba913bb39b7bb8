#include "ui/output/report_page.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>

namespace peskomer {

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
    text->documentLayout()->setPaintDevice(&device);
    text->setUseDesignMetrics(true);
    text->setDefaultFont(ReportFont(points));
    text->setDocumentMargin(0);
    text->setHtml(html);
    text->setTextWidth(width);
    return text;
}

void PaintPageFooter(QPainter& painter, const QSizeF& page, double dpi, const QString& left,
                     const QString& middle, TPageNumber number) {
    painter.save();
    painter.setFont(ReportFont(ReportFooterPoints));
    painter.setPen(QPen(Qt::black, Mm(0.2, dpi)));
    const double line = page.height() - Mm(ReportFooterMm, dpi) + Mm(3, dpi);
    painter.drawLine(QPointF(0, line), QPointF(page.width(), line));
    const QRectF band(0, line + Mm(1, dpi), page.width(), Mm(ReportFooterMm - 4, dpi));
    painter.drawText(band, Qt::AlignLeft | Qt::AlignTop, left);
    const QFontMetricsF metrics(painter.font(), painter.device());
    painter.drawText(band, Qt::AlignHCenter | Qt::AlignTop,
                     metrics.elidedText(middle, Qt::ElideRight, band.width() / 3));
    painter.drawText(band, Qt::AlignRight | Qt::AlignTop,
                     QStringLiteral("Страница %1 из %2").arg(number.Number).arg(number.Count));
    painter.restore();
}

}  // namespace peskomer
