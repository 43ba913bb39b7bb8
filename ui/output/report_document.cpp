// The report document of the last completed run: its tables in order, from the snapshot.
#include "ui/output/report_document.h"

#include <cmath>

#include "engine/assessment.h"
#include "ui/charts/grading_curve_plot.h"
#include "ui/model/captions.h"
#include "ui/model/result_rows.h"
#include "ui/output/report_criteria.h"

#ifndef PESKOMER_VERSION
#error "the build names the program's version"
#endif

namespace peskomer {

namespace {

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

QString Caption(const TMainWindowCaptions& captions, int label) {
    const auto found = captions.Labels.find(label);
    return found != captions.Labels.end() ? found->second.simplified() : QString();
}

// A heading of the main window without its closing colon: "Исходные данные:".
QString Heading(const TMainWindowCaptions& captions, int label) {
    QString text = Caption(captions, label);
    if (text.endsWith(QLatin1Char(':'))) {
        text.chop(1);
    }
    return text;
}

// The text of EditN as the run read it.
QString FieldText(const TRunSnapshot& run, int edit) {
    return run.Fields[static_cast<std::size_t>(edit - 1)].trimmed();
}

TReportRow Values(QStringList cells) {
    return {TReportRowKind::Values, std::move(cells)};
}

TReportRow Line(const QString& text) {
    return {TReportRowKind::Line, {text}};
}

const QStringList ValueColumns = {QStringLiteral("Показатель"), QStringLiteral("Значение"),
                                  QStringLiteral("Ед. изм.")};

std::optional<TReportTable> HeaderTable(const TReportHeader& header,
                                        const TSampleIdentity& identity) {
    TReportTable table{QStringLiteral("Сведения о пробе"), {}, {}};
    const std::pair<const char*, QString> lines[] = {
        {"Объект (проект)", header.Object},
        {"Выработка (скважина, шурф)", identity.Borehole},
        {"Глубина отбора, м", identity.Depth},
        {"Номер пробы", identity.SampleId},
        {"Выполнил", header.PerformedBy},
        {"Проверил", header.CheckedBy},
        {"Дата",
         header.Date.isValid() ? header.Date.toString(QStringLiteral("dd.MM.yyyy")) : QString()},
    };
    for (const auto& [caption, text] : lines) {
        if (!text.trimmed().isEmpty()) {
            table.Rows.push_back(Values({Utf8(caption), text.trimmed()}));
        }
    }
    if (table.Rows.empty()) {
        return std::nullopt;
    }
    return table;
}

// The most decimals of the typed values, or nullopt when one is written with an exponent.
std::optional<int> TypedDecimals(const TRunSnapshot& run, const QString& separator) {
    int decimals = 0;
    for (const QString& typed : run.Cells) {
        const QString cell = typed.trimmed();
        if (cell.contains(QLatin1Char('E'), Qt::CaseInsensitive)) {
            return std::nullopt;
        }
        const qsizetype at = cell.indexOf(separator);
        if (at >= 0) {
            decimals = std::max(decimals, static_cast<int>(cell.size() - at - 1));
        }
    }
    return std::min(decimals, 15);
}

// A class content the run converted a cumulative curve into, in the grid's number form, to
// the decimals of the typed values: a difference of two typed values has no more, and the
// last bits of the double subtraction (100 - 90.9 = 9.0999999999999943) are not the user's.
QString ConvertedContent(double content, std::optional<int> decimals,
                         const TNumberFormat& numbers) {
    if (!decimals) {
        return numbers.General(content);
    }
    const double scale = std::pow(10.0, *decimals);
    return numbers.General(std::round(content * scale) / scale);
}

// The grid as it was read: the typed values, and in cumulative mode the class contents the
// run converted them into.
TReportTable ClassTable(const TRunSnapshot& run, const TMainWindowCaptions& captions,
                        const TNumberFormat& numbers) {
    const bool cumulative = run.Reading.Mode == CompositionMode::Cumulative;
    const QString mode = cumulative ? captions.CumulativeMode : captions.PercentMode;
    TReportTable table{Heading(captions, 10) + QStringLiteral(". ") + captions.FractionsTitle +
                           QStringLiteral(" (") + mode.toLower() + QStringLiteral(")"),
                       {captions.FractionsTitle},
                       {}};
    QStringList typed = {cumulative ? captions.CumulativeMode + QStringLiteral(", %")
                                    : captions.ContentRow};
    QStringList contents = {captions.ContentRow};
    const std::optional<int> decimals = TypedDecimals(run, numbers.DecimalSeparator());
    for (int k = 1; k <= ClassCount; ++k) {
        table.Columns << Utf8(GrainClasses[k].GridCaption);
        typed << run.Cells[static_cast<std::size_t>(k - 1)].trimmed();
        contents << ConvertedContent(run.Sample.Fraction[k], decimals, numbers);
    }
    table.Rows.push_back(Values(typed));
    if (cumulative) {
        table.Rows.push_back(Values(contents));
    }
    return table;
}

// The fields in the main window's order, each with the label in front of it.
struct TParameterRow {
    int Label;
    int Edit;
    const char* Unit;
};
constexpr TParameterRow ParameterRows[] = {
    {23, 2, "градусы"}, {25, 3, "г/см³"}, {1, 1, "отн. ед."},   {26, 4, "г/см³"},
    {31, 5, "м/сут"},   {17, 7, "°C"},    {6, 6, "Ст (см²/с)"},
};
constexpr int FiltrationEdit = 5;
constexpr int ViscosityEdit = 6;
constexpr int TemperatureEdit = 7;

TReportTable ParameterTable(const TRunSnapshot& run, const TMainWindowCaptions& captions) {
    TReportTable table{Heading(captions, 10) + QStringLiteral(". Параметры"), ValueColumns, {}};
    const auto field = [&run](int edit) { return FieldText(run, edit); };
    for (const TParameterRow& row : ParameterRows) {
        table.Rows.push_back(
            Values({Caption(captions, row.Label), field(row.Edit), Utf8(row.Unit)}));
    }
    if (run.Reading.ViscosityFromTemperature) {
        table.Rows.push_back(Line(QStringLiteral("Вязкость вычислена по температуре воды.")));
    } else if (!field(TemperatureEdit).isEmpty() && !field(ViscosityEdit).isEmpty()) {
        table.Rows.push_back(
            Line(QStringLiteral("Вязкость задана; температура в расчёте не использована.")));
    }
    return table;
}

// A result row as a report row: a verdict as one line, a number as caption, value, unit. A row
// that joins the one before goes into its value: the upper end of a range after a dash, the
// same quantity in another unit in brackets after the value, and its unit after the unit.
void AddResultRow(TReportTable& table, const TResultRow& row) {
    if (row.IsVerdict()) {
        table.Rows.push_back(Line(row.Value));
        return;
    }
    if (row.Join != TResultJoin::None && !table.Rows.empty()) {
        QStringList& cells = table.Rows.back().Cells;
        if (row.Join == TResultJoin::RangeEnd) {
            cells[1] += QStringLiteral(" – ") + row.Value;
        } else {
            cells[1] += QStringLiteral(" (%1)").arg(row.Value);
            cells[2] += QStringLiteral(" (%1)").arg(row.Unit);
        }
        return;
    }
    table.Rows.push_back(Values({row.Caption, row.Value, row.Unit}));
}

// The first row under the main window's heading "Эффективные диаметры:" (Label4).
constexpr char EffectiveDiametersFirst[] = "D10";

TReportTable ResultTable(const QString& title, TResultGroup group,
                         const std::vector<TResultRow>& rows, const TMainWindowCaptions& captions) {
    TReportTable table{title, ValueColumns, {}};
    for (const TResultRow& row : rows) {
        if (row.Group != group) {
            continue;
        }
        if (std::string_view(row.Key) == EffectiveDiametersFirst) {
            table.Rows.push_back(Line(Caption(captions, 4)));
        }
        AddResultRow(table, row);
    }
    return table;
}

TReportTable AssessmentTable(const TRunSnapshot& run) {
    TReportTable table{QStringLiteral("Оценка грунта"), {}, {}};
    table.Rows.push_back(Values({QStringLiteral("Наименование по гранулометрическому составу"),
                                 Utf8(SandNameText(ClassifySand(run.Sample.Fraction)))}));
    table.Rows.push_back(Values(
        {QStringLiteral("Водопроницаемость при Кф = %1 м/сут").arg(FieldText(run, FiltrationEdit)),
         Utf8(PermeabilityClassText(ClassifyPermeability(run.Sample.FiltrationCoef)))}));
    const std::vector<TRemark> remarks = AssessSample(run.Sample, run.Results, run.Reading);
    for (const TRemark& remark : remarks) {
        const QString kind = remark.Severity == TRemarkSeverity::Warning
                                 ? QStringLiteral("Предупреждение: ")
                                 : QStringLiteral("Замечание: ");
        table.Rows.push_back(Line(kind + QString::fromStdString(remark.Text)));
    }
    if (remarks.empty()) {
        table.Rows.push_back(
            Line(QStringLiteral("Замечаний к исходным данным и результатам нет.")));
    }
    return table;
}

// The solution as the inverse window shows it: the velocity typed, the two "%10.5f" results,
// under the captions of the run's carried particle and wash-out.
TReportTable InverseTable(const TInverseShown& shown, const std::vector<TResultRow>& rows,
                          const TNumberFormat& numbers) {
    const auto five = [&numbers](double value) { return numbers.Fixed(value, 10, 5).trimmed(); };
    return {QStringLiteral("Обратная задача"),
            ValueColumns,
            {Values({QStringLiteral("Заданная скорость потока воды V ="),
                     numbers.General(shown.TargetVelocity), QStringLiteral("м/сут")}),
             Values({ResultRowOf(rows, "MaxCarriedDiameter").Caption, five(shown.Solution.Diameter),
                     QStringLiteral("мм")}),
             Values({ResultRowOf(rows, "WashoutPercent").Caption,
                     five(shown.Solution.WashoutPercent), QStringLiteral("%")})}};
}

}  // namespace

std::optional<TReportTable> ReportHeaderTable(const TReportHeader& header,
                                              const TSampleIdentity& identity) {
    return HeaderTable(header, identity);
}

QString IdentityLine(const TSampleIdentity& identity) {
    QStringList parts;
    const auto add = [&parts](const char* before, const QString& text, const char* after) {
        if (!text.trimmed().isEmpty()) {
            parts << QString::fromUtf8(before) + text.trimmed() + QString::fromUtf8(after);
        }
    };
    add("", identity.Borehole, "");
    add("гл. ", identity.Depth, " м");
    add("проба ", identity.SampleId, "");
    return parts.join(QStringLiteral(", "));
}

TReportDocument BuildReport(const TLastRun& lastRun, const TReportHeader& header,
                            const TSampleIdentity& identity, const TMainWindowCaptions& captions,
                            const TNumberFormat& numbers) {
    Q_ASSERT(lastRun.Snapshot() != nullptr);
    const TRunSnapshot& run = *lastRun.Snapshot();
    TReportDocument report;
    report.Title = Utf8(Form1Texts::WindowCaption).trimmed();
    if (std::optional<TReportTable> lines = HeaderTable(header, identity)) {
        report.Tables.push_back(std::move(*lines));
    }
    report.Tables.push_back(ClassTable(run, captions, numbers));
    report.Tables.push_back(ParameterTable(run, captions));
    const std::vector<TResultRow> rows = ResultRows(run.Results, numbers);
    report.Tables.push_back(
        ResultTable(Heading(captions, 2), TResultGroup::Results, rows, captions));
    report.Tables.push_back(
        ResultTable(Heading(captions, 44), TResultGroup::Filtration, rows, captions));
    report.Tables.push_back(AssessmentTable(run));
    if (const TInverseShown* inverse = lastRun.Inverse()) {
        report.Tables.push_back(InverseTable(*inverse, rows, numbers));
    }
    report.CurveTitle = QStringLiteral("Кривая гранулометрического состава");
    report.Curve.emplace(PlotOfRun(lastRun, numbers));
    report.Criteria = std::make_shared<const TCriteriaSection>(CriteriaSection(run, numbers));
    report.Program = QStringLiteral("Peskomer " PESKOMER_VERSION);
    report.RunTime = run.Time.toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    report.Sample = IdentityLine(identity);
    return report;
}

}  // namespace peskomer
