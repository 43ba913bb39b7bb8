#include "ui/model/sample_reading.h"

#include <QByteArray>
#include <array>

namespace peskomer {

survey::TSampleReadResult ReadSampleTexts(const TSampleTexts& texts,
                                          const survey::TNumberReading& numbers,
                                          TSoilSample& sample, TRunReading& reading) {
    // The views point into these UTF-8 copies, which live until the reading is done.
    std::array<QByteArray, ClassCount> cells;
    std::array<QByteArray, ParameterCount> fields;
    survey::TSampleTextViews views;
    views.Mode = texts.Mode == CompositionMode::Percent ? "percent" : "cumulative";
    for (int k = 1; k <= ClassCount; ++k) {
        const QByteArray& cell = cells[static_cast<std::size_t>(k - 1)] = texts.Cell(k).toUtf8();
        views.Cells[k] = std::string_view(cell.constData(), static_cast<std::size_t>(cell.size()));
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i] = texts.Fields[i].toUtf8();
        views.Parameters[i] =
            std::string_view(fields[i].constData(), static_cast<std::size_t>(fields[i].size()));
    }
    return survey::ReadSample(views, numbers, sample, reading);
}

}  // namespace peskomer
