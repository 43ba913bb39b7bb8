/*
 * Places text boxes greedily: labels are handled in the order given, each fixed before the next is
 * looked at, so an earlier label has first choice and is not moved for a later one. PlaceLabels
 * lists candidate boxes per label and searches them with conditions that are relaxed step by step.
 * LineCrosses and the overlap test supply those conditions. Nothing is kept between calls.
 */
#include "ui/charts/label_placement.h"

#include <QLineF>
#include <algorithm>

namespace peskomer {

namespace {

// Rings of candidates: the first at `gap` from the anchor, each next one a label's height
// farther out, so that names of markers on one spot stack up beside it.
constexpr int Rings = 6;

// The candidates around `anchor` in the order they are tried.
std::vector<QRectF> Candidates(const TLabelToPlace& label, double gap) {
    const double w = label.Size.width();
    const double h = label.Size.height();
    const QPointF a = label.Anchor;
    // Device y grows downwards, so adding `side` lowers a box. With gap 8 and height 10, the
    // right-below box starts 8 right and 2 below the anchor, and in the next ring 12 below.
    const double side = gap * 0.25;  // how far a name beside the symbol stands off its centre
    std::vector<QRectF> places;
    for (int ring = 0; ring < Rings; ++ring) {
        const double step = ring * h;
        const QPointF corners[] = {
            {a.x() + gap, a.y() + side + step},          // right, below
            {a.x() - gap - w, a.y() - side - h - step},  // left, above
            {a.x() + gap, a.y() - side - h - step},      // right, above
            {a.x() - gap - w, a.y() + side + step},      // left, below
            {a.x() - w / 2, a.y() + gap + step},         // below
            {a.x() - w / 2, a.y() - gap - h - step},     // above
        };
        for (const QPointF& corner : corners) {
            places.emplace_back(corner, label.Size);
        }
    }
    return places;
}

// QRectF::intersects needs a shared area, so boxes that merely touch along an edge do not count as
// overlapping.
bool Overlaps(const QRectF& place, const std::vector<QRectF>& taken) {
    return std::any_of(taken.begin(), taken.end(),
                       [&](const QRectF& r) { return r.intersects(place); });
}

bool SegmentCrosses(const QLineF& segment, const QRectF& rect) {
    // An end inside the rectangle has to be tested on its own, because a segment lying wholly
    // inside meets none of the four edges.
    if (rect.contains(segment.p1()) || rect.contains(segment.p2())) {
        return true;
    }
    const QLineF edges[] = {{rect.topLeft(), rect.topRight()},
                            {rect.topRight(), rect.bottomRight()},
                            {rect.bottomRight(), rect.bottomLeft()},
                            {rect.bottomLeft(), rect.topLeft()}};
    return std::any_of(std::begin(edges), std::end(edges), [&](const QLineF& edge) {
        return segment.intersects(edge, nullptr) == QLineF::BoundedIntersection;
    });
}

}  // namespace

bool LineCrosses(const QPolygonF& line, const QRectF& rect) {
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QLineF segment(line[i - 1], line[i]);
        // Normalized because a segment running left or up would give a negative width or height.
        // The comparison below is written out since QRectF::intersects returns false for a box of
        // zero width or height, which is what a vertical or horizontal segment has.
        const QRectF box = QRectF(segment.p1(), segment.p2()).normalized();
        if (box.right() >= rect.left() && box.left() <= rect.right() &&
            box.bottom() >= rect.top() && box.top() <= rect.bottom() &&
            SegmentCrosses(segment, rect)) {
            return true;
        }
    }
    return false;
}

std::vector<QRectF> PlaceLabels(const std::vector<TLabelToPlace>& labels,
                                const std::vector<QRectF>& points,
                                const std::vector<QPolygonF>& lines, const QRectF& bounds,
                                double gap) {
    std::vector<QRectF> placed;
    for (const TLabelToPlace& label : labels) {
        const std::vector<QRectF> candidates = Candidates(label, gap);
        const auto inside = [&](const QRectF& r) { return bounds.contains(r); };
        const auto free = [&](const QRectF& r) {
            return inside(r) && !Overlaps(r, placed) && !Overlaps(r, points);
        };
        auto chosen = std::find_if(candidates.begin(), candidates.end(), [&](const QRectF& r) {
            return free(r) && std::none_of(lines.begin(), lines.end(), [&](const QPolygonF& line) {
                       return LineCrosses(line, r);
                   });
        });
        // Second pass: crossing a line is accepted, overlapping a label or a point is not.
        if (chosen == candidates.end()) {
            chosen = std::find_if(candidates.begin(), candidates.end(), free);
        }
        if (chosen == candidates.end()) {
            chosen = std::find_if(candidates.begin(), candidates.end(), inside);
        }
        // When even the bounds cannot be kept, the first candidate is used, so the result still
        // has one box per label and the indices match. The box is recorded for the labels that
        // follow.
        placed.push_back(chosen != candidates.end() ? *chosen : candidates.front());
    }
    return placed;
}

}  // namespace peskomer
