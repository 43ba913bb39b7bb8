// TRegisterWindow's commands: the survey file, the tables, the main window's sample, the rows.
#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>

#include "ui/base/file_writing.h"
#include "ui/documents/survey_file.h"
#include "ui/platform/message_boxes.h"
#include "ui/register/register_proxy.h"
#include "ui/register/register_survey.h"
#include "ui/windows/register/register_window.h"

namespace peskomer {

// The question comes first because both a save and a discard inside it work with the current file
// and rows, so neither may be cleared before it returns true. On false the rows, the opened row
// and the file stay as they are.
void TRegisterWindow::New() {
    if (!AskToClose()) {
        return;
    }
    model_.Reset({});
    openedId_ = 0;
    file_.Forget();
}

// The closing question is asked here and not in OpenPath, which hands its path straight to the
// document file.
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

// Returns an empty string on success and the fault's text otherwise. Both faults return before
// Reset, so a file that cannot be read leaves the rows, the report header and the opened row
// untouched.
QString TRegisterWindow::Load(const QString& path) {
    TSurveyReading reading = ReadSurveyFile(path, numbers_.DecimalSeparator());
    if (!reading.Survey) {
        return reading.Fault;
    }
    std::vector<TRegisterRow> rows;
    if (QString fault = SurveyRows(*reading.Survey, numbers_.DecimalSeparator(), rows);
        !fault.isEmpty()) {
        return QStringLiteral("Не удалось открыть журнал проб %1: ").arg(Quoted(path)) + fault;
    }
    model_.Reset(std::move(rows), reading.Survey->Table);
    // header_ is a reference to an object owned outside the window, so this assignment is seen
    // there too. A survey without a report keeps the header already filled in.
    if (reading.Survey->Report) {
        header_ = *reading.Survey->Report;
    }
    // The remembered id belonged to the replaced rows; at zero, UpdateFromMain refuses until a row
    // is opened again.
    openedId_ = 0;
    return {};
}

QString TRegisterWindow::Store(const QString& path) {
    TSurveyTexts survey = SurveyTexts(model_.Rows(), model_.Layout());
    survey.DecimalSeparator = numbers_.DecimalSeparator();
    if (HeaderFilledIn(header_)) {
        survey.Report = header_;
    }
    const QString fault = WriteSurveyFile(path, survey);
    // Only a successful write moves the clean mark, so after a failed one the rows still differ
    // from the last saved state.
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

// Only starts the reading; the rows change in ReadingFinished, which picks up importing_ and
// importMode_ from here. A second import during a reading is ignored, since it would overwrite
// both while they are still needed.
void TRegisterWindow::ImportPath(const QString& path) {
    if (import_.Running()) {
        return;
    }
    // An empty register has nothing to keep, so it is replaced without a question.
    const TImportAnswer answer =
        model_.rowCount() > 0 ? askers_.ImportQuestion() : TImportAnswer::Replace;
    if (answer == TImportAnswer::Cancel) {
        return;
    }
    // Added rows take the register's form, when it has one; otherwise the table's is taken.
    importMode_ = answer == TImportAnswer::Add ? TImportMode::Add : TImportMode::Replace;
    importing_ = path;
    EnableWhileReading(false);
    FollowReading(0);
    import_.Start(path, importMode_ == TImportMode::Add ? model_.Layout().Form() : std::nullopt);
}

void TRegisterWindow::ReadingFinished() {
    // Done before the early returns below, so the commands come back after a cancelled or failed
    // reading as well.
    EnableWhileReading(true);
    // Reading and computing share the progress display; while rows are still being computed it is
    // left to them.
    if (!model_.Computing()) {
        FollowIdle();
    }
    TImportedTable table = import_.Take();
    // A cancelled reading ends silently, before the fault is looked at.
    if (table.Cancelled) {
        return;
    }
    if (!table.Fault.isEmpty()) {
        ShowErrorBox(
            QStringLiteral("Не удалось импортировать таблицу %1: ").arg(Quoted(importing_)) +
            table.Fault);
        return;
    }
    // Set only once the table has been read, so a cancelled or failed import does not change where
    // the next dialog starts.
    lastTable_ = importing_;
    FinishEditing();  // a cell typed in while the table was read is a step before the import
    model_.Import(std::move(table), importMode_, QStringLiteral("Импорт таблицы"));
    view_->setFocus();
}

void TRegisterWindow::ExportResults() {
    const std::optional<TTableForm>& form = model_.Layout().Form();
    const bool codePage = form && form->Encoding == survey::TextEncoding::Windows1251;
    const std::optional<TExportTarget> target =
        askers_.Export(lastTable_, codePage ? TExportEncoding::Windows1251 : TExportEncoding::Utf8);
    if (!target || target->Path.isEmpty()) {
        return;
    }
    // The user's choice is combined with the encoding of the register's own table; without a table
    // form, UTF-8 takes its place.
    const survey::TextEncoding encoding = survey::OutputEncoding(
        target->Encoding == TExportEncoding::Windows1251 ? survey::TextEncoding::Windows1251
                                                         : survey::TextEncoding::Utf8,
        form ? form->Encoding : survey::TextEncoding::Utf8);
    const QByteArray bytes = ExportTable(model_.Rows(), model_.Layout(), encoding);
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
    for (int place = 0; place < model_.rowCount(); ++place) {
        const TRegisterRow& row = model_.Row(place);
        TSummaryRow summary{model_.SampleTexts(place), {}, StatusText(row)};
        // A row in any other state goes into the report with an empty outcome, its status text
        // telling why.
        if (row.State == TRowState::Computed) {
            summary.Outcome = model_.Outcome(place);
        }
        const std::vector<QString>& extras = model_.Layout().Extras();
        // Names and values are paired by index: extras[0] goes with the text in ExtraSlot(0), and
        // so on.
        for (std::size_t e = 0; e < extras.size(); ++e) {
            summary.Extra.emplace_back(
                extras[e], model_.Layout().Shown(row.Texts, ExtraSlot(static_cast<int>(e))));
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
    // Without a selection the values start at the identity column.
    int start = model_.ColumnOf(TColumnKind::Identity, 0);
    if (!selected.isEmpty()) {
        start = selected.front().column();
        // The selection's indexes come in no promised order, so the leftmost column has to be
        // searched for.
        for (const QModelIndex& index : selected) {
            start = std::min(start, index.column());
        }
    }
    const std::span<const TRegisterColumn> columns = model_.Columns();
    std::vector<TRegisterRow> rows;
    for (QString line : text.split(u'\n', Qt::SkipEmptyParts)) {
        line.remove(u'\r');
        // A line of nothing but tabs or spaces makes no row.
        if (line.trimmed().isEmpty()) {
            continue;
        }
        TRegisterTextsBuilder texts = TRegisterTextsBuilder(model_.NewRow({}).Texts);
        const QStringList values = line.split(u'\t');
        // Empty values keep their place: with start 2, "A", "" and "5" go to columns 2, 3 and 4.
        // Values past the last column are dropped.
        for (qsizetype i = 0; i < values.size(); ++i) {
            const auto column = static_cast<std::size_t>(start + i);
            if (column < columns.size() && IsEditable(columns[column])) {
                texts.Set(SlotOf(columns[column]), values[i].trimmed().toStdString(), true);
            }
        }
        TRegisterRow& row = rows.emplace_back();
        row.Texts = texts.Build();
    }
    model_.Append(std::move(rows), QStringLiteral("Вставка строк"));
}

// The added row does not become the opened one: openedId_ stays, so UpdateFromMain still writes to
// the row last opened.
void TRegisterWindow::AddFromMain() {
    std::vector<TRegisterRow> rows;
    rows.push_back(model_.NewRow(link_.MainTexts()));
    model_.Append(std::move(rows), QStringLiteral("Добавление из главного окна"));
}

void TRegisterWindow::OpenInMain() {
    const int place = CurrentPlace();
    if (place < 0) {
        return;
    }
    // The id is kept rather than the place, because places shift when rows are added or removed.
    openedId_ = model_.Row(place).Id;
    link_.PutIntoMain(model_.SampleTexts(place));
    if (link_.ShowMain) {
        link_.ShowMain();
    }
}

void TRegisterWindow::UpdateFromMain() {
    // The place is looked up afresh: a row opened at place 5 is found at 3 once two rows above it
    // are deleted. Zero means no row was opened, a negative place that the row is gone.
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
    // The limit is checked against the number of selected rows, before those without figures are
    // left out.
    if (const std::optional<QString> refusal = CurvesRefusal(places.size())) {
        ShowErrorBox(*refusal);
        return;
    }
    std::vector<TCurveSample> curves;
    for (const int place : places) {
        // Rows without figures are skipped silently: three selected with one not computed give two
        // curves. Only when none is left does the user get a message.
        if (const TRowFigures* figures = model_.Row(place).Figures.get()) {
            curves.push_back({CurveLegend(model_.SampleTexts(place).Identity), figures->Sample,
                              figures->Results});
        }
    }
    if (curves.empty()) {
        ShowErrorBox(QStringLiteral("Среди выбранных строк нет рассчитанных проб."));
        return;
    }
    link_.ShowCurves(curves);
}

}  // namespace peskomer
