/*
 * Asks for a file to open or to save through modal file dialogs; a cancelled dialog comes back as
 * an empty path, not as an error.
 */
#include "ui/platform/file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace peskomer {

QString AskFileToOpen(QWidget* parent, const TFileQuestion& question) {
    // Only the folder of Start is used: "/data/a.csv" opens the dialog in "/data".
    QFileDialog dialog(parent, question.Title, QFileInfo(question.Start).path());
    dialog.setNameFilters(question.Filters);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

TChosenFile AskFileToSave(QWidget* parent, const TFileQuestion& question,
                          const std::function<void(QFileDialog& dialog)>& extend) {
    // Here Start goes in whole, so a file name in it is offered as well as its folder.
    QFileDialog dialog(parent, question.Title, question.Start);
    dialog.setNameFilters(question.Filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog appends it to a name without a suffix before it asks about replacing.
    dialog.setDefaultSuffix(question.Suffix.startsWith(u'.') ? question.Suffix.mid(1)
                                                             : question.Suffix);
    if (extend) {
        // Set before extend runs, because widgets can be added only to Qt's own dialog, not to the
        // platform's.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        extend(dialog);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return {dialog.selectedFiles().value(0), dialog.selectedNameFilter()};
}

QString PdfFilter() {
    return QStringLiteral("Документ PDF (*.pdf)");
}

}  // namespace peskomer
