// The characteristics of an element's statistics against the batch tool's output: every name
// is an output column, in the output's order, and every value is the row's cell, text for
// text (an empty cell where the row forms no value).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/example_sample.h"
#include "engine/number_text.h"
#include "tests/survey/table_helpers.h"

namespace peskomer::survey {
namespace {

using testing::ExampleRowWith;

testing::TTableRun RunRow(const testing::TCellChanges& changes) {
    return testing::RunText(testing::FullHeader(';') + "\n" + ExampleRowWith(changes) + "\n");
}

TEST(ElementCharacteristics, AreOutputColumnsInTheirOrder) {
    const testing::TTableRun run = RunRow({});
    std::size_t previous = 0;
    bool first = true;
    for (const TElementCharacteristic& c : ElementCharacteristics()) {
        const std::size_t column = run.Table.Column(c.Name);
        EXPECT_TRUE(first || column > previous) << c.Name;
        previous = column;
        first = false;
    }
}

struct ValueCase {
    const char* Name;
    testing::TCellChanges Changes;
    TClassValues Fraction;  // the contents the run is given
};

const ValueCase ValueCases[] = {
    {"Example", {}, ExamplePercent},
    // A fifth coarser than 10 mm: the criteria read the coarse tail.
    {"CoarseWithClass11",
     {{"Fraction5", "25,3"}, {"Fraction7", "0"}, {"Fraction11", "20"}},
     TClassValues{{0, 12.2, 3.6, 14.1, 25.3, 24.8, 0, 0, 0, 0, 20}}},
    // No criteria figure is formed: their cells are empty and the row gives no value.
    {"NegativeContent",
     {{"Fraction4", "-3,8"}, {"Fraction5", "54,1"}},
     TClassValues{{0, 12.2, 3.6, -3.8, 54.1, 24.8, 9.1, 0, 0, 0, 0}}},
};

class ElementValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ElementValues, AreTheRowsCells) {
    const ValueCase& c = GetParam();
    const testing::TTableRun run = RunRow(c.Changes);
    ASSERT_EQ(run.Table.Rows.size(), 1U);
    ASSERT_EQ(run.Table.Cell(0, "Status"), OkStatus);
    const TSoilSample sample = ExampleParametersWith(c.Fraction);
    TSoilResults results;
    ASSERT_EQ(RunCalculation(sample, results), FractionCheck::Balanced);
    const TInternalStability stability = AssessInternalStability(sample, results);
    const TElementRow row{sample, results, stability};
    for (const TElementCharacteristic& characteristic : ElementCharacteristics()) {
        std::string text;
        if (const std::optional<double> value = characteristic.Value(row)) {
            AppendNumber(text, *value, ',');
        }
        EXPECT_EQ(text, run.Table.Cell(0, characteristic.Name)) << characteristic.Name;
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, ElementValues, ::testing::ValuesIn(ValueCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace peskomer::survey
