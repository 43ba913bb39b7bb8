/*
 * Builds the single ordered table of output columns that the header line and the rows' lines are
 * both written from. MakeColumns joins the sheet's loss, one column per entry of ResultFields and
 * then LaterColumns. A result field's column has Field set and a null Write; the others have it
 * the other way round, and the record writer chooses by Field. The Write functions do not check
 * row.Ok: the caller opens the cell and calls them only when the column's group applies to the
 * row. Leaving the cell untouched is how they make it empty.
 */
#include "survey/output_columns.h"

#include <optional>
#include <vector>

#include "engine/assessment.h"
#include "engine/effective_diameters.h"
#include "engine/grain_diameters.h"
#include "engine/internal_stability.h"
#include "survey/names.h"

namespace peskomer::survey {

namespace {

// The last case breaks to the final return, so a value outside the enumeration also gets a text
// instead of running off the end of the function.
const char* OutcomeText(InverseOutcome outcome) {
    switch (outcome) {
        case InverseOutcome::Found:
            return "Found";
        case InverseOutcome::VelocityNeverReached:
            return "VelocityNeverReached";
        case InverseOutcome::BeyondSearchLimit:
            break;
    }
    return "BeyondSearchLimit";
}

// The codes of the run's remarks in their fixed order, then those of the row's sheet, joined by
// "|"; empty without remarks. Codes hold neither the delimiter nor a quote.
void WriteRemarkCodes(const TRowOutcome& row, TCellWriter& cell) {
    std::string& out = cell.Out();
    // The string may already hold earlier text, so a bar is due only when something was added
    // after `start`, not whenever the string is non-empty. If the run gives A and the sheet B and
    // C, the cell reads A|B|C; without A it reads B|C, with no leading bar.
    const std::size_t start = out.size();
    AppendRemarkCodes(row.Sample, row.Results, row.Reading, out);
    for (const TRemark& remark : row.Sheet.Remarks) {
        out += out.size() > start ? "|" : "";
        out += remark.Code;
    }
}

// A criteria figure's cell: empty when the figure cannot be formed.
void Figure(TCellWriter& cell, const std::optional<double>& value) {
    // Tests whether a value is present, not its size: a figure of 0 is still written as a number.
    if (value) {
        cell.Number(*value);
    }
}

void Figure(TCellWriter& cell, const TStabilityFigure& figure) {
    Figure(cell, figure.Value);
}

// "Stable", "Unstable", or empty when not determined.
void Verdict(TCellWriter& cell, const TCriterionVerdict& verdict) {
    cell.FixedText(VerdictCode(verdict.Value));
}

// Like the run's remarks: codes hold neither the delimiter nor a quote.
void WriteCriteriaRemarkCodes(const TRowOutcome& row, TCellWriter& cell) {
    AppendCriteriaRemarkCodes(row.Stability, cell.Out());
}

// Guards the two numeric columns of the inverse problem. For any other outcome they stay empty,
// and InverseOutcome in the same row tells why.
bool Found(const TRowOutcome& row) {
    return row.Inverse.Outcome == InverseOutcome::Found;
}

// The columns after the result fields. A new column of the output is one more row here.
const TOutputColumn LaterColumns[] = {
    {"ViscosityUsed", TColumnGroup::Result, nullptr,
     [](const TRowOutcome& row, TCellWriter& cell) { cell.Number(row.Sample.Viscosity); }},
    {"HomogeneityVerdict", TColumnGroup::Result, nullptr,
     [](const TRowOutcome& row, TCellWriter& cell) {
         // The verdict is classified here, while writing, from the same NonUniformity that the
         // row's own column shows, so the two cannot disagree.
         cell.FixedText(VerdictText(ClassifyHomogeneity(row.Results.NonUniformity)));
     }},
    {"SuffosionVerdict", TColumnGroup::Result, nullptr,
     [](const TRowOutcome& row, TCellWriter& cell) {
         cell.FixedText(VerdictText(ClassifySuffosionDanger(row.Results.NonUniformity)));
     }},
    {"FrostHeaveClass", TColumnGroup::Result, nullptr,
     [](const TRowOutcome& row, TCellWriter& cell) {
         cell.FixedText(VerdictText(ClassifyFrostHeave(row.Results.Dispersity)));
     }},
    {"InverseDiameter", TColumnGroup::Inverse, nullptr,
     [](const TRowOutcome& row, TCellWriter& cell) {
         if (Found(row)) {
             cell.Number(row.Inverse.Diameter);
         }
     }},
    {"InverseWashoutPercent", TColumnGroup::Inverse, nullptr,
     [](const TRowOutcome& row, TCellWriter& cell) {
         if (Found(row)) {
             cell.Number(row.Inverse.WashoutPercent);
         }
     }},
    {"InverseOutcome", TColumnGroup::Inverse, nullptr,
     [](const TRowOutcome& row, TCellWriter& cell) {
         cell.FixedText(OutcomeText(row.Inverse.Outcome));
     }},
    // The criteria of internal stability: figures (mm, %, ratios), verdicts and remarks.
    {"D5", TColumnGroup::Result, nullptr,
     [](const TRowOutcome& r, TCellWriter& c) { Figure(c, r.Stability.D5); }},
    {"D15", TColumnGroup::Result, nullptr,
     [](const TRowOutcome& r, TCellWriter& c) { Figure(c, r.Stability.D15); }},
    {"D20", TColumnGroup::Result, nullptr,
     [](const TRowOutcome& r, TCellWriter& c) { Figure(c, r.Stability.D20); }},
    {"D30", TColumnGroup::Result, nullptr,
     [](const TRowOutcome& r, TCellWriter& c) { Figure(c, r.Stability.D30); }},
    {"D85", TColumnGroup::Result, nullptr,
     [](const TRowOutcome& r, TCellWriter& c) { Figure(c, r.Stability.D85); }},
    {"D90", TColumnGroup::Result, nullptr,
     [](const TRowOutcome& r, TCellWriter& c) { Figure(c, r.Stability.D90); }},
    {"CurvatureCoef", TColumnGroup::Result, nullptr,
     [](const TRowOutcome& r, TCellWriter& c) { Figure(c, r.Stability.CurvatureCoef); }},
    {"KezdiRatio", TColumnGroup::Result, nullptr,
     [](const TRowOutcome& r, TCellWriter& c) { Figure(c, r.Stability.Kezdi.Ratio); }},
    {"KezdiSplitDiameter", TColumnGroup::Result, nullptr,
     [](const TRowOutcome& r, TCellWriter& c) { Figure(c, r.Stability.Kezdi.SplitDiameter); }},
    {"KezdiVerdict", TColumnGroup::Result, nullptr,
     [](const TRowOutcome& r, TCellWriter& c) { Verdict(c, r.Stability.Kezdi.Verdict); }},
    {"KenneyLauMinRatio", TColumnGroup::Result, nullptr,
     [](const TRowOutcome& r, TCellWriter& c) { Figure(c, r.Stability.KenneyLau.MinRatio); }},
    {"KenneyLauMinF", TColumnGroup::Result, nullptr,
     [](const TRowOutcome& r, TCellWriter& c) { Figure(c, r.Stability.KenneyLau.MinF); }},
    {"KenneyLauLimitF", TColumnGroup::Result, nullptr,
     [](const TRowOutcome& r, TCellWriter& c) { Figure(c, r.Stability.KenneyLau.LimitF); }},
    {"KenneyLauVerdict", TColumnGroup::Result, nullptr,
     [](const TRowOutcome& r, TCellWriter& c) { Verdict(c, r.Stability.KenneyLau.Verdict); }},
    {"LiFanninVerdict", TColumnGroup::Result, nullptr,
     [](const TRowOutcome& r, TCellWriter& c) { Verdict(c, r.Stability.LiFannin.Verdict); }},
    {"BurenkovaCoarseRatio", TColumnGroup::Result, nullptr,
     [](const TRowOutcome& r, TCellWriter& c) { Figure(c, r.Stability.Burenkova.CoarseRatio); }},
    {"BurenkovaFineRatio", TColumnGroup::Result, nullptr,
     [](const TRowOutcome& r, TCellWriter& c) { Figure(c, r.Stability.Burenkova.FineRatio); }},
    {"BurenkovaVerdict", TColumnGroup::Result, nullptr,
     [](const TRowOutcome& r, TCellWriter& c) { Verdict(c, r.Stability.Burenkova.Verdict); }},
    {"WanFellProbability", TColumnGroup::Result, nullptr,
     [](const TRowOutcome& r, TCellWriter& c) { Figure(c, r.Stability.WanFell.Probability); }},
    {"WanFellSoilGroup", TColumnGroup::Result, nullptr,
     [](const TRowOutcome& r, TCellWriter& c) {
         // Group is optional and must be tested before it is dereferenced; without one the cell
         // stays empty.
         if (r.Stability.WanFell.Group) {
             c.FixedText(GroupCode(*r.Stability.WanFell.Group));
         }
     }},
    {"CriteriaRemarks", TColumnGroup::Result, nullptr, WriteCriteriaRemarkCodes},
    {"SandName", TColumnGroup::Result, nullptr,
     [](const TRowOutcome& row, TCellWriter& cell) {
         cell.FixedText(SandNameText(ClassifySand(row.Sample.Fraction, row.Reading.Coarse)));
     }},
    {"PermeabilityClass", TColumnGroup::Result, nullptr,
     [](const TRowOutcome& row, TCellWriter& cell) {
         // Classed by the sample's own FiltrationCoef, not by one of the K fields among the
         // results.
         cell.FixedText(PermeabilityClassText(ClassifyPermeability(row.Sample.FiltrationCoef)));
     }},
    {"Remarks", TColumnGroup::Result, nullptr, WriteRemarkCodes},
    {"Status", TColumnGroup::Status, nullptr,
     [](const TRowOutcome& row, TCellWriter& cell) { cell.Text(row.Status); }},
};

// The order of the entries is the order of the cells in the output. With the sheet's loss at index
// 0 and 34 result fields at 1 to 34, ViscosityUsed lands at 35; Status closes LaterColumns and so
// stays last.
std::vector<TOutputColumn> MakeColumns() {
    std::vector<TOutputColumn> columns = {
        {"MassLossPercent", TColumnGroup::Sheet, nullptr,
         [](const TRowOutcome& row, TCellWriter& cell) { cell.Number(row.Sheet.MassLossPercent); }},
    };
    for (const TResultField& field : ResultFields) {
        // Keeps the address of the array's element, which lives as long as the program. The loop
        // variable has to remain a reference: with a copy, the stored pointer would dangle after
        // each pass.
        columns.push_back({field.Name, TColumnGroup::Result, &field, nullptr});
    }
    columns.insert(columns.end(), std::begin(LaterColumns), std::end(LaterColumns));
    return columns;
}

}  // namespace

std::span<const TOutputColumn> OutputColumns() {
    // Built on the first call, an initialization that C++ makes safe between threads, and not
    // changed afterwards. The returned span stays valid because the vector is static.
    static const std::vector<TOutputColumn> columns = MakeColumns();
    return columns;
}

bool IsOutputColumnName(std::string_view name) {
    // Searches the whole table whatever the input's layout, so "inversediameter" gives true even
    // when the table has no TargetVelocity. The Fraction headings that AppendHeader may add are
    // not in this table and give false.
    for (const TOutputColumn& column : OutputColumns()) {
        if (SameName(name, column.Name)) {
            return true;
        }
    }
    return false;
}

}  // namespace peskomer::survey
