// The inverse-problem window on the records of a real run of the example sample: the figures
// it shows, its messages, the keys it ignores, its life across closing and reopening.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <cstring>
#include <memory>

#include "controls.h"
#include "engine/engine.h"
#include "engine/example_sample.h"
#include "form1_fixture.h"
#include "modal_watchdog.h"
#include "ui/windows/inverse/Unit3.h"

using namespace peskomer;
using peskomer::testing::TModalWatchdog;

namespace {

const QString Empty = QStringLiteral("'     '");

bool SameBits(const TSoilResults& a, const TSoilResults& b) {
    // A record of doubles only: equal bytes are equal values, NaNs and signed zeros included.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// What a sample change after the run, before "Вычислить", does to the search.
enum TChange {
    None,
    RockAsHeavyAsWater,  // and the run again: the gradient factor becomes 0
    ZeroViscosity,       // the search divides by it
    Pasted,              // the velocity is pasted, past the key filter, instead of typed
};

// One inverse window over the main window's records after a completed example run.
struct TForm3Fixture {
    explicit TForm3Fixture(const QString& separator = QStringLiteral(","))
        : sample(ExampleSample()), numbers(separator) {
        if (RunCalculation(sample, results) != FractionCheck::Balanced) {
            qFatal("the example run was refused");
        }
        form = std::make_unique<TForm3>(sample, results, lastRun, numbers);
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get())) {
            qWarning("inverse window did not become active");
        }
    }

    template <typename T = QWidget>
    T* Find(const char* name) const {
        return testing::FindControl<T>(*form, name);
    }
    QLineEdit* Field() const { return Find<QLineEdit>("Edit1"); }
    QString Diameter() const { return Find<QLabel>("Label3")->text(); }
    QString Washout() const { return Find<QLabel>("Label5")->text(); }

    // Types over the velocity, key by key through the window's key filter; empty `keys`
    // deletes it.
    void TypeVelocity(const QString& keys) const {
        QLineEdit* field = Field();
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, keys);
    }
    void Compute() const { QTest::mouseClick(Find<QToolButton>("SpeedButton2"), Qt::LeftButton); }
    void CloseByButton() const {
        QTest::mouseClick(Find<QToolButton>("SpeedButton1"), Qt::LeftButton);
    }

    TSoilSample sample;
    TSoilResults results;
    TLastRun lastRun;
    TNumberFormat numbers;
    std::unique_ptr<TForm3> form;
    TModalWatchdog watchdog;
};

}  // namespace

class Unit3Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void startsAsBuilt();
    void controls_data();
    void controls();
    void shownFigures_data();
    void shownFigures();
    void searchWritesOnlyTheCriticalPair();
    void failuresLeaveTheLabels_data();
    void failuresLeaveTheLabels();
    void pointLocaleOpensWithItsOwnVelocity();
    void escapeAndEnterDoNothing_data();
    void escapeAndEnterDoNothing();
    void reopeningShowsTheLastTexts();
    void modalShowingEndsOnlyByClosing();
    void mainWindowKeepsItsResults();
};

void Unit3Test::initTestCase() {
    QCoreApplication::setApplicationName(QStringLiteral("Peskomer"));
}

void Unit3Test::startsAsBuilt() {
    TForm3Fixture f;
    QCOMPARE(f.form->windowTitle(),
             QStringLiteral("   Нахождение диаметра частиц от скорости потока"));
    QCOMPARE(f.form->size(), QSize(592, 154));
    QCOMPARE(f.form->minimumSize(), f.form->maximumSize());
    QCOMPARE(f.Field()->text(), QStringLiteral("3,2"));
    for (const char* slot : {"Label3", "Label5"}) {
        const QLabel* label = f.Find<QLabel>(slot);
        QCOMPARE(label->text(), Empty);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    }
    // The velocity field is the only control that takes the keyboard.
    QCOMPARE(QApplication::focusWidget(), f.Field());
    for (const char* name : {"SpeedButton1", "SpeedButton2"}) {
        const auto* button = f.Find<QToolButton>(name);
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QCOMPARE(button->iconSize(), QSize(32, 32));
    }
    QCOMPARE(f.Find<QToolButton>("SpeedButton2")->text(), QStringLiteral("Вычислить"));
    QCOMPARE(f.Find<QToolButton>("SpeedButton1")->text(), QStringLiteral("Закрыть"));
    QVERIFY(f.form->font().bold());
}

void Unit3Test::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");  // labels: the top left only, they fit their text
    QTest::addColumn<QString>("clears");  // a control that must start right of this one
    QTest::newRow("Label1") << "Label1"
                            << "Введите предпологаемую скорость потока воды, м/сут V ="
                            << QRect(8, 16, 0, 0) << "Edit1";
    QTest::newRow("Edit1") << "Edit1"
                           << "3,2" << QRect(376, 8, 65, 21) << "";
    QTest::newRow("Label2")
        << "Label2"
        << "Максимальный диаметр частиц, который может быть вынесен потоком, мм d ="
        << QRect(8, 48, 0, 0) << "Label3";
    QTest::newRow("Label3") << "Label3" << Empty << QRect(504, 48, 0, 0) << "";
    QTest::newRow("Label4") << "Label4"
                            << "Вероятный процент выноса частиц грунта, % =" << QRect(8, 72, 0, 0)
                            << "Label5";
    QTest::newRow("Label5") << "Label5" << Empty << QRect(304, 72, 0, 0) << "";
    QTest::newRow("SpeedButton2") << "SpeedButton2"
                                  << "Вычислить" << QRect(8, 96, 329, 49) << "SpeedButton1";
    QTest::newRow("SpeedButton1") << "SpeedButton1"
                                  << "Закрыть" << QRect(352, 96, 233, 49) << "";
}

// Each control's text, place and bold face; a caption ends before the control that follows it
// on its line, whatever the font's widths.
void Unit3Test::controls() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    QFETCH(QString, clears);
    TForm3Fixture f;
    const QWidget* control = f.Find(name.toLatin1().constData());
    QVERIFY(control->font().bold());
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        QCOMPARE(label->text(), text);
        QCOMPARE(label->pos(), geometry.topLeft());
    } else if (const auto* field = qobject_cast<const QLineEdit*>(control)) {
        QCOMPARE(field->text(), text);
        QCOMPARE(field->geometry(), geometry);
    } else {
        QCOMPARE(qobject_cast<const QToolButton*>(control)->text(), text);
        QCOMPARE(control->geometry(), geometry);
    }
    if (!clears.isEmpty()) {
        const int next = f.Find(clears.toLatin1().constData())->x();
        QVERIFY2(control->geometry().right() < next,
                 qPrintable(QStringLiteral("ends at %1, %2 starts at %3")
                                .arg(control->geometry().right())
                                .arg(clears)
                                .arg(next)));
    }
}

void Unit3Test::shownFigures_data() {
    QTest::addColumn<QString>("keys");  // typed over "3,2"; empty: the text is left as built
    QTest::addColumn<double>("finestFraction");  // Fraction[1] set after the run; < 0: as run
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("washout");
    QTest::newRow("untouched 3,2") << "" << -1.0 << "   0,00530"
                                   << "   0,73200";
    QTest::newRow("3.2 typed with a point") << "3.2" << -1.0 << "   0,00530"
                                            << "   0,73200";
    QTest::newRow("100") << "100" << -1.0 << "   0,16050"
                         << "  44,50067";
    // A target not above 0 stops before the first pass: d = 0.0001, W = 0.02 * Fraction[1].
    QTest::newRow("zero") << "0" << 5.0 << "   0,00010"
                          << "   0,10000";
    QTest::newRow("negative") << "-4,5" << 5.0 << "   0,00010"
                              << "   0,10000";
}

void Unit3Test::shownFigures() {
    QFETCH(QString, keys);
    QFETCH(double, finestFraction);
    QFETCH(QString, diameter);
    QFETCH(QString, washout);
    TForm3Fixture f;
    if (finestFraction >= 0) {
        f.sample.Fraction[1] = finestFraction;
    }
    if (!keys.isEmpty()) {
        f.TypeVelocity(keys);
    }
    f.Compute();
    QCOMPARE(f.watchdog.Texts(), QStringList());
    QCOMPARE(f.Diameter(), diameter);
    QCOMPARE(f.Washout(), washout);
}

void Unit3Test::searchWritesOnlyTheCriticalPair() {
    TForm3Fixture f;
    const TSoilSample sampleBefore = f.sample;
    TSoilResults expected = f.results;
    f.Compute();
    QCOMPARE(f.Diameter(), QStringLiteral("   0,00530"));
    // The pair of the last diameter evaluated, 0.0052 mm.
    QCOMPARE(QString::number(f.results.CriticalVelocity, 'f', 5), QStringLiteral("3.24206"));
    QCOMPARE(QString::number(f.results.CriticalGradient, 'f', 5), QStringLiteral("2.49389"));
    expected.CriticalVelocity = f.results.CriticalVelocity;
    expected.CriticalGradient = f.results.CriticalGradient;
    QVERIFY(SameBits(f.results, expected));
    QVERIFY(std::memcmp(&f.sample, &sampleBefore, sizeof sampleBefore) == 0);
}

void Unit3Test::failuresLeaveTheLabels_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("change");     // TChange
    QTest::addColumn<bool>("errorBox");  // the "Error" box, else the default error display
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("recordsUntouched");
    const int none = TChange::None;
    QTest::newRow("empty field") << "" << none << true << "Заполните поле скорости!" << true;
    QTest::newRow("lone minus") << "-" << none << false
                                << "'-' is not a valid floating point value." << true;
    QTest::newRow("two separators")
        << "3,,2" << none << false << "'3,,2' is not a valid floating point value." << true;
    // Only a text of length 0 is "empty"; blanks are a text that is not a number.
    QTest::newRow("blanks only, pasted") << "  " << int(TChange::Pasted) << false
                                         << "'  ' is not a valid floating point value." << true;
    QTest::newRow("rock as heavy as water")
        << "3,2" << int(TChange::RockAsHeavyAsWater) << true
        << "При этих исходных данных критическая скорость не растёт с диаметром частиц: "
           "заданная скорость недостижима."
        << false;
    QTest::newRow("beyond 1000 mm")
        << "1000000000" << none << true
        << "Заданная скорость выносит частицы крупнее 1000 мм: это за пределами расчёта." << false;
    QTest::newRow("viscosity 0") << "3,2" << int(TChange::ZeroViscosity) << false
                                 << "Floating point division by zero." << false;
}

// Each failure shows exactly its one box; the labels keep the results of the click before.
void Unit3Test::failuresLeaveTheLabels() {
    QFETCH(QString, keys);
    QFETCH(int, change);
    QFETCH(bool, errorBox);
    QFETCH(QString, message);
    QFETCH(bool, recordsUntouched);
    TForm3Fixture f;
    f.TypeVelocity(QStringLiteral("100"));
    f.Compute();
    const QString diameter = f.Diameter();
    const QString washout = f.Washout();
    QCOMPARE(diameter, QStringLiteral("   0,16050"));

    if (change == TChange::RockAsHeavyAsWater) {
        f.sample.WaterUnitWeight = f.sample.RockUnitWeight;
        QCOMPARE(RunCalculation(f.sample, f.results), FractionCheck::Balanced);
        QCOMPARE(f.results.GradientFactor, 0.0);
    } else if (change == TChange::ZeroViscosity) {
        f.sample.Viscosity = 0;
    }
    const TSoilResults before = f.results;
    if (change == TChange::Pasted) {
        f.Field()->setText(keys);
    } else {
        f.TypeVelocity(keys);
    }
    f.Compute();

    QCOMPARE(f.watchdog.Texts(), QStringList{message});
    const auto& box = f.watchdog.Boxes().front();
    QCOMPARE(box.Title, errorBox ? QStringLiteral("Error") : QStringLiteral("Peskomer"));
    QCOMPARE(box.Icon, QMessageBox::Critical);
    QCOMPARE(box.Buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(f.Diameter(), diameter);
    QCOMPARE(f.Washout(), washout);
    if (recordsUntouched) {
        QVERIFY(SameBits(f.results, before));
    }
    QVERIFY(f.form->isVisible());
}

// The velocity the window opens with is written in the locale's number form, so that it is a
// number there too: "3.2" under a point locale, computing at once; and this window's key filter
// turns a typed comma into the locale's point.
void Unit3Test::pointLocaleOpensWithItsOwnVelocity() {
    TForm3Fixture f(QStringLiteral("."));
    QCOMPARE(f.Field()->text(), QStringLiteral("3.2"));
    f.Compute();
    QCOMPARE(f.watchdog.Texts(), QStringList());
    QCOMPARE(f.Diameter(), QStringLiteral("   0.00530"));
    QCOMPARE(f.Washout(), QStringLiteral("   0.73200"));

    f.TypeVelocity(QStringLiteral("100,0"));
    QCOMPARE(f.Field()->text(), QStringLiteral("100.0"));
    f.Compute();
    QCOMPARE(f.watchdog.Texts(), QStringList());
    QCOMPARE(f.Diameter(), QStringLiteral("   0.16050"));
}

void Unit3Test::escapeAndEnterDoNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("withText");  // as a keyboard sends it, or as a bare key stroke
    QTest::addColumn<bool>("toWindow");  // to the window itself rather than the focused field
    QTest::newRow("Escape") << int(Qt::Key_Escape) << true << false;
    QTest::newRow("Return") << int(Qt::Key_Return) << true << false;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << true << false;
    QTest::newRow("bare Escape") << int(Qt::Key_Escape) << false << false;
    QTest::newRow("bare Return") << int(Qt::Key_Return) << false << false;
    QTest::newRow("bare Enter") << int(Qt::Key_Enter) << false << false;
    QTest::newRow("bare Escape to the window") << int(Qt::Key_Escape) << false << true;
    QTest::newRow("bare Return to the window") << int(Qt::Key_Return) << false << true;
}

void Unit3Test::escapeAndEnterDoNothing() {
    QFETCH(int, key);
    QFETCH(bool, withText);
    QFETCH(bool, toWindow);
    TForm3Fixture f;
    QWidget* target = toWindow ? static_cast<QWidget*>(f.form.get()) : f.Field();
    const QString text = !withText               ? QString()
                         : key == Qt::Key_Escape ? QStringLiteral("\x1b")
                                                 : QStringLiteral("\r");
    QTest::sendKeyEvent(QTest::Press, target, Qt::Key(key), text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, target, Qt::Key(key), text, Qt::NoModifier);
    QTest::qWait(20);
    QVERIFY(f.form->isVisible());
    QCOMPARE(f.Field()->text(), QStringLiteral("3,2"));
    QCOMPARE(f.Diameter(), Empty);
    QCOMPARE(f.Washout(), Empty);
    QCOMPARE(f.watchdog.Texts(), QStringList());
}

void Unit3Test::reopeningShowsTheLastTexts() {
    TForm3Fixture f;
    QPointer<TForm3> window(f.form.get());
    f.TypeVelocity(QStringLiteral("100"));
    f.Compute();
    f.CloseByButton();
    QVERIFY(window);
    QVERIFY(!f.form->isVisible());

    // The main window's records change meanwhile; opening computes nothing.
    f.sample = ExampleSample();
    f.sample.Porosity = 0.3;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    QCOMPARE(f.Field()->text(), QStringLiteral("100"));
    QCOMPARE(f.Diameter(), QStringLiteral("   0,16050"));
    QCOMPARE(f.Washout(), QStringLiteral("  44,50067"));

    // The close box does the same as "Закрыть".
    f.form->close();
    QVERIFY(window);
    QVERIFY(!f.form->isVisible());
    f.form->show();
    QCOMPARE(f.Diameter(), QStringLiteral("   0,16050"));
}

// As the main window opens it: exec() returns when "Закрыть" is clicked, and a bare Escape
// sent while it is open does not end it. (No watchdog here: it would close the window.)
void Unit3Test::modalShowingEndsOnlyByClosing() {
    TSoilSample sample = ExampleSample();
    TSoilResults results;
    QCOMPARE(RunCalculation(sample, results), FractionCheck::Balanced);
    TLastRun lastRun;
    TForm3 form(sample, results, lastRun, TNumberFormat(QStringLiteral(",")));
    bool visibleAfterEscape = false;
    bool closedByButton = false;
    QTimer::singleShot(50, &form, [&] {
        QTest::sendKeyEvent(QTest::Press, &form, Qt::Key_Escape, QString(), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, &form, Qt::Key_Escape, QString(), Qt::NoModifier);
        QTimer::singleShot(50, &form, [&] {
            visibleAfterEscape = form.isVisible();
            closedByButton = true;
            QTest::mouseClick(form.findChild<QToolButton*>(QStringLiteral("SpeedButton1")),
                              Qt::LeftButton);
        });
    });
    // Should the button fail, this ends the modal showing instead of hanging.
    QTimer::singleShot(5000, &form, [&] { form.done(QDialog::Accepted); });
    form.exec();
    QVERIFY(visibleAfterEscape);
    QVERIFY(closedByButton);
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QVERIFY(!form.isVisible());
}

// Over the real main window after "Пример" and "Вычислить": the search rewrites two fields of
// the shared results but none of the main window's labels, and "Обратная задача" stays.
void Unit3Test::mainWindowKeepsItsResults() {
    peskomer::testing::TForm1Fixture main;
    main.Example();
    main.Compute();
    QVERIFY(main.InverseVisible());
    const auto mainLabels = [&main] {
        QMap<QString, QString> texts;
        for (const QLabel* label : main.form->findChildren<QLabel*>()) {
            if (label->window() == main.form) {
                texts.insert(label->objectName(), label->text());
            }
        }
        return texts;
    };
    const QMap<QString, QString> before = mainLabels();
    QCOMPARE(before.size(), 42);
    const double runVelocity = main.results.CriticalVelocity;

    TForm3 form(main.sample, main.results, main.lastRun, main.numbers, main.form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.findChild<QToolButton*>(QStringLiteral("SpeedButton2")), Qt::LeftButton);
    QCOMPARE(main.watchdog.Texts(), QStringList());
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("Label3"))->text(),
             QStringLiteral("   0,00530"));
    QVERIFY(main.results.CriticalVelocity != runVelocity);
    QCOMPARE(mainLabels(), before);
    QVERIFY(main.InverseVisible());
}

QTEST_MAIN(Unit3Test)
#include "unit3_test.moc"
