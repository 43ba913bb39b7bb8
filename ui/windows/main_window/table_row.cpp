/*
 * Splits the first line of a copied table into values with the wanted decimal separator and words
 * the message for a wrong count. With "," as separator, "10.5", a tab and "20,1" give "10,5" and
 * "20,1", Count 2.
 */
#include "ui/windows/main_window/table_row.h"

namespace peskomer {

TTableRow ParseTableRow(const QString& text, const QString& separator) {
    QString line = text.section(QLatin1Char('\n'), 0, 0);
    if (line.endsWith(QLatin1Char('\r'))) {
        line.chop(1);
    }
    TTableRow row;
    const QChar delimiter = line.contains(QLatin1Char('\t')) ? QLatin1Char('\t') : QLatin1Char(';');
    // Empty parts are kept, so "1;;3" counts as three values and the later ones keep their
    // columns.
    for (const QString& value : line.split(delimiter)) {
        QString number;
        for (const QChar c : value.trimmed()) {
            const bool decimal = c == QLatin1Char(',') || c == QLatin1Char('.');
            number += decimal ? separator : QString(c);
        }
        row.Values << number;
    }
    // Splitting an empty line yields one empty string, which would otherwise count as a value.
    if (row.Values == QStringList{QString()}) {
        row.Values.clear();  // a line of nothing, or of blanks only, holds no value
    }
    row.Count = static_cast<int>(row.Values.size());
    return row;
}

QString TableRowCountMessage(int count) {
    return QStringLiteral(
               "В строке буфера обмена значений: %1. Строка таблицы должна содержать "
               "%2 значений (содержание классов) или %3 (классы и семь параметров "
               "пробы).")
        .arg(count)
        .arg(ClassRowLength)
        .arg(SampleRowLength);
}

}  // namespace peskomer
