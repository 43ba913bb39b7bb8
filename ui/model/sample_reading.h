// The one reading of a sample (survey/sample_reader.h) over the texts a window holds: the
// main window's grid and fields, a register row. It stores into the caller's sample and
// reading step by step and says where and how it stopped; the caller words the failure as it
// shows it.
//
//     TSoilSample sample;
//     TRunReading reading;
//     const survey::TSampleReadResult read =
//         ReadSampleTexts(texts, numbers.Reading(), sample, reading);
//     if (read.Failure && read.Failure->Kind == survey::TReadFailureKind::Empty) ...
#pragma once

#include <vector>

#include "engine/assessment.h"
#include "engine/grading_curve.h"
#include "engine/soil_model.h"
#include "survey/sample_reader.h"
#include "ui/model/sample_texts.h"

namespace peskomer {

// Reads the mode, the eleven cells and the seven fields of `texts` with the number grammar
// `numbers` (the window's: its locale's separator, no digit groups); the reading's coarse
// grading is CoarseGradingOf the texts, whatever the outcome.
survey::TSampleReadResult ReadSampleTexts(const TSampleTexts& texts,
                                          const survey::TNumberReading& numbers,
                                          TSoilSample& sample, TRunReading& reading);

// What names a coarse soil beyond the eleven classes: the attached sieve sheet's fragments and
// share coarser than 200 mm when it has one and is accepted; else rounded fragments and no
// share.
TCoarseGrading CoarseGradingOf(const TSampleTexts& texts, const survey::TNumberReading& numbers);

// The attached sieve sheet's shares finer at its sieves coarser than 10 mm (20 ... 200 mm),
// ascending, for the grading curve beyond 10 mm (engine/grading_curve.h); none without a
// sheet, when its coarse sieves were not sieved, or when it is refused.
std::vector<TCurvePoint> CoarseSievesOf(const TSampleTexts& texts,
                                        const survey::TNumberReading& numbers);

// Only the class contents of `texts`' mode and cells (survey::ReadComposition).
survey::TSampleReadResult ReadCompositionTexts(const TSampleTexts& texts,
                                               const survey::TNumberReading& numbers,
                                               TSoilSample& sample, TRunReading& reading);

}  // namespace peskomer
