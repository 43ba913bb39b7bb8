// The survey file's keys of the register's table form: the root's "table" (the form of the
// first table imported: "delimiter" ";" or ",", "decimalSeparator" "," or ".", "encoding"
// "utf-8", "utf-8-bom" or "windows-1251", "crlf" true or false, "header" its names in their
// order) and "extraColumns" (the extra columns of that form, in their order), and a sample's
// "extra" (the texts of those columns by their names; an absent one is empty) and "imported"
// (the texts of its cells as the table had them, by the batch tool's column names, where the
// shown texts would not give them back: "Mode": "percent", "FiltrationCoef": "1 250,5").
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "ui/model/table_form.h"

namespace peskomer {

// A sample's texts in the register's table besides its own texts.
struct TSampleTable {
    QStringList Extra;                                  // by the survey's extra columns
    std::vector<std::pair<QString, QString>> Imported;  // column name, the table's text
};

// "table" and "extraColumns" of the root, or the fault: a key of the wrong type, an unknown
// delimiter, separator or encoding, a name repeated among the extra columns, or extra columns
// without a table.
QString ReadTableForm(const QJsonObject& root, std::optional<TTableForm>& form,
                      QStringList& extraColumns);
void WriteTableForm(const std::optional<TTableForm>& form, const QStringList& extraColumns,
                    QJsonObject& root);

// "extra" and "imported" of one sample, or the fault: an extra column that "extraColumns"
// does not name, a text that is not one or too long.
QString ReadSampleTable(const QJsonObject& sample, const QStringList& extraColumns,
                        TSampleTable& table);
void WriteSampleTable(const TSampleTable& table, const QStringList& extraColumns,
                      QJsonObject& sample);

}  // namespace peskomer
