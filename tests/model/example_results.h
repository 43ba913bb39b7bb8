// The worked example's run, for tests of what is written from its results.
#pragma once

#include <QtGlobal>

#include "engine/calculation_run.h"
#include "engine/example_sample.h"

namespace peskomer::testing {

inline TSoilResults ExampleResults() {
    const TSoilSample sample = ExampleParametersWith(ExamplePercent);
    TSoilResults results;
    if (RunCalculation(sample, results) != FractionCheck::Balanced) {
        qFatal("the example does not add up");
    }
    return results;
}

}  // namespace peskomer::testing
