#include "engine/input_conversion.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/arithmetic.h"

namespace peskomer {

namespace {

constexpr int ViscosityDecimals = 4;

// x rounded to `decimals` places, halves away from zero, decided on the exact decimal
// expansion of the extended value and read back as the nearest double.
double RoundDecimalHalfAway(long double x, int decimals) {
    // Enough fraction digits to print a long double above 1e-17 exactly; anything smaller
    // rounds to 0 at four decimals whatever its further digits.
    constexpr int ExactDigits = 120;
    std::array<char, 512> text{};
    const auto printed = std::to_chars(text.data(), text.data() + text.size(), std::fabs(x),
                                       std::chars_format::fixed, ExactDigits);
    std::string_view digits(text.data(), static_cast<std::size_t>(printed.ptr - text.data()));
    const std::size_t point = digits.find('.');
    const std::size_t cut = point + 1 + static_cast<std::size_t>(decimals);
    const bool up = digits[cut] >= '5';

    // Keep the digits up to the cut, then add one unit in the last place when rounding up.
    std::array<char, 512> kept{};
    std::size_t length = 0;
    kept[length++] = '0';  // room for a carry out of the leading digit
    for (std::size_t i = 0; i < cut; ++i) {
        kept[length++] = digits[i];
    }
    for (std::size_t i = length; up && i-- > 0;) {
        if (kept[i] == '.') {
            continue;
        }
        if (kept[i] != '9') {
            ++kept[i];
            break;
        }
        kept[i] = '0';
    }
    double value = 0;
    std::from_chars(kept.data(), kept.data() + length, value);
    return std::signbit(x) ? -value : value;
}

}  // namespace

TClassValues ConvertComposition(const TClassValues& values, CompositionMode mode) {
    if (mode == CompositionMode::Percent) {
        return values;
    }
    TClassValues fraction;
    fraction[1] = values[1];
    for (int i = 2; i <= ClassCount; ++i) {
        // A double difference, as typed values are doubles; two finite values of opposite sign
        // near the largest double differ by more than a double holds.
        fraction[i] = values[i] - values[i - 1];
        if (std::isinf(fraction[i])) {
            RaiseFault(ArithmeticFault::Overflow);
        }
    }
    return fraction;
}

double ViscosityFromTemperature(double t) {
    const Ext temperature = t;
    const Ext exponent =
        (Ext(-1.75915L) - Ext(0.0126L) * temperature) + Ext(0.00005L) * temperature * temperature;
    const Ext viscosity = Pow10(exponent);
    Store(viscosity);  // beyond the largest double: overflow
    return RoundDecimalHalfAway(viscosity.value(), ViscosityDecimals);
}

}  // namespace peskomer
