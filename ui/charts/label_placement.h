// Where the names of a plot's markers go, so that no name covers another, a point of the
// curve or a marker's symbol, and, where there is room, no line either (the curve, the
// markers' drop lines).
//
// Each label is tried, in order, at candidate places around its anchor (the marker's centre):
// right and below it, left and above, right and above, left and below, then straight below and
// straight above; first at `gap` from the anchor, then each ring a label's height farther out,
// so that the names of markers on one spot stack up beside it. A label takes the first
// candidate inside `bounds` that overlaps no label placed before it and no rectangle of
// `points`; the first such candidate that also stays off every polyline of `lines` is
// preferred. A label with no free candidate at all takes the first one inside `bounds` (it
// may then overlap). The result depends only on the input: the same plot always gets the
// same labels.
//
//     const std::vector<QRectF> places = PlaceLabels(labels, points, lines, axes, gap);
#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <vector>

namespace peskomer {

struct TLabelToPlace {
    QPointF Anchor;  // the marker's centre, device units
    QSizeF Size;     // the label's text box
};

// One place per label, in the order of `labels`.
std::vector<QRectF> PlaceLabels(const std::vector<TLabelToPlace>& labels,
                                const std::vector<QRectF>& points,
                                const std::vector<QPolygonF>& lines, const QRectF& bounds,
                                double gap);

// Whether the polyline `line` passes through `rect`.
bool LineCrosses(const QPolygonF& line, const QRectF& rect);

}  // namespace peskomer
