#include "ui/output/shaped_texts.h"

#include <QTextLayout>

namespace peskomer {

TShapedTexts::TShapedTexts(const QFont& font, QPaintDevice& device)
    : font_(font), device_(device) {}

double TShapedTexts::Width(const QString& text) const {
    return Shaped(text).Width;
}

double TShapedTexts::Height(const QString& text) const {
    return Shaped(text).Height;
}

void TShapedTexts::Add(TGlyphBatch& batch, QPointF topLeft, const QString& text) const {
    for (const QGlyphRun& run : Shaped(text).Glyphs) {
        batch.Add(run, topLeft);
    }
}

void TGlyphBatch::Add(const QGlyphRun& run, QPointF offset) {
    if (runs_.isEmpty() || runs_.back().Font != run.rawFont()) {
        runs_.append({run.rawFont(), {}, {}});
    }
    TRun& last = runs_.back();
    last.Glyphs.append(run.glyphIndexes());
    for (const QPointF& at : run.positions()) {
        last.Positions.append(at + offset);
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

const TShapedTexts::TShaped& TShapedTexts::Shaped(const QString& text) const {
    const auto found = shaped_.constFind(text);
    if (found != shaped_.cend()) {
        return *found;
    }
    QTextLayout layout(text, font_, &device_);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    TShaped shaped;
    if (line.isValid()) {
        shaped.Width = line.horizontalAdvance();
        shaped.Height = line.ascent() + line.descent();
        shaped.Glyphs = layout.glyphRuns();
    }
    return *shaped_.insert(text, std::move(shaped));
}

}  // namespace peskomer
