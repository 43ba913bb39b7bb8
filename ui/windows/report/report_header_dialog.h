// "Данные для отчёта": the small dialog in which the header lines of the report are filled in:
// the object or project, the sample's identity (borehole or pit, depth, sample number; they go
// with the sample on screen), performed by, checked by, and the date (today until changed).
// "ОК" takes the lines, "Отмена" and closing leave them.
//
//     if (EditReportHeader(windows.ReportHeader(), identity, &form1)) ...   // modal
//
// Controls: ObjectEdit, BoreholeEdit, DepthEdit, SampleIdEdit, PerformedByEdit, CheckedByEdit,
// DateEdit, ButtonBox.
#pragma once

#include <QDialog>

#include "ui/model/report_header.h"
#include "ui/model/sample_identity.h"

class QDateEdit;
class QLineEdit;

namespace peskomer {

class TReportHeaderDialog : public QDialog {
    Q_OBJECT

public:
    TReportHeaderDialog(const TReportHeader& header, const TSampleIdentity& identity,
                        QWidget* parent = nullptr);

    // The lines as they stand in the fields.
    TReportHeader Header() const;
    TSampleIdentity Identity() const;

private:
    QLineEdit* AddLine(const char* name, const char* caption, const QString& text);

    QLineEdit* object_ = nullptr;
    QLineEdit* borehole_ = nullptr;
    QLineEdit* depth_ = nullptr;
    QLineEdit* sampleId_ = nullptr;
    QLineEdit* performedBy_ = nullptr;
    QLineEdit* checkedBy_ = nullptr;
    QDateEdit* date_ = nullptr;
};

// Shows the dialog modally over `parent`; true when "ОК" wrote the lines into `header` and
// `identity`.
bool EditReportHeader(TReportHeader& header, TSampleIdentity& identity, QWidget* parent);

}  // namespace peskomer
