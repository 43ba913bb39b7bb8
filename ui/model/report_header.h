// The session's header lines of a report, filled in once per session through "Данные для
// отчёта…" and kept in memory for the session; a sample file carries them too. An empty line
// is left out of the report. The lines about the sample itself are its identity
// (ui/sample_identity.h), which goes with the sample on screen.
#pragma once

#include <QDate>
#include <QString>

namespace peskomer {

struct TReportHeader {
    QString Object;       // объект или проект
    QString PerformedBy;  // выполнил
    QString CheckedBy;    // проверил
    QDate Date = QDate::currentDate();
};

}  // namespace peskomer
