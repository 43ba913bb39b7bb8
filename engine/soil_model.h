// The data the engine computes over: the constant table of grain-size classes, the soil sample
// typed by the user and the results of the latest calculation run. Plain records of doubles.
#pragma once

#include <array>
#include <cassert>

namespace peskomer {

// Number of grain-size classes, from "Меньше 0,005" (class 1) to "Более 10" mm (class 11).
inline constexpr int ClassCount = 11;

// A value per grain-size class, indexed by class number 1..11 so that code reads like the
// formulas: Fraction[1] is the finest class.
template <typename T>
struct ByClass {
    std::array<T, ClassCount> Items{};

    constexpr T& operator[](int k) {
        assert(k >= 1 && k <= ClassCount);
        return Items[static_cast<std::size_t>(k - 1)];
    }
    constexpr const T& operator[](int k) const {
        assert(k >= 1 && k <= ClassCount);
        return Items[static_cast<std::size_t>(k - 1)];
    }
    friend bool operator==(const ByClass&, const ByClass&) = default;
};

using TClassValues = ByClass<double>;

// One row of the grain-size class table. Bounds, widths and Krueger divisors are the decimal
// values as written, held as extended-precision constants, because the formulas use them as
// constants; the two class diameters are stored into double fields and so are doubles.
struct TGrainClass {
    const char* GridCaption;         // header of the grid column, always with a decimal comma
    long double LowerBound;          // mm
    long double UpperBound;          // mm; 0 for class 11, which has no upper bound
    long double ClassWidth;          // mm, UpperBound - LowerBound; 0 for class 11
    double RepresentativeDiameter;   // mm, diameter of a class holding more than 0 %
    double SubstituteDiameter;       // mm, UpperBound / 1.4 for classes 2..7, else 0 (none)
    long double KruegerMidDiameter;  // mm, middle of the class; 10 for class 11
};

// clang-format off
inline constexpr ByClass<TGrainClass> GrainClasses{{{
    {"Меньше 0,005", 0.0L,   0.005L, 0.005L, 3.0 / 280.0, 0.0,        0.0025L},
    {"0,005-0,01",   0.005L, 0.01L,  0.005L, 0.007,       1.0 / 140.0, 0.0075L},
    {"0,01-0,05",    0.01L,  0.05L,  0.04L,  0.014,       1.0 / 28.0,  0.03L},
    {"0,05-0,1",     0.05L,  0.1L,   0.05L,  0.07,        1.0 / 14.0,  0.075L},
    {"0,1-0,25",     0.1L,   0.25L,  0.15L,  0.14,        5.0 / 28.0,  0.175L},
    {"0,25-0,5",     0.25L,  0.5L,   0.25L,  0.35,        5.0 / 14.0,  0.375L},
    {"0,5-1",        0.5L,   1.0L,   0.5L,   0.7,         5.0 / 7.0,   0.75L},
    {"1-2",          1.0L,   2.0L,   1.0L,   1.4,         0.0,         1.5L},
    {"2-5",          2.0L,   5.0L,   3.0L,   2.8,         0.0,         3.5L},
    {"5-10",         5.0L,   10.0L,  5.0L,   7.0,         0.0,         7.5L},
    {"Более 10",     10.0L,  0.0L,   0.0L,   14.0,        0.0,         10.0L},
}}};
// clang-format on

// Diameter, mm, of every class whose content is not above zero.
inline constexpr double EmptyClassDiameter = 1.0;

// The input of one run.
struct TSoilSample {
    TClassValues Fraction;        // % content of each class
    double Porosity = 0;          // n, fraction of one
    double FlowAngle = 0;         // degrees: 0 down, 90 horizontal, 180 up
    double RockUnitWeight = 0;    // Yy, g/cm3
    double WaterUnitWeight = 0;   // Y0, g/cm3
    double FiltrationCoef = 0;    // Kf, m/day
    double Viscosity = 0;         // kinematic viscosity of water, stokes (cm2/s)
    double WaterTemperature = 0;  // degrees Celsius
};

// Every value of a run, in the order in which the run stores them.
struct TSoilResults {
    double FractionTotal = 0;       // %
    TClassValues ClassDiameter;     // mm
    double MeanDiameter = 0;        // mm
    double VoidRatio = 0;           // e = n / (1 - n)
    double Dispersity = 0;          // D, frost-heave criterion
    double D10 = 0;                 // mm
    double D17 = 0;                 // mm
    double D60 = 0;                 // mm
    double NonUniformity = 0;       // h = D60 / D10
    double PoreFactor = 0;          // 1 + 0.05 h
    double PoreDiameter = 0;        // mm
    double MaxCarriedDiameter = 0;  // mm, largest particle the flow carries through the pores
    double WashoutPercent = 0;      // %, share of the sample finer than MaxCarriedDiameter
    double GradientFactor = 0;      // common factor of the critical gradient and velocity
    double CriticalGradient = 0;    // head gradient at which wash-out starts
    double CriticalVelocity = 0;    // m/day
    double BochkovVelocity = 0;     // cm/s
    double BochkovGradient = 0;
    double KSlichter = 0;        // m/day
    double KKozeny = 0;          // m/day
    double KTerzaghiLow = 0;     // m/day
    double KTerzaghiHigh = 0;    // m/day
    double KruegerDiameter = 0;  // mm
    double KKrueger = 0;         // m/day
};

// Verdicts: classified from stored results whenever they are shown, never stored.
enum class FrostHeaveClass { NonHeaving, WeaklyHeaving, StronglyHeaving };
enum class HomogeneityVerdict { Heterogeneous, Homogeneous };
enum class SuffosionVerdict { SuffosionDangerous, NotSuffosionDangerous };

// The texts the main window shows for each verdict (UTF-8).
const char* VerdictText(FrostHeaveClass verdict);
const char* VerdictText(HomogeneityVerdict verdict);
const char* VerdictText(SuffosionVerdict verdict);

// Outcome of the 100 % test of the class contents.
enum class FractionCheck { Balanced, Above100, Below100 };

// How the eleven grid values are read: each class's own content, or the running total.
enum class CompositionMode { Percent, Cumulative };

}  // namespace peskomer
