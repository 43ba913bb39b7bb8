// Texts of one font shaped once each on a device, for a page that draws thousands of them (the
// summary's table): the width of a text and its glyphs, kept per distinct text, so that the
// same text is measured and drawn again without shaping it again. A text is one line as
// QPainter::drawText lays it out in that font. The texts of a page are gathered into one batch
// and drawn together: on a PDF page, one text object of all their glyphs instead of one a text.
//
//     TShapedTexts cells(ReportFont(7.5), device);
//     const double width = cells.Width(text);
//     TGlyphBatch batch;
//     batch.Add(cells.Of(text), topLeft);  // the line's top left, its baseline an ascent lower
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

// A text shaped as one line: its advance and its height (ascent and descent), device units,
// and its glyphs placed as on a line whose top left is (0, 0).
struct TShapedText {
    double Width = 0;
    double Height = 0;
    QList<QGlyphRun> Glyphs;
};

// Glyphs to be drawn together, in the order they were added: one run while they are of one font.
class TGlyphBatch {
public:
    // The text's glyphs as on a line whose top left is at `topLeft`.
    void Add(const TShapedText& text, QPointF topLeft);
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
    // The text shaped, the first time it is asked for.
    const TShapedText& Of(const QString& text) const;
    double Width(const QString& text) const { return Of(text).Width; }

private:
    QFont font_;
    QPaintDevice& device_;
    mutable QHash<QString, TShapedText> shaped_;
};

}  // namespace peskomer
