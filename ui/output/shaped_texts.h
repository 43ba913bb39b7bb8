// Texts of one font shaped once each on a device, for a page that draws thousands of them (the
// summary's table): the width of a text and its glyphs, kept per distinct text, so that the
// same text is measured and drawn again without shaping it again. A text is one line as
// QPainter::drawText lays it out in that font. The texts of a page are gathered into one batch
// and drawn together: on a PDF page, one text object of all their glyphs instead of one a text.
//
//     TShapedTexts cells(ReportFont(7.5), device);
//     const double width = cells.Width(text);
//     TGlyphBatch batch;
//     cells.Add(batch, topLeft, text);  // the line's top left, its baseline an ascent lower
//     ...
//     batch.Draw(painter);
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QString>

namespace peskomer {

// Glyphs to be drawn together, in the order they were added: one run while they are of one font.
class TGlyphBatch {
public:
    void Add(const QGlyphRun& run, QPointF offset);
    // Draws the glyphs in the painter's pen and empties the batch.
    void Draw(QPainter& painter);

private:
    struct TRun {
        QRawFont Font;
        QList<quint32> Glyphs;
        QList<QPointF> Positions;
    };
    QList<TRun> runs_;
};

class TShapedTexts {
public:
    TShapedTexts(const QFont& font, QPaintDevice& device);

    const QFont& Font() const { return font_; }
    // The text's advance as one line, and the line's height (ascent and descent), device units.
    double Width(const QString& text) const;
    double Height(const QString& text) const;
    // The text as one line whose box has its top left at `topLeft`, added to `batch`.
    void Add(TGlyphBatch& batch, QPointF topLeft, const QString& text) const;

private:
    struct TShaped {
        double Width = 0;
        double Height = 0;
        QList<QGlyphRun> Glyphs;  // at a line's top left of (0, 0)
    };
    const TShaped& Shaped(const QString& text) const;

    QFont font_;
    QPaintDevice& device_;
    mutable QHash<QString, TShaped> shaped_;
};

}  // namespace peskomer
