// A row of a table as a spreadsheet copies it: the first line, split at tabs or at ";", its
// values counted, trimmed and given the locale's decimal separator.
#include <QtTest>

#include "ui/windows/main_window/table_row.h"

using namespace peskomer;

// Qt Test pairs parse_data() with parse() by the _data suffix and runs parse() once for each row
// of the table. A row gives an input text and a decimal separator, then the values expected back
// and whether they fit; parse() makes one ParseTableRow call and checks all three results against
// them.
class TableRowTest : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
};

void TableRowTest::parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<bool>("fits");
    // The input mixes "12.2" and "3,6" on purpose: with "," the first must change and the second
    // stay, with "." the other way round, so one string checks both conversions.
    const QString eleven = QStringLiteral("0\t12.2\t3,6\t14.1\t36.2\t24.8\t9.1\t0\t0\t0\t0");
    const QStringList commas = {"0",   "12,2", "3,6", "14,1", "36,2", "24,8",
                                "9,1", "0",    "0",   "0",    "0"};
    const QStringList points = {"0",   "12.2", "3.6", "14.1", "36.2", "24.8",
                                "9.1", "0",    "0",   "0",    "0"};
    // Seven more values after the eleven make 18, the other count that fits. The empty one must
    // keep its place, or "6,5" would move up and the count drop to 17.
    QStringList withFields = commas;
    withFields << "0,42"
               << "90"
               << "2,6"
               << "0,9807"
               << "1,3"
               << ""
               << "6,5";
    // clang-format off
    QTest::newRow("11 by tabs, comma locale") << eleven << "," << commas << true;
    QTest::newRow("11 by tabs, point locale") << eleven << "." << points << true;
    QTest::newRow("a spreadsheet's line end, later lines ignored")
        << eleven + "\r\n1\t2\r\n" << "," << commas << true;
    QTest::newRow("11 by semicolons with blanks around")
        << QString(" 0 ; 12,2;3.6;14,1;36,2;24,8;9,1;0;0;0;0 ") << "," << commas << true;
    QTest::newRow("18 with an empty viscosity")
        << eleven + "\t0.42\t90\t2,6\t0.9807\t1.3\t\t6.5" << "," << withFields << true;
    QTest::newRow("tabs win over semicolons")
        << QString("1;2\t3") << "," << QStringList{"1;2", "3"} << false;
    // Ten tabs separate eleven values, so the row fits although each value is empty: here the
    // count decides, not the content.
    QTest::newRow("11 empty values") << QString(10, '\t') << "," << QStringList(11) << true;
    QTest::newRow("a trailing tab makes 12") << eleven + "\t" << "," << commas + QStringList{""}
                                             << false;
    QTest::newRow("one value") << QString("12,5") << "." << QStringList{"12.5"} << false;
    QTest::newRow("nothing") << QString() << "," << QStringList{} << false;
    // A first line of blanks gives no values at all, not one empty value, and the second line is
    // not taken in its place.
    QTest::newRow("blanks only") << QString("  \r\n1\t2") << "," << QStringList{} << false;
    QTest::newRow("letters are kept for the run to refuse")
        << QString("1x\t2") << "," << QStringList{"1x", "2"} << false;
    // clang-format on
}

void TableRowTest::parse() {
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QStringList, values);
    QFETCH(bool, fits);
    const TTableRow row = ParseTableRow(text, separator);
    QCOMPARE(row.Values, values);
    QCOMPARE(row.Count, values.size());
    QCOMPARE(row.Fits(), fits);
}

QTEST_MAIN(TableRowTest)
#include "table_row_test.moc"
