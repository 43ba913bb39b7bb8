// The cases of the number conversion, shared by its tests on bytes and by the window's tests
// of the same conversion on its own strings.
#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace peskomer::testing {

// One text with what the conversion must make of it. Name also serves as the test's name, so it
// must be unique and hold only letters and digits. Separator is a string and not a char because a
// separator may take several bytes in UTF-8, as the two-byte one in some rows does.
struct TNumberCase {
    std::string Name;
    std::string Text;       // UTF-8
    std::string Separator;  // the decimal separator, UTF-8
    // False also for a well-formed number too large for a double, as 1e400; one too small is still
    // a number and reads as a zero with its sign.
    bool IsNumber;
    double Value;              // when IsNumber; a zero's sign counts
    // Last and with a default, so that only the rows on grouping need to give it.
    bool DigitGroups = false;  // read as a table's cell with digit groups
};

// Parentheses matter: with braces the count would be taken as a character of the string.
inline std::string Zeros(std::size_t count) {
    return std::string(count, '0');
}

// The long rows have exponents that offset the length of the digits, so neither part can be judged
// alone. A 1 after 100000 zeros of fraction is 1e-100001, and with e100002 it gives 10. A 1 with
// 200000 zeros gives 1 with e-200000, but 1e1000, too large, with e-199000.
inline std::vector<TNumberCase> NumberCases() {
    // Fills Value where there is no number. It equals nothing, itself included, so a comparison
    // made with it by mistake fails.
    constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
    // Some literals are split after an escape because a hexadecimal escape takes in every
    // hexadecimal digit that follows, and the 5 after \xAB would become part of it. The same text
    // can stand in two rows with opposite results: "2 560,4" is refused as a plain number and
    // reads as 2560.4 with digit groups. Groups need exactly three digits after each mark, and one
    // to three before the first.
    return {
        {"Whole", "90", ",", true, 90},
        {"CommaDecimal", "0,42", ",", true, 0.42},
        {"PointDecimal", "0.42", ".", true, 0.42},
        {"PointUnderCommaSeparator", "0.42", ",", false, Nan},
        {"CommaUnderPointSeparator", "0,42", ".", false, Nan},
        {"BlanksAround", "  1,5 ", ",", true, 1.5},
        {"PlusSign", "+3", ",", true, 3},
        {"MinusSign", "-2,5", ",", true, -2.5},
        {"MinusZero", "-0,0", ",", true, -0.0},
        {"NoIntegerDigits", ",5", ",", true, 0.5},
        {"NoFractionDigits", "5,", ",", true, 5},
        {"Exponent", "1,5E3", ",", true, 1500},
        {"ExponentWithSigns", "-25e-1", ",", true, -2.5},
        {"ExponentWithPlus", "1e+2", ".", true, 100},
        {"SixteenDigits", "0,1234567890123456", ",", true, 0.1234567890123456},
        {"ManyDigits", "3,14159265358979323846264338327950288", ",", true, 3.141592653589793},
        {"OtherLocalesSeparator",
         "1\xD9\xAB"
         "5",
         "\xD9\xAB", true, 1.5},
        {"PointUnderOtherSeparator", "1.5", "\xD9\xAB", false, Nan},
        {"WholeUnderOtherSeparator", "15", "\xD9\xAB", true, 15},
        {"TooSmallIsZero", "1e-400", ".", true, 0},
        {"TooSmallKeepsItsSign", "-1e-400", ".", true, -0.0},
        {"TooLarge", "1e400", ".", false, Nan},
        {"Empty", "", ",", false, Nan},
        {"OneBlank", " ", ",", false, Nan},
        {"BlanksOnly", "   ", ",", false, Nan},
        {"Letter", "abc", ",", false, Nan},
        {"LetterAfterDigits", "12a", ",", false, Nan},
        {"TwoSeparators", "1,2,3", ",", false, Nan},
        {"TwoSeparatorsTogether", "1,,2", ",", false, Nan},
        {"SeparatorOnly", ",", ",", false, Nan},
        {"SignOnly", "-", ",", false, Nan},
        {"PlusOnly", "+", ",", false, Nan},
        {"TwoSigns", "+-1", ",", false, Nan},
        {"MinusInside", "1-2", ",", false, Nan},
        {"ExponentWithoutDigits", "1e", ",", false, Nan},
        {"ExponentWithoutMantissa", "e5", ",", false, Nan},
        {"BlankInside", "1 2", ",", false, Nan},
        {"GroupedDigits", "2 560,4", ",", false, Nan},
        {"TabAround", "\t1", ",", false, Nan},
        {"NonBreakingSpace", "1\xC2\xA0", ",", false, Nan},
        {"Hexadecimal", "0x10", ".", false, Nan},
        {"Infinity", "inf", ".", false, Nan},
        {"NotANumberWord", "nan", ".", false, Nan},
        // Texts of every length: each digit and each digit of the exponent counts.
        {"LongFractionWithLongExponent", "0," + Zeros(100000) + "1e100002", ",", true, 10},
        {"LongFractionOverflows", "0," + Zeros(100000) + "1e1000000", ",", false, Nan},
        {"LongIntegerUnderflows", "1" + Zeros(200000) + "e-1000000", ",", true, 0},
        {"LongNegativeUnderflows", "-1" + Zeros(200000) + "e-1000000", ",", true, -0.0},
        {"LongIntegerScaledBack", "1" + Zeros(200000) + "e-200000", ",", true, 1},
        {"LongIntegerScaledTooLittle", "1" + Zeros(200000) + "e-199000", ",", false, Nan},
        {"LongExponentDigits", "25e" + Zeros(100000) + "1", ",", true, 250},
        {"ExponentBeyondAnyText", "1e-99999999999999999999999", ".", true, 0},
        {"ZeroWithAHugeExponent", "0e99999999999999999999999", ".", true, 0},
        // A table's cells with digit groups, as a spreadsheet writes them.
        {"GroupsByBlank", "2 560,4", ",", true, 2560.4, true},
        {"GroupsByNoBreakSpace",
         "2\xC2\xA0"
         "560,4",
         ",", true, 2560.4, true},
        {"GroupsByNarrowNoBreakSpace",
         "1\xE2\x80\xAF"
         "234\xE2\x80\xAF"
         "567",
         ".", true, 1234567, true},
        {"GroupsWithSignAndExponent", "-12 345,5e-3", ",", true, -12.3455, true},
        {"GroupsWithBlanksAround", "  2 560 ", ",", true, 2560, true},
        {"GroupsUnderAPoint", "1 234.5", ".", true, 1234.5, true},
        {"UngroupedUnderGroups", "0,42", ",", true, 0.42, true},
        {"GroupOfTwo", "2 56", ",", false, Nan, true},
        {"GroupOfFour", "2 5600", ",", false, Nan, true},
        {"FirstGroupOfFour", "2560 000", ",", false, Nan, true},
        {"TwoMarksTogether", "2  560", ",", false, Nan, true},
        {"MarkInTheFraction", "0,123 456", ",", false, Nan, true},
        {"MarkBeforeTheSeparator", "2 ,5", ",", false, Nan, true},
        {"MarkAfterTheSign", "- 560", ",", false, Nan, true},
        {"MarkBeforeTheExponent", "2 e3", ",", false, Nan, true},
        {"TabAsMark", "2\t560", ",", false, Nan, true},
        {"MarkInTheExponent", "1e1 000", ",", false, Nan, true},
    };
}

}  // namespace peskomer::testing
