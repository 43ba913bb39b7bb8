// The report's plain text read back as tables, for the report tests: the text is the title,
// then tables separated by empty lines, each its title line and its rows of tab-separated
// cells (the column headings are a row too).
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace peskomer::testing {

using TTextTable = QList<QStringList>;

// The tables by title.
inline QMap<QString, TTextTable> TablesOfText(const QString& text) {
    QMap<QString, TTextTable> tables;
    const QStringList blocks = text.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < blocks.size(); ++i) {  // the first block is the title
        QStringList lines = blocks[i].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QString title = lines.takeFirst();
        TTextTable rows;
        for (const QString& line : lines) {
            rows << line.split(QLatin1Char('\t'));
        }
        tables.insert(title, rows);
    }
    return tables;
}

// The row of `table` whose first cell is `caption`, or an empty row.
inline QStringList RowOf(const TTextTable& table, const QString& caption) {
    for (const QStringList& row : table) {
        if (row.value(0) == caption) {
            return row;
        }
    }
    return {};
}

// The first cells of the rows, in order.
inline QStringList FirstCells(const TTextTable& table) {
    QStringList cells;
    for (const QStringList& row : table) {
        cells << row.value(0);
    }
    return cells;
}

}  // namespace peskomer::testing
