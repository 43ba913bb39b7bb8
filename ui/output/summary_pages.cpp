/*
 * Computes the whole layout of the summary table once, in the constructor, and then paints any
 * page from the stored result. Widths measured from the shaped texts are gathered into bands, the
 * bands fix where headings and cells wrap, and the heights that follow cut the rows into
 * stretches. PaintPage turns a page number into a stretch and a band and paints caption, heading,
 * rules and texts from the top down, each step returning the y where the next one starts.
 * Measuring and painting share the same paddings, fonts and heights, so a change to one side must
 * be made on the other.
 */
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

// Lines counts with these wrapping rules and PaintCellText paints with them, so the height
// reserved suits the text. A word wider than its cell is broken inside.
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
        // A hyphen that ends the word cuts nothing off, which keeps an empty piece out of the
        // list.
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
    : table_(table),
      device_(device),
      dpi_(device.logicalDpiY()),
      body_(body),
      cells_(ReportFont(CellPoints), device),
      headings_(ReportFont(CellPoints, true), device) {
    // The order matters: bands need the natural widths, headings and rows wrap at the stretched
    // widths of the bands, and Paginate needs the heading's and the rows' heights.
    MeasureColumns();
    MakeBands();
    LayOutHeadings();
    MeasureRows();
    Paginate(firstTop);
}

double TSummaryTablePages::Mm(double mm) const {
    // The member hides the free function of the same name, so the call has to be qualified.
    return peskomer::Mm(mm, dpi_);
}

// Each column as wide as its widest cell (up to its wrap limit) or its widest heading piece,
// with the padding on both sides.
void TSummaryTablePages::MeasureColumns() {
    natural_.assign(table_.Columns.size(), 0);
    for (std::size_t c = 0; c < table_.Columns.size(); ++c) {
        double widest = 0;
        for (const QStringList& row : table_.Rows) {
            // Each row must have a cell for each column, in the same order: cells are looked up by
            // the column's index here and in the painting.
            widest = std::max(widest, cells_.Width(row[static_cast<qsizetype>(c)]));
        }
        // A limit of 0 means the column does not wrap. The limit is applied before the headings
        // are measured, so a long heading piece can still make the column wider than it.
        if (table_.Columns[c].WrapMm > 0) {
            widest = std::min(widest, Mm(table_.Columns[c].WrapMm));
        }
        for (const QString& token : HeadingTokens(table_.Columns[c].Heading)) {
            widest = std::max(widest, headings_.Width(token));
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
            // Identity columns are collected wherever they stand. Other columns form a group only
            // while neighbours share it, so a group that comes back after another one counts as
            // new.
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
        // A band that holds just the identity is not closed: the next would offer the same room
        // and this one would be left without data. With width 100, identity 20 and groups of 50
        // and 40, the first band reaches 70; adding 40 would make 110, so the second band is 20 +
        // 40.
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
            // The column is added even if it does not fit beside the identity alone, so the split
            // always moves on; the scale below then shrinks that band to the page.
            bands.back().push_back(c);
        }
    }
    for (std::vector<int>& columns : bands) {
        TBand band;
        // Each band fills the page exactly. At width 100, columns of 20 and 40 are scaled by
        // 100/60 to about 33.3 and 66.7.
        const double scale = width / BandWidth(columns);
        for (int c : columns) {
            band.Widths.push_back(natural_[c] * scale);
        }
        band.Columns = std::move(columns);
        bands_.push_back(std::move(band));
    }
}

int TSummaryTablePages::Lines(const QString& text, double width, bool wrap) const {
    // Most texts end here, on the cached width, without a layout of their own.
    if (!wrap || cells_.Width(text) <= width) {
        return 1;
    }
    QTextLayout layout(text, cells_.Font(), &device_);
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
                // The width passed is that inside the padding, the same that PaintCells leaves for
                // the text.
                lines = std::max(lines, Lines(row[c], band.Widths[i] - 2 * Mm(PadXMm),
                                              table_.Columns[c].WrapMm > 0));
            }
        }
        rowHeights_.push_back(lines * line + 2 * Mm(PadYMm));
    }
}

QStringList TSummaryTablePages::HeadingLines(const QString& heading, double width) const {
    QStringList lines;
    for (const QString& token : HeadingTokens(heading)) {
        const QString joined = lines.isEmpty() ? token
                               : lines.back().endsWith(QLatin1Char('-'))
                                   ? lines.back() + token
                                   : lines.back() + QLatin1Char(' ') + token;
        // Pieces are added to the line while they fit, a piece after a hyphen without a space:
        // "0,005-" and "0,01" become "0,005-0,01" or two lines. The first piece opens a line
        // whatever its width.
        if (!lines.isEmpty() && headings_.Width(joined) <= width) {
            lines.back() = joined;
        } else {
            lines << token;
        }
    }
    return lines;
}

// Each band's headings broken into lines once, and the heading row as tall as the most lines.
void TSummaryTablePages::LayOutHeadings() {
    const double line = QFontMetricsF(headings_.Font(), &device_).height();
    qsizetype lines = 1;
    for (const TBand& band : bands_) {
        // One entry for each band, in the order of bands_, as PaintHeading looks the texts up by
        // band and by position in it.
        std::vector<QString>& texts = headingTexts_.emplace_back();
        for (std::size_t i = 0; i < band.Columns.size(); ++i) {
            const QString& heading = table_.Columns[band.Columns[i]].Heading;
            const QStringList broken = HeadingLines(heading, band.Widths[i] - 2 * Mm(PadXMm));
            lines = std::max(lines, broken.size());
            // The line breaks are kept as newlines, which drawText follows, so painting does not
            // break the headings again.
            texts.push_back(broken.join(QLatin1Char('\n')));
        }
    }
    // One height serves all bands, so the rows of a stretch start equally far down on each band's
    // page.
    headingHeight_ = lines * line + 2 * Mm(PadYMm);
}

// Stretches of rows that fit under the caption and the heading, the first one below
// `firstTop`; then the legend under the last stretch or on a page after it.
void TSummaryTablePages::Paginate(double firstTop) {
    firstTop_ = firstTop;
    const double above =
        QFontMetricsF(ReportFont(CaptionPoints), &device_).height() + Mm(PadYMm) + headingHeight_;
    double y = firstTop + above;
    TStretch stretch;
    for (int r = 0; r < static_cast<int>(rowHeights_.size()); ++r) {
        // A row that does not fit an empty stretch is placed all the same, or the loop would store
        // stretches without rows. With a body of 100, `above` 20, firstTop 30 and rows of 25, two
        // rows end at exactly 100 and stay; the third would reach 125 and opens a stretch at 20.
        if (y + rowHeights_[r] > body_.height() && stretch.To > stretch.From) {
            stretches_.push_back(stretch);
            stretch = {r, r};
            y = above;
        }
        y += rowHeights_[r];
        stretch.To = r + 1;
    }
    // Stored even when there are no rows, so that the table still has a page with its heading.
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
    // Pages run through the bands of one stretch before the next stretch: with two bands, page 3
    // is stretch 1, band 1.
    const std::size_t stretch = static_cast<std::size_t>(page) / bands_.size();
    const int band = page % BandCount();
    // All bands of the first stretch start at firstTop_, not just page 0, because its rows were
    // counted with that much less room.
    double y = stretch == 0 ? firstTop_ : 0;
    y = PaintCaption(painter, y, band);
    y = PaintHeading(painter, y, band);
    // The rules of every cell first, then every text, each in a pen of its own.
    const TStretch& rows = stretches_[stretch];
    // PaintRules sets no pen or brush itself and relies on these; without a brush the cells are
    // outlined and not filled.
    painter.setPen(QPen(RuleColour, Mm(0.15)));
    painter.setBrush(Qt::NoBrush);
    double top = y;
    for (int r = rows.From; r < rows.To; ++r) {
        top = PaintRules(painter, top, bands_[band], r);
    }
    painter.setPen(Qt::black);
    painter.setFont(cells_.Font());
    TGlyphBatch batch;
    // Back to the top of the rows: both passes add up the same row heights, which puts each text
    // inside its own rules.
    top = y;
    for (int r = rows.From; r < rows.To; ++r) {
        top = PaintCells(painter, batch, top, bands_[band], r);
    }
    // Paints the texts gathered since the last wrapped cell, which would otherwise be lost with
    // the batch. It comes before the legend, which sets a pen and fonts of its own.
    batch.Draw(painter);
    // Equal counts mean that Paginate added no page for the legend, so it goes under the last
    // rows.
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
    // The caption's height is used up even when a single band leaves it blank, since Paginate
    // reserves that room on each page.
    return y + height + Mm(PadYMm);
}

double TSummaryTablePages::PaintHeading(QPainter& painter, double y, int band) const {
    const double height = headingHeight_;
    painter.setFont(headings_.Font());
    double x = 0;
    const std::vector<double>& widths = bands_[band].Widths;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const QRectF cell(x, y, widths[i], height);
        // Fill, rule and text in this order, as each is painted over the one before.
        painter.fillRect(cell, HeadingFill);
        painter.setPen(QPen(RuleColour, Mm(0.15)));
        painter.drawRect(cell);
        painter.setPen(Qt::black);
        painter.drawText(cell.adjusted(Mm(PadXMm), 0, -Mm(PadXMm), 0), Qt::AlignCenter,
                         headingTexts_[band][i]);
        x += widths[i];
    }
    return y + height;
}

double TSummaryTablePages::PaintRules(QPainter& painter, double y, const TBand& band,
                                      int row) const {
    const double height = rowHeights_[row];
    double x = 0;
    for (const double width : band.Widths) {
        painter.drawRect(QRectF(x, y, width, height));
        x += width;
    }
    return y + height;
}

// A cell's text inside its padding, centred upright, at the right for a number: a text of one
// line from its shaped glyphs, into the page's batch; one that wraps laid out anew, after the
// batch so far (the page's texts keep the table's order).
void TSummaryTablePages::PaintCellText(QPainter& painter, TGlyphBatch& batch, const QRectF& inner,
                                       const QString& text, bool number) const {
    const TShapedText& shaped = cells_.Of(text);
    if (shaped.Width > inner.width()) {
        batch.Draw(painter);
        painter.drawText(inner, text, WrapOption(number ? Qt::AlignRight : Qt::AlignLeft));
        return;
    }
    // With 100 by 40 inside the padding, a number 60 wide and 30 high starts 40 from the left and
    // 5 from the top.
    const double left = number ? inner.width() - shaped.Width : 0;
    const double top = (inner.height() - shaped.Height) / 2;
    batch.Add(shaped, inner.topLeft() + QPointF(left, top));
}

double TSummaryTablePages::PaintCells(QPainter& painter, TGlyphBatch& batch, double y,
                                      const TBand& band, int row) const {
    const double height = rowHeights_[row];
    double x = 0;
    for (std::size_t i = 0; i < band.Columns.size(); ++i) {
        const int c = band.Columns[i];
        const QString& text = table_.Rows[row][c];
        const QRectF inner = QRectF(x, y, band.Widths[i], height)
                                 .adjusted(Mm(PadXMm), Mm(PadYMm), -Mm(PadXMm), -Mm(PadYMm));
        // An empty cell adds nothing to the batch, but x still moves on past it.
        if (!text.isEmpty()) {
            PaintCellText(painter, batch, inner, text, table_.Columns[c].Number);
        }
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
    // The title takes one and a half lines, the same step PaintLegend makes after it.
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
    // drawText at a point takes the baseline, so the title is set one line below y to keep it
    // under the top of the legend.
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
