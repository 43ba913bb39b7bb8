// The run's result rows, the one table of the main window's labels, the report and the
// register: the keys other tables pick their columns by, with units and joins.
#include <QtTest>

#include "example_results.h"
#include "ui/model/result_rows.h"

using namespace peskomer;
using peskomer::testing::ExampleResults;

// Builds the rows of the worked example under a decimal comma and turns each into one line of key,
// unit and join, so that a single list comparison fixes which rows exist, in what order and with
// what units. Captions and values are checked for form as the rows pass. Four texts are then
// looked up by key and compared exactly.
class ResultRowsTest : public QObject {
    Q_OBJECT

private slots:
    void keysUnitsAndJoins();
};

// The register and the report find rows by these keys; each key once.
void ResultRowsTest::keysUnitsAndJoins() {
    const std::vector<TResultRow> rows = ResultRows(ExampleResults(), TNumberFormat(","));
    QStringList listed;
    for (const TResultRow& row : rows) {
        // For a verdict the word stands where the unit would: the lines read "FrostHeaveClass
        // verdict" but "D10 мм".
        QString entry = QString::fromLatin1(row.Key) + QLatin1Char(' ') +
                        (row.IsVerdict() ? QStringLiteral("verdict") : row.Unit);
        if (row.Join == TResultJoin::RangeEnd) {
            entry += QStringLiteral(" range-end");
        } else if (row.Join == TResultJoin::OtherUnit) {
            entry += QStringLiteral(" other-unit");
        }
        listed << entry;
        QVERIFY2(!row.Caption.isEmpty(), row.Key);
        // A leading blank would mean a number padded to a width. The key goes along as the failure
        // message, to tell which row of the loop failed.
        QVERIFY2(!row.Value.isEmpty() && !row.Value.startsWith(QLatin1Char(' ')), row.Key);
    }
    QCOMPARE(listed, QStringList({"MeanDiameter мм",
                                  "Dispersity отн. ед.",
                                  "FrostHeaveClass verdict",
                                  "D10 мм",
                                  "D17 мм",
                                  "D60 мм",
                                  "NonUniformity отн. ед.",
                                  "HomogeneityVerdict verdict",
                                  "SuffosionVerdict verdict",
                                  "MaxCarriedDiameter мм",
                                  "WashoutPercent %",
                                  "CriticalGradient отн. ед.",
                                  "CriticalVelocity м/сут",
                                  "BochkovVelocity см/с",
                                  "BochkovVelocityPerDay м/сут other-unit",
                                  "BochkovGradient отн. ед.",
                                  "KSlichter м/сут",
                                  "KKozeny м/сут",
                                  "KTerzaghiLow м/сут",
                                  "KTerzaghiHigh м/сут range-end",
                                  "KKrueger м/сут"}));
    QCOMPARE(ResultRowOf(rows, "D10").Value, QStringLiteral("0,00910"));
    QCOMPARE(ResultRowOf(rows, "MeanDiameter").Value, QStringLiteral("0,040"));
    // One cm/s is 864 m a day, so this figure equals about 1,4568 cm/s. Its thousands are not
    // grouped.
    QCOMPARE(ResultRowOf(rows, "BochkovVelocityPerDay").Value, QStringLiteral("1258,71287"));
    QCOMPARE(ResultRowOf(rows, "D10").Caption, QStringLiteral("d 10% ="));
}

QTEST_GUILESS_MAIN(ResultRowsTest)
#include "result_rows_test.moc"
