#include "ui/platform/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace peskomer {

TConversionError::TConversionError(const QString& text)
    : message_(QStringLiteral("'%1' is not a valid floating point value").arg(text).toStdString()) {
}

TNumberFormat::TNumberFormat(const QLocale& locale) : TNumberFormat(locale.decimalPoint()) {}

TNumberFormat::TNumberFormat(const QString& decimalSeparator)
    : separator_(decimalSeparator), decimalComma_(false) {
    // Needs separator_ set already. With a comma General gives "2,3" and the second character
    // decides; with an empty separator it gives "23" and the answer is false.
    const QString probe = General(2.3);
    decimalComma_ = probe.size() > 1 && probe[1] == QLatin1Char(',');
}

namespace {

// The 15 significant digits of |value| (trailing zeros dropped) and the decimal exponent of
// the first one: value = 0.d1d2d3... * 10^(exponent + 1).
struct TDecimalDigits {
    std::string Digits;
    int Exponent = 0;
};

// Takes a finite, non-negative number: a sign would shift the positions that substr relies on. 14
// places after the point make 15 digits, so 1234.5 becomes "1.23450000000000e+03", then Digits
// "12345" and Exponent 3.
TDecimalDigits RoundTo15Digits(double magnitude) {
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14)
            .ptr;
    const std::string text(buffer, end);  // d.dddddddddddddde[+-]XX
    const auto e = text.find('e');
    TDecimalDigits result;
    result.Digits = text.substr(0, 1) + text.substr(2, e - 2);
    result.Exponent = std::atoi(text.c_str() + e + 1);
    while (result.Digits.size() > 1 && result.Digits.back() == '0') {
        result.Digits.pop_back();
    }
    return result;
}

}  // namespace

QString TNumberFormat::General(double value) const {
    if (value == 0) {
        return QStringLiteral("0");
    }
    // Checked before the digits are taken, since infinity and NaN print without an exponent to
    // find.
    if (!std::isfinite(value)) {
        return std::isnan(value) ? QStringLiteral("NAN")
                                 : (value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF"));
    }
    const TDecimalDigits d = RoundTo15Digits(std::fabs(value));
    const QString digits = QString::fromStdString(d.Digits);
    const int count = static_cast<int>(digits.size());
    QString text = value < 0 ? QStringLiteral("-") : QString();
    // The exponent is that of the rounded number: 999999999999999.9 rounds up to exponent 15 and
    // is written 1E15. Inside the range, 0.00001234 (exponent -5) gets four zeros before its
    // digits, 1200 (digits "12", exponent 3) two after them, and 1234.5 is split after four.
    if (d.Exponent >= -5 && d.Exponent < 15) {
        if (d.Exponent < 0) {
            text += QStringLiteral("0") + separator_ + QString(-d.Exponent - 1, QLatin1Char('0')) +
                    digits;
        } else if (count <= d.Exponent + 1) {
            text += digits + QString(d.Exponent + 1 - count, QLatin1Char('0'));
        } else {
            text += digits.left(d.Exponent + 1) + separator_ + digits.mid(d.Exponent + 1);
        }
        return text;
    }
    text += digits.left(1);
    if (count > 1) {
        text += separator_ + digits.mid(1);
    }
    return text + QStringLiteral("E") + QString::number(d.Exponent);
}

QString TNumberFormat::Fixed(double value, int width, int decimals) const {
    // Qt's fixed conversion rounds exact halves away from zero and never groups digits.
    QString text = QString::number(value, 'f', decimals);
    text.replace(QLatin1Char('.'), separator_);
    // Pads on the left; a text longer than the width comes back whole.
    return text.rightJustified(width, QLatin1Char(' '));
}

namespace {

// ASCII digits only, as Normalize narrows them to char; QChar::isDigit takes other scripts' digits
// too.
bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The text between the blanks, rewritten with "." and without a leading "+", when it follows
// the grammar; empty when it does not. `decimalExponent` receives the power of ten of the
// first significant digit (used to tell an overflow from an underflow).
std::string Normalize(const QString& core, const QString& separator, long& decimalExponent) {
    std::string out;
    int i = 0;
    const int n = static_cast<int>(core.size());
    if (i < n && (core[i] == QLatin1Char('+') || core[i] == QLatin1Char('-'))) {
        if (core[i] == QLatin1Char('-')) {
            out += '-';
        }
        ++i;
    }
    int digits = 0;
    bool separatorSeen = false;
    long integerDigits = 0;    // significant digits before the separator
    long leadingFraction = 0;  // zeros after the separator before the first significant digit
    bool significant = false;
    while (i < n) {
        if (IsDigit(core[i])) {
            const char c = static_cast<char>(core[i].unicode());
            out += c;
            ++digits;
            if (c != '0') {
                significant = true;
            }
            if (!separatorSeen && significant) {
                ++integerDigits;
            } else if (separatorSeen && !significant) {
                ++leadingFraction;
            }
            ++i;
        } else if (!separatorSeen && !separator.isEmpty() &&
                   core.mid(i, separator.size()) == separator) {
            out += '.';
            separatorSeen = true;
            i += static_cast<int>(separator.size());
        } else {
            break;
        }
    }
    // Digits on both sides of the separator count, so "5." and ".5" pass and a lone separator does
    // not.
    if (digits == 0) {
        return {};
    }
    long exponent = 0;
    if (i < n && (core[i] == QLatin1Char('e') || core[i] == QLatin1Char('E'))) {
        out += 'e';
        ++i;
        bool negative = false;
        if (i < n && (core[i] == QLatin1Char('+') || core[i] == QLatin1Char('-'))) {
            negative = core[i] == QLatin1Char('-');
            out += negative ? "-" : "";
            ++i;
        }
        int exponentDigits = 0;
        while (i < n && IsDigit(core[i])) {
            out += static_cast<char>(core[i].unicode());
            // Stops growing once it has six digits, so that a long exponent cannot overflow; out
            // still gets every digit.
            if (exponent < 100000) {
                exponent = exponent * 10 + (core[i].unicode() - '0');
            }
            ++exponentDigits;
            ++i;
        }
        if (exponentDigits == 0) {
            return {};
        }
        exponent = negative ? -exponent : exponent;
    }
    if (i != n) {
        return {};
    }
    // "123.4e2" has 3 integer digits and gives 2 + 2 = 4; "0.005" has 2 leading zeros and gives
    // -3.
    decimalExponent = exponent + (integerDigits > 0 ? integerDigits - 1 : -leadingFraction - 1);
    return out;
}

}  // namespace

double TNumberFormat::ToDouble(const QString& text) const {
    int first = 0;
    int last = static_cast<int>(text.size());
    while (first < last && text[first] == QLatin1Char(' ')) {
        ++first;
    }
    while (last > first && text[last - 1] == QLatin1Char(' ')) {
        --last;
    }
    long decimalExponent = 0;
    const std::string normalized =
        Normalize(text.mid(first, last - first), separator_, decimalExponent);
    if (normalized.empty()) {
        throw TConversionError(text);
    }
    double value = 0;
    const auto [end, error] =
        std::from_chars(normalized.data(), normalized.data() + normalized.size(), value);
    // from_chars reports too large and too small with the same error; the exponent's sign tells
    // them apart. "1e-400" becomes 0 and "-1e-400" becomes -0.0, while "1e400" goes on to the
    // throw.
    if (error == std::errc::result_out_of_range && decimalExponent < 0) {
        return normalized.front() == '-' ? -0.0 : 0.0;
    }
    if (error != std::errc() || end != normalized.data() + normalized.size()) {
        throw TConversionError(text);
    }
    return value;
}

}  // namespace peskomer
