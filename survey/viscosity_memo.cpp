#include "survey/viscosity_memo.h"

#include <array>
#include <bit>
#include <cstdint>

#include "engine/input_conversion.h"

namespace peskomer::survey {

namespace {

constexpr int SlotBits = 10;

struct TSlot {
    std::uint64_t Temperature = 0;  // the bits of t
    double Viscosity = 0;
    bool Filled = false;
};

// One table per thread, so that the workers share nothing.
thread_local std::array<TSlot, std::size_t{1} << SlotBits> Slots;

}  // namespace

double ViscosityForTemperature(double t) {
    const auto bits = std::bit_cast<std::uint64_t>(t);
    // Fibonacci hashing: the top bits of the product spread neighbouring temperatures.
    TSlot& slot = Slots[(bits * 0x9E3779B97F4A7C15ULL) >> (64 - SlotBits)];
    if (!slot.Filled || slot.Temperature != bits) {
        slot.Viscosity = ViscosityFromTemperature(t);
        slot.Temperature = bits;
        slot.Filled = true;
    }
    return slot.Viscosity;
}

}  // namespace peskomer::survey
