/*
 * Converts the sieve analysis sheet to and from the "sieve" object of a sample's JSON. Small
 * tables pair enum values and text members with their JSON names, and both directions use the same
 * tables, so they cannot drift apart. Reading fills a local sheet step by step and hands it over
 * only when no step has returned a fault.
 */
#include "ui/documents/sieve_json.h"

#include <QJsonArray>
#include <algorithm>
#include <span>

#include "ui/documents/document_json.h"

namespace peskomer {

namespace {

// Reading searches a table of these by Name and writing by Value, so both must be unique within
// one table.
template <typename T>
struct TChoice {
    T Value;
    const char* Name;
};
constexpr TChoice<SievingMethod> Methods[] = {{SievingMethod::Dry, "dry"},
                                              {SievingMethod::Washed, "washed"}};
constexpr TChoice<Roundness> Fragments[] = {{Roundness::Rounded, "rounded"},
                                            {Roundness::Angular, "angular"}};

// The sheet's single texts under their keys.
struct TTextKey {
    const char* Key;
    // A pointer to a member, so that one table serves a sheet being filled and a const sheet being
    // written.
    QString TSieveTexts::*Text;
};
const TTextKey TextKeys[] = {{"sampleMass", &TSieveTexts::SampleMass},
                             {"washedMass", &TSieveTexts::WashedMass},
                             {"pan", &TSieveTexts::Pan}};

QString PathOf(const char* key) {
    return QStringLiteral("sieve.") + QLatin1String(key);
}

template <typename T>
QString ReadChoice(const QJsonObject& sieve, const char* key, TNeed need,
                   std::span<const TChoice<T>> choices, T& value) {
    QJsonValue json;
    // For an absent optional key the fault returned here is empty, which means success, and
    // `value` keeps what the caller had in it.
    if (QString fault =
            Look(sieve, QLatin1String(key), PathOf(key), QJsonValue::String, need, json);
        !fault.isEmpty() || json.isUndefined()) {
        return fault;
    }
    // The comparison is exact: "dry" is found, "Dry" is refused as unknown.
    const auto choice = std::find_if(choices.begin(), choices.end(), [&](const TChoice<T>& c) {
        return json == QLatin1String(c.Name);
    });
    if (choice == choices.end()) {
        return QStringLiteral("неизвестное значение %1 поля %2")
            .arg(Quoted(json.toString()), Quoted(PathOf(key)));
    }
    value = choice->Value;
    return {};
}

// The search result is used without a check for the end, so every value that a sheet can hold
// needs a row in its table. Add the row together with a new enumerator.
template <typename T>
const char* NameOf(std::span<const TChoice<T>> choices, T value) {
    return std::find_if(choices.begin(), choices.end(),
                        [&](const TChoice<T>& c) { return c.Value == value; })
        ->Name;
}

// An array of the sheet's texts, when the key is there.
QString ReadArray(const QJsonObject& sieve, const char* key, std::span<QString> texts) {
    // The span leads into the sheet, so the texts land there directly, and its size carries the
    // number of texts expected.
    return ReadTexts(sieve, QLatin1String(key), PathOf(key), QStringLiteral("строка"),
                     TNeed::Optional, texts);
}

// Stops at the first fault and may leave `sheet` half filled, which is why ReadSieve passes it a
// local one.
QString ReadSheet(const QJsonObject& sieve, TSieveTexts& sheet) {
    // The template argument is spelled out because T cannot be deduced from a plain array passed
    // as a span.
    if (QString fault =
            ReadChoice<SievingMethod>(sieve, "method", TNeed::Required, Methods, sheet.Method);
        !fault.isEmpty()) {
        return fault;
    }
    if (QString fault =
            ReadChoice<Roundness>(sieve, "fragments", TNeed::Optional, Fragments, sheet.Fragments);
        !fault.isEmpty()) {
        return fault;
    }
    for (const TTextKey& text : TextKeys) {
        if (QString fault =
                ReadText(sieve, QLatin1String(text.Key), PathOf(text.Key), sheet.*text.Text);
            !fault.isEmpty()) {
            return fault;
        }
    }
    if (QString fault = ReadArray(sieve, "retained", sheet.Retained); !fault.isEmpty()) {
        return fault;
    }
    return ReadArray(sieve, "finerThan", sheet.FinerThan);
}

QJsonArray ArrayOf(std::span<const QString> texts) {
    QJsonArray array;
    for (const QString& text : texts) {
        array.append(text);
    }
    return array;
}

}  // namespace

QString ReadSieve(const QJsonObject& root, std::optional<TSieveTexts>& sheet) {
    // Cleared first, so that neither an absent key nor a fault leaves an earlier sheet in place.
    sheet.reset();
    QJsonValue json;
    if (QString fault = Look(root, "sieve", QJsonValue::Object, TNeed::Optional, json);
        !fault.isEmpty() || json.isUndefined()) {
        return fault;
    }
    TSieveTexts read;
    if (QString fault = ReadSheet(json.toObject(), read); !fault.isEmpty()) {
        return fault;
    }
    sheet = std::move(read);
    return {};
}

void WriteSieve(const TSieveTexts& sheet, QJsonObject& root) {
    QJsonObject sieve;
    sieve.insert(QStringLiteral("method"),
                 QLatin1String(NameOf<SievingMethod>(Methods, sheet.Method)));
    sieve.insert(QStringLiteral("fragments"),
                 QLatin1String(NameOf<Roundness>(Fragments, sheet.Fragments)));
    // Empty texts are written too, as "", although reading would accept their keys being absent.
    for (const TTextKey& text : TextKeys) {
        sieve.insert(QLatin1String(text.Key), sheet.*text.Text);
    }
    sieve.insert(QStringLiteral("retained"), ArrayOf(sheet.Retained));
    sieve.insert(QStringLiteral("finerThan"), ArrayOf(sheet.FinerThan));
    root.insert(QStringLiteral("sieve"), sieve);
}

}  // namespace peskomer
