/*
 * Converts the typed sheet into the engine's numbers, has the engine compute it and words the
 * outcome for display. EvaluateSieve first runs ReadSheet, which passes the fields through one
 * TSieveReader; ComputeSieveSheet runs only when no text was refused. Either stage can set the
 * result's Refusal, and MassesRead tells whether there are figures to show beside it, which
 * SieveLossLine relies on. The table and the refusal messages name a sieve alike because both use
 * SieveCaption.
 */
#include "ui/model/sieve_texts.h"

#include <QByteArray>
#include <optional>
#include <string>

#include "engine/number_text.h"
#include "survey/row_reader.h"

namespace peskomer {

namespace {

QString OnSieve(int i) {
    return QStringLiteral("Масса на сите %1 мм").arg(SieveCaption(SieveDiameter(i)));
}

QString FinerThanPlace(int bound) {
    return QStringLiteral("Содержание частиц мельче %1 мм").arg(SieveCaption(FineBounds[bound]));
}

// Reads the sheet's texts one after another; the first that is no number stops it.
class TSieveReader {
public:
    explicit TSieveReader(const survey::TNumberReading& numbers) : numbers_(numbers) {}

    // `text` into `field`: empty stays not given.
    void Read(const QString& text, const QString& place, std::optional<double>& field) {
        // The first refusal sticks: later texts are skipped, so the message names the earliest bad
        // field in reading order.
        if (!refusal_.isEmpty() || text.isEmpty()) {
            return;
        }
        // The view points into these bytes, so they need a name that lives until the message below
        // is built.
        const QByteArray bytes = text.toUtf8();
        const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        field = numbers_.Number(view);
        // An empty text has already returned above, so a field without a value here means a text
        // that was refused, not one left out.
        if (!field) {
            refusal_ = QString::fromStdString(survey::NotANumberMessage(place.toStdString(), view));
        }
    }

    const QString& Refusal() const { return refusal_; }

private:
    const survey::TNumberReading& numbers_;
    QString refusal_;
};

// The engine's sheet of `texts`, or the refusal of the first text that is no number. Without
// washing the mass after washing is not read: the sheet has none.
QString ReadSheet(const TSieveTexts& texts, const survey::TNumberReading& numbers,
                  TSieveSheet& sheet) {
    TSieveReader reader(numbers);
    sheet.Method = texts.Method;
    sheet.Fragments = texts.Fragments;
    reader.Read(texts.SampleMass, QStringLiteral("Масса средней пробы"), sheet.SampleMass);
    if (texts.Method == SievingMethod::Washed) {
        reader.Read(texts.WashedMass, QStringLiteral("Масса пробы после промывки"),
                    sheet.WashedMass);
    }
    for (int i = 0; i < SieveCount; ++i) {
        // The sheet's index runs over both engine arrays: with the five coarse sieves, i = 4 is
        // CoarseRetained[4] and i = 5 is Retained[0], the 10 mm sieve.
        std::optional<double>& field =
            i < CoarseSieveCount ? sheet.CoarseRetained[static_cast<std::size_t>(i)]
                                 : sheet.Retained[static_cast<std::size_t>(i - CoarseSieveCount)];
        reader.Read(texts.Retained[static_cast<std::size_t>(i)], OnSieve(i), field);
    }
    reader.Read(texts.Pan, QStringLiteral("Масса в поддоне"), sheet.Pan);
    for (int i = 0; i < FineBoundCount; ++i) {
        reader.Read(texts.FinerThan[static_cast<std::size_t>(i)], FinerThanPlace(i),
                    sheet.FinerThan[static_cast<std::size_t>(i)]);
    }
    return reader.Refusal();
}

}  // namespace

QString SieveCaption(double diameter) {
    std::string text;
    // The comma is fixed here rather than taken from a TNumberFormat, so captions do not follow
    // the chosen separator.
    AppendNumber(text, diameter, ',');
    return QString::fromStdString(text);
}

double SieveDiameter(int i) {
    return i < CoarseSieveCount ? CoarseSieves[static_cast<std::size_t>(i)]
                                : MainSieves[static_cast<std::size_t>(i - CoarseSieveCount)];
}

// The pointers lead into `sheet` itself, so writing through them changes it, and they must not
// outlive it. The washed mass is included even for the dry method, where ReadSheet ignores it.
std::vector<QString*> AllTexts(TSieveTexts& sheet) {
    std::vector<QString*> texts{&sheet.SampleMass, &sheet.WashedMass};
    for (QString& text : sheet.Retained) {
        texts.push_back(&text);
    }
    texts.push_back(&sheet.Pan);
    for (QString& text : sheet.FinerThan) {
        texts.push_back(&text);
    }
    return texts;
}

TSieveResult EvaluateSieve(const TSieveTexts& texts, const survey::TNumberReading& numbers) {
    TSieveResult result;
    TSieveSheet sheet;
    result.Refusal = ReadSheet(texts, numbers, sheet);
    if (!result.Refusal.isEmpty()) {
        return result;
    }
    result.Outcome = ComputeSieveSheet(sheet);
    result.Refusal = QString::fromStdString(result.Outcome.Refusal);
    // m > 0 once the masses are read, so that the sum and the loss are not both zero then.
    result.MassesRead = result.Outcome.FractionSum != 0 || result.Outcome.LossGrams != 0;
    return result;
}

std::array<QString, ClassCount> SieveCellTexts(const TSheetOutcome& outcome,
                                               const TNumberFormat& numbers) {
    std::array<QString, ClassCount> cells;
    for (int k = 1; k <= ClassCount; ++k) {
        // Contents is indexed by class from 1, the array from 0: class 1 goes to cells[0].
        cells[static_cast<std::size_t>(k - 1)] = numbers.Fixed(outcome.Contents[k], 0, 2);
    }
    return cells;
}

TSieveLossTexts SieveLossTexts(const TSheetOutcome& outcome, const TNumberFormat& numbers) {
    // A negative loss is a gain: -1.4 g gives "1,40" with Gain set. The percentage is negated by
    // the sign of the grams, so the two must share their sign.
    const bool gain = outcome.LossGrams < 0;
    return {numbers.Fixed(outcome.FractionSum, 0, 2),
            numbers.Fixed(gain ? -outcome.LossGrams : outcome.LossGrams, 0, 2),
            numbers.Fixed(gain ? -outcome.LossPercent : outcome.LossPercent, 0, 2), gain};
}

TSieveLossLine SieveLossLine(const TSieveResult& result, const TNumberFormat& numbers) {
    // The text starts as the refusal alone, which is all there is to say when the masses were not
    // read.
    TSieveLossLine line{result.Refusal, !result.Accepted()};
    if (!result.MassesRead) {
        return line;
    }
    const TSieveLossTexts loss = SieveLossTexts(result.Outcome, numbers);
    // One arg call with all four texts replaces the markers in a single pass; the lone % before
    // the closing bracket is no marker and stays.
    QString text =
        QStringLiteral("Сумма масс фракций %1 г, %2 %3 г (%4 %)")
            .arg(loss.Sum, loss.Gain ? QStringLiteral("прибавка") : QStringLiteral("потеря"),
                 loss.Loss, loss.Percent);
    if (line.Refused) {
        text += QStringLiteral(". ") + result.Refusal;
    }
    line.Text = text;
    return line;
}

QString MethodText(SievingMethod method) {
    return method == SievingMethod::Dry ? QStringLiteral("без промывки")
                                        : QStringLiteral("с промывкой");
}

QString FragmentsText(Roundness fragments) {
    return fragments == Roundness::Rounded ? QStringLiteral("окатанные")
                                           : QStringLiteral("неокатанные");
}

}  // namespace peskomer
