/*
 * Turns a typed flow velocity into the two red results of the window. A click runs Compute through
 * RunCommand: it reads Edit1, lets SolveInverseProblem search over the shared sample and results,
 * and then either fills Label3 and Label5 and reports the solution to the last run, or shows a
 * message. The labels come from a table, and the two that change are found again by their object
 * names.
 */
#include "ui/windows/inverse/Unit3.h"

#include <QLabel>
#include <QLineEdit>

#include "resources/pictures.h"
#include "ui/platform/key_filter.h"
#include "ui/platform/message_boxes.h"
#include "ui/platform/speed_button.h"
#include "ui/platform/window_frame.h"

namespace peskomer {

namespace {

constexpr QSize ClientSize(592, 154);
const QColor Red(255, 0, 0);
// An apostrophe, five blanks, an apostrophe: a result slot before its first result.
constexpr char EmptySlot[] = "'     '";
// "%10.5f" for both results.
constexpr int ResultWidth = 10;
// At this width and precision 0.25 is shown as three blanks and 0.25000.
constexpr int ResultDecimals = 5;
// The velocity Edit1 holds when the window is made, m/day.
constexpr double InitialVelocity = 3.2;

// One caption of the window, with its top left corner in the window's own pixels. Text is UTF-8
// and is decoded as such, while Name has to stay within Latin-1.
struct TLabelRow {
    const char* Name;
    const char* Text;
    QPoint TopLeft;
    bool Red;
};

// clang-format off
const TLabelRow LabelRows[] = {
    {"Label1", "Введите предпологаемую скорость потока воды, м/сут V =", {8, 16}, false},
    {"Label2", "Максимальный диаметр частиц, который может быть вынесен потоком, мм d =", {8, 48}, false},
    {"Label3", EmptySlot, {504, 48}, true},
    {"Label4", "Вероятный процент выноса частиц грунта, % =", {8, 72}, false},
    {"Label5", EmptySlot, {304, 72}, true},
};
// clang-format on

const char* const NoVelocityMessage = "Заполните поле скорости!";
const char* const NeverReachedMessage =
    "При этих исходных данных критическая скорость не растёт с диаметром частиц: заданная "
    "скорость недостижима.";
const char* const BeyondLimitMessage =
    "Заданная скорость выносит частицы крупнее 1000 мм: это за пределами расчёта.";

}  // namespace

TForm3::TForm3(TSoilSample& sample, TSoilResults& results, TLastRun& lastRun,
               const TNumberFormat& numbers, QWidget* parent)
    : TQuietDialog(parent),
      sample_(sample),
      results_(results),
      lastRun_(lastRun),
      numbers_(numbers) {
    setObjectName(QStringLiteral("Form3"));
    MakeFixedDialogWindow(*this, QStringLiteral("   Нахождение диаметра частиц от скорости потока"),
                          ClientSize);
    setSizeGripEnabled(false);
    BuildControls();
    new TKeyFilter(this, numbers_.DecimalComma());
}

void TForm3::BuildControls() {
    for (const TLabelRow& row : LabelRows) {
        // A default QColor is invalid, which marks a label with no colour of its own.
        MakeLabel(this, QString::fromLatin1(row.Name), QString::fromUtf8(row.Text), row.TopLeft,
                  row.Red ? Red : QColor());
    }
    // findChild gives null for an unknown name, and Compute passes both pointers on to SetCaption,
    // so these names have to stay the same as in LabelRows.
    label3_ = findChild<QLabel*>(QStringLiteral("Label3"));
    label5_ = findChild<QLabel*>(QStringLiteral("Label5"));

    // 3.2 m/day in the locale's own number form, so that it is a number under any locale.
    edit1_ = new QLineEdit(numbers_.General(InitialVelocity), this);
    edit1_->setObjectName(QStringLiteral("Edit1"));
    edit1_->setGeometry(376, 8, 65, 21);

    auto* compute =
        new TSpeedButton(this, QStringLiteral("SpeedButton2"), QStringLiteral("Вычислить"),
                         QString::fromLatin1(pictures::kCalculator), {8, 96, 329, 49});
    connect(compute, &QAbstractButton::clicked, this, &TForm3::SpeedButton2Click);
    auto* close = new TSpeedButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("Закрыть"),
                                   QString::fromLatin1(pictures::kExit), {352, 96, 233, 49});
    connect(close, &QAbstractButton::clicked, this, &TForm3::SpeedButton1Click);
}

void TForm3::SpeedButton2Click() {
    RunCommand([this] { Compute(); });
}

void TForm3::SpeedButton1Click() {
    close();
}

void TForm3::Compute() {
    const QString text = edit1_->text();
    if (text.isEmpty()) {
        ShowErrorBox(QString::fromUtf8(NoVelocityMessage));
        return;
    }
    const double targetVelocity = numbers_.ToDouble(text);  // m/day
    const TInverseSolution solution = SolveInverseProblem(sample_, results_, targetVelocity);
    // Only Found touches the labels and reports to the last run. After the other two outcomes the
    // figures of an earlier search stay on view behind the message. There is no default, so a new
    // outcome would end here with nothing shown.
    switch (solution.Outcome) {
        case InverseOutcome::Found:
            SetCaption(label3_, numbers_.Fixed(solution.Diameter, ResultWidth, ResultDecimals));
            SetCaption(label5_,
                       numbers_.Fixed(solution.WashoutPercent, ResultWidth, ResultDecimals));
            // The velocity goes along in m/day, as typed, beside the diameter and the percentage
            // in the solution.
            lastRun_.ReportInverse(sample_, results_, {targetVelocity, solution});
            return;
        case InverseOutcome::VelocityNeverReached:
            ShowErrorBox(QString::fromUtf8(NeverReachedMessage));
            return;
        case InverseOutcome::BeyondSearchLimit:
            ShowErrorBox(QString::fromUtf8(BeyondLimitMessage));
            return;
    }
}

}  // namespace peskomer
