#include "survey/number_text.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace peskomer::survey {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// What the grammar found in a number's text.
struct TNumberParts {
    bool Negative = false;
    bool Tiny = false;  // the first significant digit's power of ten is negative
    // The digits without the separator as an integer M, and the power P with value = M 10^P;
    // Exact when M has at most 15 digits, which makes M an exact double.
    std::uint64_t Mantissa = 0;
    long Power = 0;
    bool Exact = true;
};

// Reads the number between the blanks into `parts`; false when it does not follow the
// grammar.
bool Scan(std::string_view core, char separator, TNumberParts& parts) {
    std::size_t i = 0;
    const std::size_t n = core.size();
    if (i < n && (core[i] == '+' || core[i] == '-')) {
        parts.Negative = core[i] == '-';
        ++i;
    }
    int digits = 0;
    int mantissaDigits = 0;  // from the first significant digit on
    long fractionDigits = 0;
    bool separatorSeen = false;
    long integerDigits = 0;    // significant digits before the separator
    long leadingFraction = 0;  // zeros after the separator before the first significant digit
    for (; i < n; ++i) {
        const char c = core[i];
        if (IsDigit(c)) {
            ++digits;
            if (c != '0' || mantissaDigits > 0) {
                ++mantissaDigits;
                parts.Mantissa = parts.Mantissa * 10 + static_cast<std::uint64_t>(c - '0');
                parts.Exact = parts.Exact && mantissaDigits <= 15;
            }
            fractionDigits += separatorSeen ? 1 : 0;
            if (!separatorSeen && mantissaDigits > 0) {
                ++integerDigits;
            } else if (separatorSeen && mantissaDigits == 0) {
                ++leadingFraction;
            }
        } else if (c == separator && !separatorSeen) {
            separatorSeen = true;
        } else {
            break;
        }
    }
    if (digits == 0) {
        return false;
    }
    long exponent = 0;
    if (i < n && (core[i] == 'e' || core[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < n && (core[i] == '+' || core[i] == '-')) {
            negative = core[i] == '-';
            ++i;
        }
        int exponentDigits = 0;
        for (; i < n && IsDigit(core[i]); ++i, ++exponentDigits) {
            if (exponent < 100000) {
                exponent = exponent * 10 + (core[i] - '0');
            }
        }
        if (exponentDigits == 0) {
            return false;
        }
        exponent = negative ? -exponent : exponent;
    }
    parts.Tiny = exponent + (integerDigits > 0 ? integerDigits - 1 : -leadingFraction - 1) < 0;
    parts.Power = exponent - fractionDigits;
    return i == n;
}

// Powers of ten that are exact doubles.
constexpr double ExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr long LargestExactPower = 22;

// The common cell, "123" or "12,34": at most 15 digits, one separator, no sign, blank or
// exponent. Its value M / 10^F is exact in M and 10^F, and the one division rounds it
// correctly. False for anything else, which then takes the full road.
bool PlainDecimal(std::string_view text, char separator, double& value) {
    if (text.empty() || text.size() > 16) {
        return false;
    }
    std::uint64_t mantissa = 0;
    int digits = 0;
    int fraction = -1;  // digits after the separator, once it is seen
    for (const char c : text) {
        if (IsDigit(c)) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
            ++digits;
            fraction += fraction >= 0 ? 1 : 0;
        } else if (c == separator && fraction < 0) {
            fraction = 0;
        } else {
            return false;
        }
    }
    if (digits == 0 || digits > 15) {
        return false;
    }
    value = static_cast<double>(mantissa) / ExactPowers[fraction < 0 ? 0 : fraction];
    return true;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text, char separator) {
    if (double value = 0; PlainDecimal(text, separator, value)) {
        return value;
    }
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    TNumberParts parts;
    if (!Scan(text, separator, parts)) {
        return std::nullopt;
    }
    // M and 10^|P| exact: one IEEE multiplication or division rounds the exact quotient
    // once, to the same double that the full conversion gives.
    if (parts.Exact && parts.Power >= -LargestExactPower && parts.Power <= LargestExactPower) {
        const auto mantissa = static_cast<double>(parts.Mantissa);
        const double power = ExactPowers[parts.Power < 0 ? -parts.Power : parts.Power];
        const double magnitude = parts.Power < 0 ? mantissa / power : mantissa * power;
        return parts.Negative ? -magnitude : magnitude;
    }
    // Otherwise std::from_chars, on the text with "." for the separator and no "+".
    std::string normalized;
    normalized.reserve(text.size());
    for (const char c : text) {
        if (c != '+') {
            normalized += c == separator ? '.' : c;
        }
    }
    double value = 0;
    const char* end = normalized.data() + normalized.size();
    const auto [last, error] = std::from_chars(normalized.data(), end, value);
    if (error == std::errc::result_out_of_range && parts.Tiny) {
        return parts.Negative ? -0.0 : 0.0;
    }
    if (error != std::errc() || last != end) {
        return std::nullopt;
    }
    return value;
}

void AppendNumber(std::string& out, double value, char separator) {
    char buffer[32];
    char* const end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    if (separator != '.') {
        if (auto* point = static_cast<char*>(
                std::memchr(buffer, '.', static_cast<std::size_t>(end - buffer)))) {
            *point = separator;
        }
    }
    out.append(buffer, end);
}

}  // namespace peskomer::survey
