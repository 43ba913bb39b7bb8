// The keys that one object of a JSON text holds twice. QJsonDocument keeps the last of them
// without a word, so a file with "samples" twice would lose the first list; the readers look
// for repeats in the text itself before they read the object.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

namespace peskomer {

// One step down from an object or an array: a key, or (Index >= 0) an element's place from 0.
struct TJsonStep {
    QString Key;
    qsizetype Index = -1;
};
using TJsonPath = std::vector<TJsonStep>;

// The path from the top to the first key that its object holds a second time, the key itself
// its last step; nullopt when no object repeats a key. Keys are compared as JSON reads them,
// escapes decoded: "a" and "\u0061" are one key. `json` is a text that QJsonDocument has read
// without a fault: the scan relies on its being valid and checks nothing else.
std::optional<TJsonPath> RepeatedKey(QByteArrayView json);

// "samples[2].fields.Porosity": keys after dots, an element by its place counted from 1.
QString PathText(const TJsonPath& path);

}  // namespace peskomer
