// The header lines of a report, filled in once per session through "Данные для отчёта…" and
// kept in memory for the session; a sample file carries them too. An empty line is left out
// of the report.
#pragma once

#include <QDate>
#include <QString>

namespace peskomer {

struct TReportHeader {
    QString Object;       // объект или проект
    QString Sample;       // проба или скважина и глубина
    QString PerformedBy;  // выполнил
    QString CheckedBy;    // проверил
    QDate Date = QDate::currentDate();
};

}  // namespace peskomer
