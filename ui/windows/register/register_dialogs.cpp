// The register's dialogs in the program: file dialogs and the closing question.
#include <QAbstractButton>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "ui/documents/survey_file.h"
#include "ui/platform/file_dialogs.h"
#include "ui/windows/register/register_window.h"

namespace peskomer {

namespace {

// The suffix constant fills the pattern, so the dialog's filter and the suffix given to saved
// files come from one place.
QString SurveyFilter() {
    return QStringLiteral("Журналы проб Peskomer (*%1)").arg(QLatin1String(SurveyFileSuffix));
}

// These texts are also compared: the export tells the encoding by which one was chosen. Both
// patterns are *.csv, so the wording has to keep them apart.
const QString TableFilterUtf8 = QStringLiteral("Таблица CSV, UTF-8 (*.csv)");
const QString TableFilter1251 = QStringLiteral("Таблица CSV, Windows-1251 (*.csv)");

// The buttons are custom ones, so the answer is read from clickedButton() and not from what exec()
// returns. Whatever is neither "Да" nor "Нет" counts as Cancel, which keeps the register open with
// its changes.
TCloseAnswer AskCloseQuestion(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Журнал проб"),
                    QStringLiteral("Сохранить изменения в журнале проб?"), QMessageBox::NoButton,
                    parent);
    box.setObjectName(QStringLiteral("CloseQuestion"));
    QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    // Esc and the box's own close button act as "Отмена", so dismissing the question does not
    // discard anything.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes) {
        return TCloseAnswer::Save;
    }
    return box.clickedButton() == no ? TCloseAnswer::Discard : TCloseAnswer::Cancel;
}

// Works as AskCloseQuestion does: only an explicit click on "Заменить" gives Replace, and a
// dismissed box gives Cancel.
TImportAnswer AskImportQuestion(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Импорт таблицы"),
                    QStringLiteral("Добавить строки к журналу или заменить их?"),
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("ImportQuestion"));
    QPushButton* add = box.addButton(QStringLiteral("Добавить"), QMessageBox::AcceptRole);
    QPushButton* replace = box.addButton(QStringLiteral("Заменить"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    // Enter adds the rows, the choice that keeps those already in the register.
    box.setDefaultButton(add);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == add) {
        return TImportAnswer::Add;
    }
    return box.clickedButton() == replace ? TImportAnswer::Replace : TImportAnswer::Cancel;
}

}  // namespace

// The lambdas outlive this call, so they copy the filter list and keep the parent as a bare
// pointer. The parent must live as long as the askers; the register window passes itself and
// stores them.
TRegisterAskers RegisterDialogs(QWidget* parent) {
    const QStringList surveys{SurveyFilter()};
    TRegisterAskers askers;
    askers.Survey.Open = [parent, surveys](const QString& start) {
        return AskFileToOpen(parent, {QStringLiteral("Открыть журнал проб"), surveys, start, {}});
    };
    // There is a single filter to choose, so only the path of the answer is passed on.
    askers.Survey.Save = [parent, surveys](const QString& start) {
        return AskFileToSave(parent, {QStringLiteral("Сохранить журнал проб"), surveys, start,
                                      QString::fromLatin1(SurveyFileSuffix)})
            .Path;
    };
    askers.Import = [parent](const QString& start) {
        return AskFileToOpen(
            parent, {QStringLiteral("Импорт таблицы"),
                     {QStringLiteral("Таблицы CSV (*.csv *.txt)"), QStringLiteral("Все файлы (*)")},
                     start,
                     {}});
    };
    // In the last table's folder, without its name: the results are not to go over the table
    // they were imported from unasked. The register's table's encoding is offered first.
    askers.Export = [parent](const QString& start,
                             TExportEncoding first) -> std::optional<TExportTarget> {
        // Only the order changes with the encoding; both stay on offer.
        const QStringList filters = first == TExportEncoding::Windows1251
                                        ? QStringList{TableFilter1251, TableFilterUtf8}
                                        : QStringList{TableFilterUtf8, TableFilter1251};
        // For a start of "D:/site/table.csv" the dialog gets "D:/site".
        const TChosenFile chosen =
            AskFileToSave(parent, {QStringLiteral("Экспорт результатов"), filters,
                                   QFileInfo(start).path(), QStringLiteral(".csv")});
        // No path means the dialog was cancelled, and the caller gets no target.
        if (chosen.Path.isEmpty()) {
            return std::nullopt;
        }
        // Only the exact Windows-1251 text selects that encoding; any other filter text gives
        // UTF-8.
        return TExportTarget{chosen.Path, chosen.Filter == TableFilter1251
                                              ? TExportEncoding::Windows1251
                                              : TExportEncoding::Utf8};
    };
    askers.CloseQuestion = [parent] { return AskCloseQuestion(parent); };
    askers.ImportQuestion = [parent] { return AskImportQuestion(parent); };
    askers.Summary = SummaryPdfDialog(parent);
    return askers;
}

}  // namespace peskomer
