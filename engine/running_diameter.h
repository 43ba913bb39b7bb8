// The running diameter of the inverse search, d_0 = first and d_(k+1) = d_k + step with each sum
// formed in extended precision (64-bit significand) and kept as a double, given for any k
// without the k additions: as a short list of runs in which it grows by a constant, exact
// increment.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace peskomer {

// One step of the running sum: d + step rounded to 64 bits, then to a double.
constexpr double StepDiameter(double d, long double step) {
    return static_cast<double>(d + step);
}

// Why the running sum is arithmetic inside a binade.
//
// Let d lie in the binade [2^E, 2^(E+1)), where a double's last place is u = 2^(E-52) and a
// 64-bit significand's is u / 2^11; d is a multiple of u. Take a step whose sum stays in the
// binade.
// 1. Rounding to 64 bits. d is an even number of 64-bit last places, so d + step rounds to
//    d + s', where s' is the step rounded to a multiple of u / 2^11 (a tie going to the even
//    multiple): s' is the same for every d of the binade.
// 2. Rounding to 53 bits. With s' = q u + r, 0 <= r < u, the sum d + q u + r rounds to d + q u
//    when r < u / 2 and to d + (q + 1) u when r > u / 2: the increment does not depend on d.
// 3. A tie, r = u / 2, is then met by every step of the binade. It goes to the one of d + q u
//    and d + (q + 1) u that is an even number of last places, so after one step inside the
//    binade d / u is even, and from an even d the even one is always the same: d + q u for an
//    even q, d + (q + 1) u for an odd one. Only the first step from the value that entered the
//    binade, if that is odd, may add the other increment.
// Hence from the second value of a binade on, while the steps stay inside it,
// d_(k+i) = d_k + i * (d_(k+1) - d_k), and the product and the sum are exact: both are
// multiples of u below 2^(E+1). A step from a value below 2^(E+1) - 4 max(step, u) stays
// inside, since the two roundings move the sum by less than u.
//
// The diameters d_First ... d_(First+Count-1) of one run: Start + i * Increment, i < Count.
struct TDiameterRun {
    long First;
    long Count;
    double Start;      // mm
    double Increment;  // mm; 0 in a run of one value
};

class TRunningDiameter {
public:
    // A binade holds at most two runs (an odd first value of a tie binade, then the rest), and
    // fewer than 2^63 steps, each adding between half a step and two (or nothing for good),
    // meet at most 68 binades; one more run for a step lost to rounding.
    static constexpr std::size_t Capacity = 2 * 68 + 1;

    // The first `count` values, from d_0 = first and a step > 0, for sums between 2^-960 and
    // 2^1000. Usable at compile time.
    constexpr TRunningDiameter(double first, long double step, long count) : count_(count) {
        if (!(first > 0 && step > 0 && count > 0 && Exponent(first) >= -960 &&
              first + 2 * step * count < 0x1p1000L)) {
            throw std::invalid_argument("running diameter: first, step or count out of range");
        }
        long k = 0;
        double d = first;
        Append(k, d);
        while (k + 1 < count) {
            const double top = PowerOfTwo(Exponent(d) + 1);
            const double lastPlace = PowerOfTwo(Exponent(d) - 52);
            const double below = top - 4 * std::max(static_cast<double>(step), lastPlace);
            const double next = StepDiameter(d, step);
            Append(++k, next);
            if (next == d) {  // the step is lost to rounding: d stays for good
                AppendRun(k + 1, d, 0, count - 1 - k);
                break;
            }
            d = next;
            if (!(d < below) || k + 1 == count) {
                continue;
            }
            // d comes from a step inside the binade: every step from a value below `below` now
            // adds the same increment.
            const double increment = StepDiameter(d, step) - d;
            if (increment == 0) {
                AppendRun(k + 1, d, 0, count - 1 - k);
                break;
            }
            const long steps = std::min(StepsBelow(d, increment, below), count - 1 - k);
            AppendRun(k + 1, d + increment, increment, steps);
            k += steps;
            d += static_cast<double>(steps) * increment;
        }
    }

    long Count() const { return count_; }
    std::span<const TDiameterRun> Runs() const { return {runs_.data(), size_}; }

    // d_k, 0 <= k < Count().
    double At(long k) const;
    // The first k whose d_k >= x; Count() when there is none.
    long FirstAtLeast(long double x) const;

private:
    static constexpr int Exponent(double x) {  // of a positive normal double
        return static_cast<int>(std::bit_cast<std::uint64_t>(x) >> 52) - 1023;
    }
    static constexpr double PowerOfTwo(int exponent) {  // a normal one
        return std::bit_cast<double>(static_cast<std::uint64_t>(exponent + 1023) << 52);
    }

    // How many of d, d + increment, d + 2 increment, ... lie below `below`.
    static constexpr long StepsBelow(double d, double increment, double below) {
        if (!(d < below)) {
            return 0;
        }
        long n = static_cast<long>((below - d) / increment);
        while (n > 0 && d + static_cast<double>(n - 1) * increment >= below) {
            --n;
        }
        while (d + static_cast<double>(n) * increment < below) {
            ++n;
        }
        return n;
    }

    // d_k = value, appended to the last run when it continues it inside one binade.
    constexpr void Append(long k, double value) {
        if (size_ > 0) {
            TDiameterRun& last = runs_[size_ - 1];
            if (last.Count == 1 && Exponent(value) == Exponent(last.Start)) {
                last.Increment = value - last.Start;
            }
            if (last.Start + static_cast<double>(last.Count) * last.Increment == value &&
                Exponent(value) == Exponent(last.Start)) {
                ++last.Count;
                return;
            }
        }
        AppendRun(k, value, 0, 1);
    }

    // `count` values from d_k = start on, each `increment` above the one before.
    constexpr void AppendRun(long k, double start, double increment, long count) {
        if (count == 0) {
            return;
        }
        if (size_ > 0) {
            TDiameterRun& last = runs_[size_ - 1];
            if (last.Increment == increment && Exponent(start) == Exponent(last.Start) &&
                last.Start + static_cast<double>(last.Count) * increment == start) {
                last.Count += count;
                return;
            }
        }
        if (size_ == Capacity) {
            throw std::length_error("running diameter: too many runs");
        }
        runs_[size_++] = {k, count, start, increment};
    }

    std::array<TDiameterRun, Capacity> runs_{};
    std::size_t size_ = 0;
    long count_;
};

}  // namespace peskomer
