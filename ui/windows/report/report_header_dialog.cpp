/*
 * Builds the form for the report's header lines and hands the edited values back as two
 * structures. The constructor fills the fields from copies of the caller's data, and Header and
 * Identity read them out again. EditReportHeader ties this together: it runs the dialog modally
 * and touches the caller's objects only after acceptance.
 */
#include "ui/windows/report/report_header_dialog.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include "ui/platform/window_frame.h"

namespace peskomer {

namespace {

constexpr int FieldWidth = 360;  // pixels: room for a project's name

}  // namespace

TReportHeaderDialog::TReportHeaderDialog(const TReportHeader& header,
                                         const TSampleIdentity& identity, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ReportHeaderDialog"));
    setWindowTitle(QStringLiteral("Данные для отчёта"));
    setFont(ProgramFont(false));
    // Constructing the form with the dialog as parent installs it as the dialog's layout. AddLine
    // finds it through layout(), so this has to come before the first field.
    auto* form = new QFormLayout(this);
    form->setObjectName(QStringLiteral("Form"));
    object_ = AddLine("ObjectEdit", "&Объект (проект):", header.Object);
    borehole_ = AddLine("BoreholeEdit", "Выработ&ка (скважина, шурф):", identity.Borehole);
    depth_ = AddLine("DepthEdit", "Гл&убина отбора, м:", identity.Depth);
    sampleId_ = AddLine("SampleIdEdit", "Номер &пробы:", identity.SampleId);
    performedBy_ = AddLine("PerformedByEdit", "&Выполнил:", header.PerformedBy);
    checkedBy_ = AddLine("CheckedByEdit", "Прове&рил:", header.CheckedBy);
    // A header without a valid date, such as one never filled in, starts at today's date.
    date_ = new QDateEdit(header.Date.isValid() ? header.Date : QDate::currentDate(), this);
    date_->setObjectName(QStringLiteral("DateEdit"));
    date_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    date_->setCalendarPopup(true);
    form->addRow(QStringLiteral("&Дата:"), date_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("ButtonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    // Taken last, when all rows are in the form, because the size hint covers only what has been
    // added.
    setFixedSize(sizeHint());
}

// Appends one row and returns its edit, owned by the dialog. The "&" in a caption marks the
// shortcut letter: the form makes the label the field's buddy, so the shortcut moves the focus
// there. Captions are Cyrillic and need fromUtf8, while object names are plain Latin.
QLineEdit* TReportHeaderDialog::AddLine(const char* name, const char* caption,
                                        const QString& text) {
    auto* edit = new QLineEdit(text, this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMinimumWidth(FieldWidth);
    static_cast<QFormLayout*>(layout())->addRow(QString::fromUtf8(caption), edit);
    return edit;
}

TReportHeader TReportHeaderDialog::Header() const {
    // Starts from a fresh structure, so a field added to TReportHeader needs its own line here;
    // otherwise accepting the dialog resets it to its default.
    TReportHeader header;
    header.Object = object_->text();
    header.PerformedBy = performedBy_->text();
    header.CheckedBy = checkedBy_->text();
    header.Date = date_->date();
    return header;
}

TSampleIdentity TReportHeaderDialog::Identity() const {
    return {borehole_->text(), depth_->text(), sampleId_->text()};
}

bool EditReportHeader(TReportHeader& header, TSampleIdentity& identity, QWidget* parent) {
    TReportHeaderDialog dialog(header, identity, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    header = dialog.Header();
    identity = dialog.Identity();
    return true;
}

}  // namespace peskomer
