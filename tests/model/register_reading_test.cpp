// One reading of a table wherever it is read: the register's import and peskomer-batch accept
// and refuse the same rows with the same messages under a comma and a point locale alike; a
// spreadsheet's empty line is no row; a row computed again after an edit reads each cell with
// the grammar it was written in and words its failure with the table's names.
#include <QtTest>
#include <string>

#include "survey/csv_reader.h"
#include "survey/table_run.h"
#include "ui/register/register_model.h"
#include "ui/register/register_table.h"

using namespace peskomer;

namespace {

const QString Comma = QStringLiteral(",");
const QString Point = QStringLiteral(".");

// The columns under their Russian names, the mode last.
const char* const Names[] = {"Выработка",
                             "Глубина",
                             "Проба",
                             "Меньше 0,005",
                             "0,005-0,01",
                             "0,01-0,05",
                             "0,05-0,1",
                             "0,1-0,25",
                             "0,25-0,5",
                             "0,5-1",
                             "1-2",
                             "2-5",
                             "5-10",
                             "Более 10",
                             "Пористость",
                             "Направление",
                             "Удельный вес породы",
                             "Удельный вес воды",
                             "Кф",
                             "Вязкость",
                             "Температура",
                             "Режим"};

// The worked example in percent and as running totals, with the decimal comma.
const char* const PercentRow[] = {
    "Скв. 1", "2,0", "П-1", "0",    "12,2", "3,6", "14,1",   "36,2", "24,8",   "9,1", "0",
    "0",      "0",   "0",   "0,42", "90",   "2,6", "0,9807", "1,3",  "0,0176", "",    "процентный"};
const char* const CumulativeRow[] = {
    "Скв. 2", "3,0", "П-2", "0,8",  "3,1", "12,6", "30,2", "58,9", "82,4", "95,1", "98,3",
    "99,5",   "100", "100", "0,36", "180", "2,66", "1",    "12,5", "",     "6,5",  "интегральный"};
constexpr int ColumnCount = static_cast<int>(std::size(Names));

int Column(const char* name) {
    for (int i = 0; i < ColumnCount; ++i) {
        if (std::string_view(Names[i]) == name) {
            return i;
        }
    }
    return -1;
}

// A table of the header and two rows, the second with `text` in `column` (and a sample number
// of its own). In a ','-delimited table the names and numbers have the point.
std::string Table(char delimiter, const char* const* base, const char* column, const char* text) {
    const auto field = [delimiter](std::string cell) {
        if (delimiter == ',') {
            std::replace(cell.begin(), cell.end(), ',', '.');
        }
        return cell;
    };
    const auto line = [delimiter](auto cell) {
        std::string out;
        for (int i = 0; i < ColumnCount; ++i) {
            out += (i > 0 ? std::string(1, delimiter) : std::string()) + cell(i);
        }
        return out + "\n";
    };
    return line([&](int i) { return field(Names[i]); }) +
           line([&](int i) { return field(base[i]); }) + line([&](int i) {
               return i == Column(column)    ? std::string(text)
                      : i == Column("Проба") ? std::string("П-9")
                                             : field(base[i]);
           });
}

class TStringSink final : public survey::TOutputSink {
public:
    void Write(std::string_view bytes) override { Text.append(bytes); }
    std::string Text;
};

// peskomer-batch's table code on the same UTF-8 bytes.
std::string BatchOutput(const std::string& table, survey::TTableSummary* summary = nullptr) {
    TStringSink sink;
    const survey::TTableSummary done = survey::RunTable(table, {}, sink);
    if (summary != nullptr) {
        *summary = done;
    }
    return sink.Text;
}

// The last field of each record but the header's: the batch tool's Status.
QStringList Statuses(const std::string& output, char delimiter) {
    survey::TCsvReader reader(output, delimiter);
    std::vector<std::string_view> fields;
    std::size_t line = 0;
    QStringList statuses;
    while (reader.Next(fields, line)) {
        statuses << QString::fromUtf8(fields.back().data(),
                                      static_cast<qsizetype>(fields.back().size()));
    }
    statuses.removeFirst();
    return statuses;
}

void Import(TRegisterModel& model, const std::string& table) {
    TImportedTable imported = ImportTable(table);
    QVERIFY2(imported.Fault.isEmpty(), qPrintable(imported.Fault));
    model.Import(std::move(imported), TImportMode::Replace, QStringLiteral("Импорт таблицы"));
    QTRY_VERIFY_WITH_TIMEOUT(!model.Computing(), 20000);
}

QString Status(const TRegisterModel& model, int place) {
    return model.index(place, model.ColumnOf(TColumnKind::Status)).data().toString();
}

}  // namespace

class RegisterReadingTest : public QObject {
    Q_OBJECT

private slots:
    void importedRowsAreTheBatchToolsUnderEitherLocale_data();
    void importedRowsAreTheBatchToolsUnderEitherLocale();
    void emptyLinesAreNoRows();
    void editedRowsReadEachCellInItsOwnGrammar();
};

void RegisterReadingTest::importedRowsAreTheBatchToolsUnderEitherLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QString>("status");  // the second row's, as the register shows it
    struct TCase {
        const char* Name;
        char Delimiter;
        const char* const* Base;
        const char* Column;
        const char* Text;
        const char* Status;
    };
    const TCase cases[] = {
        {"point in a table of commas", ';', PercentRow, "Удельный вес воды", "0.9807",
         "Удельный вес воды: '0.9807' не является числом"},
        {"point in a content", ';', PercentRow, "0,1-0,25", "30.9",
         "0,1-0,25: '30.9' не является числом"},
        {"point and zero", ';', PercentRow, "Меньше 0,005", ".0",
         "Меньше 0,005: '.0' не является числом"},
        {"one and point", ';', PercentRow, "Меньше 0,005", "1.",
         "Меньше 0,005: '1.' не является числом"},
        {"quoted comma in a table of points", ',', PercentRow, "Пористость", "\"0,42\"",
         "Пористость: '0,42' не является числом"},
        {"digit groups", ';', PercentRow, "Кф",
         "2\xC2\xA0"
         "560,4",
         ""},
        {"интегральный", ';', CumulativeRow, "Режим", "интегральный", ""},
        {"Cumulative", ';', CumulativeRow, "Режим", "Cumulative", ""},
        {"ИНТЕГРАЛЬНЫЙ", ';', CumulativeRow, "Режим", "ИНТЕГРАЛЬНЫЙ", ""},
        {"ПРОЦЕНТНЫЙ", ';', PercentRow, "Режим", "ПРОЦЕНТНЫЙ", ""},
        {"no mode word", ';', PercentRow, "Режим", "", ""},
        {"running totals read as percent", ';', CumulativeRow, "Режим", "percent",
         "Сумма по классам больше 100%!"},
        {"unknown mode", ';', PercentRow, "Режим", "интеграл",
         "Режим: 'интеграл' — ожидается процентный или интегральный (percent или cumulative)"},
    };
    for (const TCase& c : cases) {
        const std::string table = Table(c.Delimiter, c.Base, c.Column, c.Text);
        for (const QString& locale : {Comma, Point}) {
            QTest::addRow("%s, %s locale", c.Name, locale == Comma ? "comma" : "point")
                << locale << QByteArray::fromStdString(table) << QString::fromUtf8(c.Status);
        }
    }
    // A script's table of points with ';': the point is its separator, the same cell is good.
    std::string points = Table(';', PercentRow, "Удельный вес воды", "0.9807");
    std::replace(points.begin(), points.end(), ',', '.');
    for (const QString& locale : {Comma, Point}) {
        QTest::addRow("table of points, %s locale", locale == Comma ? "comma" : "point")
            << locale << QByteArray::fromStdString(points) << QString();
    }
}

// The register's export of the table is the batch tool's output of it byte for byte: every
// row's figures and Status; and the register shows the same Status.
void RegisterReadingTest::importedRowsAreTheBatchToolsUnderEitherLocale() {
    QFETCH(QString, locale);
    QFETCH(QByteArray, table);
    QFETCH(QString, status);
    TRegisterModel model{TNumberFormat(locale)};
    Import(model, table.toStdString());
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(Status(model, 0), QString());
    QCOMPARE(Status(model, 1), status);
    const std::string batch = BatchOutput(table.toStdString());
    const char delimiter = table.contains(';') ? ';' : ',';
    QCOMPARE(Statuses(batch, delimiter),
             (QStringList{"ok", status.isEmpty() ? QStringLiteral("ok") : status}));
    QCOMPARE(ExportTable(model.Rows(), model.Layout(), survey::TextEncoding::Utf8).toStdString(),
             batch);
}

// Lines of empty cells, whether as long as the header or not, are no rows; the batch tool
// counts them as empty too. A line of blanks is a row, and the wrong length.
void RegisterReadingTest::emptyLinesAreNoRows() {
    const std::string first = Table(';', PercentRow, "Проба", "П-2");
    const std::string second = Table(';', PercentRow, "Проба", "П-3");
    const std::string third = second.substr(second.rfind('\n', second.size() - 2) + 1);
    const std::string table =
        first + ";;;;;\n" + std::string(ColumnCount - 1, ';') + "\n" + "\r\n" + third + " ; \n";
    survey::TTableSummary summary;
    BatchOutput(table, &summary);
    QCOMPARE(summary.EmptyRows, 2u);
    QCOMPARE(summary.Rows, 4u);  // the line of blanks among them
    TRegisterModel model{TNumberFormat(Comma)};
    Import(model, table);
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.SampleTexts(2).Identity.SampleId, QStringLiteral("П-3"));
    for (int place = 0; place < 3; ++place) {
        QCOMPARE(Status(model, place), QString());
    }
    QCOMPARE(Status(model, 3), QStringLiteral("строка 8: полей 2, а в заголовке 22"));
}

// Under a point locale, a table of commas: its own cells with the comma, typed ones with the
// point and without digit groups, each failure under the table's name of its column.
void RegisterReadingTest::editedRowsReadEachCellInItsOwnGrammar() {
    TRegisterModel model{TNumberFormat(Point)};
    Import(model, Table(';', PercentRow, "Удельный вес воды", "0.9807"));
    const QString refused = QStringLiteral("Удельный вес воды: '0.9807' не является числом");
    QCOMPARE(Status(model, 1), refused);
    const auto edit = [&model](TColumnKind kind, int index, const QString& text) {
        model.setData(model.index(1, model.ColumnOf(kind, index)), text, Qt::EditRole);
        QTRY_VERIFY(!model.Computing());
    };
    // Another cell edited: the table's "0.9807" is still the table's, and refused.
    edit(TColumnKind::Field, static_cast<int>(TParameter::Porosity), QStringLiteral("0.38"));
    QCOMPARE(Status(model, 1), refused);
    QCOMPARE(model.SampleTexts(1).Fields[0], QStringLiteral("0.38"));
    QCOMPARE(model.SampleTexts(1).Cells[1],
             QStringLiteral("12.2"));  // the table's in the locale's form
    // Typed under the point locale, the same text is a number.
    edit(TColumnKind::Field, static_cast<int>(TParameter::WaterUnitWeight),
         QStringLiteral("0.9807"));
    QCOMPARE(Status(model, 1), QString());
    // Digit groups are a table's, never a typed field's; the message names the table's column.
    edit(TColumnKind::Field, static_cast<int>(TParameter::FiltrationCoef), QStringLiteral("2 560"));
    QCOMPARE(Status(model, 1), QStringLiteral("Кф: '2 560' не является числом"));
    // The mode by its word, the tool's as well as the window's.
    edit(TColumnKind::Field, static_cast<int>(TParameter::FiltrationCoef), QStringLiteral("1.3"));
    edit(TColumnKind::Mode, 0, QStringLiteral("Cumulative"));
    QCOMPARE(model.SampleTexts(1).Mode, CompositionMode::Cumulative);
    QCOMPARE(model.index(1, model.ColumnOf(TColumnKind::Mode)).data().toString(),
             QStringLiteral("интегральный"));
    QCOMPARE(Status(model, 1), QStringLiteral("Сумма по классам меньше 100%!"));
}

QTEST_GUILESS_MAIN(RegisterReadingTest)
#include "register_reading_test.moc"
