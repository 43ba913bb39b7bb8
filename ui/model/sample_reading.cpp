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
    const survey::TSampleReadResult read = survey::ReadSample(views, numbers, sample, reading);
    reading.Coarse = CoarseGradingOf(texts, numbers);
    return read;
}

std::vector<TCurvePoint> CoarseSievesOf(const TSampleTexts& texts,
                                        const survey::TNumberReading& numbers) {
    std::vector<TCurvePoint> points;
    if (!texts.Sieve) {
        return points;
    }
    const TSieveResult sheet = EvaluateSieve(*texts.Sieve, numbers);
    for (const TSheetLine& line : sheet.Outcome.Lines) {  // coarsest first
        if (line.Diameter > MainSieves.front()) {
            points.insert(points.begin(), {line.Diameter, line.FinerPercent, false});
        }
    }
    return points;
}

TCoarseGrading CoarseGradingOf(const TSampleTexts& texts, const survey::TNumberReading& numbers) {
    if (!texts.Sieve) {
        return {};
    }
    const TSieveResult sheet = EvaluateSieve(*texts.Sieve, numbers);
    return sheet.Accepted() ? sheet.Outcome.Coarse : TCoarseGrading{};
}

}  // namespace peskomer
