#include "engine/number_writer.h"

#include <dragonbox/dragonbox.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace peskomer {

namespace {

// 2^53: below it a double's shortest digits in fixed notation are its exact value. The few
// larger ones, and 0, infinities and NaN, are written by std::to_chars itself.
constexpr double FastLimit = 9007199254740992.0;

constexpr std::array<std::uint64_t, 20> PowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// The number of decimal digits of s > 0: log10 2 ≈ 1233 / 4096 turns the bit width into a
// guess that is at most one short.
int DigitCount(std::uint64_t s) {
    const auto guess = static_cast<std::size_t>((std::bit_width(s) * 1233) >> 12);
    return static_cast<int>(guess) + (s >= PowersOfTen[guess] ? 1 : 0);
}

// "00", "01", ... "99": two digits at a time.
constexpr std::array<char, 200> DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

void WritePair(char* at, std::uint64_t pair) {
    std::memcpy(at, &DigitPairs[2 * pair], 2);
}

// The digits of v come from a fixed-point fraction y = v / 10^k in units of 2^-32: the first
// digits are its whole part, each pair after them the whole part of the fraction left times 100,
// a multiplication a pair instead of a division. y is v c / 2^j with c = ceil(2^(32+j) / 10^k)
// (and one more for eight digits), plus one unit against the cut of the shift; its error stays
// below one unit of the last pair for every v (checked over all of them). j = 25, k = 8 for nine
// digits, j = 16, k = 6 for eight.

// Writes v < 10^9 as exactly nine digits at `at`.
void WriteNine(char* at, std::uint32_t v) {
    std::uint64_t y = ((std::uint64_t{v} * 1441151881) >> 25) + 1;
    at[0] = static_cast<char>('0' + (y >> 32));
    for (int pair = 0; pair < 4; ++pair) {
        y = (y & 0xFFFFFFFF) * 100;
        WritePair(at + 1 + 2 * pair, y >> 32);
    }
}

// Writes v < 10^8 as exactly eight digits at `at`.
void WriteEight(char* at, std::uint32_t v) {
    std::uint64_t y = ((std::uint64_t{v} * 281474978) >> 16) + 1;
    WritePair(at, y >> 32);
    for (int pair = 1; pair < 4; ++pair) {
        y = (y & 0xFFFFFFFF) * 100;
        WritePair(at + 2 * pair, y >> 32);
    }
}

// The n digits of s, then zeros, as exactly seventeen digits at `at`: s is scaled to
// 10^16 <= t < 10^17, and t's first nine digits and last eight are written side by side, the
// same steps for every s.
void WriteSeventeen(char* at, std::uint64_t s, int n) {
    constexpr std::uint64_t Eight = 100000000;
    const std::uint64_t t = s * PowersOfTen[static_cast<std::size_t>(17 - n)];
    const std::uint64_t high = t / Eight;
    WriteNine(at, static_cast<std::uint32_t>(high));
    WriteEight(at + 9, static_cast<std::uint32_t>(t - high * Eight));
}

char* WriteStandard(char* first, double value, char separator) {
    char* const end = std::to_chars(first, first + MaxNumberLength, value).ptr;
    for (char* c = first; c != end; ++c) {
        if (*c == '.') {
            *c = separator;
            break;
        }
    }
    return end;
}

// s 10^e with n digits in s and point = n + e of them before the point, at `out`: 42, 4,2 or
// 0,042. The digits are written in place and the whole part moved back over the separator's
// place, a character at a time: reading back wider pieces just written in narrow ones would wait
// for them to reach the cache. Below 2^53 the whole part has at most sixteen digits, and a text
// of leading zeros (0,000ddd) is chosen over the scientific one with three zeros at most: the
// seventeen digits stay within the room of WriteNumber.
char* WriteFixed(char* out, std::uint64_t s, int n, int e, char separator) {
    const int point = n + e;
    if (e >= 0) {
        WriteSeventeen(out, s, n);  // its zeros after the n digits are the whole number's
        return out + point;
    }
    if (point > 0) {
        WriteSeventeen(out + 1, s, n);
        for (int i = 0; i < point; ++i) {
            out[i] = out[i + 1];
        }
        out[point] = separator;
        return out + n + 1;
    }
    std::memcpy(out, "0.000", 5);
    out[1] = separator;
    WriteSeventeen(out + 2 - point, s, n);
    return out + 2 - point + n;
}

// s 10^e as d,ddde±XX at `out`: the first of its n digits, the rest after the separator, the
// exponent E = n + e - 1 with two digits at least.
char* WriteScientific(char* out, std::uint64_t s, int n, int exponent, char separator) {
    WriteSeventeen(out + 1, s, n);
    out[0] = out[1];
    out[1] = separator;
    char* end = n > 1 ? out + n + 1 : out + 1;
    *end++ = 'e';
    *end++ = exponent < 0 ? '-' : '+';
    unsigned magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
    if (magnitude >= 100) {
        *end++ = static_cast<char>('0' + magnitude / 100);
        magnitude %= 100;
    }
    WritePair(end, magnitude);
    return end + 2;
}

}  // namespace

char* WriteNumber(char* first, double value, char separator) {
    const double magnitude = std::fabs(value);
    if (!(magnitude < FastLimit) || magnitude == 0) {
        return WriteStandard(first, value, separator);
    }
    // The shortest digits s and the power e, magnitude ≈ s 10^e, s without trailing zeros;
    // of several, the nearest, a tie to the even s (as std::to_chars chooses).
    const auto decimal =
        jkj::dragonbox::to_decimal(magnitude, jkj::dragonbox::policy::sign::ignore);
    const std::uint64_t s = decimal.significand;
    const int e = decimal.exponent;
    const int n = DigitCount(s);
    const int exponent = n + e - 1;
    const int scientificLength =
        n + (n > 1 ? 1 : 0) + 2 + (exponent <= -100 || exponent >= 100 ? 3 : 2);
    const int fixedLength = e >= 0 ? n + e : (n + e > 0 ? n + 1 : 2 - e);
    char* out = first;
    if (std::signbit(value)) {
        *out++ = '-';
    }
    return fixedLength <= scientificLength ? WriteFixed(out, s, n, e, separator)
                                           : WriteScientific(out, s, n, exponent, separator);
}

}  // namespace peskomer
