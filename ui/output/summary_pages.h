// The summary table laid out on the pages of a device: the columns as wide as their widest
// text (a text column wraps at its limit), the heading row above the rows of every page, the
// columns in bands where they do not fit the page's width (the identity in each band, the
// pages of one stretch of rows band after band), and the legend of the short forms under the
// last rows, or on a page of its own when it does not fit there. Body text 7.5 pt, headings
// bold; nothing smaller than 7 pt.
#pragma once

#include <QPaintDevice>
#include <QPainter>
#include <QSizeF>
#include <vector>

#include "ui/output/shaped_texts.h"
#include "ui/output/summary_table.h"

namespace peskomer {

class TSummaryTablePages {
public:
    // `body`: the page's area above the footer; `firstTop`: how far down the first page the
    // table starts. `table` must outlive the layout.
    TSummaryTablePages(const TSummaryTable& table, QPaintDevice& device, QSizeF body,
                       double firstTop);

    int PageCount() const { return pageCount_; }
    int BandCount() const { return static_cast<int>(bands_.size()); }
    // Paints page `page` (from 0) of the table, its origin at the top left of the body.
    void PaintPage(QPainter& painter, int page) const;

private:
    struct TBand {
        std::vector<int> Columns;
        std::vector<double> Widths;  // stretched to the page's width
    };
    struct TStretch {  // rows [From, To) on one page of each band
        int From = 0;
        int To = 0;
    };

    double Mm(double mm) const;
    void MeasureColumns();
    void MakeBands();
    void MeasureRows();
    void Paginate(double firstTop);
    double BandWidth(const std::vector<int>& columns) const;
    int Lines(const QString& text, double width, bool wrap) const;
    QStringList HeadingLines(const QString& heading, double width) const;
    void LayOutHeadings();
    double PaintCaption(QPainter& painter, double y, int band) const;
    double PaintHeading(QPainter& painter, double y, int band) const;
    double PaintRules(QPainter& painter, double y, const TBand& band, int row) const;
    double PaintCells(QPainter& painter, TGlyphBatch& batch, double y, const TBand& band,
                      int row) const;
    void PaintCellText(QPainter& painter, TGlyphBatch& batch, const QRectF& inner,
                       const QString& text, bool number) const;
    double LegendHeight() const;
    double LegendLineHeight(const QString& text) const;
    void PaintLegend(QPainter& painter, double y) const;

    const TSummaryTable& table_;
    QPaintDevice& device_;
    double dpi_;
    QSizeF body_;
    TShapedTexts cells_;           // the body's font
    TShapedTexts headings_;        // the headings' bold
    std::vector<double> natural_;  // each column's width before stretching
    std::vector<TBand> bands_;
    std::vector<std::vector<QString>> headingTexts_;  // a band's headings, their lines joined
    double headingHeight_ = 0;
    std::vector<double> rowHeights_;
    std::vector<TStretch> stretches_;
    double firstTop_ = 0;
    double legendTop_ = 0;  // on the last page
    int pageCount_ = 1;
};

}  // namespace peskomer
