// The sieve analysis sheet's table as rows of texts, written once for the sheet window and the
// report: the sieves 200 ... 0,1 mm, the pan, then the fine part's bounds 0,05, 0,01 and
// 0,005 mm, each with its mass as typed, its partial content and the share finer than it.
//
//     for (const TSieveRow& row : SieveRows(texts, EvaluateSieve(texts, reading), numbers))
//         if (row.InSheet) ...   // the report's rows
//
// The percentages are the engine's lines (engine/sieve_analysis.h), with two decimals and the
// locale's separator, given only while the sheet is accepted. The pan's partial content is
// everything finer than 0,1 mm (with washing, the washed-out part too), which the fine part's
// rows split when it was determined; the pan has no share finer than it.
#pragma once

#include <QString>
#include <vector>

#include "ui/base/number_format.h"
#include "ui/model/sieve_texts.h"

namespace peskomer {

enum class TSieveRowKind { Sieve, Pan, FineBound };

struct TSieveRow {
    TSieveRowKind Kind = TSieveRowKind::Sieve;
    int Index = 0;    // the sieve 0..11 (200 ... 0,1 mm) or the fine bound 0..2; 0 for the pan
    QString Caption;  // "200", "0,25", "Поддон", "0,05": SieveCaption
    QString Mass;     // g, as typed; empty for a fine bound
    QString Partial;  // %, "12,30"; empty while refused
    QString Finer;    // %; empty while refused and for the pan
    // A row of the accepted sheet: a sieve of 10 ... 0,1 mm, a coarse sieve when they were
    // sieved, the pan, a fine bound when the fine part was determined.
    bool InSheet = false;
};

// Always 16 rows, in the order above.
std::vector<TSieveRow> SieveRows(const TSieveTexts& texts, const TSieveResult& result,
                                 const TNumberFormat& numbers);

// The captions of the table's columns: "Сито, мм", "Масса, г", "Частный остаток, %", "Полный
// проход, %" (the share finer than the row's diameter).
QStringList SieveColumns();

}  // namespace peskomer
