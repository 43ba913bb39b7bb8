// "Данные для отчёта": the small dialog in which the header lines of the report are filled in
// once per session: object or project, sample (boring and depth), performed by, checked by,
// and the date (today until changed). "ОК" takes the lines, "Отмена" and closing leave them.
//
//     if (EditReportHeader(windows.ReportHeader(), &form1)) ...   // modal
//
// Controls: ObjectEdit, SampleEdit, PerformedByEdit, CheckedByEdit, DateEdit, ButtonBox.
#pragma once

#include <QDialog>

#include "ui/report/report_header.h"

class QDateEdit;
class QLineEdit;

namespace peskomer {

class TReportHeaderDialog : public QDialog {
    Q_OBJECT

public:
    TReportHeaderDialog(const TReportHeader& header, QWidget* parent = nullptr);

    // The lines as they stand in the fields.
    TReportHeader Header() const;

private:
    QLineEdit* AddLine(const char* name, const char* caption, const QString& text);

    QLineEdit* object_ = nullptr;
    QLineEdit* sample_ = nullptr;
    QLineEdit* performedBy_ = nullptr;
    QLineEdit* checkedBy_ = nullptr;
    QDateEdit* date_ = nullptr;
};

// Shows the dialog modally over `parent`; true when "ОК" wrote the lines into `header`.
bool EditReportHeader(TReportHeader& header, QWidget* parent);

}  // namespace peskomer
