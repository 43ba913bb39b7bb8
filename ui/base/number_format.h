// Numbers as the user reads and types them: the general number form of fields and grid cells,
// the fixed formats of the results ("%10.5f") and the conversion of typed text to a number,
// all with the decimal separator of the user's locale.
//
// One TNumberFormat is made from QLocale() when the program starts and handed by value to
// every window that shows or reads numbers; it never changes afterwards. It also carries
// DecimalComma, the flag that the key filters read: true when the general form of 2.3 has a
// comma as its second character. Keeping it in this value instead of a process-wide variable
// lets each test build windows for a comma or a point locale side by side.
#pragma once

#include <QLocale>
#include <QString>
#include <exception>
#include <string>

#include "survey/sample_reader.h"

namespace peskomer {

// A text that is not a number. what() is "'<text>' is not a valid floating point value"
// (UTF-8); the default error display adds the full stop.
class TConversionError : public std::exception {
public:
    explicit TConversionError(const QString& text);
    const char* what() const noexcept override { return message_.c_str(); }
    QString Message() const { return QString::fromStdString(message_); }

private:
    std::string message_;
};

class TNumberFormat {
public:
    // Takes the decimal separator of `locale` (QLocale() at start-up).
    explicit TNumberFormat(const QLocale& locale);
    // Any separator, for tests: "," or "." or something else.
    explicit TNumberFormat(const QString& decimalSeparator);

    QString DecimalSeparator() const { return separator_; }
    // True when General(2.3) has a comma as its second character.
    bool DecimalComma() const { return decimalComma_; }

    // The general number form: at most 15 significant digits, trailing zeros dropped, no
    // separator for whole numbers, no digit grouping, "-" for minus. Fixed notation when the
    // rounded magnitude is at least 0.00001 and has at most 15 digits before the separator,
    // else scientific "1E-6", "1,5E20". 0 gives "0", 90 "90", 0.42 "0,42" (comma locale).
    QString General(double value) const;

    // "%<width>.<decimals>f": `decimals` decimals, halves away from zero, padded on the left
    // with blanks to at least `width` characters; a longer number is written whole.
    QString Fixed(double value, int width, int decimals) const;

    // The number conversion (ParseNumber of engine/number_text.h) with the locale's decimal
    // separator: blanks around allowed, the separator of the locale only, digit groups never.
    // A text that is not a number, an overflow included, throws TConversionError.
    double ToDouble(const QString& text) const;

    // The same number grammar for the one reading of a sample (survey/sample_reader.h).
    survey::TNumberReading Reading() const;

private:
    QString separator_;
    bool decimalComma_;
};

}  // namespace peskomer
