// The register's dialogs in the program: file dialogs and the closing question.
#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "ui/documents/survey_file.h"
#include "ui/windows/register/register_window.h"

namespace peskomer {

namespace {

QString SurveyFilter() {
    return QStringLiteral("Журналы проб Peskomer (*%1)").arg(QLatin1String(SurveyFileSuffix));
}

const QString TableFilterUtf8 = QStringLiteral("Таблица CSV, UTF-8 (*.csv)");
const QString TableFilter1251 = QStringLiteral("Таблица CSV, Windows-1251 (*.csv)");

QString AskToSave(QWidget* parent, const QString& title, const QString& start,
                  const QStringList& filters, const QString& suffix, QString* chosen) {
    QFileDialog dialog(parent, title, start);
    dialog.setNameFilters(filters);
    if (chosen != nullptr && !chosen->isEmpty()) {
        dialog.selectNameFilter(*chosen);
    }
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    if (chosen != nullptr) {
        *chosen = dialog.selectedNameFilter();
    }
    return dialog.selectedFiles().value(0);
}

TCloseAnswer AskCloseQuestion(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Журнал проб"),
                    QStringLiteral("Сохранить изменения в журнале проб?"), QMessageBox::NoButton,
                    parent);
    box.setObjectName(QStringLiteral("CloseQuestion"));
    QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes) {
        return TCloseAnswer::Save;
    }
    return box.clickedButton() == no ? TCloseAnswer::Discard : TCloseAnswer::Cancel;
}

TImportAnswer AskImportQuestion(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Импорт таблицы"),
                    QStringLiteral("Добавить строки к журналу или заменить их?"),
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("ImportQuestion"));
    QPushButton* add = box.addButton(QStringLiteral("Добавить"), QMessageBox::AcceptRole);
    QPushButton* replace = box.addButton(QStringLiteral("Заменить"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(add);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == add) {
        return TImportAnswer::Add;
    }
    return box.clickedButton() == replace ? TImportAnswer::Replace : TImportAnswer::Cancel;
}

}  // namespace

TRegisterAskers RegisterDialogs(QWidget* parent) {
    TRegisterAskers askers;
    askers.Open = [parent](const QString& start) {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Открыть журнал проб"),
                                            QFileInfo(start).path(), SurveyFilter());
    };
    askers.Save = [parent](const QString& start) {
        return AskToSave(parent, QStringLiteral("Сохранить журнал проб"), start, {SurveyFilter()},
                         QString::fromLatin1(SurveyFileSuffix).mid(1), nullptr);
    };
    askers.Import = [parent](const QString& start) {
        return QFileDialog::getOpenFileName(
            parent, QStringLiteral("Импорт таблицы"), QFileInfo(start).path(),
            QStringLiteral("Таблицы CSV (*.csv *.txt);;Все файлы (*)"));
    };
    askers.Export = [parent](const QString& start,
                             TExportEncoding first) -> std::optional<TExportTarget> {
        QString filter = first == TExportEncoding::Windows1251 ? TableFilter1251 : TableFilterUtf8;
        const QString path =
            AskToSave(parent, QStringLiteral("Экспорт результатов"), QFileInfo(start).path(),
                      {TableFilterUtf8, TableFilter1251}, QStringLiteral("csv"), &filter);
        if (path.isEmpty()) {
            return std::nullopt;
        }
        return TExportTarget{
            path, filter == TableFilter1251 ? TExportEncoding::Windows1251 : TExportEncoding::Utf8};
    };
    askers.CloseQuestion = [parent] { return AskCloseQuestion(parent); };
    askers.ImportQuestion = [parent] { return AskImportQuestion(parent); };
    askers.Summary = SummaryPdfDialog(parent);
    return askers;
}

}  // namespace peskomer
