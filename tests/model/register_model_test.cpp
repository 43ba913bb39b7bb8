// The register's model without its window: rows in and out, a row computed again after an
// edit, sorting by value and back to the input order, the Russian headers and identity
// columns, refused rows with their messages, undo and redo, cancelling; the figures, bit for
// bit those of peskomer-batch for the same texts; the criteria of internal stability in the
// criteria window's texts.
#include <QtTest>
#include <string>

#include "survey/table_run.h"
#include "tests/model/register_columns.h"
#include "ui/model/criteria_rows.h"
#include "ui/register/register_model.h"
#include "ui/register/register_proxy.h"
#include "ui/register/register_table.h"

using namespace peskomer;
using namespace peskomer::testing;

namespace {

const QString Comma = QStringLiteral(",");
const QString Point = QStringLiteral(".");

const char* const Header =
    "Borehole;Depth;SampleId;Mode;Fraction1;Fraction2;Fraction3;Fraction4;Fraction5;Fraction6;"
    "Fraction7;Fraction8;Fraction9;Fraction10;Fraction11;Porosity;FlowAngle;RockUnitWeight;"
    "WaterUnitWeight;FiltrationCoef;Viscosity;WaterTemperature\n";

// Rows of every kind, named by their borehole, in the columns of Header.
const char* const EveryKind[] = {
    "percent;2,0;П-1;percent;0;12,2;3,6;14,1;36,2;24,8;9,1;0;0;0;0;0,42;90;2,6;0,9807;1,3;0,0176;",
    "temperature;2,5;П-2;percent;0;12,2;3,6;14,1;36,2;24,8;9,1;0;0;0;0;0,42;90;2,6;0,9807;1,3;;6,5",
    "cumulative;3;П-3;cumulative;0,8;3,1;12,6;30,2;58,9;82,4;95,1;98,3;99,5;100;100;0,36;180;2,66;"
    "1;"
    "12,5;0,0131;",
    "gravel with remarks;4;П-4;percent;0,5;1,5;3;5;10;15;20;15;20;8;2;0,18;90;2,68;1;40;0,0131;",
    "negative content;4,5;П-5;percent;-1;13,2;3,6;14,1;36,2;24,8;9,1;0;0;0;0;0,42;90;2,6;1;1,3;"
    "0,0176;",
    "zero water weight;5;П-6;percent;0;5;10;20;30;20;10;5;0;0;0;0,4;90;2,65;0;3;0,0131;",
    "total 95;6;П-7;percent;0;5;10;20;30;20;10;0;0;0;0;0,4;90;2,65;1;3;0,0131;",
    "total 105;7;П-8;percent;5;5;10;20;30;20;10;5;0;0;0;0,4;90;2,65;1;3;0,0131;",
    "no porosity;8;П-9;percent;0;12,2;3,6;14,1;36,2;24,8;9,1;0;0;0;0;;90;2,6;1;1,3;0,0176;",
    "not a number;9;П-10;percent;0;12,2;3,6;14,1;36,2;24,8;abc;0;0;0;0;0,42;90;2,6;1;1,3;0,0176;",
    "blank angle;10;П-11;percent;0;12,2;3,6;14,1;36,2;24,8;9,1;0;0;0;0;0,42; ;2,6;1;1,3;0,0176;",
    "no viscosity, no temperature;11;П-12;percent;0;12,2;3,6;14,1;36,2;24,8;9,1;0;0;0;0;0,42;90;"
    "2,6;1;1,3;;",
    "\"quoted; with \"\"quotes\"\"\";12;П-13;percent;0;12,2;3,6;14,1;36,2;24,8;9,1;0;0;0;0;0,42;90;"
    "2,6;1;1,3;0,0176;",
    "empty cells;13;;percent;;12,2;3,6;14,1;36,2;24,8;9,1;;;;;0,42;90;2,6;1;1,3;0,0176;",
};

std::string EveryKindTable() {
    std::string table = Header;
    for (const char* row : EveryKind) {
        table += std::string(row) + "\n";
    }
    return table;
}

class TStringSink final : public survey::TOutputSink {
public:
    void Write(std::string_view bytes) override { Text.append(bytes); }
    std::string Text;
};

std::string BatchOutput(const std::string& table) {
    TStringSink sink;
    survey::RunTable(table, {}, sink);
    return sink.Text;
}

// The model with `table` imported, every row computed.
void Import(TRegisterModel& model, const std::string& table) {
    TImportedTable imported = ImportTable(table);
    QVERIFY2(imported.Fault.isEmpty(), qPrintable(imported.Fault));
    model.Import(std::move(imported), TImportMode::Replace, QStringLiteral("Импорт таблицы"));
    QTRY_VERIFY_WITH_TIMEOUT(!model.Computing(), 20000);
}

QString Cell(const TRegisterModel& model, int place, TColumnKind kind, int index = 0) {
    return model.index(place, model.ColumnOf(kind, index)).data().toString();
}

// The boreholes of the proxy's rows, top to bottom.
QStringList Order(const TRegisterModel& model, const TRegisterProxy& proxy) {
    QStringList order;
    for (int row = 0; row < proxy.rowCount(); ++row) {
        order << proxy.index(row, model.ColumnOf(TColumnKind::Identity, 0)).data().toString();
    }
    return order;
}

// What the proxy's row `row` sorts by in `column`.
TSortValue SortOf(const TRegisterModel& model, const TRegisterProxy& proxy, int row, int column) {
    const int place = proxy.mapToSource(proxy.index(row, column)).row();
    return SortValue(model.Row(place), model.Column(column), place, model.Layout(),
                     model.Numbers());
}

// The criteria window's text of a figure as a register cell shows it: the value and its mark;
// a figure that the window leaves out or cannot form ("не определяется") is an empty cell.
QString WindowText(const std::vector<TCriteriaRow>& rows, const char* key, const char* name) {
    const auto row = std::find_if(rows.begin(), rows.end(), [key](const TCriteriaRow& r) {
        return std::string_view(r.Key) == key;
    });
    if (row == rows.end()) {
        return QStringLiteral("no row %1").arg(QLatin1String(key));
    }
    for (const TCriteriaFigure& figure : row->Figures) {
        if (figure.Name == QString::fromUtf8(name)) {
            if (figure.Value == QString::fromUtf8(VerdictText(StabilityVerdict::NotDetermined))) {
                return {};
            }
            return figure.Extrapolated ? figure.Value + QLatin1String(ExtrapolatedMark)
                                       : figure.Value;
        }
    }
    return {};
}

}  // namespace

class RegisterModelTest : public QObject {
    Q_OBJECT

private slots:
    void figuresAreTheBatchToolsBitForBit();
    void rowsKeepTheirStateAndMessage();
    void russianHeadersAndNumbersInTheLocalesForm_data();
    void russianHeadersAndNumbersInTheLocalesForm();
    void unreadableRowsKeepTheirMessage();
    void editingACellComputesTheRowAgain();
    void sortingByValueAndBackToInputOrder();
    void filterKeepsRowsByIdentity();
    void undoAndRedoOfEveryChange();
    void duplicateIdentityIsMarked();
    void cancelledRowsKeepNoFigures();
    void verdictsShortInTheCellsWholeInTheTooltips();
    void criteriaFiguresAsTheCriteriaWindowWritesThem();
    void criteriaFiguresSortByValue();
};

// The register's export of the imported table is the batch tool's output of the same table:
// the same columns, the same texts of the same doubles, the same statuses.
void RegisterModelTest::figuresAreTheBatchToolsBitForBit() {
    TRegisterModel model{TNumberFormat(Comma)};
    Import(model, EveryKindTable());
    QCOMPARE(model.rowCount(), static_cast<int>(std::size(EveryKind)));
    const QByteArray exported =
        ExportTable(model.Rows(), model.Layout(), survey::TextEncoding::Utf8);
    const std::string batch = BatchOutput(EveryKindTable());
    QCOMPARE(exported.toStdString(), batch);
    // And each row's outcome is the row calculation's of its own texts, field by field.
    for (int place = 0; place < model.rowCount(); ++place) {
        const survey::TRowOutcome kept = model.Outcome(place);
        const survey::TRowOutcome direct = model.Layout().Compute(model.Row(place).Texts);
        QCOMPARE(kept.Status, direct.Status);
        QVERIFY(std::memcmp(&kept.Results, &direct.Results, sizeof direct.Results) == 0 ||
                !direct.Ok);
    }
}

void RegisterModelTest::rowsKeepTheirStateAndMessage() {
    TRegisterModel model{TNumberFormat(Comma)};
    Import(model, EveryKindTable());
    struct TExpected {
        int Place;
        const char* Status;
        bool Figures;
    };
    const TExpected expected[] = {
        {0, "", true},
        {1, "", true},
        {5, "Floating point division by zero (первое невычисленное поле: GradientFactor)", false},
        {6, "Сумма по классам меньше 100%!", false},
        {8, "Заполните поле пористости!", false},
        {9, "Fraction7: 'abc' не является числом", false},
        {11, "Заполните поле температуры грунта!", false},
    };
    for (const TExpected& e : expected) {
        QCOMPARE(Cell(model, e.Place, TColumnKind::Status), QString::fromUtf8(e.Status));
        QCOMPARE(Cell(model, e.Place, TColumnKind::Result, 0).isEmpty(), !e.Figures);
    }
    // The main window's decimals, the full double in the tooltip.
    const QModelIndex d10 = model.index(0, ResultColumn(model, "D10"));
    QCOMPARE(d10.data().toString(), QStringLiteral("0,00910"));
    QString full = d10.data(Qt::ToolTipRole).toString();
    QCOMPARE(full.replace(u',', u'.').toDouble(), model.Row(0).Figures->Results.D10);
    QVERIFY(full.size() > 7);
    QCOMPARE(model.index(12, model.ColumnOf(TColumnKind::Identity, 0)).data().toString(),
             QStringLiteral("quoted; with \"quotes\""));
}

void RegisterModelTest::russianHeadersAndNumbersInTheLocalesForm_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("porosity");
    QTest::addColumn<QString>("coefficient");
    QTest::newRow("comma locale") << Comma << "0,42"
                                  << "2560,4";
    QTest::newRow("point locale") << Point << "0.42"
                                  << "2560.4";
}

// A spreadsheet's export with Russian headers, a group separator (a no-break blank) in a
// number and a text that is no number: numbers come in in the locale's form, the text as it
// stands.
void RegisterModelTest::russianHeadersAndNumbersInTheLocalesForm() {
    QFETCH(QString, separator);
    QFETCH(QString, porosity);
    QFETCH(QString, coefficient);
    const std::string table =
        "Выработка;ГЛУБИНА;Проба;Меньше 0,005;0.005-0.01;0,01-0,05;0,05-0,1;0,1-0,25;0,25-0,5;"
        "0,5-1;1-2;2-5;5-10;Более 10;Пористость;Направление;Удельный вес породы;Удельный вес "
        "воды;Кф;Вязкость;Температура;Режим\n"
        "Шурф 2;1,5;А-7;0;12,2;3,6;14,1;36,2;24,8;9,1;0;0;0;0;0,42;90;2,6;0,9807;2\xC2\xA0"
        "560,4;;6,5;интеграл\n"
        "Шурф 2;1,5;А-8;0;12,2;3,6;14,1;36,2;24,8;9,1;0;0;0;0;0,42;9 0 x;2,6;0,9807;1,3;;6,5;\n";
    TRegisterModel model{TNumberFormat(separator)};
    Import(model, table);
    QCOMPARE(model.rowCount(), 2);
    const TSampleTexts first = model.SampleTexts(0);
    QCOMPARE(first.Identity, (TSampleIdentity{"Шурф 2", "1,5", "А-7"}));
    QCOMPARE(first.Cells[1], separator == Comma ? QStringLiteral("12,2") : QStringLiteral("12.2"));
    QCOMPARE(first.Fields[0], porosity);
    QCOMPARE(first.Fields[4], coefficient);
    QCOMPARE(first.Fields[5], QString());
    // An unknown mode: the row is kept, shown as it stands, with the batch tool's message.
    QCOMPARE(Cell(model, 0, TColumnKind::Mode), QStringLiteral("интеграл"));
    QCOMPARE(
        Cell(model, 0, TColumnKind::Status),
        QStringLiteral("Режим: 'интеграл' — ожидается процентный или интегральный (percent или "
                       "cumulative)"));
    // A text that is no number stays as it was, refused under the table's name of its column.
    QCOMPARE(model.SampleTexts(1).Fields[1], QStringLiteral("9 0 x"));
    QCOMPARE(Cell(model, 1, TColumnKind::Status),
             QStringLiteral("Направление: '9 0 x' не является числом"));
}

void RegisterModelTest::unreadableRowsKeepTheirMessage() {
    const std::string table = std::string(Header) + "a;1;x;percent;0\n" +
                              "b;2;y;percent;0;12,2;3,6;14,1;36,2;24,8;9,1;0;0;0;0;0,42;90;2,6;1;"
                              "1,3;0,0176;\n\"open";
    TRegisterModel model{TNumberFormat(Comma)};
    Import(model, table);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(Cell(model, 0, TColumnKind::Status),
             QStringLiteral("строка 2: полей 5, а в заголовке 22"));
    QCOMPARE(Cell(model, 1, TColumnKind::Status), QString());
    QCOMPARE(Cell(model, 2, TColumnKind::Status),
             QStringLiteral("строка 4: кавычка открыта и не закрыта до конца файла"));
    // A header that lacks a column refuses the whole table.
    QCOMPARE(ImportTable("Borehole;Porosity\n1;2\n").Fault,
             QStringLiteral("в заголовке нет столбца Fraction1"));
}

void RegisterModelTest::editingACellComputesTheRowAgain() {
    TRegisterModel model{TNumberFormat(Comma)};
    Import(model, EveryKindTable());
    const int porosity = model.ColumnOf(TColumnKind::Field, 0);
    const QString before =
        model.index(0, ResultColumn(model, "CriticalVelocity")).data().toString();
    QVERIFY(model.setData(model.index(0, porosity), QStringLiteral("0,38"), Qt::EditRole));
    QTRY_VERIFY(!model.Computing());
    QCOMPARE(model.SampleTexts(0).Fields[0], QStringLiteral("0,38"));
    const survey::TRowOutcome direct = model.Layout().Compute(model.Row(0).Texts);
    QCOMPARE(model.Row(0).Figures->Results.CriticalVelocity, direct.Results.CriticalVelocity);
    QVERIFY(model.index(0, ResultColumn(model, "CriticalVelocity")).data().toString() != before);
    // An edit that cannot be read: the message in the row, no figures.
    model.setData(model.index(0, porosity), QStringLiteral("0,3,8"), Qt::EditRole);
    QTRY_VERIFY(!model.Computing());
    QCOMPARE(Cell(model, 0, TColumnKind::Status),
             QStringLiteral("Porosity: '0,3,8' не является числом"));
    QVERIFY(Cell(model, 0, TColumnKind::Result, 0).isEmpty());
    // The mode from its list: the cumulative reading of the same cells refuses the total.
    model.setData(model.index(0, porosity), QStringLiteral("0,42"), Qt::EditRole);
    model.setData(model.index(0, model.ColumnOf(TColumnKind::Mode)),
                  ModeText(CompositionMode::Cumulative), Qt::EditRole);
    QTRY_VERIFY(!model.Computing());
    QCOMPARE(model.SampleTexts(0).Mode, CompositionMode::Cumulative);
    QCOMPARE(Cell(model, 0, TColumnKind::Status),
             QString::fromStdString(model.Layout().Compute(model.Row(0).Texts).Status));
    QVERIFY(Cell(model, 0, TColumnKind::Status).startsWith(QStringLiteral("Сумма")));
}

void RegisterModelTest::sortingByValueAndBackToInputOrder() {
    TRegisterModel model{TNumberFormat(Comma)};
    std::string table = Header;
    const char* rows[][2] = {{"Скв. 10", "10"},   {"скв. 2", "2,5"}, {"Ёлка", ""},
                             {"Шурф", "глубоко"}, {"Скв. 1", "-1"},  {"Анна", "2.5"}};
    for (const auto& row : rows) {
        table += std::string(row[0]) + ";" + row[1] +
                 ";;percent;0;12,2;3,6;14,1;36,2;24,8;9,1;0;0;0;0;0,42;90;2,6;0,9807;1,3;0,0176;\n";
    }
    Import(model, table);
    TRegisterProxy proxy(model);
    proxy.sort(model.ColumnOf(TColumnKind::Identity, 1), Qt::AscendingOrder);
    // Depths by value (2,5 twice, once with a point: in input order), then the text, then the
    // empty cell.
    QCOMPARE(Order(model, proxy),
             (QStringList{"Скв. 1", "скв. 2", "Анна", "Скв. 10", "Шурф", "Ёлка"}));
    proxy.sort(model.ColumnOf(TColumnKind::Identity, 1), Qt::DescendingOrder);
    QCOMPARE(Order(model, proxy),
             (QStringList{"Скв. 10", "скв. 2", "Анна", "Скв. 1", "Шурф", "Ёлка"}));
    // Texts in Russian order, numbers inside them by value, case aside.
    proxy.sort(model.ColumnOf(TColumnKind::Identity, 0), Qt::AscendingOrder);
    QCOMPARE(Order(model, proxy),
             (QStringList{"Анна", "Ёлка", "Скв. 1", "скв. 2", "Скв. 10", "Шурф"}));
    // "№" is the input order.
    proxy.sort(model.ColumnOf(TColumnKind::Number), Qt::AscendingOrder);
    QCOMPARE(Order(model, proxy),
             (QStringList{"Скв. 10", "скв. 2", "Ёлка", "Шурф", "Скв. 1", "Анна"}));
    QCOMPARE(proxy.index(4, 0).data().toString(), QStringLiteral("5"));
    // A result column by the value of its double; a row edited later moves to its place.
    model.setData(model.index(5, model.ColumnOf(TColumnKind::Field, 4)), QStringLiteral("0,5"),
                  Qt::EditRole);
    QTRY_VERIFY(!model.Computing());
    proxy.sort(ResultColumn(model, "KSlichter"), Qt::AscendingOrder);
    QVERIFY(proxy.index(0, model.ColumnOf(TColumnKind::Identity, 0)).data().toString().size() > 0);
    double last = -1;
    for (int row = 0; row < proxy.rowCount(); ++row) {
        const double value = *SortOf(model, proxy, row, ResultColumn(model, "KSlichter")).Number;
        QVERIFY(value >= last);
        last = value;
    }
}

void RegisterModelTest::filterKeepsRowsByIdentity() {
    TRegisterModel model{TNumberFormat(Comma)};
    Import(model, EveryKindTable());
    TRegisterProxy proxy(model);
    proxy.SetFilter(QStringLiteral("п-1"));  // П-1, П-10 .. П-13
    QCOMPARE(proxy.rowCount(), 5);
    proxy.SetFilter(QStringLiteral("2,5"));  // a depth
    QCOMPARE(Order(model, proxy), QStringList{"temperature"});
    proxy.SetFilter(QString());
    QCOMPARE(proxy.rowCount(), model.rowCount());
}

void RegisterModelTest::undoAndRedoOfEveryChange() {
    TRegisterModel model{TNumberFormat(Comma)};
    QUndoStack& undo = *model.UndoStack();
    Import(model, EveryKindTable());
    const int rows = model.rowCount();
    const int porosity = model.ColumnOf(TColumnKind::Field, 0);
    model.setData(model.index(2, porosity), QStringLiteral("0,3"), Qt::EditRole);
    model.Remove({0, 1, 5});
    QCOMPARE(model.rowCount(), rows - 3);
    QCOMPARE(Cell(model, 0, TColumnKind::Identity), QStringLiteral("cumulative"));
    undo.undo();  // the deleted rows are back at their places, with their figures
    QCOMPARE(model.rowCount(), rows);
    QCOMPARE(Cell(model, 0, TColumnKind::Identity), QStringLiteral("percent"));
    QCOMPARE(Cell(model, 5, TColumnKind::Identity), QStringLiteral("zero water weight"));
    QTRY_VERIFY(!model.Computing());
    QCOMPARE(model.index(0, ResultColumn(model, "D10")).data().toString(),
             QStringLiteral("0,00910"));
    undo.undo();  // the edit
    QCOMPARE(model.SampleTexts(2).Fields[0], QStringLiteral("0,36"));
    undo.undo();  // the import
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(undo.isClean());
    undo.redo();
    undo.redo();
    QCOMPARE(model.rowCount(), rows);
    QCOMPARE(model.SampleTexts(2).Fields[0], QStringLiteral("0,3"));
    QTRY_VERIFY(!model.Computing());
    QCOMPARE(model.Row(2).Figures->Results.CriticalVelocity,
             model.Layout().Compute(model.Row(2).Texts).Results.CriticalVelocity);
}

void RegisterModelTest::duplicateIdentityIsMarked() {
    TRegisterModel model{TNumberFormat(Comma)};
    Import(model, EveryKindTable());
    const int sampleId = model.ColumnOf(TColumnKind::Identity, 2);
    const int depth = model.ColumnOf(TColumnKind::Identity, 1);
    const int borehole = model.ColumnOf(TColumnKind::Identity, 0);
    model.setData(model.index(1, borehole), QStringLiteral("percent"), Qt::EditRole);
    model.setData(model.index(1, depth), QStringLiteral("2,0"), Qt::EditRole);
    model.setData(model.index(1, sampleId), QStringLiteral("П-1"), Qt::EditRole);
    QTRY_VERIFY(!model.Computing());
    const QString warning = QString::fromUtf8(DuplicateStatus);
    QCOMPARE(Cell(model, 0, TColumnKind::Status), warning);
    QCOMPARE(Cell(model, 1, TColumnKind::Status), warning);
    QVERIFY(!Cell(model, 1, TColumnKind::Result, 0).isEmpty());  // still computed
    model.UndoStack()->undo();
    QCOMPARE(Cell(model, 0, TColumnKind::Status), QString());
}

// Rows whose computing is cancelled keep no figures and say so; nothing is left waiting.
void RegisterModelTest::cancelledRowsKeepNoFigures() {
    TRegisterModel model{TNumberFormat(Comma)};
    std::string table = Header;
    for (int i = 0; i < 40000; ++i) {
        table += std::string(EveryKind[0]) + "\n";
    }
    TImportedTable imported = ImportTable(table);
    model.Append(std::move(imported.Rows), QStringLiteral("Импорт таблицы"));
    model.Cancel();
    QTRY_VERIFY_WITH_TIMEOUT(!model.Computing(), 20000);
    int cancelled = 0;
    for (int place = 0; place < model.rowCount(); ++place) {
        const TRegisterRow& row = model.Row(place);
        QVERIFY(row.State == TRowState::Computed || row.State == TRowState::Cancelled);
        if (row.State == TRowState::Cancelled) {
            ++cancelled;
            QVERIFY(Cell(model, place, TColumnKind::Status)
                        .startsWith(QString::fromUtf8(CancelledStatus)));
            QVERIFY(Cell(model, place, TColumnKind::Result, 0).isEmpty());
        }
    }
    QVERIFY(cancelled > 0);
    // Undone and done again, the rows are computed anew.
    model.UndoStack()->undo();
    model.UndoStack()->redo();
    QTRY_VERIFY_WITH_TIMEOUT(!model.Computing(), 20000);
    QCOMPARE(Cell(model, model.rowCount() - 1, TColumnKind::Status),
             QString::fromUtf8(DuplicateStatus));
}

// The example sample (the first row) is unstable by Kézdi, Kenney–Lau and Li–Fannin and
// non-suffusive by Burenkova, heterogeneous, suffosion-dangerous and strongly heaving; with a
// negative content no criterion's verdict is formed. A verdict's cell has its short form, its
// tooltip the whole text: the main window's sentence, a criterion's reason.
void RegisterModelTest::verdictsShortInTheCellsWholeInTheTooltips() {
    TRegisterModel model{TNumberFormat(Comma)};
    Import(model, EveryKindTable());
    const QString undetermined = QStringLiteral("не определяется");
    const QString negative =
        undetermined + QStringLiteral(": ") +
        QString::fromUtf8(NotDeterminedReasonText(NotDeterminedReason::NegativeContent));
    struct {
        const char* Key;
        const char* Caption;
        const char* Example;         // the cell
        const char* ExampleTooltip;  // nullptr: the cell's text, for a criterion's verdict
    } const verdicts[] = {
        {"KezdiVerdict", "Кезди", "неустойчив", nullptr},
        {"KenneyLauVerdict", "Кенни и Лау", "неустойчив", nullptr},
        {"LiFanninVerdict", "Ли и Фаннин", "неустойчив", nullptr},
        {"BurenkovaVerdict", "Буренкова", "устойчив", nullptr},
        {"HomogeneityVerdict", "Однородность", "неоднороден", "Грунт неоднороден, так как h>3"},
        {"SuffosionVerdict", "Суффозионная опасность", "суффозионно опасен",
         "Грунт суффозио опасен, так как h>20"},
        {"FrostHeaveClass", "Пучинистость", "сильнопучинистый", "Грунт сильно пучинистый D>5"},
    };
    const int negativeRow = 4;
    QCOMPARE(Cell(model, negativeRow, TColumnKind::Status), QString());
    for (const auto& v : verdicts) {
        const int column = ResultColumn(model, v.Key);
        QVERIFY2(column >= 0, v.Key);
        QCOMPARE(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QString::fromUtf8(v.Caption));
        QVERIFY2(!model.Column(column).Hidden, v.Key);
        const QString example = QString::fromUtf8(v.Example);
        QCOMPARE(model.index(0, column).data().toString(), example);
        QCOMPARE(model.index(0, column).data(Qt::ToolTipRole).toString(),
                 v.ExampleTooltip ? QString::fromUtf8(v.ExampleTooltip) : example);
        // A row without figures has no verdict either.
        QCOMPARE(model.index(5, column).data().toString(), QString());
        QVERIFY(!model.index(5, column).data(Qt::ToolTipRole).isValid());
        if (v.ExampleTooltip == nullptr) {
            QCOMPARE(model.index(negativeRow, column).data().toString(), undetermined);
            QCOMPARE(model.index(negativeRow, column).data(Qt::ToolTipRole).toString(), negative);
        }
    }
}

// Every figure column holds, for every computed row, the text of the same figure in the
// criteria window's rows (its mark included); the example's by hand. The tooltip has the full
// double; a figure that cannot be formed leaves the cell empty.
void RegisterModelTest::criteriaFiguresAsTheCriteriaWindowWritesThem() {
    const TNumberFormat numbers(Comma);
    TRegisterModel model{numbers};
    Import(model, EveryKindTable());
    struct {
        const char* Key;
        const char* Row;     // the criteria window's row
        const char* Figure;  // and its figure's name
        const char* Example;
    } const figures[] = {
        {"D5", "Curve", "d5", "0,00705"},
        {"D15", "Curve", "d15", "0,04111"},
        {"D20", "Curve", "d20", "0,06489"},
        {"D30", "Curve", "d30", "0,10041"},
        {"D85", "Curve", "d85", "0,44052"},
        {"D90", "Curve", "d90", "0,49093"},
        {"CurvatureCoef", "Curve", "Cc", "4,931"},
        {"KezdiRatio", "Kezdi", "(D′15 / d′85)max", "9,074"},
        {"KezdiSplitDiameter", "Kezdi", "граница раздела", "0,01"},
        {"KenneyLauMinRatio", "KenneyLau", "(H/F)min", "0,22131"},
        {"KenneyLauMinF", "KenneyLau", "при F", "12,20000"},
        {"KenneyLauLimitF", "KenneyLau", "Fmax", "20"},
        {"BurenkovaCoarseRatio", "Burenkova", "h′ = d90 / d60", "2,18458"},
        {"BurenkovaFineRatio", "Burenkova", "h″ = d90 / d15", "11,941"},
        {"WanFellProbability", "WanFell", "вероятность неустойчивости P", "15,354"},
        {"WanFellSoilGroup", "WanFell", "группа", "пылевато-песчано-гравийный грунт"},
    };
    int marked = 0;
    for (int place = 0; place < model.rowCount(); ++place) {
        if (!model.Row(place).Figures) {
            continue;
        }
        const std::vector<TCriteriaRow> rows =
            CriteriaRows(model.Outcome(place).Stability, numbers);
        for (const auto& f : figures) {
            const int column = ResultColumn(model, f.Key);
            QVERIFY2(column >= 0, f.Key);
            const QString cell = model.index(place, column).data().toString();
            const QString expected = WindowText(rows, f.Row, f.Figure);
            QVERIFY2(cell == expected, qPrintable(QStringLiteral("%1 row %2: %3, window %4")
                                                      .arg(f.Key)
                                                      .arg(place)
                                                      .arg(cell, expected)));
            marked += cell.endsWith(QLatin1String(ExtrapolatedMark)) ? 1 : 0;
            if (place == 0) {
                QVERIFY2(cell.startsWith(QString::fromUtf8(f.Example)), qPrintable(cell));
            }
        }
    }
    QVERIFY(marked > 0);  // the gravel's readings beyond 10 mm
    // The tooltip: the full double, P as the percentage the cell shows.
    const TInternalStability example = model.Outcome(0).Stability;
    struct {
        const char* Key;
        double Value;
    } const tips[] = {
        {"D5", *example.D5.Value},
        {"KenneyLauMinF", *example.KenneyLau.MinF},
        {"WanFellProbability", *example.WanFell.Probability.Value * 100},
    };
    for (const auto& tip : tips) {
        QString full =
            model.index(0, ResultColumn(model, tip.Key)).data(Qt::ToolTipRole).toString();
        QCOMPARE(full.replace(u',', u'.').toDouble(), tip.Value);
    }
}

void RegisterModelTest::criteriaFiguresSortByValue() {
    TRegisterModel model{TNumberFormat(Comma)};
    Import(model, EveryKindTable());
    TRegisterProxy proxy(model);
    for (const char* key : {"KezdiRatio", "WanFellProbability", "D90"}) {
        const int column = ResultColumn(model, key);
        QVERIFY(model.Column(column).ByValue);
        QVERIFY(model.Column(column).Hidden);
        proxy.sort(column, Qt::AscendingOrder);
        double last = -1;
        int numbers = 0;
        bool empty = false;  // the empty cells after every number
        for (int row = 0; row < proxy.rowCount(); ++row) {
            const TSortValue value = SortOf(model, proxy, row, column);
            if (!value.Number) {
                QVERIFY2(value.Text.isEmpty(), key);
                empty = true;
                continue;
            }
            QVERIFY2(!empty, key);
            QVERIFY2(*value.Number >= last, key);
            last = *value.Number;
            ++numbers;
        }
        QVERIFY2(numbers > 3 && empty, key);
    }
}

QTEST_GUILESS_MAIN(RegisterModelTest)
#include "register_model_test.moc"
