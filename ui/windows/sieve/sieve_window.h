// The window "Ситовый анализ" (Расчёт → "Ситовый анализ…", Ctrl+L): a laboratory's sieve
// analysis sheet typed in and computed as it is typed (ui/model/sieve_texts.h over
// engine/sieve_analysis.h), its contents put into the main window's grid by "Перенести в
// таблицу".
//
//     TSieveWindow sieve(numbers, [&](const TSieveTexts& s) { form1.TransferSieve(s); });
//     sieve.ShowBeside(form1);
//     sieve.ShowSheet(texts);  // the sheet of a sample file opened
//
// From the top: the method ("без промывки", "с промывкой") and the fragments ("окатанные",
// "неокатанные"); the mass of the average sample m and the mass after washing (used with
// washing only); the table of the sieves 200 … 0,1 mm, the pan and the fine part's bounds
// (ui/model/sieve_rows.h) with the mass retained (typed, on the sieves and the pan), the partial
// content and the share finer (computed, read-only); the three percentages of the fine part; the
// loss line (the sum, the loss in g and %, or the refusal, in red); "Перенести в таблицу",
// enabled while the sheet is accepted, and "Закрыть". The window keeps what is typed into it
// through transfers, closing and refusals: only ShowSheet replaces it.
//
// Non-modal, a window of its own placed beside the main window at its first showing, with the
// main window's key filter (digits, signs and the locale's separator). Object names:
// SieveWindow, MethodDry, MethodWashed, Fragments, SampleMass, WashedMass, SieveTable (a string
// grid: Cell(col, row), row 1 the 200 mm sieve), FinerThan1 … FinerThan3, SieveLoss,
// TransferSieve, CloseSieve.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "ui/base/number_format.h"
#include "ui/model/sieve_texts.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace peskomer {

class TStringGrid;

class TSieveWindow : public QWidget {
    Q_OBJECT

public:
    TSieveWindow(const TNumberFormat& numbers, std::function<void(const TSieveTexts&)> transfer,
                 QWidget* parent = nullptr);

    // Shows and raises the window; the first time, beside `mainWindow`.
    void ShowBeside(const QWidget& mainWindow);
    // Puts `sheet` into the controls in place of what they hold.
    void ShowSheet(const TSieveTexts& sheet);

    // The sheet as the controls hold it, and what it gives.
    const TSieveTexts& Sheet() const { return texts_; }
    const TSieveResult& Result() const { return result_; }

private:
    void BuildChoices();
    void BuildFields();
    void BuildTable();
    void BuildCommands();
    void SetTabOrder();
    void PutTexts();  // texts_ into the controls
    void TakeCell(int row, int col);
    void Recompute();

    const TNumberFormat numbers_;
    std::function<void(const TSieveTexts&)> transfer_;
    TSieveTexts texts_;
    TSieveResult result_;
    bool putting_ = false;  // the controls are being filled from texts_
    bool placed_ = false;

    QRadioButton* dry_ = nullptr;
    QRadioButton* washed_ = nullptr;
    QComboBox* fragments_ = nullptr;
    std::vector<QLineEdit*> fields_;  // in the order of the fields' table
    QWidget* fineRow_ = nullptr;      // the fine part's fields, under the table
    TStringGrid* table_ = nullptr;
    QLabel* loss_ = nullptr;
    QPushButton* transferButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

}  // namespace peskomer
