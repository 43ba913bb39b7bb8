// The main window's status line, under its client area. It shows one message at a time, the
// most urgent that holds:
//   1. the main window's notice on what a command or a change did to the input (ShowNotice):
//      that the sieve sheet no longer belongs to the sample (SieveDetachedText, in red), or
//      that "Привести сумму к 100 %" changed the grid (SumNoticeText); the main window says how
//      long each holds;
//   2. while the last run no longer matches the input on screen, "Исходные данные изменены
//      после расчёта", in red;
//   3. while the classes of the grid do not add up to 100 % as the run's test counts them,
//      their total: "Сумма по классам: 99,9 %" (ShowClassTotal), in red;
//   4. for the last completed run, the sand's name by its grain-size composition and either
//      "замечаний нет" or the first remark on the run with the count of the others. Like the
//      result labels it stays through refused and faulting runs and is emptied by "Очистить"
//      (it follows the run's snapshot).
// A click on the line, while a run is on view, asks for the full list of remarks (Clicked).
//
//     auto* line = new TStatusLine(lastRun, numbers, form1.StatusArea());
//     connect(&form1, &TForm1::InputChanged, line, [&] { line->ShowClassTotal(...); });
//     connect(line, &TStatusLine::Clicked, ...);   // show the remarks window
//
// A warning is written in red. The message is shortened with "…" to fit the line; the whole of
// it is the line's tool tip.
#pragma once

#include <QLabel>
#include <optional>

#include "ui/base/number_format.h"
#include "ui/model/run_snapshot.h"

namespace peskomer {

// One message of the status line: a name before it, the message itself, a count after it.
struct TStatusText {
    QString Name;  // "Песок пылеватый", or empty
    QString Remark;  // the first remark, or "замечаний нет"; the part that gives way to fit
    QString Others;  // "ещё N", or empty
    bool Warning = false;
};

TStatusText StatusTextOf(const TRunSnapshot& run);
// "Сумма по классам: 99,9 %", the total in the general number form of `numbers`; a warning.
TStatusText ClassTotalText(double total, const TNumberFormat& numbers);
// The run no longer matches the input on screen: the message alone, as a warning.
TStatusText OutOfDateText();
// The sieve sheet was detached from the sample (or a sample's file brought one that its grid
// does not match): the message alone, as a warning.
TStatusText SieveDetachedText();
// What "Привести сумму к 100 %" says, `message` from the engine, and that the grid's texts
// before it are gone: "Сумма приведена к 100 % (было 99,9 %) — отменить нельзя".
TStatusText SumNoticeText(const QString& message, bool changed);

class TStatusLine : public QLabel {
    Q_OBJECT

public:
    TStatusLine(const TLastRun& lastRun, const TNumberFormat& numbers, QWidget* area);

    // The total of the classes while it is refused, nothing while it passes (or while the grid
    // holds a text that is not a number).
    void ShowClassTotal(std::optional<double> total);
    // The main window's notice, or none.
    void ShowNotice(std::optional<TStatusText> notice);

    // The whole line as it would read with room enough; empty without a message.
    QString FullText() const;

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Follow();
    void Fit();

    const TLastRun& lastRun_;
    const TNumberFormat numbers_;
    std::optional<double> classTotal_;
    std::optional<TStatusText> notice_;
    std::optional<TStatusText> text_;
};

}  // namespace peskomer
