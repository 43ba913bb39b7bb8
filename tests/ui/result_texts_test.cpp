// The main window's result labels written from the run's result rows (tests/model/
// result_rows_test.cpp has the rows): a figure too wide for its field included.
#include <QtTest>

#include "tests/model/example_results.h"
#include "ui/windows/main_window/result_texts.h"

using namespace peskomer;
using peskomer::testing::ExampleResults;

namespace {

QString TextOf(const std::vector<TResultText>& texts, int label) {
    for (const TResultText& text : texts) {
        if (text.Label == label) {
            return text.Text;
        }
    }
    return QStringLiteral("<none>");
}

}  // namespace

class ResultTextsTest : public QObject {
    Q_OBJECT

private slots:
    void labelsAreWrittenFromTheRows_data();
    void labelsAreWrittenFromTheRows();
};

void ResultTextsTest::labelsAreWrittenFromTheRows_data() {
    QTest::addColumn<double>("terzaghiHigh");
    QTest::addColumn<double>("d10");
    QTest::addColumn<QString>("label43");
    QTest::addColumn<QString>("label12");
    // The two zeros leave the calculated figures in place, so this row checks the usual padding to
    // ten characters.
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

void ResultTextsTest::labelsAreWrittenFromTheRows() {
    QFETCH(double, terzaghiHigh);
    QFETCH(double, d10);
    QFETCH(QString, label43);
    QFETCH(QString, label12);
    TSoilResults results = ExampleResults();
    // Both figures are overwritten in the finished results, so only their writing is tested:
    // 7936,32514 fills its ten characters exactly and leaves no blank after the dash, while
    // -12345,67890 needs twelve and pushes past the field.
    if (terzaghiHigh != 0) {
        results.KTerzaghiHigh = terzaghiHigh;
        results.D10 = d10;
    }
    const std::vector<TResultText> texts = ResultTexts(results, TNumberFormat(","));
    // The count catches a label added or lost that the four lookups below would not notice.
    QCOMPARE(texts.size(), std::size_t{20});
    QCOMPARE(TextOf(texts, 43), label43);
    QCOMPARE(TextOf(texts, 12), label12);
    // These two labels don't depend on the replaced figures, so they must read the same in both
    // runs, even next to an overlong number.
    QCOMPARE(TextOf(texts, 39), QStringLiteral("или м/сут  1258,71287"));
    QCOMPARE(TextOf(texts, 42),
             QStringLiteral("Коэффициент фильтрации по Козени,    м/сут     0,07293"));
}

QTEST_MAIN(ResultTextsTest)
#include "result_texts_test.moc"
