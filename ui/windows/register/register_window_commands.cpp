// TRegisterWindow's commands: the survey file, the tables, the main window's sample, the rows.
#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>

#include "ui/base/file_reading.h"
#include "ui/base/file_writing.h"
#include "ui/documents/survey_file.h"
#include "ui/platform/message_boxes.h"
#include "ui/register/register_proxy.h"
#include "ui/windows/register/register_window.h"

namespace peskomer {

namespace {

std::vector<TRegisterRow> RowsOf(std::vector<TSampleTexts> samples) {
    std::vector<TRegisterRow> rows;
    rows.reserve(samples.size());
    for (TSampleTexts& texts : samples) {
        rows.push_back(TRegisterModel::NewRow(std::move(texts)));
    }
    return rows;
}

}  // namespace

void TRegisterWindow::New() {
    if (!AskToClose()) {
        return;
    }
    model_.Reset({});
    openedId_ = 0;
    file_.Forget();
}

void TRegisterWindow::Open() {
    if (AskToClose()) {
        file_.Open();
    }
}

void TRegisterWindow::OpenPath(const QString& path) {
    file_.OpenPath(path);
}

bool TRegisterWindow::Save() {
    return file_.Save();
}

bool TRegisterWindow::SaveAs() {
    return file_.SaveAs();
}

QString TRegisterWindow::Load(const QString& path) {
    TSurveyReading reading = ReadSurveyFile(path, numbers_.DecimalSeparator());
    if (!reading.Survey) {
        return reading.Fault;
    }
    model_.Reset(RowsOf(std::move(reading.Survey->Samples)));
    if (reading.Survey->Report) {
        header_ = *reading.Survey->Report;
    }
    openedId_ = 0;
    return {};
}

QString TRegisterWindow::Store(const QString& path) {
    TSurveyTexts survey;
    survey.DecimalSeparator = numbers_.DecimalSeparator();
    for (const TRegisterRow& row : model_.Rows()) {
        survey.Samples.push_back(row.Texts);
    }
    if (HeaderFilledIn(header_)) {
        survey.Report = header_;
    }
    const QString fault = WriteSurveyFile(path, survey);
    if (fault.isEmpty()) {
        model_.UndoStack()->setClean();
    }
    return fault;
}

void TRegisterWindow::ImportTable() {
    const QString path = askers_.Import(lastTable_);
    if (!path.isEmpty()) {
        ImportPath(path);
    }
}

void TRegisterWindow::ImportPath(const QString& path) {
    const QString failed =
        QStringLiteral("Не удалось импортировать таблицу %1: ").arg(Quoted(path));
    QByteArray bytes;
    if (const QString fault = ReadWholeFile(path, ImportedTableLimitMiB, bytes); !fault.isEmpty()) {
        ShowErrorBox(failed + fault);
        return;
    }
    TImportedTable table = peskomer::ImportTable(std::move(bytes), numbers_.DecimalSeparator());
    if (!table.Fault.isEmpty()) {
        ShowErrorBox(failed + table.Fault);
        return;
    }
    lastTable_ = path;
    model_.Append(std::move(table.Rows), QStringLiteral("Импорт таблицы"));
    view_->setFocus();
}

void TRegisterWindow::ExportResults() {
    const std::optional<TExportTarget> target = askers_.Export(lastTable_);
    if (!target || target->Path.isEmpty()) {
        return;
    }
    const QByteArray bytes =
        ExportTable(model_.Rows(), numbers_.DecimalSeparator(), target->Encoding);
    if (const QString fault = WriteWholeFile(target->Path, bytes); !fault.isEmpty()) {
        ShowErrorBox(QStringLiteral("Не удалось экспортировать результаты: ") + fault);
        return;
    }
    lastTable_ = target->Path;
}

// The summary PDF of every row in the register's order, each with its state as the register
// shows it.
void TRegisterWindow::SummaryReport() {
    const TSummaryTarget target = askers_.Summary(SuggestedSummaryName(header_));
    if (target.Path.isEmpty()) {
        return;
    }
    std::vector<TSummaryRow> rows;
    rows.reserve(model_.Rows().size());
    for (const TRegisterRow& row : model_.Rows()) {
        TSummaryRow summary{row.Texts, {}, StatusText(row)};
        if (row.State == TRowState::Computed) {
            summary.Outcome = row.Outcome;
        }
        rows.push_back(std::move(summary));
    }
    const QByteArray pdf =
        SummaryPdf(header_, rows, target.WithSampleReports, numbers_, QDateTime::currentDateTime());
    if (const QString fault = WriteSummaryPdf(pdf, target.Path); !fault.isEmpty()) {
        ShowErrorBox(fault);
    }
}

// Tab-separated lines, as a spreadsheet copies them: each a new row, its values going into
// the columns from the first selected one on; a value under a column that is not edited is
// left out.
void TRegisterWindow::PasteRows() {
    const QString text = QGuiApplication::clipboard()->text();
    const QModelIndexList selected = view_->selectionModel()->selectedIndexes();
    int start = ColumnOf(TColumnKind::Identity, 0);
    if (!selected.isEmpty()) {
        start = selected.front().column();
        for (const QModelIndex& index : selected) {
            start = std::min(start, index.column());
        }
    }
    const std::span<const TRegisterColumn> columns = RegisterColumns();
    std::vector<TRegisterRow> rows;
    for (QString line : text.split(u'\n', Qt::SkipEmptyParts)) {
        line.remove(u'\r');
        if (line.trimmed().isEmpty()) {
            continue;
        }
        TSampleTexts texts;
        texts.DecimalSeparator = numbers_.DecimalSeparator();
        const QStringList values = line.split(u'\t');
        for (qsizetype i = 0; i < values.size(); ++i) {
            const auto column = static_cast<std::size_t>(start + i);
            if (column < columns.size() && IsEditable(columns[column])) {
                SetCellText(texts, columns[column], values[i].trimmed());
            }
        }
        rows.push_back(TRegisterModel::NewRow(std::move(texts)));
    }
    model_.Append(std::move(rows), QStringLiteral("Вставка строк"));
}

void TRegisterWindow::AddFromMain() {
    std::vector<TRegisterRow> rows;
    rows.push_back(TRegisterModel::NewRow(link_.MainTexts()));
    model_.Append(std::move(rows), QStringLiteral("Добавление из главного окна"));
}

void TRegisterWindow::OpenInMain() {
    const int place = CurrentPlace();
    if (place < 0) {
        return;
    }
    const TRegisterRow& row = model_.Row(place);
    openedId_ = row.Id;
    link_.PutIntoMain(row.Texts);
    if (link_.ShowMain) {
        link_.ShowMain();
    }
}

void TRegisterWindow::UpdateFromMain() {
    const int place = openedId_ == 0 ? -1 : model_.PlaceOf(openedId_);
    if (openedId_ == 0) {
        ShowErrorBox(QStringLiteral("Ни одна строка журнала не открыта в главном окне."));
        return;
    }
    if (place < 0) {
        ShowErrorBox(
            QStringLiteral("Строки журнала, открытой в главном окне, больше нет в журнале."));
        return;
    }
    model_.Replace(place, link_.MainTexts());
}

void TRegisterWindow::DeleteRows() {
    model_.Remove(SelectedPlaces());
}

void TRegisterWindow::ShowCurves() {
    if (!link_.ShowCurves) {
        return;
    }
    const std::vector<int> places = SelectedPlaces();
    if (const std::optional<QString> refusal = CurvesRefusal(places.size())) {
        ShowErrorBox(*refusal);
        return;
    }
    std::vector<TCurveSample> curves;
    for (const int place : places) {
        const TRegisterRow& row = model_.Row(place);
        if (row.State == TRowState::Computed && row.Outcome.Ok) {
            curves.push_back(
                {CurveLegend(row.Texts.Identity), row.Outcome.Sample, row.Outcome.Results});
        }
    }
    if (curves.empty()) {
        ShowErrorBox(QStringLiteral("Среди выбранных строк нет рассчитанных проб."));
        return;
    }
    link_.ShowCurves(curves);
}

}  // namespace peskomer
