// The sieve sheet as texts, with no window: each text read into the engine's sheet at its own
// sieve, a text that is no number refused with its sieve or field named, the mass after washing
// of a dry sheet left unread; the grid's texts of the contents reading back as the contents
// under any separator; the loss line; the rows of the sheet's table; the coarse grading a sample
// reading takes from its sheet; and when a sheet stays attached to the sample on screen.
#include <gtest/gtest.h>

#include <QString>
#include <ostream>
#include <string>

#include "engine/example_sample.h"
#include "print_texts.h"
#include "ui/model/sample_reading.h"
#include "ui/model/sieve_attachment.h"
#include "ui/model/sieve_rows.h"

namespace peskomer {
namespace {

// A row of any table below by its name, when an expectation fails.
template <typename Case>
requires requires(const Case& row) {
    row.Name;
}
void PrintTo(const Case& row, std::ostream* out) {
    *out << row.Name;
}

const TNumberFormat Commas(QStringLiteral(","));

// A gravelly sand sieved dry with its coarse sieves, as a laboratory writes it: 2500 g,
// 2496,6 g on the sieves and in the pan (a loss of 0,14 %), the 200 and 100 mm sieves empty.
TSieveTexts GravellySand() {
    TSieveTexts sheet;
    sheet.SampleMass = QStringLiteral("2500");
    const char* retained[SieveCount] = {"",      "",    "12,5",  "40",  "61,5",  "36",
                                        "220,5", "310", "402,3", "515", "480,2", "290"};
    for (int i = 0; i < SieveCount; ++i) {
        sheet.Retained[static_cast<std::size_t>(i)] = QString::fromUtf8(retained[i]);
    }
    sheet.Pan = QStringLiteral("128,6");
    return sheet;
}

// ---- Reading: every text at its own place in the engine's sheet.

TEST(SieveTexts, EachSieveReadAtItsOwnDiameter) {
    TSieveTexts texts = GravellySand();
    TSieveSheet sheet;
    sheet.SampleMass = 2500;
    // Masses all different, so that a sieve read into another's place shows.
    for (int i = 0; i < SieveCount; ++i) {
        const double mass = 10 + i;
        texts.Retained[static_cast<std::size_t>(i)] = Commas.General(mass);
        (i < CoarseSieveCount ? sheet.CoarseRetained[static_cast<std::size_t>(i)]
                              : sheet.Retained[static_cast<std::size_t>(i - CoarseSieveCount)]) =
            mass;
    }
    texts.Pan = QStringLiteral("2314");
    sheet.Pan = 2314;
    const TSieveResult result = EvaluateSieve(texts, Commas.Reading());
    ASSERT_TRUE(result.Accepted()) << result.Refusal.toStdString();
    const TSheetOutcome expected = ComputeSieveSheet(sheet);
    EXPECT_EQ(result.Outcome.Contents, expected.Contents);
    ASSERT_EQ(result.Outcome.Lines.size(), std::size_t{SieveCount});
    for (int i = 0; i < SieveCount; ++i) {
        const TSheetLine& line = result.Outcome.Lines[static_cast<std::size_t>(i)];
        EXPECT_EQ(line.Diameter, SieveDiameter(i));
        EXPECT_EQ(line.Retained, 10 + i) << SieveDiameter(i);
    }
    EXPECT_EQ(result.Outcome.FractionSum, 2500);
}

struct TRefusalCase {
    const char* Name;
    void (*Change)(TSieveTexts&);
    const char* Refusal;  // empty: accepted
};

const TRefusalCase RefusalCases[] = {
    {"LetterOnASieve", [](TSieveTexts& s) { s.Retained[9] = QStringLiteral("51x"); },
     "Масса на сите 0,5 мм: '51x' не является числом"},
    {"CoarseSieve", [](TSieveTexts& s) { s.Retained[0] = QStringLiteral("1e"); },
     "Масса на сите 200 мм: '1e' не является числом"},
    {"BlanksInThePan", [](TSieveTexts& s) { s.Pan = QStringLiteral(" "); },
     "Масса в поддоне: ' ' не является числом"},
    {"PointUnderAComma", [](TSieveTexts& s) { s.SampleMass = QStringLiteral("2500.5"); },
     "Масса средней пробы: '2500.5' не является числом"},
    {"FinePart",
     [](TSieveTexts& s) {
         s.FinerThan = {QStringLiteral("4"), QStringLiteral("2,а"), QStringLiteral("1")};
     },
     "Содержание частиц мельче 0,01 мм: '2,а' не является числом"},
    {"FirstOfTwo",
     [](TSieveTexts& s) {
         s.Retained[6] = QStringLiteral("x");
         s.Pan = QStringLiteral("y");
     },
     "Масса на сите 5 мм: 'x' не является числом"},
    {"WashedMassOfADrySheetUnread", [](TSieveTexts& s) { s.WashedMass = QStringLiteral("abc"); },
     ""},
    {"WashedMassRead",
     [](TSieveTexts& s) {
         s.Method = SievingMethod::Washed;
         s.WashedMass = QStringLiteral("abc");
     },
     "Масса пробы после промывки: 'abc' не является числом"},
    {"EmptyMassIsNotGiven", [](TSieveTexts& s) { s.SampleMass.clear(); },
     "Не задана масса средней пробы"},
};

class SieveTextsRefusal : public ::testing::TestWithParam<TRefusalCase> {};

TEST_P(SieveTextsRefusal, NamesTheSieveOrTheField) {
    TSieveTexts texts = GravellySand();
    GetParam().Change(texts);
    const TSieveResult result = EvaluateSieve(texts, Commas.Reading());
    EXPECT_EQ(result.Refusal, QString::fromUtf8(GetParam().Refusal));
    EXPECT_EQ(result.Accepted(), *GetParam().Refusal == '\0');
}

INSTANTIATE_TEST_SUITE_P(Texts, SieveTextsRefusal, ::testing::ValuesIn(RefusalCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- The grid's texts: two decimals that read back as the contents, any separator.

TEST(SieveTexts, CellTextsReadBackAsTheContents) {
    for (const QString& separator :
         {QStringLiteral(","), QStringLiteral("."), QStringLiteral("٫")}) {
        const TNumberFormat numbers(separator);
        TSieveTexts texts = GravellySand();
        for (QString* text : AllTexts(texts)) {
            text->replace(QLatin1Char(','), separator);
        }
        const TSieveResult result = EvaluateSieve(texts, numbers.Reading());
        ASSERT_TRUE(result.Accepted()) << result.Refusal.toStdString();
        const std::array<QString, ClassCount> cells = SieveCellTexts(result.Outcome, numbers);
        for (int k = 1; k <= ClassCount; ++k) {
            const QString& cell = cells[static_cast<std::size_t>(k - 1)];
            EXPECT_EQ(numbers.ToDouble(cell), result.Outcome.Contents[k]) << cell.toStdString();
            EXPECT_EQ(cell.size() - cell.indexOf(separator) - separator.size(), 2)
                << cell.toStdString();
        }
    }
}

// ---- The loss line.

struct TLossCase {
    const char* Name;
    const char* Pan;
    const char* Line;
    bool Refused;
};

const TLossCase LossCases[] = {
    {"Loss", "128,6", "Сумма масс фракций 2496,60 г, потеря 3,40 г (0,14 %)", false},
    {"Gain", "140,6", "Сумма масс фракций 2508,60 г, прибавка 8,60 г (0,34 %)", false},
    {"NoLoss", "132", "Сумма масс фракций 2500,00 г, потеря 0,00 г (0,00 %)", false},
    {"LossRefused", "102,5",
     "Сумма масс фракций 2470,50 г, потеря 29,50 г (1,18 %). Потеря массы при просеивании "
     "1,18 % больше допустимого 1 %: анализ следует повторить",
     true},
    {"NotANumber", "12;5", "Масса в поддоне: '12;5' не является числом", true},
    {"RefusedBeforeTheMasses", "-1", "Отрицательная масса в поддоне", true},
};

class SieveTextsLoss : public ::testing::TestWithParam<TLossCase> {};

TEST_P(SieveTextsLoss, SumLossAndRefusal) {
    TSieveTexts texts = GravellySand();
    texts.Pan = QString::fromUtf8(GetParam().Pan);
    const TSieveLossLine line = SieveLossLine(EvaluateSieve(texts, Commas.Reading()), Commas);
    EXPECT_EQ(line.Text, QString::fromUtf8(GetParam().Line));
    EXPECT_EQ(line.Refused, GetParam().Refused);
}

INSTANTIATE_TEST_SUITE_P(Sheets, SieveTextsLoss, ::testing::ValuesIn(LossCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- The table's rows.

TEST(SieveTexts, RowsOfTheSheet) {
    TSieveTexts texts = GravellySand();
    texts.FinerThan = {QStringLiteral("3,2"), QStringLiteral("1,5"), QStringLiteral("0,7")};
    const TSieveResult result = EvaluateSieve(texts, Commas.Reading());
    ASSERT_TRUE(result.Accepted()) << result.Refusal.toStdString();
    const std::vector<TSieveRow> rows = SieveRows(texts, result, Commas);
    ASSERT_EQ(rows.size(), std::size_t{SieveCount + 1 + FineBoundCount});
    QStringList shown;
    for (const TSieveRow& row : rows) {
        shown << QStringList{row.Caption, row.Mass, row.Partial, row.Finer}.join(u'|');
        EXPECT_TRUE(row.InSheet) << row.Caption.toStdString();
    }
    // The 200 and 100 mm sieves are empty: 0 g of a sieved sheet. The pan's share is all that
    // is finer than 0,1 mm, which the fine part's rows split.
    EXPECT_EQ(shown.mid(0, 2), (QStringList{"200||0,00|100,00", "100||0,00|100,00"}));
    EXPECT_EQ(shown[5], QStringLiteral("10|36|1,44|93,99"));
    EXPECT_EQ(shown.mid(11),
              (QStringList{"0,1|290|11,62|5,15", "Поддон|128,6|5,15|", "0,05||1,95|3,20",
                           "0,01||1,70|1,50", "0,005||0,80|0,70"}));

    // Without the coarse sieves and the fine part their rows are no rows of the sheet; refused,
    // no row has figures.
    for (int i = 0; i < CoarseSieveCount; ++i) {
        texts.Retained[static_cast<std::size_t>(i)].clear();
    }
    texts.Retained[5] = QStringLiteral("150");  // what lay on them, on the 10 mm sieve
    texts.FinerThan = {};
    const std::vector<TSieveRow> plain =
        SieveRows(texts, EvaluateSieve(texts, Commas.Reading()), Commas);
    for (const TSieveRow& row : plain) {
        const bool inSheet = row.Kind == TSieveRowKind::Pan ||
                             (row.Kind == TSieveRowKind::Sieve && row.Index >= CoarseSieveCount);
        EXPECT_EQ(row.InSheet, inSheet) << row.Caption.toStdString();
    }
    texts.SampleMass = QStringLiteral("10");
    for (const TSieveRow& row : SieveRows(texts, EvaluateSieve(texts, Commas.Reading()), Commas)) {
        EXPECT_FALSE(row.InSheet);
        EXPECT_TRUE(row.Partial.isEmpty() && row.Finer.isEmpty()) << row.Caption.toStdString();
    }
}

// ---- The coarse grading a sample's reading takes from its sheet.

struct TCoarseCase {
    const char* Name;
    bool WithSheet;
    void (*Change)(TSieveTexts&);
    TCoarseGrading Coarse;
};

const TCoarseCase CoarseCases[] = {
    {"NoSheet", false, [](TSieveTexts&) {}, {}},
    {"SievedRounded", true, [](TSieveTexts&) {}, {Roundness::Rounded, 0.0}},
    {"SievedAngular",
     true,
     [](TSieveTexts& s) {
         s.Fragments = Roundness::Angular;
         s.Retained[0] = QStringLiteral("1300");
         s.SampleMass = QStringLiteral("3800");
     },
     {Roundness::Angular, 34.24}},
    {"NotSieved",
     true,
     [](TSieveTexts& s) {
         s.Fragments = Roundness::Angular;
         for (int i = 0; i < CoarseSieveCount; ++i) {
             s.Retained[static_cast<std::size_t>(i)].clear();
         }
         s.Retained[5] = QStringLiteral("150");
     },
     {Roundness::Angular, std::nullopt}},
    {"RefusedSheet",
     true,
     [](TSieveTexts& s) {
         s.Fragments = Roundness::Angular;
         s.Pan = QStringLiteral("x");
     },
     {}},
};

class SieveTextsCoarse : public ::testing::TestWithParam<TCoarseCase> {};

TEST_P(SieveTextsCoarse, SampleReadingTakesTheSheetsGrading) {
    TSampleTexts texts;
    for (int k = 1; k <= ClassCount; ++k) {
        texts.Cell(k) = Commas.General(ExamplePercent[k]);
    }
    for (const TExampleParameter& parameter : ExampleParameters) {
        texts.Field(ParameterFor(parameter.Field)) = Commas.General(parameter.Value);
    }
    if (GetParam().WithSheet) {
        texts.Sieve = GravellySand();
        GetParam().Change(*texts.Sieve);
    }
    TSoilSample sample;
    TRunReading reading;
    reading.Coarse = {Roundness::Angular, 99.0};  // what a reading before left
    ASSERT_TRUE(ReadSampleTexts(texts, Commas.Reading(), sample, reading).Ok());
    EXPECT_EQ(reading.Coarse.Fragments, GetParam().Coarse.Fragments);
    EXPECT_EQ(reading.Coarse.CoarserThan200, GetParam().Coarse.CoarserThan200);
    EXPECT_EQ(sample.Fraction, ExamplePercent);  // the grid is read, never the sheet
}

INSTANTIATE_TEST_SUITE_P(Sheets, SieveTextsCoarse, ::testing::ValuesIn(CoarseCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The curve's measured points beyond 10 mm: the sheet's shares finer at its coarse sieves,
// finest first, or none.
TEST(SieveTexts, CoarseSievesForTheCurve) {
    TSampleTexts texts;
    EXPECT_TRUE(CoarseSievesOf(texts, Commas.Reading()).empty());
    texts.Sieve = GravellySand();
    std::vector<std::pair<double, double>> points;
    for (const TCurvePoint& point : CoarseSievesOf(texts, Commas.Reading())) {
        EXPECT_FALSE(point.Extrapolated);
        points.emplace_back(point.Diameter, point.Percent);
    }
    const std::vector<std::pair<double, double>> sheet{
        {20, 95.43}, {40, 97.9}, {60, 99.5}, {100, 100}, {200, 100}};
    EXPECT_EQ(points, sheet);
    for (int i = 0; i < CoarseSieveCount; ++i) {
        texts.Sieve->Retained[static_cast<std::size_t>(i)].clear();
    }
    texts.Sieve->Retained[5] = QStringLiteral("150");
    EXPECT_TRUE(CoarseSievesOf(texts, Commas.Reading()).empty());  // not sieved
    texts.Sieve = GravellySand();
    texts.Sieve->Pan = QStringLiteral("x");
    EXPECT_TRUE(CoarseSievesOf(texts, Commas.Reading()).empty());  // refused
}

// ---- Attached while the grid holds, in percent mode, what the transfer wrote.

TSampleTexts Transferred(const TSieveTexts& sheet) {
    TSampleTexts texts;
    texts.Sieve = sheet;
    const TSieveResult result = EvaluateSieve(sheet, Commas.Reading());
    texts.Cells = SieveCellTexts(result.Outcome, Commas);
    return texts;
}

TEST(SieveAttachment, DetachedForGoodByAnyOtherGridOrMode) {
    const TSampleTexts texts = Transferred(GravellySand());
    TSieveAttachment sieve;
    sieve.Attach(*texts.Sieve, texts.Cells);
    EXPECT_FALSE(sieve.Follow(CompositionMode::Percent, texts.Cells));
    ASSERT_NE(sieve.Sheet(), nullptr);
    EXPECT_EQ(*sieve.Sheet(), GravellySand());

    TSampleTexts typed = texts;
    typed.Cell(4) = QStringLiteral("14,3");
    EXPECT_TRUE(sieve.Follow(CompositionMode::Percent, typed.Cells));
    EXPECT_EQ(sieve.Sheet(), nullptr);
    EXPECT_FALSE(sieve.Follow(CompositionMode::Percent, texts.Cells));  // typed back: still none
    EXPECT_EQ(sieve.Sheet(), nullptr);

    sieve.Attach(*texts.Sieve, texts.Cells);
    EXPECT_TRUE(sieve.Follow(CompositionMode::Cumulative, texts.Cells));
    EXPECT_EQ(sieve.Sheet(), nullptr);
}

struct TPutCase {
    const char* Name;
    void (*Change)(TSampleTexts&);
    bool Attached;
};

const TPutCase PutCases[] = {
    {"AsTransferred", [](TSampleTexts&) {}, true},
    {"NoSheet", [](TSampleTexts& t) { t.Sieve.reset(); }, false},
    {"ACellOtherwise", [](TSampleTexts& t) { t.Cell(11) = QStringLiteral("22,9"); }, false},
    {"SameNumberOtherText",
     [](TSampleTexts& t) { t.Cell(1) = QString::number(t.Cell(1).toDouble()); }, false},
    {"Cumulative", [](TSampleTexts& t) { t.Mode = CompositionMode::Cumulative; }, false},
    {"RefusedSheet", [](TSampleTexts& t) { t.Sieve->SampleMass = QStringLiteral("10"); }, false},
};

class SieveAttachmentPut : public ::testing::TestWithParam<TPutCase> {};

TEST_P(SieveAttachmentPut, KeepsASheetOnlyWithTheGridItWrites) {
    TSampleTexts texts = Transferred(GravellySand());
    GetParam().Change(texts);
    TSieveAttachment sieve;
    sieve.Attach(GravellySand(), texts.Cells);  // what was there before goes either way
    const bool notAttached = sieve.Put(texts, Commas);
    EXPECT_EQ(sieve.Sheet() != nullptr, GetParam().Attached);
    EXPECT_EQ(notAttached, texts.Sieve.has_value() && !GetParam().Attached);
}

INSTANTIATE_TEST_SUITE_P(Samples, SieveAttachmentPut, ::testing::ValuesIn(PutCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace peskomer
