#include "ui/base/number_format.h"

#include <QByteArray>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/number_text.h"

namespace peskomer {

TConversionError::TConversionError(const QString& text)
    : message_(QStringLiteral("'%1' is not a valid floating point value").arg(text).toStdString()) {
}

TNumberFormat::TNumberFormat(const QLocale& locale) : TNumberFormat(locale.decimalPoint()) {}

TNumberFormat::TNumberFormat(const QString& decimalSeparator)
    : separator_(decimalSeparator), decimalComma_(false) {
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
    if (!std::isfinite(value)) {
        return std::isnan(value) ? QStringLiteral("NAN")
                                 : (value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF"));
    }
    const TDecimalDigits d = RoundTo15Digits(std::fabs(value));
    const QString digits = QString::fromStdString(d.Digits);
    const int count = static_cast<int>(digits.size());
    QString text = value < 0 ? QStringLiteral("-") : QString();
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
    return text.rightJustified(width, QLatin1Char(' '));
}

double TNumberFormat::ToDouble(const QString& text) const {
    const QByteArray bytes = text.toUtf8();
    const QByteArray separator = separator_.toUtf8();
    const std::optional<double> value = ParseNumber(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
        std::string_view(separator.constData(), static_cast<std::size_t>(separator.size())));
    if (!value) {
        throw TConversionError(text);
    }
    return *value;
}

survey::TNumberReading TNumberFormat::Reading() const {
    return survey::TNumberReading(separator_.toStdString(), false);
}

}  // namespace peskomer
