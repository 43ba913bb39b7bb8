#include "ui/output/summary_pages.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <numeric>

#include "ui/output/report_page.h"

namespace peskomer {

namespace {

constexpr double CellPoints = 7.5;
constexpr double CaptionPoints = 7.5;
constexpr double PadXMm = 1;
constexpr double PadYMm = 0.6;
constexpr double GapMm = 3;  // between the table and the legend
const QColor RuleColour(0x80, 0x80, 0x80);
const QColor HeadingFill(0xe8, 0xe8, 0xe8);

QTextOption WrapOption(Qt::Alignment align) {
    QTextOption option(align | Qt::AlignVCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// A heading's pieces: words, and the parts of a word after each hyphen ("0,005-" "0,01").
QStringList HeadingTokens(const QString& heading) {
    QStringList tokens;
    for (const QString& word : heading.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        qsizetype from = 0;
        for (qsizetype at = word.indexOf(QLatin1Char('-')); at >= 0 && at + 1 < word.size();
             at = word.indexOf(QLatin1Char('-'), at + 1)) {
            tokens << word.mid(from, at + 1 - from);
            from = at + 1;
        }
        tokens << word.mid(from);
    }
    return tokens;
}

}  // namespace

TSummaryTablePages::TSummaryTablePages(const TSummaryTable& table, QPaintDevice& device,
                                       QSizeF body, double firstTop)
    : table_(table), device_(device), dpi_(device.logicalDpiY()), body_(body) {
    MeasureColumns();
    MakeBands();
    MeasureRows();
    Paginate(firstTop);
}

double TSummaryTablePages::Mm(double mm) const {
    return peskomer::Mm(mm, dpi_);
}

// Each column as wide as its widest cell (up to its wrap limit) or its widest heading piece,
// with the padding on both sides.
void TSummaryTablePages::MeasureColumns() {
    const QFontMetricsF cell(ReportFont(CellPoints), &device_);
    const QFontMetricsF heading(ReportFont(CellPoints, true), &device_);
    natural_.assign(table_.Columns.size(), 0);
    for (std::size_t c = 0; c < table_.Columns.size(); ++c) {
        double widest = 0;
        for (const QStringList& row : table_.Rows) {
            widest = std::max(widest, cell.horizontalAdvance(row[static_cast<qsizetype>(c)]));
        }
        if (table_.Columns[c].WrapMm > 0) {
            widest = std::min(widest, Mm(table_.Columns[c].WrapMm));
        }
        for (const QString& token : HeadingTokens(table_.Columns[c].Heading)) {
            widest = std::max(widest, heading.horizontalAdvance(token));
        }
        natural_[c] = widest + 2 * Mm(PadXMm);
    }
}

double TSummaryTablePages::BandWidth(const std::vector<int>& columns) const {
    return std::accumulate(columns.begin(), columns.end(), 0.0,
                           [this](double sum, int c) { return sum + natural_[c]; });
}

// The identity, then the other groups in order while they fit; a group that does not fit
// starts the next band, and a group wider than a band of its own is split column by column.
void TSummaryTablePages::MakeBands() {
    std::vector<int> identity;
    std::vector<std::vector<int>> groups;
    for (int c = 0; c < static_cast<int>(table_.Columns.size()); ++c) {
        const TSummaryGroup group = table_.Columns[c].Group;
        if (group == TSummaryGroup::Identity) {
            identity.push_back(c);
        } else if (groups.empty() || table_.Columns[groups.back().front()].Group != group) {
            groups.push_back({c});
        } else {
            groups.back().push_back(c);
        }
    }
    const double width = body_.width();
    std::vector<std::vector<int>> bands = {identity};
    const auto fits = [&](const std::vector<int>& band, const std::vector<int>& more) {
        return BandWidth(band) + BandWidth(more) <= width;
    };
    for (const std::vector<int>& group : groups) {
        if (!fits(bands.back(), group) && bands.back().size() > identity.size()) {
            bands.push_back(identity);
        }
        if (fits(bands.back(), group)) {
            bands.back().insert(bands.back().end(), group.begin(), group.end());
            continue;
        }
        for (int c : group) {
            if (!fits(bands.back(), {c}) && bands.back().size() > identity.size()) {
                bands.push_back(identity);
            }
            bands.back().push_back(c);
        }
    }
    for (std::vector<int>& columns : bands) {
        TBand band;
        const double scale = width / BandWidth(columns);
        for (int c : columns) {
            band.Widths.push_back(natural_[c] * scale);
        }
        band.Columns = std::move(columns);
        bands_.push_back(std::move(band));
    }
}

int TSummaryTablePages::Lines(const QString& text, double width, bool wrap) const {
    const QFont font = ReportFont(CellPoints);
    if (!wrap || QFontMetricsF(font, &device_).horizontalAdvance(text) <= width) {
        return 1;
    }
    QTextLayout layout(text, font, &device_);
    layout.setTextOption(WrapOption(Qt::AlignLeft));
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return std::max(lines, 1);
}

// A row as tall as its tallest cell in any band, so that each band's page holds the same rows.
void TSummaryTablePages::MeasureRows() {
    const double line = QFontMetricsF(ReportFont(CellPoints), &device_).height();
    rowHeights_.reserve(table_.Rows.size());
    for (const QStringList& row : table_.Rows) {
        int lines = 1;
        for (const TBand& band : bands_) {
            for (std::size_t i = 0; i < band.Columns.size(); ++i) {
                const int c = band.Columns[i];
                lines = std::max(lines, Lines(row[c], band.Widths[i] - 2 * Mm(PadXMm),
                                              table_.Columns[c].WrapMm > 0));
            }
        }
        rowHeights_.push_back(lines * line + 2 * Mm(PadYMm));
    }
}

QStringList TSummaryTablePages::HeadingLines(const QString& heading, double width) const {
    const QFontMetricsF metrics(ReportFont(CellPoints, true), &device_);
    QStringList lines;
    for (const QString& token : HeadingTokens(heading)) {
        const QString joined = lines.isEmpty() ? token
                               : lines.back().endsWith(QLatin1Char('-'))
                                   ? lines.back() + token
                                   : lines.back() + QLatin1Char(' ') + token;
        if (!lines.isEmpty() && metrics.horizontalAdvance(joined) <= width) {
            lines.back() = joined;
        } else {
            lines << token;
        }
    }
    return lines;
}

double TSummaryTablePages::HeadingHeight() const {
    const double line = QFontMetricsF(ReportFont(CellPoints, true), &device_).height();
    qsizetype lines = 1;
    for (const TBand& band : bands_) {
        for (std::size_t i = 0; i < band.Columns.size(); ++i) {
            const QString& heading = table_.Columns[band.Columns[i]].Heading;
            lines = std::max(lines, HeadingLines(heading, band.Widths[i] - 2 * Mm(PadXMm)).size());
        }
    }
    return lines * line + 2 * Mm(PadYMm);
}

// Stretches of rows that fit under the caption and the heading, the first one below
// `firstTop`; then the legend under the last stretch or on a page after it.
void TSummaryTablePages::Paginate(double firstTop) {
    firstTop_ = firstTop;
    const double above =
        QFontMetricsF(ReportFont(CaptionPoints), &device_).height() + Mm(PadYMm) + HeadingHeight();
    double y = firstTop + above;
    TStretch stretch;
    for (int r = 0; r < static_cast<int>(rowHeights_.size()); ++r) {
        if (y + rowHeights_[r] > body_.height() && stretch.To > stretch.From) {
            stretches_.push_back(stretch);
            stretch = {r, r};
            y = above;
        }
        y += rowHeights_[r];
        stretch.To = r + 1;
    }
    stretches_.push_back(stretch);
    pageCount_ = static_cast<int>(stretches_.size() * bands_.size());
    legendTop_ = y + Mm(GapMm);
    if (legendTop_ + LegendHeight() > body_.height()) {
        ++pageCount_;
        legendTop_ = 0;
    }
}

void TSummaryTablePages::PaintPage(QPainter& painter, int page) const {
    const int tablePages = static_cast<int>(stretches_.size() * bands_.size());
    if (page >= tablePages) {
        PaintLegend(painter, 0);
        return;
    }
    const std::size_t stretch = static_cast<std::size_t>(page) / bands_.size();
    const int band = page % BandCount();
    double y = stretch == 0 ? firstTop_ : 0;
    y = PaintCaption(painter, y, band);
    y = PaintHeading(painter, y, bands_[band]);
    for (int r = stretches_[stretch].From; r < stretches_[stretch].To; ++r) {
        y = PaintRow(painter, y, bands_[band], r);
    }
    if (page == tablePages - 1 && pageCount_ == tablePages) {
        PaintLegend(painter, legendTop_);
    }
}

double TSummaryTablePages::PaintCaption(QPainter& painter, double y, int band) const {
    QFont font = ReportFont(CaptionPoints);
    font.setItalic(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const double height = QFontMetricsF(font, &device_).height();
    if (BandCount() > 1) {
        painter.drawText(QRectF(0, y, body_.width(), height), Qt::AlignLeft | Qt::AlignBottom,
                         QStringLiteral("Таблица, часть %1 из %2").arg(band + 1).arg(BandCount()));
    }
    return y + height + Mm(PadYMm);
}

double TSummaryTablePages::PaintHeading(QPainter& painter, double y, const TBand& band) const {
    const double height = HeadingHeight();
    painter.setFont(ReportFont(CellPoints, true));
    double x = 0;
    for (std::size_t i = 0; i < band.Columns.size(); ++i) {
        const QRectF cell(x, y, band.Widths[i], height);
        painter.fillRect(cell, HeadingFill);
        painter.setPen(QPen(RuleColour, Mm(0.15)));
        painter.drawRect(cell);
        painter.setPen(Qt::black);
        const QString& heading = table_.Columns[band.Columns[i]].Heading;
        const double inner = band.Widths[i] - 2 * Mm(PadXMm);
        painter.drawText(cell.adjusted(Mm(PadXMm), 0, -Mm(PadXMm), 0), Qt::AlignCenter,
                         HeadingLines(heading, inner).join(QLatin1Char('\n')));
        x += band.Widths[i];
    }
    return y + height;
}

double TSummaryTablePages::PaintRow(QPainter& painter, double y, const TBand& band, int row) const {
    const double height = rowHeights_[row];
    painter.setFont(ReportFont(CellPoints));
    const QPen rule(RuleColour, Mm(0.15));
    double x = 0;
    for (std::size_t i = 0; i < band.Columns.size(); ++i) {
        const int c = band.Columns[i];
        const QRectF cell(x, y, band.Widths[i], height);
        painter.setPen(rule);
        painter.drawRect(cell);
        painter.setPen(Qt::black);
        const Qt::Alignment align = table_.Columns[c].Number ? Qt::AlignRight : Qt::AlignLeft;
        painter.drawText(cell.adjusted(Mm(PadXMm), Mm(PadYMm), -Mm(PadXMm), -Mm(PadYMm)),
                         table_.Rows[row][c], WrapOption(align));
        x += band.Widths[i];
    }
    return y + height;
}

// The legend's title, then each line wrapped at the page's width, a little apart.
double TSummaryTablePages::LegendHeight() const {
    if (table_.Legend.isEmpty()) {
        return 0;
    }
    const QFontMetricsF metrics(ReportFont(CellPoints), &device_);
    double height = metrics.height() * 1.5;
    for (const QString& text : table_.Legend) {
        height += LegendLineHeight(text);
    }
    return height;
}

double TSummaryTablePages::LegendLineHeight(const QString& text) const {
    const QFontMetricsF metrics(ReportFont(CellPoints), &device_);
    const QRectF rect(0, 0, body_.width(), metrics.height() * 20);
    return metrics.boundingRect(rect, Qt::TextWordWrap, text).height() + metrics.height() * 0.3;
}

void TSummaryTablePages::PaintLegend(QPainter& painter, double y) const {
    if (table_.Legend.isEmpty()) {
        return;
    }
    painter.setPen(Qt::black);
    painter.setFont(ReportFont(CellPoints, true));
    const double line = QFontMetricsF(ReportFont(CellPoints), &device_).height();
    painter.drawText(QPointF(0, y + line), QStringLiteral("Условные обозначения"));
    painter.setFont(ReportFont(CellPoints));
    y += line * 1.5;
    for (const QString& text : table_.Legend) {
        const double height = LegendLineHeight(text);
        painter.drawText(QRectF(0, y, body_.width(), height), Qt::TextWordWrap, text);
        y += height;
    }
}

}  // namespace peskomer
