/*
 * Shapes texts through QTextLayout, caches them by their string, and gathers their glyphs into
 * runs to be painted in one go. Of supplies the shaped text, Add shifts its glyphs to their place
 * on the page, and Draw paints what has gathered.
 */
#include "ui/output/shaped_texts.h"

#include <QTextLayout>

namespace peskomer {

TShapedTexts::TShapedTexts(const QFont& font, QPaintDevice& device)
    : font_(font), device_(device) {}

void TGlyphBatch::Add(const TShapedText& text, QPointF topLeft) {
    for (const QGlyphRun& run : text.Glyphs) {
        const QRawFont font = run.rawFont();
        // Only the last run is compared, so a font that returns after another starts a new run and
        // the drawing order holds.
        if (runs_.isEmpty() || runs_.back().Font != font) {
            runs_.append({font, {}, {}});
        }
        TRun& last = runs_.back();
        last.Glyphs.append(run.glyphIndexes());
        for (const QPointF& at : run.positions()) {
            last.Positions.append(at + topLeft);
        }
    }
}

void TGlyphBatch::Draw(QPainter& painter) {
    for (const TRun& run : runs_) {
        QGlyphRun glyphs;
        glyphs.setRawFont(run.Font);
        glyphs.setGlyphIndexes(run.Glyphs);
        glyphs.setPositions(run.Positions);
        painter.drawGlyphRun(QPointF(0, 0), glyphs);
    }
    runs_.clear();
}

const TShapedText& TShapedTexts::Of(const QString& text) const {
    const auto found = shaped_.constFind(text);
    if (found != shaped_.cend()) {
        return *found;
    }
    QTextLayout layout(text, font_, &device_);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // The line was given no width, so endLayout puts the whole text on it; its measures are read
    // after that.
    layout.endLayout();
    TShapedText shaped;
    if (line.isValid()) {
        shaped.Width = line.horizontalAdvance();
        shaped.Height = line.ascent() + line.descent();
        shaped.Glyphs = layout.glyphRuns();
    }
    // The reference points into the hash, and shaping another text may move the entries: use it
    // before the next call.
    return *shaped_.insert(text, std::move(shaped));
}

}  // namespace peskomer
