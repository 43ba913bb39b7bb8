// A main window under test, on its own (TForm1Fixture) or with the program's other windows and
// its menu bar (TProgramFixture): shown, activated, with its own sample, results and number
// conventions for the locale of the test, and a watchdog for its message boxes. Input goes
// through the real controls: characters are typed one by one through the key filter, cells are
// chosen by clicking them, buttons are clicked with the mouse.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "controls.h"
#include "modal_watchdog.h"
#include "ui/platform/string_grid.h"
#include "ui/platform/window_frame.h"
#include "ui/windows/main_window/vvod1.h"
#include "ui/windows/program_windows.h"

namespace peskomer::testing {

// Makes `locale` the default one and reads the conventions from QLocale(), as start-up does.
inline TNumberFormat NumbersOfLocale(const QLocale& locale) {
    QLocale::setDefault(locale);
    return TNumberFormat(QLocale());
}

inline const QLocale Comma(QLocale::Russian, QLocale::Russia);
inline const QLocale Point(QLocale::English, QLocale::UnitedStates);

// Drives a shown main window as a user does, and watches its message boxes.
struct TMainWindowDriver {
    // Shows the window and waits until it is active, as the program's start-up does.
    void Start() const {
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form)) {
            qWarning("main window did not become active");
        }
    }

    template <typename T = QWidget>
    T* Find(const char* name) const {
        return testing::FindControl<T>(*form, name);
    }
    TStringGrid* Grid() const { return Find<TStringGrid>("StringGrid1"); }
    QLineEdit* Field(int number) const {
        return Find<QLineEdit>(QStringLiteral("Edit%1").arg(number).toLatin1().constData());
    }
    QString Text(const char* label) const { return Find<QLabel>(label)->text(); }
    QString Cell(int col) const { return Grid()->Cell(col, 1); }

    void Click(const char* button) const {
        QTest::mouseClick(Find<QAbstractButton>(button), Qt::LeftButton);
    }
    void Compute() const { Click("SpeedButton3"); }
    void Example() const { Click("SpeedButton6"); }
    void Clear() const { Click("SpeedButton7"); }
    void ChooseMode(bool percent) const {
        QTest::mouseClick(Find<QRadioButton>(percent ? "RadioButton1" : "RadioButton2"),
                          Qt::LeftButton);
    }

    // Replaces a field's text by typing: the old text is selected and typed over; an empty
    // `keys` deletes it with Backspace.
    void TypeIntoField(int number, const QString& keys) const {
        QLineEdit* field = Field(number);
        field->setFocus();
        field->selectAll();
        if (keys.isEmpty()) {
            QTest::keyClick(field, Qt::Key_Backspace);
        }
        TypeCharacters(field, keys);
    }

    // Clicks cell `col` of row 1 (its editor opens with the text selected) and types over it.
    void TypeIntoCell(int col, const QString& keys) const {
        if (!form->isActiveWindow()) {
            Reactivate();  // a click into the window activates it
        }
        TStringGrid* grid = Grid();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(1, col)).center());
        QWidget* editor = QApplication::focusWidget();
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->selectAll();
            if (keys.isEmpty()) {
                QTest::keyClick(line, Qt::Key_Backspace);
            }
        }
        TypeCharacters(editor, keys);
    }

    // Every label's text, by name: what a failed run must leave as it was. The status line
    // is left out: it follows the input too (a run out of date).
    QMap<QString, QString> AllLabels() const {
        QMap<QString, QString> texts;
        for (const QLabel* label : form->findChildren<QLabel*>()) {
            if (label->objectName() != QStringLiteral("StatusLine")) {
                texts.insert(label->objectName(), label->text());
            }
        }
        return texts;
    }
    // What a window system does when a modal window or box over the main window closes: the
    // main window becomes the active window again (the offscreen platform leaves it inactive).
    void Reactivate() const {
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form)) {
            qWarning("main window did not become active again");
        }
    }
    bool InverseVisible() const { return Find<QToolButton>("SpeedButton4")->isVisible(); }

    TForm1* form = nullptr;
    TModalWatchdog watchdog;
};

// A main window on its own, without the other windows and the menu bar.
struct TForm1Fixture : TMainWindowDriver {
    explicit TForm1Fixture(const QLocale& locale = Comma) : numbers(NumbersOfLocale(locale)) {
        SetUpApplication(*qApp);  // the application's name and style, as the program has them
        owned = std::make_unique<TForm1>(sample, results, lastRun, numbers, TStartupHold::None());
        form = owned.get();
        Start();
    }

    TSoilSample sample;
    TSoilResults results;
    TLastRun lastRun;
    TNumberFormat numbers;
    std::unique_ptr<TForm1> owned;
};

// The program's windows as the entry point makes them, the main window shown.
struct TProgramFixture : TMainWindowDriver {
    explicit TProgramFixture(const QLocale& locale = Comma)
        : numbers(NumbersOfLocale(locale)),
          windows((SetUpApplication(*qApp), sample), results, numbers, TStartupHold::None()) {
        form = &windows.Main();
        windows.ShowMainWindow();
        Start();
    }

    TSoilSample sample;
    TSoilResults results;
    TNumberFormat numbers;
    TProgramWindows windows;
};

}  // namespace peskomer::testing
