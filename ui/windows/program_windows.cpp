/*
 * Builds the windows over one run record and joins them with callbacks and signals. The
 * constructor gives the menu its commands and connects the main window's signals to the status
 * line, the menu and the sieve sheet. After that, control enters by two more ways: OpenPath
 * chooses the register or the sample commands by the file's suffix, and the event filter watches
 * the main window, to close the others with it and to start the opening of a file handed over at
 * start.
 */
#include "ui/windows/program_windows.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <utility>

#include "ui/documents/survey_file.h"
#include "ui/platform/message_boxes.h"
#include "ui/windows/main_window/main_menu.h"
#include "ui/windows/main_window/status_line.h"

namespace peskomer {

// Members are built in the order the class declares them, whatever this list says, so numbers_,
// lastRun_, reportHeader_ and form1_ must stay declared above the members that take them here. The
// lambdas capture only this and run later: the on-first-use members get a way to make their
// window, not the window, and the report asks form1_ for the identity when it needs it.
TProgramWindows::TProgramWindows(TSoilSample& sample, TSoilResults& results,
                                 const TNumberFormat& numbers, const TStartupHold& hold)
    : numbers_(numbers),
      form1_(sample, results, lastRun_, numbers, hold),
      form2_(&form1_),
      form3_(sample, results, lastRun_, numbers, &form1_),
      curve_([this] { return std::make_unique<TGradingCurveWindow>(lastRun_, numbers_); }),
      overlaid_([this] { return std::make_unique<TOverlaidCurvesWindow>(numbers_); }),
      criteria_([this] { return std::make_unique<TCriteriaWindow>(lastRun_, numbers_); }),
      remarks_([this] { return std::make_unique<TRemarksWindow>(lastRun_, &form1_); }),
      samples_({[this] { return form1_.Texts(); },
                [this](const TSampleTexts& texts) { form1_.PutTexts(texts); }},
               reportHeader_, numbers.DecimalSeparator(), SampleFileDialogs(&form1_)),
      report_(lastRun_, reportHeader_, numbers, form1_,
              {[this] { return form1_.Identity(); },
               [this](const TSampleIdentity& identity) { form1_.SetIdentity(identity); }}),
      register_([this] { return MakeRegister(); }),
      sieve_([this] {
          return std::make_unique<TSieveWindow>(
              numbers_, [this](const TSieveTexts& sheet) { form1_.TransferSieve(sheet); });
      }) {
    // Set here because form2_ and form3_ are built after form1_. exec() returns only when the
    // dialog is closed.
    form1_.SetDialogs({[this] { form2_.exec(); }, [this] { form3_.exec(); }});

    TMenuCommands commands;
    commands.OpenSample = [this] { samples_.Open(); };
    commands.SaveSample = [this] { samples_.Save(); };
    commands.SaveSampleAs = [this] { samples_.SaveAs(); };
    commands.Register = [this] { register_->ShowRegister(); };
    commands.Exit = [this] { form1_.SpeedButton1Click(); };
    commands.Example = [this] { form1_.SpeedButton6Click(); };
    commands.Compute = [this] { form1_.SpeedButton3Click(); };
    commands.Clear = [this] { form1_.SpeedButton7Click(); };
    commands.Sieve = [this] { sieve_->ShowBeside(form1_); };
    commands.BringSum = [this] { form1_.BringSumTo100(); };
    commands.Inverse = [this] { form1_.SpeedButton4Click(); };
    commands.Curve = [this] { curve_->ShowBeside(form1_); };
    commands.Criteria = [this] { criteria_->ShowBeside(form1_); };
    commands.Remarks = [this] { remarks_->ShowRemarks(); };
    commands.About = [this] { form1_.SpeedButton2Click(); };
    commands.ReportHeader = [this] { report_.EditHeader(); };
    commands.ExportPdf = [this] { report_.ExportPdf(); };
    commands.PrintPreview = [this] { report_.PrintPreview(); };
    commands.Print = [this] { report_.Print(); };
    commands.CopyResults = [this] { report_.CopyResults(); };
    // The clipboard is read when the command runs, not when the menu is built.
    commands.PasteTableRow = [this] { form1_.PasteTableRow(QApplication::clipboard()->text()); };
    menu_ = new TMainMenu(commands, lastRun_);
    form1_.SetMenuBar(menu_);
    // The callback uses menu_ without a null check, so it is set after the menu is made.
    samples_.SetOnChange([this] {
        menu_->SetRecentFiles(samples_.RecentFiles(),
                              [this](const QString& path) { samples_.OpenPath(path); });
        menu_->SetCurrentSample(samples_.CurrentFile());
    });
    report_.SetSampleFile([this] { return samples_.CurrentFile(); });
    form1_.installEventFilter(this);
    auto* status = new TStatusLine(lastRun_, numbers, form1_.StatusArea());
    const auto followClasses = [this, status] {
        status->ShowClassTotal(form1_.UnbalancedClassTotal());
    };
    connect(&form1_, &TForm1::InputChanged, status, followClasses);
    // Shows the total for the grid as it stands, before a first change of the input signals it.
    followClasses();
    connect(&form1_, &TForm1::NoticeChanged, status,
            [this, status] { status->ShowNotice(form1_.Notice()); });
    connect(&form1_, &TForm1::InputChanged, menu_, [this] { menu_->FollowMode(form1_.Mode()); });
    // PutTexts emits this only for a sample that has a sheet, after its texts are in the grid.
    connect(&form1_, &TForm1::SievePut, this,
            [this](const TSieveTexts& sheet) { sieve_->ShowSheet(sheet); });
    connect(status, &TStatusLine::Clicked, this,
            [this] { RunCommand([this] { remarks_->ShowRemarks(); }); });
}

// The register's curves window closes with it.
std::unique_ptr<TRegisterWindow> TProgramWindows::MakeRegister() {
    // The callbacks reach samples_ and overlaid_ at the time of the call, so the curves window is
    // still made only when curves are first asked for. The last one must be set: BuildMenu
    // disables the curves entry when ShowCurves is empty.
    auto journal = std::make_unique<TRegisterWindow>(
        TRegisterLink{
            [this] { return WithoutSieve(AsTableRow(samples_.CurrentTexts())); },
            [this](const TSampleTexts& texts) { samples_.LoadTexts(texts); },
            [this] { ShowMainWindow(); },
            [this](const std::vector<TCurveSample>& curves) { overlaid_->ShowCurves(curves); }},
        reportHeader_, numbers_);
    connect(journal.get(), &TRegisterWindow::Closed, this, [this] {
        // IfMade, so that closing the register does not make a curves window just to close it.
        if (QWidget* curves = overlaid_.IfMade()) {
            curves->close();
        }
    });
    return journal;
}

void TProgramWindows::ShowMainWindow() {
    form1_.show();
    form1_.activateWindow();
}

void TProgramWindows::OpenPath(const QString& path) {
    RunCommand([&] {
        // Case is ignored: "Site.PESKOMER-SURVEY" goes to the register, while "site.csv" falls
        // through to the sample commands.
        if (path.endsWith(QLatin1String(SurveyFileSuffix), Qt::CaseInsensitive)) {
            register_->ShowRegister();
            register_->OpenPath(path);
            return;
        }
        samples_.OpenPath(path);
    });
}

// The curve windows, the criteria window, the sieve sheet and the register are windows of their
// own; those that were made go when the main window closes. The register's unsaved changes are
// asked about first: "Отмена" stops the closing. A file handed over at start is opened once the
// first activation's zeros are in the grid: the call is queued, so it runs after the main window
// has handled the activation.
bool TProgramWindows::eventFilter(QObject* watched, QEvent* event) {
    // A filter sees the event before the main window's own handler does, so the register can still
    // stop the closing here.
    if (watched == &form1_ && event->type() == QEvent::Close && event->isAccepted()) {
        TRegisterWindow* journal = register_.IfMade();
        if (journal != nullptr && !journal->AskToClose()) {
            // The ignored event makes close() leave the main window open; returning true keeps the
            // event from reaching it.
            event->ignore();
            return true;
        }
        for (QWidget* window :
             std::initializer_list<QWidget*>{curve_.IfMade(), overlaid_.IfMade(),
                                             criteria_.IfMade(), sieve_.IfMade(), journal}) {
            if (window != nullptr) {
                window->close();  // the register has nothing left unsaved: it asks nothing
            }
        }
    }
    if (watched == &form1_ && event->type() == QEvent::WindowActivate && !startPath_.isEmpty()) {
        // The exchange empties startPath_ while the call is being queued, so a second activation
        // finds nothing to open; the lambda keeps its own copy of the path.
        QMetaObject::invokeMethod(
            this, [this, path = std::exchange(startPath_, QString())] { OpenPath(path); },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace peskomer
