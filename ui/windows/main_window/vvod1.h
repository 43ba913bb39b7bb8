// The main window TForm1: the soil sample is typed into its grid and fields, the commands are
// given from its bottom panel, and the results are read from its lower half.
//
// Construction (ui/windows.h makes it with the program's other windows and wires them):
//     TForm1 form1(sample, results, lastRun, numbers, TStartupHold::Real());  // FormCreate
//     form1.SetDialogs({[&] { form2.exec(); }, [&] { form3.exec(); }});
//     form1.SetMenuBar(menuBar);
//     form1.show();
// The sample and results are the program's one records: they outlive every window and are
// handed to each by reference. `lastRun` receives the snapshot of every run whose results
// ShowResults shows, and every change of the input, which puts the run out of date (or back
// in date); "Очистить" and putting in another sample (PutTexts) drop it.
//
// The window is a column: the menu bar, the client area of 847 x 628 pixels ("ClientArea")
// that holds every control of the form at its place, and a one-line status area
// ("StatusArea"). Its size is fixed to the column's.
//
// The constructor is FormCreate: it takes DecimalComma from `numbers` (made from QLocale()
// when the program starts) for this window's key filter, holds start-up with `hold` while the
// splash screen is on view (tests pass TStartupHold::None()), fills the grid's captions and
// hides "Обратная задача". The first activation of the window (FormActivate) writes "0" into
// the eleven cells.
//
// "О программе" (SpeedButton2) and "Обратная задача" (SpeedButton4) call the ShowAbout and
// ShowInverse callbacks of SetDialogs; each is expected to show its window modally and return
// when it is closed. Without callbacks the two buttons do nothing.
//
// Controls carry the object names of the form: StringGrid1, Edit1..Edit7, RadioButton1,
// RadioButton2, SpeedButton1..SpeedButton7, Label1..Label44 (no 27, 28), GroupBox1, Panel1,
// Panel2.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <span>

#include "engine/engine.h"
#include "ui/base/number_format.h"
#include "ui/model/run_snapshot.h"
#include "ui/model/sample_identity.h"
#include "ui/model/sample_texts.h"
#include "ui/model/sieve_attachment.h"
#include "ui/platform/startup_hold.h"
#include "ui/windows/main_window/status_line.h"

class QLabel;
class QLineEdit;
class QMenuBar;
class QRadioButton;
class QToolButton;

namespace peskomer {

class TKeyFilter;
class TStringGrid;
struct TForm1ControlRow;

struct TForm1Dialogs {
    std::function<void()> ShowAbout;    // shows the About window modally
    std::function<void()> ShowInverse;  // shows the inverse-problem window modally
};

class TForm1 : public QWidget {
    Q_OBJECT

public:
    TForm1(TSoilSample& sample, TSoilResults& results, TLastRun& lastRun,
           const TNumberFormat& numbers, const TStartupHold& hold, QWidget* parent = nullptr);

    void SetDialogs(TForm1Dialogs dialogs) { dialogs_ = std::move(dialogs); }
    // Puts the menu bar above the client area; the window grows by its height.
    void SetMenuBar(QMenuBar* menuBar);
    // The one-line area below the client area, for the run's status line.
    QWidget* StatusArea() const { return status_; }

    // The flag this window's key filter reads: the locale writes decimals with a comma.
    bool DecimalComma() const { return decimalComma_; }

    // Moves the input into the sample; false when a required field is empty (its message has
    // been shown). A text that is not a number throws TConversionError.
    bool Read();
    // The calculation run: Read, the 100 % test, every computing stage, ShowResults.
    void Schet1();
    // Writes every result and verdict into the labels, then shows "Обратная задача".
    void ShowResults();

    // The grid's row 1, the seven fields, the mode and the sample's identity as they stand,
    // with this window's decimal separator; and putting such texts in as a new sample, which
    // drops the last run as "Очистить" does (vvod1_texts_io.cpp). The report's session header
    // is not the window's: Texts leaves it out and PutTexts ignores it.
    TSampleTexts Texts() const;
    void PutTexts(const TSampleTexts& texts);
    // "Вставить строку таблицы": the first line of `text`, a row as a spreadsheet copies it
    // (ui/main_window/table_row.h), goes into the grid's row 1 and, when it has 18 values, into
    // Edit1..Edit7, past the key filter as a paste; an empty value empties its cell or field.
    // A line of any other length shows the error box naming its count and changes nothing.
    void PasteTableRow(const QString& text);

    // The total of the classes that the run's 100 % test would find in the grid and the mode
    // as they stand (in cumulative mode the last typed value), when that test refuses it; an
    // empty cell counts as the 0 that Read puts into it. Nothing when the test passes, or when
    // a cell is not a number or the conversion faults.
    std::optional<double> UnbalancedClassTotal() const;

    // Which sample is on screen: the report's header and the sample file carry it.
    const TSampleIdentity& Identity() const { return identity_; }
    void SetIdentity(const TSampleIdentity& identity);

    // The grid's mode as the radio buttons stand.
    CompositionMode Mode() const;

    // "Перенести в таблицу" of the sieve sheet window (vvod1_sieve.cpp): the sheet's contents
    // into the grid's row 1 in percent mode, the sheet attached to the sample (Texts carries
    // it) while the grid holds them (ui/model/sieve_attachment.h). A refused sheet gets the
    // error box and changes nothing.
    void TransferSieve(const TSieveTexts& sheet);
    // The sheet that belongs to the sample on screen, or null.
    const TSieveTexts* AttachedSieve() const { return sieve_.Sheet(); }
    // "Привести сумму к 100 %", in percent mode only: the eleven cells' texts scaled by
    // BringTotalTo100 (engine/composition_total.h) with the window's separator. Adjusted, the
    // cells take the new texts and the notice says so and that it cannot be undone; a total
    // of 100 % already is only said; a refusal (a total outside 99 to 101 %, a cell that is no
    // number) gets the error box with the engine's text and changes nothing.
    void BringSumTo100();

    // What the status line shows before anything else, or none: the sheet detached (until the
    // next run, transfer, "Пример", "Очистить" or sample put in), the sum brought to 100 %
    // (until the next change of the input or run).
    std::optional<TStatusText> Notice() const;

    // The command handlers; each click runs its handler through RunCommand.
    void SpeedButton1Click();  // "Закрыть"
    void SpeedButton2Click();  // "О программе"
    void SpeedButton3Click();  // "Вычислить"
    void SpeedButton4Click();  // "Обратная задача"
    void SpeedButton6Click();  // "Пример"
    void SpeedButton7Click();  // "Очистить"

signals:
    // A cell of the grid, a field or the mode has changed, by the user or from code; also the
    // sheet attached by a transfer.
    void InputChanged();
    void NoticeChanged();
    // A sample put in (PutTexts) brought `sheet`, attached or not: the sheet window shows it.
    void SievePut(const TSieveTexts& sheet);

protected:
    bool event(QEvent* event) override;

private:
    void FormCreate(const TStartupHold& hold);
    void FormActivate();
    void BuildFrame();
    void BuildInputArea();
    void BuildResultArea();
    void BuildCommandPanel();
    void AddControls(std::span<const TForm1ControlRow> rows);
    void SetTabOrder();
    void SetUpGrid();
    // Tells every change of the input (a cell, a field, the mode) by InputChanged, which the
    // last run follows too.
    void ConnectInputChanges();
    void FollowInput();
    // Replaces the notice; `untilRun`: it holds through changes of the input.
    void SetNotice(std::optional<TStatusText> notice, bool untilRun = false);
    // Puts texts into the grid, the fields and the mode, past the key filter.
    void PutInputTexts(const TSampleTexts& texts);
    // Empties the results as "Очистить" does, hides "Обратная задача", drops the last run.
    void DropRun();

    QLabel* Label(int number) const;
    // The snapshot of the run whose results are on view.
    TRunSnapshot Snapshot() const;
    QLineEdit* Edit(int number) const { return edits_[number]; }
    // The field of `parameter`: Edit1..Edit7 hold the parameters in TParameter's order.
    QLineEdit* Field(TParameter parameter) const {
        return edits_[static_cast<std::size_t>(parameter) + 1];
    }
    // The field whose text goes into `field` of the sample.
    QLineEdit* FieldOf(double TSoilSample::*field) const { return Field(ParameterFor(field)); }

    TSoilSample& sample_;
    TSoilResults& results_;
    TLastRun& lastRun_;
    TRunReading reading_;  // what the last complete Read read besides the sample
    TSampleIdentity identity_;
    // The viscosity text a run worked out and the temperature text it was worked out from;
    // the viscosity counts as the run's own while Edit6 and Edit7 hold exactly these.
    struct TDerivedViscosity {
        QString Viscosity;
        QString Temperature;
    };
    std::optional<TDerivedViscosity> derivedViscosity_;
    TSieveAttachment sieve_;
    struct TNotice {
        TStatusText Text;
        bool UntilRun = false;
    };
    std::optional<TNotice> notice_;
    bool ViscosityIsDerived() const;
    const TNumberFormat numbers_;
    bool decimalComma_ = false;
    bool activated_ = false;
    TForm1Dialogs dialogs_;

    QWidget* client_ = nullptr;  // every control of the form, at its place
    QWidget* status_ = nullptr;
    TStringGrid* grid_ = nullptr;
    QLineEdit* edits_[8] = {};          // Edit1..Edit7 at their numbers; [0] unused
    std::array<QLabel*, 45> labels_{};  // Label1..Label44 at their numbers
    QRadioButton* radioPercent_ = nullptr;
    QRadioButton* radioCumulative_ = nullptr;
    QToolButton* inverseButton_ = nullptr;
};

}  // namespace peskomer
