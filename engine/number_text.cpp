#include "engine/number_text.h"

#include "engine/number_writer.h"

#include <cassert>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace peskomer {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// An exponent's digits stop counting here: beyond it a double is an overflow or a zero
// whatever the digits before it, since no text has this many of them.
constexpr long long ExponentCap = 1'000'000'000'000'000LL;

// What the grammar found in a number's text.
struct TNumberParts {
    bool Negative = false;
    bool Tiny = false;  // the first significant digit's power of ten is negative
    // The digits without the separator as an integer M, and the power P with value = M 10^P;
    // Exact when M has at most 15 digits, which makes M an exact double.
    std::uint64_t Mantissa = 0;
    long long Power = 0;
    bool Exact = true;
};

// The reading of one text: a cursor over it.
class TScanner {
public:
    TScanner(std::string_view core, std::string_view separator, bool digitGroups)
        : core_(core), separator_(separator), digitGroups_(digitGroups) {}

    // Reads the number into `parts`; false when the text does not follow the grammar.
    bool Scan(TNumberParts& parts);

private:
    bool AtSeparator() const {
        return !separator_.empty() && core_.substr(i_).starts_with(separator_);
    }
    std::size_t GroupMark() const;
    bool Mantissa(TNumberParts& parts);
    bool Exponent(long long& exponent);

    std::string_view core_;
    std::string_view separator_;
    bool digitGroups_;
    std::size_t i_ = 0;
    long long integerDigits_ = 0;    // significant digits before the separator
    long long leadingFraction_ = 0;  // zeros after the separator before the first significant
    long long fractionDigits_ = 0;
};

// The marks that may stand between groups of three digits: a blank, U+00A0 and U+202F.
constexpr std::string_view GroupMarks[] = {" ", "\xC2\xA0", "\xE2\x80\xAF"};

// The length of the group mark at the cursor, 0 when there is none (or groups are not read).
std::size_t TScanner::GroupMark() const {
    if (digitGroups_) {
        for (const std::string_view mark : GroupMarks) {
            if (core_.substr(i_).starts_with(mark)) {
                return mark.size();
            }
        }
    }
    return 0;
}

bool TScanner::Mantissa(TNumberParts& parts) {
    long long digits = 0;
    long long significant = 0;  // from the first significant digit on
    bool separatorSeen = false;
    // Digit groups of the integer part: the first of one to three digits, every later one of
    // three.
    long long groupDigits = 0;
    bool grouped = false;
    const auto groupComplete = [&] { return !grouped || groupDigits == 3; };
    while (i_ < core_.size()) {
        const char c = core_[i_];
        if (const std::size_t mark = separatorSeen ? 0 : GroupMark(); mark > 0) {
            if (groupDigits == 0 || groupDigits > 3 || !groupComplete()) {
                return false;
            }
            grouped = true;
            groupDigits = 0;
            i_ += mark;
        } else if (IsDigit(c)) {
            ++digits;
            groupDigits += separatorSeen ? 0 : 1;
            if (c != '0' || significant > 0) {
                ++significant;
                parts.Mantissa = parts.Mantissa * 10 + static_cast<std::uint64_t>(c - '0');
                parts.Exact = parts.Exact && significant <= 15;
            }
            fractionDigits_ += separatorSeen ? 1 : 0;
            if (!separatorSeen && significant > 0) {
                ++integerDigits_;
            } else if (separatorSeen && significant == 0) {
                ++leadingFraction_;
            }
            ++i_;
        } else if (!separatorSeen && AtSeparator()) {
            if (!groupComplete()) {
                return false;
            }
            separatorSeen = true;
            i_ += separator_.size();
        } else {
            break;
        }
    }
    return digits > 0 && (separatorSeen || groupComplete());
}

bool TScanner::Exponent(long long& exponent) {
    exponent = 0;
    if (i_ >= core_.size() || (core_[i_] != 'e' && core_[i_] != 'E')) {
        return true;
    }
    ++i_;
    bool negative = false;
    if (i_ < core_.size() && (core_[i_] == '+' || core_[i_] == '-')) {
        negative = core_[i_] == '-';
        ++i_;
    }
    std::size_t digits = 0;
    for (; i_ < core_.size() && IsDigit(core_[i_]); ++i_, ++digits) {
        if (exponent < ExponentCap) {
            exponent = exponent * 10 + (core_[i_] - '0');
        }
    }
    exponent = negative ? -exponent : exponent;
    return digits > 0;
}

bool TScanner::Scan(TNumberParts& parts) {
    if (i_ < core_.size() && (core_[i_] == '+' || core_[i_] == '-')) {
        parts.Negative = core_[i_] == '-';
        ++i_;
    }
    long long exponent = 0;
    if (!Mantissa(parts) || !Exponent(exponent)) {
        return false;
    }
    parts.Tiny = exponent + (integerDigits_ > 0 ? integerDigits_ - 1 : -leadingFraction_ - 1) < 0;
    parts.Power = exponent - fractionDigits_;
    return i_ == core_.size();
}

// Powers of ten that are exact doubles.
constexpr double ExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr long long LargestExactPower = 22;

// The common cell, "123" or "12,34": at most 15 digits, one one-byte separator, no sign, blank
// or exponent. Its value M / 10^F is exact in M and 10^F, and the one division rounds it
// correctly. False for anything else, which then takes the full road.
bool PlainDecimal(std::string_view text, std::string_view separatorText, double& value) {
    if (text.empty() || text.size() > 16 || separatorText.size() != 1) {
        return false;
    }
    const char separator = separatorText.front();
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

// The length of a group mark at `i` of a text that follows the grammar, 0 when there is none.
std::size_t GroupMarkAt(std::string_view text, std::size_t i) {
    for (const std::string_view mark : GroupMarks) {
        if (text.substr(i).starts_with(mark)) {
            return mark.size();
        }
    }
    return 0;
}

// The text for std::from_chars: "." for the separator, no "+", no group marks.
std::string Normalized(std::string_view text, std::string_view separator, bool digitGroups) {
    std::string normalized;
    normalized.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (!separator.empty() && text.substr(i).starts_with(separator)) {
            normalized += '.';
            i += separator.size();
        } else if (const std::size_t mark = digitGroups ? GroupMarkAt(text, i) : 0; mark > 0) {
            i += mark;
        } else {
            if (text[i] != '+') {
                normalized += text[i];
            }
            ++i;
        }
    }
    return normalized;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text, std::string_view separator,
                                  bool digitGroups) {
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
    if (!TScanner(text, separator, digitGroups).Scan(parts)) {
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
    const std::string normalized = Normalized(text, separator, digitGroups);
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
    char buffer[MaxNumberLength];
    out.append(buffer, WriteNumber(buffer, value, separator));
}

double FixedValue(std::int64_t units, int decimals) {
    assert(decimals >= 0 && decimals <= LargestFixedDecimals);
    return static_cast<double>(units) / ExactPowers[decimals];
}

void AppendFixed(std::string& out, std::int64_t units, int decimals, std::string_view separator) {
    // The magnitude as unsigned, so that the most negative units have one too.
    const std::uint64_t magnitude =
        units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    char buffer[24];
    char* const end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    std::string digits(buffer, end);
    const auto width = static_cast<std::size_t>(decimals) + 1;
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    if (units < 0) {
        out += '-';
    }
    const std::size_t integerDigits = digits.size() - static_cast<std::size_t>(decimals);
    out.append(digits, 0, integerDigits);
    if (decimals > 0) {
        out += separator;
        out.append(digits, integerDigits);
    }
}

}  // namespace peskomer
