// The one way the windows ask for a file to open or to save: a modal file dialog (the
// platform's own where there is one) with the filters, the folder it starts in and, for a
// save, the suffix that a name typed without one gets before the dialog asks whether to
// replace a file of that name.
//
//     const QString path = AskFileToOpen(parent, {QStringLiteral("Открыть пробу"),
//                                                 {QStringLiteral("Пробы Peskomer (*.peskomer)")},
//                                                 currentFile});
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QFileDialog;
class QWidget;

namespace peskomer {

struct TFileQuestion {
    QString Title;
    QStringList Filters;  // "Пробы Peskomer (*.peskomer)", ...; the first is chosen at first
    // A file: an open dialog starts in its folder, a save dialog there with its name filled
    // in; a folder; empty: the working folder.
    QString Start;
    QString Suffix;  // a save's, with its dot: ".peskomer"
};

// The chosen file, or empty when the user cancelled.
QString AskFileToOpen(QWidget* parent, const TFileQuestion& question);

struct TChosenFile {
    QString Path;    // empty: cancelled
    QString Filter;  // the filter chosen with it
};

// `extend`, when given, adds widgets of its own to the dialog before it opens; the dialog is
// then Qt's own, since a platform's takes none.
TChosenFile AskFileToSave(QWidget* parent, const TFileQuestion& question,
                          const std::function<void(QFileDialog& dialog)>& extend = {});

// "Документ PDF (*.pdf)": the report's and the summary report's filter.
QString PdfFilter();

}  // namespace peskomer
