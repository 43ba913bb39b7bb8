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

#include "engine/assessment.h"
#include "engine/soil_model.h"
#include "survey/sample_reader.h"
#include "ui/model/sample_texts.h"

namespace peskomer {

// Reads the mode, the eleven cells and the seven fields of `texts` with the number grammar
// `numbers` (the window's: its locale's separator, no digit groups).
survey::TSampleReadResult ReadSampleTexts(const TSampleTexts& texts,
                                          const survey::TNumberReading& numbers,
                                          TSoilSample& sample, TRunReading& reading);

}  // namespace peskomer
