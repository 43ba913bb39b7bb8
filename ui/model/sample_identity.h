// Which sample a set of input belongs to: the borehole or pit, the depth and the laboratory's
// sample number, as the user typed them (texts, never checked). The main window holds the
// identity of the sample on screen; the sample file, the report's header and the register
// carry it along with the sample.
#pragma once

#include <QString>

namespace peskomer {

struct TSampleIdentity {
    QString Borehole;  // выработка (скважина, шурф)
    QString Depth;     // глубина отбора, м, as typed
    QString SampleId;  // номер пробы

    bool IsEmpty() const { return Borehole.isEmpty() && Depth.isEmpty() && SampleId.isEmpty(); }
    friend bool operator==(const TSampleIdentity&, const TSampleIdentity&) = default;
};

}  // namespace peskomer
