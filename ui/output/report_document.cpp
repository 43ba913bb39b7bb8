// The report document of the last completed run: its tables in order, from the snapshot.
#include "ui/output/report_document.h"

#include <cmath>

#include "ui/base/utf8.h"
#include "ui/charts/grading_curve_plot.h"
#include "ui/model/assessment_lines.h"
#include "ui/model/captions.h"
#include "ui/model/result_rows.h"
#include "ui/output/report_criteria.h"
#include "ui/output/report_sieve.h"

#ifndef PESKOMER_VERSION
#error "the build names the program's version"
#endif

namespace peskomer {

namespace {

// A parameter's text as the run read it.
QString FieldText(const TRunSnapshot& run, TParameter parameter) {
    return run.Texts.Field(parameter).trimmed();
}

TReportRow Values(QStringList cells) {
    return {TReportRowKind::Values, std::move(cells)};
}

TReportRow Line(const QString& text) {
    return {TReportRowKind::Line, {text}};
}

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
    for (const QString& typed : run.Texts.Cells) {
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
TReportTable ClassTable(const TRunSnapshot& run, const TNumberFormat& numbers) {
    const bool cumulative = run.Reading.Mode == CompositionMode::Cumulative;
    const QString mode = Utf8(cumulative ? Captions::CumulativeMode : Captions::PercentMode);
    const QString title = Utf8(Captions::FractionsTitle);
    const QString contentRow = Utf8(Captions::ContentRow);
    TReportTable table{HeadingText(Captions::InputHeading) + QStringLiteral(". ") + title +
                           QStringLiteral(" (") + mode.toLower() + QStringLiteral(")"),
                       {title},
                       {}};
    QStringList typed = {cumulative ? mode + QStringLiteral(", %") : contentRow};
    QStringList contents = {contentRow};
    const std::optional<int> decimals = TypedDecimals(run, numbers.DecimalSeparator());
    for (int k = 1; k <= ClassCount; ++k) {
        table.Columns << Utf8(GrainClasses[k].GridCaption);
        typed << run.Texts.Cell(k).trimmed();
        contents << ConvertedContent(run.Sample.Fraction[k], decimals, numbers);
    }
    table.Rows.push_back(Values(typed));
    if (cumulative) {
        table.Rows.push_back(Values(contents));
    }
    return table;
}

// The fields in the main window's order, each under the caption in front of it.
TReportTable ParameterTable(const TRunSnapshot& run) {
    TReportTable table{
        HeadingText(Captions::InputHeading) + QStringLiteral(". Параметры"), ValueColumns(), {}};
    for (const TParameter parameter : ParametersAsShown()) {
        const TParameterCaption& caption = CaptionOf(parameter);
        table.Rows.push_back(
            Values({TableCaption(caption.Caption), FieldText(run, parameter), Utf8(caption.Unit)}));
    }
    if (run.Reading.ViscosityFromTemperature) {
        table.Rows.push_back(Line(QStringLiteral("Вязкость вычислена по температуре воды.")));
    } else if (!FieldText(run, TParameter::WaterTemperature).isEmpty() &&
               !FieldText(run, TParameter::Viscosity).isEmpty()) {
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

// The first row under the heading "Эффективные диаметры:".
constexpr char EffectiveDiametersFirst[] = "D10";

TReportTable ResultTable(const QString& title, TResultGroup group,
                         const std::vector<TResultRow>& rows) {
    TReportTable table{title, ValueColumns(), {}};
    for (const TResultRow& row : rows) {
        if (row.Group != group) {
            continue;
        }
        if (std::string_view(row.Key) == EffectiveDiametersFirst) {
            table.Rows.push_back(Line(TableCaption(Captions::EffectiveDiametersHeading)));
        }
        AddResultRow(table, row);
    }
    return table;
}

TReportTable AssessmentTable(const TRunSnapshot& run) {
    const TAssessmentLines assessment = AssessmentLines(run.Sample, run.Results, run.Reading);
    TReportTable table{QStringLiteral("Оценка грунта"), {}, {}};
    table.Rows.push_back(Values(
        {QStringLiteral("Наименование по гранулометрическому составу"), assessment.SoilName}));
    table.Rows.push_back(Values({QStringLiteral("Водопроницаемость при Кф = %1 м/сут")
                                     .arg(FieldText(run, TParameter::FiltrationCoef)),
                                 assessment.Permeability}));
    for (const QString& remark : assessment.Remarks) {
        table.Rows.push_back(Line(remark));
    }
    if (assessment.Remarks.isEmpty()) {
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
            ValueColumns(),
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

QStringList ValueColumns() {
    return {QStringLiteral("Показатель"), QStringLiteral("Значение"), QStringLiteral("Ед. изм.")};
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

TReportDocument BuildReport(const TRunSnapshot& run, const TInverseShown* inverse,
                            const TReportHeader& header, const TNumberFormat& numbers) {
    const TSampleIdentity& identity = run.Texts.Identity;
    TReportDocument report;
    report.Title = Utf8(Captions::WindowCaption).trimmed();
    if (std::optional<TReportTable> lines = HeaderTable(header, identity)) {
        report.Tables.push_back(std::move(*lines));
    }
    report.Tables.push_back(ClassTable(run, numbers));
    for (TReportTable& table : SieveTables(run, numbers)) {
        report.Tables.push_back(std::move(table));
    }
    report.Tables.push_back(ParameterTable(run));
    const std::vector<TResultRow> rows = ResultRows(run.Results, numbers);
    report.Tables.push_back(
        ResultTable(HeadingText(Captions::ResultsHeading), TResultGroup::Results, rows));
    report.Tables.push_back(
        ResultTable(HeadingText(Captions::FiltrationHeading), TResultGroup::Filtration, rows));
    report.Tables.push_back(AssessmentTable(run));
    if (inverse != nullptr) {
        report.Tables.push_back(InverseTable(*inverse, rows, numbers));
    }
    report.CurveTitle = QStringLiteral("Кривая гранулометрического состава");
    report.Curve.emplace(PlotOfRun(run, inverse, numbers));
    report.Criteria = std::make_shared<const TCriteriaSection>(CriteriaSection(run, numbers));
    report.Program = QStringLiteral("Peskomer " PESKOMER_VERSION);
    report.RunTime = run.Time.toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    report.Sample = IdentityLine(identity);
    return report;
}

}  // namespace peskomer
