// Numbers as the user reads and types them, with no window: the general number form, the fixed
// formats of the results, the decimal comma taken from the locale's separator, and the
// conversion of a typed text by the engine's table of cases.
#include <QLocale>
#include <QtTest>
#include <cmath>

#include "tests/engine/number_cases.h"
#include "ui/base/number_format.h"

using namespace peskomer;

// Exercises TNumberFormat in both directions, double to text and text to double. Each test is a
// pair of slots: the one ending in _data fills a table, and Qt Test runs its partner once per row.
// QFETCH finds a column by name and type, so a column renamed or retyped in one slot must be
// changed in the other too. The formatter is built afresh for every row, from a separator string
// or from a QLocale, so no state passes between rows.
class NumberFormatTest : public QObject {
    Q_OBJECT

private slots:
    void generalForm_data();
    void generalForm();
    void fixedFormat_data();
    void fixedFormat();
    void decimalCommaFromSeparator_data();
    void decimalCommaFromSeparator();
    void conversionFollowsTheGrammar_data();
    void conversionFollowsTheGrammar();
};

// The rows sit on both sides of each limit: 15 significant digits with trailing zeros dropped,
// plain notation from 0.00001 up to below 1e15, and an exponent without a plus sign or padding
// beyond that.
void NumberFormatTest::generalForm_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << "," << 0.0 << "0";
    QTest::newRow("whole") << "," << 90.0 << "90";
    QTest::newRow("fraction comma") << "," << 0.42 << "0,42";
    QTest::newRow("fraction point") << "." << 0.42 << "0.42";
    QTest::newRow("negative") << "," << -2.5 << "-2,5";
    // The sum is 0.30000000000000004 as a double; at 15 significant digits the tail rounds away
    // and the remaining zeros are dropped.
    QTest::newRow("15 digits kept") << "," << 0.1 + 0.2 << "0,3";
    QTest::newRow("cumulative difference") << "," << 15.8 - 12.2 << "3,6";
    QTest::newRow("no grouping") << "," << 1234567.25 << "1234567,25";
    QTest::newRow("smallest fixed") << "," << 0.00001 << "0,00001";
    QTest::newRow("below fixed") << "," << 0.000001 << "1E-6";
    QTest::newRow("scientific fraction") << "," << 0.0000015 << "1,5E-6";
    QTest::newRow("15 integer digits") << "." << 999999999999999.0 << "999999999999999";
    QTest::newRow("16 integer digits") << "." << 1e15 << "1E15";
    QTest::newRow("large scientific") << "." << 2.5e20 << "2.5E20";
    // Fifteen significant digits leave 14 decimals here, and the following 6 rounds the last 5 up
    // to 6.
    QTest::newRow("rounds to 15") << "." << 1.23456789012345678 << "1.23456789012346";
}

void NumberFormatTest::generalForm() {
    QFETCH(QString, separator);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(TNumberFormat(separator).General(value), text);
}

void NumberFormatTest::fixedFormat_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    // Rounded to three decimals the text is 0,040, five characters, so five blanks on the left
    // fill the width of 10.
    QTest::newRow("padded") << 0.0398565 << 10 << 3 << "     0,040";
    QTest::newRow("five decimals") << 24.699370 << 10 << 5 << "  24,69937";
    // 0.125 is exact in binary, so this is a true tie: rounding half to even would give 0,12.
    QTest::newRow("binary tie away from zero") << 0.125 << 4 << 2 << "0,13";
    QTest::newRow("negative tie away from zero") << -0.125 << 4 << 2 << "-0,13";
    QTest::newRow("tie at no decimals") << 2.5 << 0 << 0 << "3";
    QTest::newRow("viscosity") << 0.0145 << 6 << 4 << "0,0145";
    QTest::newRow("exactly ten") << 1000.0 << 10 << 5 << "1000,00000";
    // Eleven characters in a width of 10: the width is a minimum, and no digit is cut to keep it.
    QTest::newRow("longer written whole") << 10000.0 << 10 << 5 << "10000,00000";
    QTest::newRow("negative long") << -1000.0 << 10 << 5 << "-1000,00000";
    QTest::newRow("no grouping") << 1234567.0 << 10 << 1 << " 1234567,0";
}

void NumberFormatTest::fixedFormat() {
    QFETCH(double, value);
    QFETCH(int, width);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(TNumberFormat(QStringLiteral(",")).Fixed(value, width, decimals), text);
}

void NumberFormatTest::decimalCommaFromSeparator_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("decimalComma");
    QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << true;
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << true;
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << false;
    QTest::newRow("C") << QLocale::c() << false;
    QTest::newRow("Arabic: neither comma nor point")
        << QLocale(QLocale::Arabic, QLocale::Egypt) << false;
}

void NumberFormatTest::decimalCommaFromSeparator() {
    QFETCH(QLocale, locale);
    QFETCH(bool, decimalComma);
    const TNumberFormat numbers(locale);
    // Both getters are checked, since a false DecimalComma does not imply a point: the Arabic row
    // must still return its own separator.
    QCOMPARE(numbers.DecimalComma(), decimalComma);
    QCOMPARE(numbers.DecimalSeparator(), locale.decimalPoint());
}

// The engine's table of cases (those of a field), through the window's strings: the same numbers,
// and the window's message for every text that is not one.
void NumberFormatTest::conversionFollowsTheGrammar_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");
    for (const testing::TNumberCase& row : testing::NumberCases()) {
        if (row.DigitGroups) {
            continue;  // a table's cells only: a field never groups digits
        }
        // A row must fill every column, so Value is passed even for a text that is not a number,
        // where the test never compares it.
        QTest::newRow(row.Name.c_str())
            << QString::fromStdString(row.Separator) << QString::fromStdString(row.Text)
            << row.IsNumber << row.Value;
    }
}

// Both outcomes are checked against isNumber: a conversion that returns needs it true, a
// TConversionError needs it false.
void NumberFormatTest::conversionFollowsTheGrammar() {
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    try {
        const double number = TNumberFormat(separator).ToDouble(text);
        QVERIFY2(isNumber, "converted a text that is not a number");
        QCOMPARE(number, value);
        // QCOMPARE of doubles is approximate and takes -0.0 and 0.0 as equal, so a lost minus on a
        // zero shows only in the sign bit.
        QCOMPARE(std::signbit(number), std::signbit(value));
    } catch (const TConversionError& error) {
        QVERIFY2(!isNumber, "refused a number");
        // The message must quote the text exactly as typed, with its own separator and blanks.
        QCOMPARE(error.Message(), "'" + text + "' is not a valid floating point value");
    }
}

QTEST_GUILESS_MAIN(NumberFormatTest)
#include "number_format_test.moc"
