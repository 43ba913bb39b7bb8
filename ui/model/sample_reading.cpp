/*
 * Hands a window's texts to the survey library's reader and adds what the attached sieve sheet
 * says about coarse soil. The QString texts are first copied to UTF-8, as the reader takes views.
 * The sheet is evaluated anew on each call and plays no part in reading the composition alone.
 */
#include "ui/model/sample_reading.h"

#include <QByteArray>
#include <array>

namespace peskomer {

namespace {

// The texts as UTF-8 views for the survey library's reading; the views point into the copies
// this holds, so it lives until the reading is done.
class TTextViews {
public:
    explicit TTextViews(const TSampleTexts& texts) {
        views_.Mode = texts.Mode == CompositionMode::Percent ? "percent" : "cumulative";
        // Classes count from 1 in the views but from 0 in the storage: class 11 is kept in
        // cells_[10].
        for (int k = 1; k <= ClassCount; ++k) {
            views_.Cells[k] = Keep(cells_[static_cast<std::size_t>(k - 1)], texts.Cell(k));
        }
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            views_.Parameters[i] = Keep(fields_[i], texts.Fields[i]);
        }
    }
    const survey::TSampleTextViews& Views() const { return views_; }

private:
    // The view points into `bytes`, which must be neither changed nor destroyed while the view is
    // in use.
    static std::string_view Keep(QByteArray& bytes, const QString& text) {
        bytes = text.toUtf8();
        return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
    }

    std::array<QByteArray, ClassCount> cells_;
    std::array<QByteArray, ParameterCount> fields_;
    survey::TSampleTextViews views_;
};

}  // namespace

survey::TSampleReadResult ReadSampleTexts(const TSampleTexts& texts,
                                          const survey::TNumberReading& numbers,
                                          TSoilSample& sample, TRunReading& reading) {
    // The temporary TTextViews lives to the end of this full expression, hence through the whole
    // read.
    const survey::TSampleReadResult read =
        survey::ReadSample(TTextViews(texts).Views(), numbers, sample, reading);
    // Set even when the read failed.
    reading.Coarse = CoarseGradingOf(texts, numbers);
    return read;
}

survey::TSampleReadResult ReadCompositionTexts(const TSampleTexts& texts,
                                               const survey::TNumberReading& numbers,
                                               TSoilSample& sample, TRunReading& reading) {
    return survey::ReadComposition(TTextViews(texts).Views(), numbers, sample, reading);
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
            // Inserting at the front reverses the order: 40 then 20 mm ends as 20, 40.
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
