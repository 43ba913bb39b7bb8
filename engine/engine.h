// The soil-analysis engine: everything a calculation computes, without any window toolkit.
#pragma once

#include "engine/arithmetic.h"
#include "engine/assessment.h"
#include "engine/calculation_run.h"
#include "engine/critical_flow.h"
#include "engine/effective_diameters.h"
#include "engine/element_characteristics.h"
#include "engine/element_statistics.h"
#include "engine/filtration.h"
#include "engine/grading_curve.h"
#include "engine/grain_diameters.h"
#include "engine/input_conversion.h"
#include "engine/internal_stability.h"
#include "engine/inverse_problem.h"
#include "engine/soil_model.h"
#include "engine/washout.h"
