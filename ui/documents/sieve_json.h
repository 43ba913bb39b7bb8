// The sieve analysis sheet in a sample file, under "sieve" (there only while the sheet belongs
// to the sample):
//     "sieve": {"method": "dry" | "washed", "fragments": "rounded" | "angular",
//               "sampleMass": "2500", "washedMass": "",
//               "retained": [12 strings, the sieves 200 ... 0,1 mm], "pan": "128,6",
//               "finerThan": [3 strings, % finer than 0,05, 0,01 and 0,005 mm]}
// The texts are kept exactly as typed, with the file's decimal separator, and read as the
// file's other texts are: each a string no longer than a field holds. "method" is required;
// the fragments are rounded and a text is empty when its key is absent. Refused with the key
// named: "sieve" that is no object, a missing or unknown "method" or unknown "fragments", a
// value of the wrong type, not 12 masses in "retained" or not 3 percentages in "finerThan".
#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

#include "ui/model/sieve_texts.h"

namespace peskomer {

// "sieve" of the file's top object: `sheet` stays none without it.
QString ReadSieve(const QJsonObject& root, std::optional<TSieveTexts>& sheet);
void WriteSieve(const TSieveTexts& sheet, QJsonObject& root);

}  // namespace peskomer
