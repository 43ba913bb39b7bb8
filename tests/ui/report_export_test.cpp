// The report's ways out through the program's menu: Ctrl+E writes a PDF that poppler reads
// back (the figures and the Cyrillic captions as text, A4, four pages, the fonts
// embedded, the curve as vectors); a folder that cannot hold the file, or a write that fails
// half-way, shows the error and leaves no file and an existing one as it was; the printer
// gets the same pages and a cancelled print dialog prints nothing; the preview shows the
// pages; Ctrl+Shift+C puts HTML and tab-separated text on the clipboard; the entries follow
// the run; the header dialog takes what is typed into it.
#include <sys/resource.h>
#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QMimeData>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

#include "form1_fixture.h"
#include "poppler.h"
#include "report_tables.h"
#include "tests/model/file_size_limit.h"
#include "ui/output/report_painter.h"
#include "ui/output/report_pdf.h"
#include "ui/windows/report/report_header_dialog.h"

using namespace peskomer;
using namespace peskomer::testing;

namespace {

QString PdfText(const QString& path) {
    return PopplerOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QAction* Action(TProgramFixture& f, const char* name) {
    auto* action = f.form->findChild<QAction*>(QString::fromLatin1(name));
    if (action == nullptr) {
        qFatal("no action %s", name);
    }
    return action;
}

void RunExample(TProgramFixture& f) {
    f.Example();
    f.Compute();
    QCOMPARE(f.watchdog.Texts(), QStringList());
}

// A key stroke in the main window, as the user gives it there.
void Press(TProgramFixture& f, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    f.Reactivate();
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : f.form, key, modifiers);
}

// Gives `path` to the next export instead of the file dialog, and counts the questions.
struct TPathAnswer {
    TPathAnswer(TProgramFixture& f, QString path) : path(std::move(path)) {
        f.windows.Report().SetAskPath([this](const QString& suggested) {
            this->suggested = suggested;
            ++asked;
            return this->path;
        });
    }
    QString path;
    QString suggested;
    int asked = 0;
};

// Every number the main window shows after a run.
QStringList WindowFigures(TProgramFixture& f) {
    static const QRegularExpression number(QStringLiteral("-?\\d+[.,]\\d+"));
    QStringList figures;
    for (const char* label : {"Label5", "Label7", "Label12", "Label14", "Label16", "Label18",
                              "Label20", "Label22", "Label30", "Label34", "Label36", "Label38",
                              "Label39", "Label41", "Label42", "Label43", "Label3"}) {
        for (const QRegularExpressionMatch& match : number.globalMatch(f.Text(label))) {
            figures << match.captured();
        }
    }
    return figures;
}

// The files of a folder, hidden ones too.
QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

class ReportExportTest : public QObject {
    Q_OBJECT

private slots:
    void pdfOfTheExample_data();
    void pdfOfTheExample();
    void folderThatCannotHoldTheFile();
    void existingFileReplacedWholeOrNotAtAll();
    void reportShowsTheRunsTime();
    void tableOverSeveralPages();
    void cancelledDialogWritesNothing();
    void suggestedFolder();
    void suggestedName_data();
    void suggestedName();
    void pdfSuffix_data();
    void pdfSuffix();
    void printerGetsTheSamePages();
    void cancelledPrintPrintsNothing();
    void previewShowsThePages();
    void clipboardHoldsBothForms();
    void entriesFollowTheRun();
    void headerDialogTakesWhatIsTyped();
};

void ReportExportTest::pdfOfTheExample_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("comma locale") << Comma;
    QTest::newRow("point locale") << Point;
}

void ReportExportTest::pdfOfTheExample() {
    QFETCH(QLocale, locale);
    TProgramFixture f(locale);
    RunExample(f);
    f.form->SetIdentity(
        {QStringLiteral("Скважина 7"), QStringLiteral("3,0"), QStringLiteral("П-17")});
    QTemporaryDir folder;
    TPathAnswer answer(f, folder.filePath(QStringLiteral("отчёт")));
    Press(f, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(answer.asked, 1);
    QCOMPARE(f.watchdog.Texts(), QStringList());
    const QString path = folder.filePath(QStringLiteral("отчёт.pdf"));  // ".pdf" added
    QCOMPARE(FilesIn(folder.path()), QStringList{"отчёт.pdf"});

    const QString text = PdfText(path);
    for (const QString& figure : WindowFigures(f)) {
        QVERIFY2(text.contains(figure), qPrintable(figure));
    }
    QCOMPARE(WindowFigures(f).size(), 18);
    for (const char* caption :
         {"Фильтрационная и морозная прочность песчаного грунта",
          "Скважина 7, гл. 3,0 м, проба П-17", "Средний диаметр зерен грунта, мм =",
          "Коэффициент фильтрации по Крюгеру, м/сут", "Грунт суффозио опасен, так как h>20",
          "Кривая гранулометрического состава", "Страница 1 из 4"}) {
        QVERIFY2(text.contains(QString::fromUtf8(caption)), caption);
    }

    const QString info = PopplerOutput(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+4\\n"))), qPrintable(info));
    // Every font embedded: the text is selectable and searchable wherever the file goes.
    const QStringList fonts = PopplerOutput(QStringLiteral("pdffonts"), {path})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(fonts.size() > 2);
    for (const QString& font : fonts.mid(2)) {
        QVERIFY2(font.startsWith(QStringLiteral("LiberationSans")), qPrintable(font));
        QVERIFY2(font.contains(QRegularExpression(QStringLiteral("\\byes\\s+\\S+\\s+yes\\b"))),
                 qPrintable(font));
    }
    QVERIFY2(!Bytes(path).contains("/Subtype /Image"), "a picture in the report");
}

void ReportExportTest::folderThatCannotHoldTheFile() {
    TProgramFixture f;
    RunExample(f);
    QTemporaryDir folder;
    const QString regular = folder.filePath(QStringLiteral("заметки.txt"));
    WriteBytes(regular, "not a folder");
    const QString path = regular + QStringLiteral("/report.pdf");
    TPathAnswer answer(f, path);
    Press(f, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(f.watchdog.Boxes().size(), 1);
    const TSeenBox& box = f.watchdog.Boxes().front();
    QCOMPARE(box.Title, QStringLiteral("Error"));
    QCOMPARE(box.Icon, QMessageBox::Critical);
    QCOMPARE(box.Text, QStringLiteral("Не удалось сохранить отчёт: не удаётся создать временный "
                                      "файл для «%1»: Not a directory")
                           .arg(path));
    QCOMPARE(FilesIn(folder.path()), QStringList{"заметки.txt"});
    QCOMPARE(Bytes(regular), QByteArray("not a folder"));
}

// A good export replaces the old file by the whole new one; an export that cannot write its
// last byte (a file size limit one byte below the PDF's size stands for a full disk) shows the
// file and the reason, and leaves the old file's bytes and no temporary file.
void ReportExportTest::existingFileReplacedWholeOrNotAtAll() {
    TProgramFixture f;
    RunExample(f);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    WriteBytes(path, "%PDF-1.4 an older report\n");
    TPathAnswer answer(f, path);
    Press(f, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(f.watchdog.Texts(), QStringList());
    const QByteArray written = Bytes(path);
    QVERIFY(written.startsWith("%PDF-"));
    QVERIFY(written.trimmed().endsWith("%%EOF"));
    QVERIFY(!written.contains("an older report"));
    QVERIFY(PdfText(path).contains(f.Text("Label20").trimmed()));
    QCOMPARE(FilesIn(folder.path()), QStringList{"report.pdf"});

    // The same report again is as long: one byte too many for the limit.
    QCOMPARE(PdfBytes(f.windows.Report().Document()).size(), written.size());
    {
        const testing::TFileSizeLimit limit(static_cast<rlim_t>(written.size()) - 1);
        Press(f, Qt::Key_E, Qt::ControlModifier);
    }
    QCOMPARE(f.watchdog.Texts(),
             QStringList{QStringLiteral(
                             "Не удалось сохранить отчёт: не удаётся записать «%1»: File too large")
                             .arg(path)});
    QCOMPARE(Bytes(path), written);
    QCOMPARE(FilesIn(folder.path()), QStringList{"report.pdf"});
}

// A report made long after its run: the run's time in the title and on every page's foot, the
// export's nowhere.
void ReportExportTest::reportShowsTheRunsTime() {
    TProgramFixture f;
    RunExample(f);
    TRunSnapshot earlier = *f.windows.LastRun().Snapshot();
    earlier.Time = QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7));
    TReportHeader header;
    header.Date = QDate();  // no header line carries today's date
    const TReportDocument report = BuildReport(earlier, nullptr, header, f.numbers);
    QCOMPARE(report.RunTime, QStringLiteral("04.03.2021 05:06"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("earlier.pdf"));
    QVERIFY(WritePdf(report, path).Written);
    const QString text = PdfText(path);
    QVERIFY(text.contains(QStringLiteral("Отчёт о расчёте от 04.03.2021 05:06")));
    QCOMPARE(text.count(QStringLiteral("расчёт от 04.03.2021 05:06")), 4);  // all pages' feet
    const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    QVERIFY2(!text.contains(today), qPrintable(today));
}

// One table taller than two pages: every row once and in order, whole on its page; the pages
// the layout counts, each with rows (none left empty) and each with its footer.
void ReportExportTest::tableOverSeveralPages() {
    TReportDocument report;
    report.Title = QStringLiteral("Длинная таблица");
    report.Program = QStringLiteral("Peskomer 9.9");
    report.RunTime = QStringLiteral("01.02.2020 10:00");
    report.Sample = QStringLiteral("Скв. 9");
    TReportTable table{QStringLiteral("Строки"), {"Показатель", "Значение", "Ед. изм."}, {}};
    constexpr int Rows = 150;
    for (int i = 1; i <= Rows; ++i) {
        table.Rows.push_back({TReportRowKind::Values,
                              {QStringLiteral("Строка %1").arg(i, 3, 10, QLatin1Char('0')),
                               QStringLiteral("%1,5").arg(i), QStringLiteral("мм")}});
    }
    report.Tables.push_back(table);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("long.pdf"));
    QVERIFY(WritePdf(report, path).Written);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    SetReportPage(writer);
    const int pages = ReportPageCount(report, writer);
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));  // the title, then two or more
    const QString info = PopplerOutput(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))),
             qPrintable(info));

    static const QRegularExpression row(QStringLiteral("Строка (\\d{3})"));
    QList<int> seen;
    for (int page = 1; page <= pages; ++page) {
        const QString text =
            PopplerOutput(QStringLiteral("pdftotext"),
                          {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                           QString::number(page), path, QStringLiteral("-")});
        const QString footer = QStringLiteral("Страница %1 из %2").arg(page).arg(pages);
        QVERIFY2(text.contains(footer), qPrintable(footer));
        QVERIFY(text.contains(QStringLiteral("Peskomer 9.9, расчёт от 01.02.2020 10:00")));
        QVERIFY(text.contains(QStringLiteral("Скв. 9")));
        int onPage = 0;
        for (const QRegularExpressionMatch& match : row.globalMatch(text)) {
            seen << match.captured(1).toInt();
            ++onPage;
        }
        QVERIFY2(page == 1 || onPage > 0, qPrintable(QStringLiteral("page %1 empty").arg(page)));
    }
    QList<int> all;
    for (int i = 1; i <= Rows; ++i) {
        all << i;
    }
    QCOMPARE(seen, all);
}

void ReportExportTest::cancelledDialogWritesNothing() {
    TProgramFixture f;
    RunExample(f);
    f.form->SetIdentity({QStringLiteral("Скв1"), QStringLiteral("2,0"), QStringLiteral("П-17")});
    TPathAnswer answer(f, QString());
    Press(f, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(answer.asked, 1);
    QCOMPARE(answer.suggested, QDir::home().filePath(QStringLiteral("Скв1_2,0_П-17.pdf")));
    QCOMPARE(f.watchdog.Texts(), QStringList());
}

// The dialog starts in the folder of the current sample file, and once a report was written,
// in that report's folder.
void ReportExportTest::suggestedFolder() {
    TProgramFixture f;
    RunExample(f);
    QTemporaryDir samples;
    QTemporaryDir reports;
    const QString sample = samples.filePath(QStringLiteral("a.peskomer"));
    f.windows.Samples().SetPathAskers({{}, [&](const QString&) { return sample; }});
    f.windows.Samples().Save();
    TPathAnswer answer(f, QString());
    Press(f, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(QFileInfo(answer.suggested).absolutePath(), samples.path());
    QCOMPARE(QFileInfo(answer.suggested).fileName(),
             QStringLiteral("peskomer-%1.pdf").arg(QDate::currentDate().toString(Qt::ISODate)));
    answer.path = reports.filePath(QStringLiteral("r.pdf"));
    Press(f, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(f.watchdog.Texts(), QStringList());
    answer.path.clear();
    Press(f, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(QFileInfo(answer.suggested).absolutePath(), reports.path());
}

void ReportExportTest::suggestedName_data() {
    QTest::addColumn<QStringList>("identity");  // borehole, depth, sample number
    QTest::addColumn<QString>("name");
    QTest::newRow("no identity") << QStringList{"", "", ""} << "peskomer-2024-03-05.pdf";
    QTest::newRow("blanks only") << QStringList{"   ", " ", ""} << "peskomer-2024-03-05.pdf";
    QTest::newRow("every part") << QStringList{"Скв1", "2,0", "П-17"} << "Скв1_2,0_П-17.pdf";
    QTest::newRow("parts left out") << QStringList{"Шурф 4", "", "12"} << "Шурф 4_12.pdf";
    QTest::newRow("separators and wildcards replaced")
        << QStringList{"Скв. 3/12", "2*5?", "\"A\" <B> |C|:"} << "Скв. 3_12_2_5___A_ _B_ _C__.pdf";
    QTest::newRow("control characters replaced")
        << QStringList{"Проба\t1\n2", "", ""} << "Проба_1_2.pdf";
    QTest::newRow("dots and blanks at the ends trimmed")
        << QStringList{" ..скв. 4.. ", "", ""} << "скв. 4.pdf";
    QTest::newRow("nothing left") << QStringList{"..", " . ", ""} << "peskomer-2024-03-05.pdf";
}

void ReportExportTest::suggestedName() {
    QFETCH(QStringList, identity);
    QFETCH(QString, name);
    TReportHeader header;
    header.Date = QDate(2024, 3, 5);
    QCOMPARE(SuggestedPdfName({identity[0], identity[1], identity[2]}, header), name);
}

void ReportExportTest::pdfSuffix_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("withSuffix");
    QTest::newRow("none") << "/tmp/отчёт"
                          << "/tmp/отчёт.pdf";
    QTest::newRow("present") << "/tmp/a.pdf"
                             << "/tmp/a.pdf";
    QTest::newRow("upper case") << "/tmp/A.PDF"
                                << "/tmp/A.PDF";
    QTest::newRow("another suffix") << "/tmp/a.txt"
                                    << "/tmp/a.txt.pdf";
    QTest::newRow("pdf without its dot") << "/tmp/apdf"
                                         << "/tmp/apdf.pdf";
}

void ReportExportTest::pdfSuffix() {
    QFETCH(QString, path);
    QFETCH(QString, withSuffix);
    QCOMPARE(WithPdfSuffix(path), withSuffix);
}

// The printer, set to print into a file, gets the pages the PDF export writes.
void ReportExportTest::printerGetsTheSamePages() {
    TProgramFixture f;
    RunExample(f);
    QTemporaryDir folder;
    const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
    int asked = 0;
    QPageSize::PageSizeId offered = QPageSize::Custom;
    f.windows.Report().SetAskPrinter([&](QPrinter& printer) {
        ++asked;
        offered = printer.pageLayout().pageSize().id();
        printer.setOutputFileName(printed);
        return true;
    });
    Press(f, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(asked, 1);
    QCOMPARE(offered, QPageSize::A4);
    QCOMPARE(f.watchdog.Texts(), QStringList());
    TPathAnswer answer(f, folder.filePath(QStringLiteral("exported.pdf")));
    Press(f, Qt::Key_E, Qt::ControlModifier);
    const QString exported = PdfText(folder.filePath(QStringLiteral("exported.pdf")));
    QVERIFY(!exported.isEmpty());
    QCOMPARE(PdfText(printed), exported);
}

// The print dialog itself, closed without printing (the watchdog rejects it).
void ReportExportTest::cancelledPrintPrintsNothing() {
    TProgramFixture f;
    RunExample(f);
    QTemporaryDir folder;
    const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
    f.windows.Report().SetAskPrinter([&](QPrinter& printer) {
        printer.setOutputFileName(printed);
        QPrintDialog dialog(&printer, f.form);
        return dialog.exec() == QDialog::Accepted;
    });
    Press(f, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(f.watchdog.Boxes().size(), 1);
    QCOMPARE(f.watchdog.Boxes().front().ClassName, QStringLiteral("QPrintDialog"));
    QVERIFY(FilesIn(folder.path()).isEmpty());
}

void ReportExportTest::previewShowsThePages() {
    TProgramFixture f;
    RunExample(f);
    int pages = -1;
    QString dialogName;
    // Looks at the preview as soon as its window runs, before the watchdog closes it.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        dialogName = dialog->objectName();
        pages = dialog->findChild<QPrintPreviewWidget*>()->pageCount();
        dialog->reject();
    });
    Action(f, "ActionPrintPreview")->trigger();
    QCOMPARE(dialogName, QStringLiteral("ReportPreview"));
    QCOMPARE(pages, 4);
}

void ReportExportTest::clipboardHoldsBothForms() {
    TProgramFixture f;
    RunExample(f);
    QGuiApplication::clipboard()->clear();
    Press(f, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr);
    QVERIFY(data->hasHtml());
    QVERIFY(data->hasText());
    // A table of the HTML for each table of the text, the values in cells of their own.
    const QString html = data->html();
    const QMap<QString, TTextTable> tables = TablesOfText(data->text());
    QCOMPARE(html.count(QStringLiteral("<table")), tables.size());
    QVERIFY(html.contains(QStringLiteral(">0,05250</td>")));

    // Each results row parses back to the number the window shows, with its unit beside it.
    const std::pair<const char*, const char*> values[] = {
        {"Label11", "Label12"}, {"Label19", "Label20"}, {"Label21", "Label22"},
        {"Label29", "Label30"}, {"Label37", "Label38"}, {"Label35", "Label36"}};
    for (const auto& [caption, value] : values) {
        const QStringList row =
            RowOf(tables.value(QStringLiteral("Вычисляемые данные")), f.Text(caption).simplified());
        QCOMPARE(row.size(), 3);
        QCOMPARE(f.numbers.ToDouble(row[1]), f.numbers.ToDouble(f.Text(value)));
        QVERIFY(!row[2].isEmpty());
    }
    const QStringList terzaghi =
        RowOf(tables.value(QStringLiteral("Коэффициенты фильтрации расчетные")),
              QStringLiteral("Коэффициент фильтрации по Терцаги, м/сут"));
    const QStringList range = terzaghi.value(1).split(QStringLiteral(" – "));
    QCOMPARE(range.size(), 2);
    const QStringList shown = f.Text("Label43").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QCOMPARE(f.numbers.ToDouble(range[0]), f.numbers.ToDouble(shown[shown.size() - 3]));
    QCOMPARE(f.numbers.ToDouble(range[1]), f.numbers.ToDouble(shown.back()));
}

// Enabled exactly while a completed run is on view: not before the first run, through a
// refused run (whose labels stay), not after "Очистить"; the header entry always.
void ReportExportTest::entriesFollowTheRun() {
    TProgramFixture f;
    const char* const needRun[] = {"ActionCopyResults", "ActionExportPdf", "ActionPrintPreview",
                                   "ActionPrint"};
    const auto enabled = [&] {
        QStringList states;
        for (const char* name : needRun) {
            states << QString::fromLatin1(name) + (Action(f, name)->isEnabled() ? "+" : "-");
        }
        return states.join(QLatin1Char(' '));
    };
    const QString on =
        QStringLiteral("ActionCopyResults+ ActionExportPdf+ ActionPrintPreview+ ActionPrint+");
    const QString off =
        QStringLiteral("ActionCopyResults- ActionExportPdf- ActionPrintPreview- ActionPrint-");
    QVERIFY(Action(f, "ActionReportHeader")->isEnabled());
    QCOMPARE(enabled(), off);
    RunExample(f);
    QCOMPARE(enabled(), on);
    const auto labels = f.AllLabels();
    f.TypeIntoField(3, QString());
    f.Compute();
    QCOMPARE(f.watchdog.Texts(), QStringList{"Заполните поле плотности пород!"});
    QCOMPARE(enabled(), on);
    QCOMPARE(f.AllLabels(), labels);
    f.Clear();
    QCOMPARE(enabled(), off);
    QVERIFY(Action(f, "ActionReportHeader")->isEnabled());
}

// Typed through the real dialog from the menu, letters and all (the main window's key filter
// does not reach it); "ОК" keeps the lines for the session, "Отмена" leaves them.
void ReportExportTest::headerDialogTakesWhatIsTyped() {
    TProgramFixture f;
    const auto fill = [&](bool accept) {
        QTimer::singleShot(0, [accept] {
            auto* dialog = qobject_cast<TReportHeaderDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                return;
            }
            for (const auto& [name, text] : {std::pair{"ObjectEdit", "Дамба Б-2"},
                                             {"BoreholeEdit", "Скв. 3"},
                                             {"DepthEdit", "2,5"},
                                             {"SampleIdEdit", "П-4"},
                                             {"CheckedByEdit", "Петрова"}}) {
                auto* edit = FindControl<QLineEdit>(*dialog, name);
                edit->setFocus();
                edit->selectAll();
                TypeCharacters(edit, QString::fromUtf8(text));
            }
            FindControl<QDateEdit>(*dialog, "DateEdit")->setDate(QDate(2024, 6, 30));
            auto* buttons = FindControl<QDialogButtonBox>(*dialog, "ButtonBox");
            buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        Action(f, "ActionReportHeader")->trigger();
    };
    QCOMPARE(f.windows.ReportHeader().Date, QDate::currentDate());
    fill(true);
    const TReportHeader& header = f.windows.ReportHeader();
    QCOMPARE(header.Object, QStringLiteral("Дамба Б-2"));
    const TSampleIdentity typed{QStringLiteral("Скв. 3"), QStringLiteral("2,5"),
                                QStringLiteral("П-4")};
    QCOMPARE(f.form->Identity(), typed);
    QCOMPARE(header.PerformedBy, QString());
    QCOMPARE(header.CheckedBy, QStringLiteral("Петрова"));
    QCOMPARE(header.Date, QDate(2024, 6, 30));

    f.windows.ReportHeader().Object = QStringLiteral("Насосная");
    fill(false);
    QCOMPARE(header.Object, QStringLiteral("Насосная"));
    QCOMPARE(header.CheckedBy, QStringLiteral("Петрова"));
    QCOMPARE(f.form->Identity(), typed);
    QCOMPARE(f.watchdog.Texts(), QStringList());
}

QTEST_MAIN(ReportExportTest)
#include "report_export_test.moc"
