// The report's ways out through the program's menu: Ctrl+E writes a PDF that poppler reads
// back (the figures and the Cyrillic captions as text, A4, four pages, the fonts
// embedded, the curve as vectors); a folder that cannot hold the file, or a write that fails
// half-way, shows the error and leaves no file and an existing one as it was; the printer
// gets the same pages and a cancelled print dialog prints nothing; the preview shows the
// pages; Ctrl+Shift+C puts HTML and tab-separated text on the clipboard; the entries follow
// the run; the header dialog takes what is typed into it.
#include <sys/resource.h>
#include <QAction>
#include <QClipboard>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QMimeData>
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
#include "report_tables.h"
#include "ui/report/report_header_dialog.h"
#include "ui/report/report_pdf.h"

using namespace peskomer;
using namespace peskomer::testing;

namespace {

// Runs a poppler tool and returns what it wrote; empty when it failed.
QString Poppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString PdfText(const QString& path) {
    return Poppler(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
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

// Writes beyond `bytes` fail in this process (EFBIG, as on a full disk) while it lives.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~TFileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }
    bool Active() const { return active_; }

private:
    rlimit old_{};
    bool active_ = false;
};

}  // namespace

class ReportExportTest : public QObject {
    Q_OBJECT

private slots:
    void pdfOfTheExample_data();
    void pdfOfTheExample();
    void folderThatCannotHoldTheFile();
    void existingFileReplacedWholeOrNotAtAll();
    void cancelledDialogWritesNothing();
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
    f.windows.ReportHeader().Sample = QStringLiteral("Скважина 7, глубина 3 м");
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
         {"Фильтрационная и морозная прочность песчаного грунта", "Скважина 7, глубина 3 м",
          "Средний диаметр зерен грунта, мм =", "Коэффициент фильтрации по Крюгеру, м/сут",
          "Грунт суффозио опасен, так как h>20", "Кривая гранулометрического состава",
          "Страница 1 из 4"}) {
        QVERIFY2(text.contains(QString::fromUtf8(caption)), caption);
    }

    const QString info = Poppler(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+4\\n"))),
             qPrintable(info));
    // Every font embedded: the text is selectable and searchable wherever the file goes.
    const QStringList fonts =
        Poppler(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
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
    const QStringList lines = box.Text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QStringLiteral("Не удалось сохранить отчёт в файл"));
    QCOMPARE(lines[1], path);
    QVERIFY2(!lines[2].trimmed().isEmpty(), "no reason given");
    QCOMPARE(FilesIn(folder.path()), QStringList{"заметки.txt"});
    QCOMPARE(Bytes(regular), QByteArray("not a folder"));
}

// A good export replaces the old file by the whole new one; an export whose writes fail
// half-way (the file size limit of the process stands for a full disk) leaves the old file's
// bytes and no temporary file.
void ReportExportTest::existingFileReplacedWholeOrNotAtAll() {
    TProgramFixture f;
    RunExample(f);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    const QByteArray old = "%PDF-1.4 an older report\n";
    WriteBytes(path, old);
    TPathAnswer answer(f, path);
    {
        const TFileSizeLimit limit(4096);
        QVERIFY(limit.Active());
        Press(f, Qt::Key_E, Qt::ControlModifier);
    }
    QCOMPARE(f.watchdog.Boxes().size(), 1);
    QVERIFY(f.watchdog.Boxes().front().Text.contains(path));
    QCOMPARE(Bytes(path), old);
    QCOMPARE(FilesIn(folder.path()), QStringList{"report.pdf"});

    f.watchdog.Clear();
    Press(f, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(f.watchdog.Texts(), QStringList());
    const QByteArray written = Bytes(path);
    QVERIFY(written.startsWith("%PDF-"));
    QVERIFY(written.trimmed().endsWith("%%EOF"));
    QVERIFY(!written.contains("an older report"));
    QVERIFY(PdfText(path).contains(f.Text("Label20").trimmed()));
    QCOMPARE(FilesIn(folder.path()), QStringList{"report.pdf"});
}

void ReportExportTest::cancelledDialogWritesNothing() {
    TProgramFixture f;
    RunExample(f);
    f.windows.ReportHeader().Sample = QStringLiteral("Проба 12");
    f.windows.ReportHeader().Date = QDate(2024, 3, 5);
    TPathAnswer answer(f, QString());
    Press(f, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(answer.asked, 1);
    QCOMPARE(answer.suggested, QStringLiteral("Проба 12-2024-03-05.pdf"));
    QCOMPARE(f.watchdog.Texts(), QStringList());
}

void ReportExportTest::suggestedName_data() {
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("name");
    QTest::newRow("no sample") << ""
                               << "peskomer-2024-03-05.pdf";
    QTest::newRow("blanks only") << "   "
                                 << "peskomer-2024-03-05.pdf";
    QTest::newRow("plain") << "Скв. 3, гл. 2,5 м"
                           << "Скв. 3, гл. 2,5 м-2024-03-05.pdf";
    QTest::newRow("separators and wildcards stripped") << "Скв. 3/12 \\ гл: 2*5? \"A\" <B> |C|"
                                                       << "Скв. 312 гл 25 A B C-2024-03-05.pdf";
    QTest::newRow("control characters stripped") << "Проба\t1\n2"
                                                 << "Проба12-2024-03-05.pdf";
    QTest::newRow("dots and blanks at the ends trimmed") << " ..скв. 4.. "
                                                         << "скв. 4-2024-03-05.pdf";
    QTest::newRow("nothing left") << "/..?"
                                  << "peskomer-2024-03-05.pdf";
}

void ReportExportTest::suggestedName() {
    QFETCH(QString, sample);
    QFETCH(QString, name);
    TReportHeader header;
    header.Sample = sample;
    header.Date = QDate(2024, 3, 5);
    QCOMPARE(SuggestedPdfName(header), name);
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
                                             {"SampleEdit", "Скв. 3, гл. 2,5 м"},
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
    QCOMPARE(header.Sample, QStringLiteral("Скв. 3, гл. 2,5 м"));
    QCOMPARE(header.PerformedBy, QString());
    QCOMPARE(header.CheckedBy, QStringLiteral("Петрова"));
    QCOMPARE(header.Date, QDate(2024, 6, 30));

    f.windows.ReportHeader().Object = QStringLiteral("Насосная");
    fill(false);
    QCOMPARE(header.Object, QStringLiteral("Насосная"));
    QCOMPARE(header.CheckedBy, QStringLiteral("Петрова"));
    QCOMPARE(f.watchdog.Texts(), QStringList());
}

QTEST_MAIN(ReportExportTest)
#include "report_export_test.moc"
