// The run's result rows, the one table of the main window's labels, the report and the
// register: the keys other tables pick their columns by, with units and joins, and the labels
// written from the rows, a figure too wide for its field included.
#include <QtTest>

#include "engine/engine.h"
#include "engine/example_sample.h"
#include "ui/model/result_rows.h"
#include "ui/windows/main_window/result_texts.h"

using namespace peskomer;

namespace {

// Runs the real calculation on the example entered as percents. If the fractions don't balance,
// qFatal ends the program at once, so no test compares figures of a run that was refused. Each
// call computes a fresh record, which a test may then change.
TSoilResults ExampleResults() {
    const TSoilSample sample = ExampleParametersWith(ExamplePercent);
    TSoilResults results;
    if (RunCalculation(sample, results) != FractionCheck::Balanced) {
        qFatal("the example does not add up");
    }
    return results;
}

QString TextOf(const std::vector<TResultText>& texts, int label) {
    for (const TResultText& text : texts) {
        if (text.Label == label) {
            return text.Text;
        }
    }
    return QStringLiteral("<none>");
}

}  // namespace

// Qt Test runs the private slots as tests and pairs a slot with its data by name:
// labelsAreWrittenFromTheRows runs once for each row that its _data slot adds.
class ResultRowsTest : public QObject {
    Q_OBJECT

private slots:
    void keysUnitsAndJoins();
    void labelsAreWrittenFromTheRows_data();
    void labelsAreWrittenFromTheRows();
};

// The register and the report find rows by these keys; each key once.
void ResultRowsTest::keysUnitsAndJoins() {
    const std::vector<TResultRow> rows = ResultRows(ExampleResults(), TNumberFormat(","));
    QStringList listed;
    for (const TResultRow& row : rows) {
        // Each row becomes one line of key, then unit or the word "verdict", then its join if it
        // is one of the two below: KTerzaghiHigh gives "KTerzaghiHigh м/сут range-end".
        QString entry = QString::fromLatin1(row.Key) + QLatin1Char(' ') +
                        (row.IsVerdict() ? QStringLiteral("verdict") : row.Unit);
        if (row.Join == TResultJoin::RangeEnd) {
            entry += QStringLiteral(" range-end");
        } else if (row.Join == TResultJoin::OtherUnit) {
            entry += QStringLiteral(" other-unit");
        }
        listed << entry;
        // The key is the failure message, so a failing check names its row.
        QVERIFY2(!row.Caption.isEmpty(), row.Key);
        // Values carry no padding; the blanks that align a figure belong to the label. D10 is
        // "0,00910" here and "   0,00910" in label 12.
        QVERIFY2(!row.Value.isEmpty() && !row.Value.startsWith(QLatin1Char(' ')), row.Key);
    }
    // Comparing the whole list also fixes the order: a row added, dropped, moved or listed twice
    // fails here.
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
    // Trailing zeros stay, and the number of decimals depends on the row: five for D10, three for
    // MeanDiameter.
    QCOMPARE(ResultRowOf(rows, "D10").Value, QStringLiteral("0,00910"));
    QCOMPARE(ResultRowOf(rows, "MeanDiameter").Value, QStringLiteral("0,040"));
    // 1 см/с is 864 м/сут, so this is a velocity of about 1,4568 см/с.
    QCOMPARE(ResultRowOf(rows, "BochkovVelocityPerDay").Value, QStringLiteral("1258,71287"));
    QCOMPARE(ResultRowOf(rows, "D10").Caption, QStringLiteral("d 10% ="));
}

void ResultRowsTest::labelsAreWrittenFromTheRows_data() {
    QTest::addColumn<double>("terzaghiHigh");
    QTest::addColumn<double>("d10");
    QTest::addColumn<QString>("label43");
    QTest::addColumn<QString>("label12");
    // Zeros here mean that the example's own figures stay. The blanks count: "   0,00910" is a
    // field of ten characters, three of them blank.
    QTest::newRow("the example") << 0.0 << 0.0
                                 << "Коэффициент фильтрации по Терцаги,  м/сут     0,08434 -   "
                                    "0,14623"
                                 << "   0,00910";
    // A number wider than its field is written whole, with no blank in front.
    QTest::newRow("wider than the field")
        << 7936.32514 << -12345.678901
        << "Коэффициент фильтрации по Терцаги,  м/сут     0,08434 -7936,32514"
        << "-12345,67890";
}

void ResultRowsTest::labelsAreWrittenFromTheRows() {
    QFETCH(double, terzaghiHigh);
    QFETCH(double, d10);
    QFETCH(QString, label43);
    QFETCH(QString, label12);
    TSoilResults results = ExampleResults();
    // terzaghiHigh alone decides whether both figures are replaced. They are set after the
    // calculation, so KTerzaghiLow keeps its 0,08434.
    if (terzaghiHigh != 0) {
        results.KTerzaghiHigh = terzaghiHigh;
        results.D10 = d10;
    }
    const std::vector<TResultText> texts = ResultTexts(results, TNumberFormat(","));
    // One fewer than the 21 rows listed above: label 43 shows both ends of the Terzaghi range.
    QCOMPARE(texts.size(), std::size_t{20});
    QCOMPARE(TextOf(texts, 43), label43);
    QCOMPARE(TextOf(texts, 12), label12);
    // Labels 39 and 42 show figures that no data row replaces, so one expected text serves both
    // runs.
    QCOMPARE(TextOf(texts, 39), QStringLiteral("или м/сут  1258,71287"));
    QCOMPARE(TextOf(texts, 42),
             QStringLiteral("Коэффициент фильтрации по Козени,    м/сут     0,07293"));
}

QTEST_MAIN(ResultRowsTest)
#include "result_rows_test.moc"
