// The register's order and filter: a model tester watching the proxy through imports, sorts,
// filters, edits, removals and undo; a sort that keeps the previous one for the rows that tie;
// new rows after the others or at their place in the input order; the filter over every text
// column and the count of the rows it shows.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include "ui/register/register_model.h"
#include "ui/register/register_proxy.h"
#include "ui/register/register_table.h"

using namespace peskomer;

namespace {

const QString Comma = QStringLiteral(",");
const QString Survey = QStringLiteral(PESKOMER_SOURCE_DIR "/tests/data/laboratory_survey.csv");

std::string FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

void Import(TRegisterModel& model, std::string bytes) {
    TImportedTable table = ImportTable(std::move(bytes));
    QVERIFY2(table.Fault.isEmpty(), qPrintable(table.Fault));
    model.Import(std::move(table), TImportMode::Replace, QStringLiteral("Импорт таблицы"));
    QTRY_VERIFY_WITH_TIMEOUT(!model.Computing(), 20000);
}

// The proxy's rows top to bottom, each as the texts of `columns` joined by "/".
QStringList Rows(const TRegisterProxy& proxy, std::initializer_list<int> columns) {
    QStringList rows;
    for (int row = 0; row < proxy.rowCount(); ++row) {
        QStringList cells;
        for (const int column : columns) {
            cells << proxy.index(row, column).data().toString();
        }
        rows << cells.join(u'/');
    }
    return rows;
}

// Boreholes and depths in an order that neither sorts by itself.
std::string Boreholes() {
    const char* const rows[][3] = {{"Скв. 2", "4,0", "П-1"}, {"Скв. 1", "6,0", "П-2"},
                                   {"Скв. 2", "1,5", "П-3"}, {"Скв. 10", "2,0", "П-4"},
                                   {"Скв. 1", "2,0", "П-5"}, {"Скв. 2", "2,0", "П-6"}};
    std::string table =
        "Borehole;Depth;SampleId;Fraction1;Fraction2;Fraction3;Fraction4;Fraction5;Fraction6;"
        "Fraction7;Fraction8;Fraction9;Fraction10;Fraction11;Porosity;FlowAngle;RockUnitWeight;"
        "WaterUnitWeight;FiltrationCoef;Viscosity;WaterTemperature\n";
    for (const auto& row : rows) {
        table += std::string(row[0]) + ";" + row[1] + ";" + row[2] +
                 ";0;12,2;3,6;14,1;36,2;24,8;9,1;0;0;0;0;0,42;90;2,6;0,9807;1,3;0,0176;\n";
    }
    return table;
}

}  // namespace

class RegisterProxyTest : public QObject {
    Q_OBJECT

private slots:
    void keepsItsMappingThroughEveryChange();
    void sortKeepsThePreviousSortForTies();
    void newRowsComeAfterTheOthersOrAtTheirPlace();
    void filterLooksIntoEveryTextColumn_data();
    void filterLooksIntoEveryTextColumn();
    void filterFollowsTheComputedRows();
};

// Qt's model tester checks every index, count and signal of the proxy as it changes.
void RegisterProxyTest::keepsItsMappingThroughEveryChange() {
    TRegisterModel model{TNumberFormat(Comma)};
    TRegisterProxy proxy(model);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Import(model, FileBytes(Survey));
    proxy.sort(model.ColumnOf(TColumnKind::Result, 0), Qt::DescendingOrder);
    proxy.SetFilter(QStringLiteral("Скв. 1"));  // boreholes 1 and 10, three rows each
    QCOMPARE(proxy.rowCount(), 6);
    model.setData(model.index(5, model.ColumnOf(TColumnKind::Identity, 0)), "Скв. 1", Qt::EditRole);
    model.Remove({0, 1, 2, 7, 20, 21});
    QTRY_COMPARE(proxy.rowCount(), 4);  // the edited row joins once computed
    proxy.SetFilter(QString());
    QCOMPARE(proxy.rowCount(), 24);
    model.UndoStack()->undo();  // the six rows back, at their places in the input order
    model.UndoStack()->undo();
    QTRY_VERIFY(!model.Computing());
    proxy.sort(model.ColumnOf(TColumnKind::Number), Qt::AscendingOrder);
    QCOMPARE(proxy.index(5, 0).data().toString(), QStringLiteral("6"));
    model.UndoStack()->undo();  // the import: every row goes
    QCOMPARE(proxy.rowCount(), 0);
}

// By depth, then by borehole: each borehole's rows by depth; then descending by borehole, the
// depths still ascending within each.
void RegisterProxyTest::sortKeepsThePreviousSortForTies() {
    TRegisterModel model{TNumberFormat(Comma)};
    Import(model, Boreholes());
    TRegisterProxy proxy(model);
    const int borehole = model.ColumnOf(TColumnKind::Identity, 0);
    const int depth = model.ColumnOf(TColumnKind::Identity, 1);
    proxy.sort(depth, Qt::AscendingOrder);
    proxy.sort(borehole, Qt::AscendingOrder);
    QCOMPARE(Rows(proxy, {borehole, depth}),
             (QStringList{"Скв. 1/2,0", "Скв. 1/6,0", "Скв. 2/1,5", "Скв. 2/2,0", "Скв. 2/4,0",
                          "Скв. 10/2,0"}));
    proxy.sort(borehole, Qt::DescendingOrder);
    QCOMPARE(Rows(proxy, {borehole, depth}),
             (QStringList{"Скв. 10/2,0", "Скв. 2/1,5", "Скв. 2/2,0", "Скв. 2/4,0", "Скв. 1/2,0",
                          "Скв. 1/6,0"}));
    // "№" is the input order, whatever came before.
    proxy.sort(model.ColumnOf(TColumnKind::Number), Qt::AscendingOrder);
    QCOMPARE(Rows(proxy, {model.ColumnOf(TColumnKind::Identity, 2)}),
             (QStringList{"П-1", "П-2", "П-3", "П-4", "П-5", "П-6"}));
}

void RegisterProxyTest::newRowsComeAfterTheOthersOrAtTheirPlace() {
    TRegisterModel model{TNumberFormat(Comma)};
    Import(model, Boreholes());
    TRegisterProxy proxy(model);
    const int sample = model.ColumnOf(TColumnKind::Identity, 2);
    proxy.sort(model.ColumnOf(TColumnKind::Identity, 1), Qt::DescendingOrder);
    TSampleTexts texts = model.SampleTexts(0);
    texts.Identity = {QStringLiteral("Скв. 3"), QStringLiteral("9,0"), QStringLiteral("П-7")};
    std::vector<TRegisterRow> rows;
    rows.push_back(model.NewRow(texts));
    model.Append(std::move(rows), QStringLiteral("Добавление"));
    QCOMPARE(Rows(proxy, {sample}).last(), QStringLiteral("П-7"));  // deepest, but last
    // In the input order, removed rows come back where they were.
    proxy.sort(model.ColumnOf(TColumnKind::Number), Qt::DescendingOrder);
    model.Remove({1, 2});
    QCOMPARE(Rows(proxy, {sample}), (QStringList{"П-7", "П-6", "П-5", "П-4", "П-1"}));
    model.UndoStack()->undo();
    QCOMPARE(Rows(proxy, {sample}), (QStringList{"П-7", "П-6", "П-5", "П-4", "П-3", "П-2", "П-1"}));
}

void RegisterProxyTest::filterLooksIntoEveryTextColumn_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("shown");
    QTest::newRow("borehole") << "скв. 1;" << 0;  // no borehole "Скв. 1;"
    QTest::newRow("borehole of two digits") << "Скв. 10" << 3;
    QTest::newRow("sample number") << "п-107" << 1;
    QTest::newRow("extra column: the interval") << "6,5-6,9" << 7;
    QTest::newRow("extra column: a quoted description") << "прослоями супеси" << 1;
    QTest::newRow("sand's name") << "песок гравелистый" << 6;
    QTest::newRow("verdict") << "неоднороден" << 30;
    QTest::newRow("criterion's verdict") << "неустойчив" << 30;
    QTest::newRow("permeability class") << "сильноводопроницаем" << 24;
    QTest::newRow("figures are not looked into") << "0,40" << 0;
}

void RegisterProxyTest::filterLooksIntoEveryTextColumn() {
    QFETCH(QString, filter);
    QFETCH(int, shown);
    TRegisterModel model{TNumberFormat(Comma)};
    Import(model, FileBytes(Survey));
    TRegisterProxy proxy(model);
    QSignalSpy counts(&proxy, &TRegisterProxy::RowsShown);
    proxy.SetFilter(filter);
    QCOMPARE(proxy.rowCount(), shown);
    QCOMPARE(counts.size(), 1);
    QCOMPARE(counts.front(), (QVariantList{shown, 30}));
}

// A row typed in while filtered is shown if it matches; once the computing ends, a row whose
// state changed goes or comes.
void RegisterProxyTest::filterFollowsTheComputedRows() {
    TRegisterModel model{TNumberFormat(Comma)};
    Import(model, Boreholes());
    TRegisterProxy proxy(model);
    QSignalSpy counts(&proxy, &TRegisterProxy::RowsShown);
    proxy.SetFilter(QStringLiteral("не является числом"));
    QCOMPARE(proxy.rowCount(), 0);
    model.setData(model.index(3, model.ColumnOf(TColumnKind::Field, 0)), "0,4x", Qt::EditRole);
    QTRY_COMPARE(proxy.rowCount(), 1);
    QCOMPARE(proxy.index(0, model.ColumnOf(TColumnKind::Identity, 2)).data().toString(),
             QStringLiteral("П-4"));
    QCOMPARE(counts.last(), (QVariantList{1, 6}));
    model.UndoStack()->undo();
    QTRY_COMPARE(proxy.rowCount(), 0);
    // The remarks too.
    proxy.SetFilter(QStringLiteral("пористость вне пределов"));
    model.setData(model.index(1, model.ColumnOf(TColumnKind::Field, 0)), "0,65", Qt::EditRole);
    QTRY_COMPARE(proxy.rowCount(), 1);
}

QTEST_GUILESS_MAIN(RegisterProxyTest)
#include "register_proxy_test.moc"
