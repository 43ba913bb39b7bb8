// The sieve analysis sheet: the loss rule, the contents spread and rounded to hundredths that
// add up to exactly 100, the lines of the sheet's table, the refused inputs and the remark on a
// small average sample.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/engine/samples.h"

namespace peskomer {
namespace {

using Masses = std::array<double, MainSieveCount>;  // g on 10, 5, 2, 1, 0.5, 0.25, 0.1 mm

TSieveSheet DrySheet(double sampleMass, const Masses& retained, double pan) {
    TSieveSheet sheet;
    sheet.SampleMass = sampleMass;
    for (int i = 0; i < MainSieveCount; ++i) {
        sheet.Retained[i] = retained[i];
    }
    sheet.Pan = pan;
    return sheet;
}

// The worked example as a laboratory weighs it: 1000 g, 9.1 % on 0.5 mm, 24.8 % on 0.25 mm,
// 36.2 % on 0.1 mm, 29.9 % in the pan, and the hydrometer's 15.8, 12.2 and 0 % finer than
// 0.05, 0.01 and 0.005 mm.
TSieveSheet ExampleSheet() {
    TSieveSheet sheet = DrySheet(1000, {0, 0, 0, 0, 91, 248, 362}, 299);
    sheet.FinerThan = {15.8, 12.2, 0};
    return sheet;
}

std::vector<std::int64_t> Hundredths(const TClassValues& contents) {
    std::vector<std::int64_t> units;
    for (int k = 1; k <= ClassCount; ++k) {
        units.push_back(std::llround(contents[k] * 100));
    }
    return units;
}

TEST(SieveSheet, WorkedExampleGivesTheExampleContents) {
    TSieveSheet washed = ExampleSheet();
    washed.Method = SievingMethod::Washed;
    washed.WashedMass = 720;  // 280 g washed out, 19 g left in the pan
    washed.Pan = 19;
    for (const TSieveSheet& sheet : {ExampleSheet(), washed}) {
        const TSheetOutcome outcome = ComputeSieveSheet(sheet);
        ASSERT_TRUE(outcome.Accepted()) << outcome.Refusal;
        EXPECT_EQ(outcome.LossGrams, 0.0);
        // The very doubles the grid reads from "12,2", "3,6", ...
        EXPECT_EQ(outcome.Contents, ExamplePercent);
        EXPECT_TRUE(outcome.Remarks.empty());
        EXPECT_FALSE(outcome.Coarse.CoarserThan200);
        // 10 ... 0.1 mm, then 0.05, 0.01, 0.005 mm: finest first, the cumulative curve.
        ASSERT_EQ(outcome.Lines.size(), 10U);
        for (int k = 1; k <= 10; ++k) {
            const TSheetLine& line = outcome.Lines[static_cast<std::size_t>(10 - k)];
            SCOPED_TRACE(line.Diameter);
            EXPECT_EQ(line.FinerPercent, ExampleCumulative[k]);
            EXPECT_EQ(line.PartialPercent, ExamplePercent[k + 1]);
            EXPECT_EQ(line.Retained.has_value(), k > 3);
        }
    }
}

struct LossCase {
    const char* Name;
    bool Washed;  // 900 g after washing: 100 g washed out
    double Pan;   // g; the sieves hold 800 g of the 1000 g sample
    double LossPercent;
    const char* Refusal;  // nullptr: accepted
};

const LossCase LossCases[] = {
    {"DryLossAtOnePercent", false, 190, 1.0, nullptr},
    {"DryLossAboveOnePercent", false, 189.9, 1.01,
     "Потеря массы при просеивании 1,01 % больше допустимого 1 %: анализ следует повторить"},
    {"DryLossOf104", false, 189.6, 1.04,
     "Потеря массы при просеивании 1,04 % больше допустимого 1 %: анализ следует повторить"},
    // 1.004 % is 1.00 % to the hundredth: the figure shown decides.
    {"DryLossRoundingToOnePercent", false, 189.96, 1.0, nullptr},
    {"DryGainAtOnePercent", false, 210, -1.0, nullptr},
    {"DryGainAboveOnePercent", false, 210.1, -1.01,
     "Сумма масс фракций больше массы пробы на 1,01 % (допустимо 1 %): анализ следует повторить"},
    {"DryGainOf104", false, 210.4, -1.04,
     "Сумма масс фракций больше массы пробы на 1,04 % (допустимо 1 %): анализ следует повторить"},
    {"DryNoLoss", false, 200, 0, nullptr},
    {"WashedLossAtOnePercent", true, 90, 1.0, nullptr},
    {"WashedLossAboveOnePercent", true, 89.9, 1.01,
     "Потеря массы при просеивании 1,01 % больше допустимого 1 %: анализ следует повторить"},
    {"WashedGainAtOnePercent", true, 110, -1.0, nullptr},
    {"WashedGainAboveOnePercent", true, 110.1, -1.01,
     "Сумма масс фракций больше массы пробы на 1,01 % (допустимо 1 %): анализ следует повторить"},
    // Without washing the washed-out 100 g is no fraction: the loss is 10 %.
    {"WashedMassUnreadWithoutWashing", false, 100, 10,
     "Потеря массы при просеивании 10,00 % больше допустимого 1 %: анализ следует повторить"},
};

class SheetLoss : public ::testing::TestWithParam<LossCase> {};

TEST_P(SheetLoss, AcceptedUpToOnePercentEitherWay) {
    const LossCase& row = GetParam();
    TSieveSheet sheet = DrySheet(1000, {0, 0, 0, 100, 200, 300, 200}, row.Pan);
    sheet.WashedMass = 900;
    sheet.Method = row.Washed ? SievingMethod::Washed : SievingMethod::Dry;
    const TSheetOutcome outcome = ComputeSieveSheet(sheet);
    EXPECT_EQ(outcome.LossPercent, row.LossPercent);
    const double washedOut = row.Washed ? 100 : 0;
    EXPECT_NEAR(outcome.LossGrams, 1000 - (800 + row.Pan + washedOut), 1e-12);
    EXPECT_EQ(outcome.FractionSum, 1000 - outcome.LossGrams);
    EXPECT_EQ(outcome.Refusal, row.Refusal != nullptr ? row.Refusal : "");
    if (outcome.Accepted()) {
        const std::vector<std::int64_t> units = Hundredths(outcome.Contents);
        EXPECT_EQ(std::accumulate(units.begin(), units.end(), std::int64_t{0}), 10000);
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetLoss, ::testing::ValuesIn(LossCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct RoundingCase {
    const char* Name;
    double SampleMass;  // g
    Masses Retained;
    double Pan;
    std::vector<std::int64_t> Hundredths;  // classes 1 .. 11
};

const RoundingCase RoundingCases[] = {
    // 33.333.. three times: floored 99.99, the finest of the three gets the hundredth.
    {"ThreeEqualContents",
     300,
     {0, 100, 100, 100, 0, 0, 0},
     0,
     {0, 0, 0, 0, 0, 0, 0, 3334, 3333, 3333, 0}},
    // 16.666.. six times, rounded each 100.02: the four finest get a hundredth.
    {"SixEqualContents",
     600,
     {0, 100, 100, 100, 100, 100, 100},
     0,
     {0, 0, 0, 0, 1667, 1667, 1667, 1667, 1666, 1666, 0}},
    // 25.005, 12.505 and 62.49 % exactly (binary masses of a 625 g sample), each rounded
    // 100.01: of the equal remainders the larger content, coarser though it is, goes first.
    {"TieToTheLargerContent",
     625,
     {0, 156.28125, 0, 0, 0, 0, 78.15625},
     390.5625,
     {0, 0, 0, 6249, 1250, 0, 0, 0, 0, 2501, 0}},
    // 12.345 % twice beside 75.31 %, each rounded 100.01: the finer of the two equal ones.
    {"TieOfEqualContentsToTheFiner",
     1000,
     {0, 0, 0, 0, 123.45, 123.45, 753.1},
     0,
     {0, 0, 0, 0, 7531, 1235, 1234, 0, 0, 0, 0}},
    // 5 g of 1000 g lost: 500 g of 995 g is 50.2513 %, the pan's 495 g 49.7487 %.
    {"LossSpreadInProportion",
     1000,
     {0, 0, 0, 0, 0, 0, 500},
     495,
     {0, 0, 0, 4975, 5025, 0, 0, 0, 0, 0, 0}},
};

class SheetRounding : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(SheetRounding, ContentsAddUpToExactly100) {
    const RoundingCase& row = GetParam();
    const TSheetOutcome outcome =
        ComputeSieveSheet(DrySheet(row.SampleMass, row.Retained, row.Pan));
    ASSERT_TRUE(outcome.Accepted()) << outcome.Refusal;
    EXPECT_EQ(Hundredths(outcome.Contents), row.Hundredths);
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetRounding, ::testing::ValuesIn(RoundingCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Random sheets of masses to 0.01 g with a loss within 0.9 %, some with coarse sieves and a fine
// part: every content within a hundredth of its unrounded value, 100 % exactly, and the lines
// consistent with the contents.
TEST(SheetRounding, RandomSheetsAddUpToExactly100) {
    std::mt19937_64 random(25100);
    std::uniform_int_distribution<int> centigrams(0, 50000);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int n = 0; n < 3000; ++n) {
        TSieveSheet sheet;
        double sum = 0;
        const auto mass = [&] {
            const double m = centigrams(random) / 100.0;
            sum += m;
            return m;
        };
        const bool coarse = n % 3 == 0;
        for (int i = 0; coarse && i < CoarseSieveCount; ++i) {
            sheet.CoarseRetained[i] = mass();
        }
        for (int i = 0; i < MainSieveCount; ++i) {
            sheet.Retained[i] = mass();
        }
        const double pan = mass();
        sheet.Pan = pan;
        sheet.SampleMass = sum * (1 + 0.018 * (unit(random) - 0.5));
        const double finer01 = 100 * pan / sum;
        if (n % 2 == 0) {
            const double f05 = finer01 * unit(random);
            const double f01 = f05 * unit(random);
            sheet.FinerThan = {f05, f01, f01 * unit(random)};
        }
        const TSheetOutcome outcome = ComputeSieveSheet(sheet);
        ASSERT_TRUE(outcome.Accepted()) << outcome.Refusal;
        const std::vector<std::int64_t> units = Hundredths(outcome.Contents);
        ASSERT_EQ(std::accumulate(units.begin(), units.end(), std::int64_t{0}), 10000);
        double coarserThan10 = 100 * *sheet.Retained[0] / sum;
        for (int i = 0; coarse && i < CoarseSieveCount; ++i) {
            coarserThan10 += 100 * *sheet.CoarseRetained[i] / sum;
        }
        ASSERT_NEAR(outcome.Contents[ClassCount], coarserThan10, 0.01 + 1e-9);
        for (int i = 1; i < MainSieveCount; ++i) {
            ASSERT_NEAR(outcome.Contents[ClassCount - i], 100 * *sheet.Retained[i] / sum,
                        0.01 + 1e-9);
        }
        // The lines: partials that add up to 100 % and a falling curve that ends at the pan.
        std::int64_t partials = 0;
        double previous = 100;
        for (const TSheetLine& line : outcome.Lines) {
            partials += std::llround(line.PartialPercent * 100);
            ASSERT_EQ(std::llround(line.FinerPercent * 100), 10000 - partials);
            ASSERT_LE(line.FinerPercent, previous);
            previous = line.FinerPercent;
            if (line.Diameter == 10) {
                ASSERT_EQ(partials, units[ClassCount - 1]);  // the lines of "Более 10"
            }
        }
        ASSERT_EQ(std::llround(outcome.Lines.back().FinerPercent * 100),
                  sheet.FinerThan[0] ? units[0] : units[0] + units[1] + units[2] + units[3]);
        ASSERT_EQ(outcome.Lines.size(), (coarse ? 12U : 7U) + (sheet.FinerThan[0] ? 3U : 0U));
    }
}

TEST(SheetLines, CoarseSievesGiveTheCurveBeyond10mm) {
    // 5000 g: 500 g on 100 mm, 1000 g on 40 mm (60 mm left empty: 0 g), 500 g on 10 mm.
    TSieveSheet sheet = DrySheet(5000, {500, 1000, 1000, 0, 0, 0, 500}, 500);
    sheet.CoarseRetained = {0, 500, std::nullopt, 1000, std::nullopt};
    sheet.Fragments = Roundness::Angular;
    const TSheetOutcome outcome = ComputeSieveSheet(sheet);
    ASSERT_TRUE(outcome.Accepted()) << outcome.Refusal;
    EXPECT_EQ(outcome.Contents[ClassCount], 40.0);
    const struct {
        double Diameter;
        double Retained;
        double Partial;
        double Finer;
    } expected[] = {
        {200, 0, 0, 100}, {100, 500, 10, 90}, {60, 0, 0, 90},    {40, 1000, 20, 70},
        {20, 0, 0, 70},   {10, 500, 10, 60},  {5, 1000, 20, 40}, {2, 1000, 20, 20},
        {1, 0, 0, 20},    {0.5, 0, 0, 20},    {0.25, 0, 0, 20},  {0.1, 500, 10, 10},
    };
    ASSERT_EQ(outcome.Lines.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].Diameter);
        EXPECT_EQ(outcome.Lines[i].Diameter, expected[i].Diameter);
        EXPECT_EQ(outcome.Lines[i].Retained, expected[i].Retained);
        EXPECT_EQ(outcome.Lines[i].PartialPercent, expected[i].Partial);
        EXPECT_EQ(outcome.Lines[i].FinerPercent, expected[i].Finer);
    }
    // Sieved, nothing coarser than 200 mm: 40 % coarser than 10 mm, 80 % than 2 mm, angular.
    EXPECT_EQ(outcome.Coarse.CoarserThan200, 0.0);
    EXPECT_EQ(ClassifySand(outcome.Contents, outcome.Coarse), SandName::Grus);

    // The five empty: not sieved; the same 2000 g on 10 mm is the same class content.
    sheet.CoarseRetained = {};
    sheet.Retained[0] = 2000;
    const TSheetOutcome unsieved = ComputeSieveSheet(sheet);
    EXPECT_EQ(unsieved.Contents, outcome.Contents);
    EXPECT_FALSE(unsieved.Coarse.CoarserThan200);
    ASSERT_EQ(unsieved.Lines.size(), 7U);
    EXPECT_EQ(unsieved.Lines[0].PartialPercent, 40.0);
    EXPECT_EQ(unsieved.Lines[0].FinerPercent, 60.0);
}

TEST(SheetLines, CoarseLinesAddUpToTheirClass) {
    // 900 g, 75 g on 40 mm, 150 g on 20 mm, 75 g on 10 mm: "Более 10" is 33.33 %, split as
    // 833.25, 1666.5 and 833.25 hundredths; the largest remainder is 20 mm's.
    TSieveSheet sheet = DrySheet(900, {75, 0, 0, 0, 0, 0, 0}, 600);
    sheet.CoarseRetained = {std::nullopt, std::nullopt, std::nullopt, 75, 150};
    const TSheetOutcome outcome = ComputeSieveSheet(sheet);
    ASSERT_TRUE(outcome.Accepted()) << outcome.Refusal;
    EXPECT_EQ(outcome.Contents[ClassCount], 33.33);
    EXPECT_EQ(outcome.Contents[ClassFrom01mm - 1], 66.67);
    const double partials[] = {0, 0, 0, 8.33, 16.67, 8.33};
    const double finer[] = {100, 100, 100, 91.67, 75, 66.67};
    for (std::size_t i = 0; i < std::size(partials); ++i) {
        SCOPED_TRACE(outcome.Lines[i].Diameter);
        EXPECT_EQ(outcome.Lines[i].PartialPercent, partials[i]);
        EXPECT_EQ(outcome.Lines[i].FinerPercent, finer[i]);
    }
}

struct RefusalCase {
    const char* Name;
    void (*Change)(TSieveSheet&);
    const char* Refusal;  // nullptr: accepted
};

constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

const RefusalCase RefusalCases[] = {
    {"SampleMassEmpty", [](TSieveSheet& s) { s.SampleMass.reset(); },
     "Не задана масса средней пробы"},
    {"SampleMassZero", [](TSieveSheet& s) { s.SampleMass = 0; },
     "Масса средней пробы должна быть больше 0 г"},
    {"SampleMassNegative", [](TSieveSheet& s) { s.SampleMass = -1000; },
     "Масса средней пробы должна быть больше 0 г"},
    {"SampleMassNotANumber", [](TSieveSheet& s) { s.SampleMass = NotANumber; },
     "Масса средней пробы не число"},
    {"SampleMassInfinite", [](TSieveSheet& s) { s.SampleMass = Infinity; },
     "Масса средней пробы не число"},
    {"WashedMassEmpty", [](TSieveSheet& s) { s.Method = SievingMethod::Washed; },
     "Не задана масса пробы после промывки и высушивания"},
    {"WashedMassAboveTheSample",
     [](TSieveSheet& s) {
         s.Method = SievingMethod::Washed;
         s.WashedMass = 1000.5;
     },
     "Масса пробы после промывки больше массы средней пробы"},
    {"WashedMassNegative",
     [](TSieveSheet& s) {
         s.Method = SievingMethod::Washed;
         s.WashedMass = -1;
     },
     "Отрицательная масса пробы после промывки"},
    {"WashedMassNotANumber",
     [](TSieveSheet& s) {
         s.Method = SievingMethod::Washed;
         s.WashedMass = NotANumber;
     },
     "Масса пробы после промывки не число"},
    {"WashedMassUnreadWhenDry", [](TSieveSheet& s) { s.WashedMass = 5000; }, nullptr},
    {"SieveMassNegative", [](TSieveSheet& s) { s.Retained[5] = -0.01; },
     "Отрицательная масса на сите 0,25 мм"},
    {"CoarseSieveMassNotANumber", [](TSieveSheet& s) { s.CoarseRetained[4] = NotANumber; },
     "Масса на сите 20 мм не число"},
    {"PanNegative", [](TSieveSheet& s) { s.Pan = -1; }, "Отрицательная масса в поддоне"},
    {"EmptySievesAndPanAreZero",
     [](TSieveSheet& s) {
         s.Retained = {};
         s.Pan.reset();
     },
     "Потеря массы при просеивании 100,00 % больше допустимого 1 %: анализ следует повторить"},
    {"OneFineBoundMissing", [](TSieveSheet& s) { s.FinerThan[1].reset(); },
     "Не задано содержание частиц мельче 0,01 мм: задайте все три содержания мелкой части или "
     "ни одного"},
    {"TwoFineBoundsMissing",
     [](TSieveSheet& s) {
         s.FinerThan[1].reset();
         s.FinerThan[2].reset();
     },
     "Не задано содержание частиц мельче 0,01 и 0,005 мм: задайте все три содержания мелкой "
     "части или ни одного"},
    {"FinePercentNotANumber", [](TSieveSheet& s) { s.FinerThan[0] = Infinity; },
     "Содержание частиц мельче 0,05 мм не число"},
    {"FinePercentNegative", [](TSieveSheet& s) { s.FinerThan[2] = -0.1; },
     "Отрицательное содержание частиц мельче 0,005 мм"},
    {"FinerThan0005AboveFinerThan001", [](TSieveSheet& s) { s.FinerThan[2] = 12.3; },
     "Содержание частиц мельче 0,005 мм (12,3 %) больше содержания частиц мельче 0,01 мм "
     "(12,2 %)"},
    {"FinerThan0005AtFinerThan001", [](TSieveSheet& s) { s.FinerThan[2] = 12.2; }, nullptr},
    {"FinerThan001AboveFinerThan005", [](TSieveSheet& s) { s.FinerThan[1] = 16; },
     "Содержание частиц мельче 0,01 мм (16 %) больше содержания частиц мельче 0,05 мм "
     "(15,8 %)"},
    {"FinerThan005AboveTheSieves", [](TSieveSheet& s) { s.FinerThan[0] = 30; },
     "Содержание частиц мельче 0,05 мм (30 %) больше содержания частиц мельче 0,1 мм по "
     "ситовому анализу (29,90 %)"},
    {"FinerThan005JustAboveTheSieves", [](TSieveSheet& s) { s.FinerThan[0] = 29.9001; },
     "Содержание частиц мельче 0,05 мм (29,9001 %) больше содержания частиц мельче 0,1 мм по "
     "ситовому анализу (29,90 %)"},
    // 299 g of 1000 g as P(0.1) is not below the typed 29.9.
    {"FinerThan005AtTheSieves", [](TSieveSheet& s) { s.FinerThan[0] = 29.9; }, nullptr},
    // P(0.1) is of the sum of the fractions, 299 g of 1000 g, not of the 1005 g sample (29.75 %).
    {"FinesComparedWithTheSpreadContent",
     [](TSieveSheet& s) {
         s.SampleMass = 1005;
         s.FinerThan[0] = 29.8;
     },
     nullptr},
};

class SheetRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SheetRefusals, NameTheField) {
    const RefusalCase& row = GetParam();
    TSieveSheet sheet = ExampleSheet();
    row.Change(sheet);
    const TSheetOutcome outcome = ComputeSieveSheet(sheet);
    EXPECT_EQ(outcome.Refusal, row.Refusal != nullptr ? row.Refusal : "");
    if (row.Refusal != nullptr) {
        EXPECT_EQ(outcome.Contents, TClassValues{});
        EXPECT_TRUE(outcome.Lines.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetRefusals, ::testing::ValuesIn(RefusalCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct MassCase {
    const char* Name;
    double SampleMass;    // g
    double CoarserThan2;  // g on the 5 mm sieve; the rest in the pan
    const char* Remark;   // nullptr: none
};

const MassCase MassCases[] = {
    {"NoneCoarserAt100g", 100, 0, nullptr},
    {"NoneCoarserBelow100g", 99.9, 0,
     "Масса средней пробы меньше обычной для грунта без частиц крупнее 2 мм: 100 г"},
    {"AHundredthCoarserAt100g", 100, 0.01,
     "Масса средней пробы меньше обычной для грунта с частицами крупнее 2 мм до 10 %: "
     "500 г"},
    {"TenPercentAt500g", 500, 50, nullptr},
    {"TenPercentBelow500g", 499, 49.9,
     "Масса средней пробы меньше обычной для грунта с частицами крупнее 2 мм до 10 %: "
     "500 г"},
    {"AboveTenPercentAt500g", 500, 50.05,
     "Масса средней пробы меньше обычной для грунта с частицами крупнее 2 мм до 20 %: "
     "1000 г"},
    {"TwentyPercentAt1000g", 1000, 200, nullptr},
    {"TwentyPercentBelow1000g", 999, 199.8,
     "Масса средней пробы меньше обычной для грунта с частицами крупнее 2 мм до 20 %: "
     "1000 г"},
    // 20.004 % is 20.00 % to the hundredth: the rounded content decides.
    {"RoundingToTwentyPercentAt1000g", 1000, 200.04, nullptr},
    {"AboveTwentyPercentAt1000g", 1000, 200.1,
     "Масса средней пробы меньше обычной для грунта с частицами крупнее 2 мм более 20 %: "
     "2000 г"},
    {"AboveTwentyPercentAt2000g", 2000, 1500, nullptr},
    {"AboveTwentyPercentBelow2000g", 1999.9, 1500,
     "Масса средней пробы меньше обычной для грунта с частицами крупнее 2 мм более "
     "20 %: 2000 г"},
};

class SampleMassRemark : public ::testing::TestWithParam<MassCase> {};

TEST_P(SampleMassRemark, BelowTheUsualMassForTheCoarseContent) {
    const MassCase& row = GetParam();
    const TSheetOutcome outcome = ComputeSieveSheet(DrySheet(
        row.SampleMass, {0, row.CoarserThan2, 0, 0, 0, 0, 0}, row.SampleMass - row.CoarserThan2));
    ASSERT_TRUE(outcome.Accepted()) << outcome.Refusal;
    if (row.Remark == nullptr) {
        EXPECT_TRUE(outcome.Remarks.empty()) << outcome.Remarks.front().Text;
        return;
    }
    ASSERT_EQ(outcome.Remarks.size(), 1U);
    EXPECT_EQ(outcome.Remarks[0].Code, "sample-mass-small");
    EXPECT_EQ(outcome.Remarks[0].Severity, TRemarkSeverity::Warning);
    EXPECT_EQ(outcome.Remarks[0].Text, row.Remark);
}

INSTANTIATE_TEST_SUITE_P(Sheets, SampleMassRemark, ::testing::ValuesIn(MassCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace peskomer
