#include "batch/number_text.h"

#include <charconv>
#include <system_error>

namespace peskomer::batch {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number between the blanks rewritten for std::from_chars: "." for the separator and no
// leading "+". False when it does not follow the grammar. `tiny` receives whether the
// power of ten of the first significant digit is negative, which tells an out-of-range result
// that is too small from one that is too large.
bool Normalize(std::string_view core, char separator, char* out, std::size_t& length, bool& tiny) {
    std::size_t i = 0;
    const std::size_t n = core.size();
    length = 0;
    if (i < n && (core[i] == '+' || core[i] == '-')) {
        if (core[i] == '-') {
            out[length++] = '-';
        }
        ++i;
    }
    int digits = 0;
    bool separatorSeen = false;
    bool significant = false;
    long integerDigits = 0;    // significant digits before the separator
    long leadingFraction = 0;  // zeros after the separator before the first significant digit
    for (; i < n; ++i) {
        const char c = core[i];
        if (IsDigit(c)) {
            out[length++] = c;
            ++digits;
            significant = significant || c != '0';
            if (!separatorSeen && significant) {
                ++integerDigits;
            } else if (separatorSeen && !significant) {
                ++leadingFraction;
            }
        } else if (c == separator && !separatorSeen) {
            out[length++] = '.';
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
        out[length++] = 'e';
        ++i;
        bool negative = false;
        if (i < n && (core[i] == '+' || core[i] == '-')) {
            negative = core[i] == '-';
            if (negative) {
                out[length++] = '-';
            }
            ++i;
        }
        int exponentDigits = 0;
        for (; i < n && IsDigit(core[i]); ++i, ++exponentDigits) {
            out[length++] = core[i];
            if (exponent < 100000) {
                exponent = exponent * 10 + (core[i] - '0');
            }
        }
        if (exponentDigits == 0) {
            return false;
        }
        exponent = negative ? -exponent : exponent;
    }
    tiny = exponent + (integerDigits > 0 ? integerDigits - 1 : -leadingFraction - 1) < 0;
    return i == n;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text, char separator) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    // A cell's number is short; a longer text goes through a heap buffer.
    char local[128];
    std::string heap;
    char* out = local;
    if (text.size() >= sizeof local) {
        heap.resize(text.size() + 1);
        out = heap.data();
    }
    std::size_t length = 0;
    bool tiny = false;
    if (!Normalize(text, separator, out, length, tiny)) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(out, out + length, value);
    if (error == std::errc::result_out_of_range && tiny) {
        return out[0] == '-' ? -0.0 : 0.0;
    }
    if (error != std::errc() || end != out + length) {
        return std::nullopt;
    }
    return value;
}

void AppendNumber(std::string& out, double value, char separator) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    if (separator != '.') {
        for (char* c = buffer; c != end; ++c) {
            if (*c == '.') {
                *c = separator;
            }
        }
    }
    out.append(buffer, end);
}

}  // namespace peskomer::batch
