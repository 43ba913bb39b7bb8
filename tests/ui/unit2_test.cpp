// The About window: its text line by line, its controls, and edits that outlive a closing.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QRegularExpression>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include "controls.h"
#include "modal_watchdog.h"
#include "ui/windows/about/Unit2.h"

using namespace peskomer;
using peskomer::testing::TModalWatchdog;

using peskomer::testing::FindControl;

namespace {

// Splitting keeps empty parts, so blank lines count and line n of the text is at index n - 1. The
// list is a copy of the text at the moment of the call; after an edit it has to be fetched again.
QStringList MemoLines(const TForm2& form) {
    return FindControl<QTextEdit>(form, "Memo1")->toPlainText().split(QLatin1Char('\n'));
}

// Keyboard focus is only given to a control of an active window, so the tests that check focus or
// send keys come through here first. A failed activation is only a warning: the test goes on, and
// a later focus check is what fails.
void ShowAndActivate(TForm2& form) {
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) {
        qWarning("About window did not become active");
    }
}

}  // namespace

// Each test builds its own TForm2 on the stack, so typing in one cannot reach the text another
// reads. The text tests read the memo without showing the form; those on layout, focus and closing
// show and activate it first.
class Unit2Test : public QObject {
    Q_OBJECT

private slots:
    void fixedText_data();
    void fixedText();
    void closingParagraph();
    void wholeTextOnView();
    void windowAndControls();
    void editsOutliveClosing();
    void escapeDoesNotClose();
};

// Lines 1 to 16, each between the quotes exactly: blanks inside, at the start and at the end
// belong to the text.
void Unit2Test::fixedText_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    const char* const lines[] = {
        "Программа  \"Peskomer\"  версия  01.a  от 29.07.07",
        "",
        "    Программа написана в соответствии с требованиями ГОСТ ",
        "20522-96  ГРУНТЫ - \"Методы статистической обработки результатов ",
        "испытаний \", ГОСТ 25100-95 ГРУНТЫ - \"Классификация\", СНиП ",
        "2.02.01-83 \"Основания зданий и сооружений\", \"Справочник по ",
        "строительству на вечномерзлых грунтах\", Л., Стройиздат, 1977. 552 ",
        "с. и \"Руководство по проектированию оснований зданий и ",
        "сооружений\", М., Стройиздат, 1977. 376 с.., Пособие по ",
        "проектированию оснований зданий и сооружений (к СНиП ",
        "2.02.01-83). ",
        "    Программа предназначена для определения степени опасности",
        "песчаных грунтов подвергаться суффозии (вымыванию мелких",
        "частиц песка водным потоком грунтовых вод), а также ",
        "подверженных морозному пучению. ",
        "    ",
    };
    int number = 1;
    for (const char* text : lines) {
        QTest::addRow("line %d", number) << number << QString::fromUtf8(text);
        ++number;
    }
}

void Unit2Test::fixedText() {
    QFETCH(int, line);
    QFETCH(QString, text);
    TForm2 form;
    const QStringList lines = MemoLines(form);
    // QVERIFY leaves the function when it fails, so a memo that is too short is reported here
    // instead of being indexed past its end.
    QVERIFY(lines.size() >= line);
    QCOMPARE(lines[line - 1], text);
}

// Lines 17 to 20: a paragraph of its own, indented by three blanks, and nothing after it. It
// names no postal address or e-mail: no digits (a postcode, a house number) and no "@".
void Unit2Test::closingParagraph() {
    TForm2 form;
    const QStringList lines = MemoLines(form);
    QCOMPARE(lines.size(), 20);
    QVERIFY(lines[16].startsWith(QStringLiteral("   ")));
    // Together with the check above this means exactly three blanks: four would pass the first
    // check and fail here.
    QVERIFY(!lines[16].startsWith(QStringLiteral("    ")));
    const QRegularExpression address(QStringLiteral("[0-9@]"));
    for (int index = 16; index < 20; ++index) {
        // The message is the line number counted from 1, since an empty line has no text of its
        // own to show; index 16 is reported as 17.
        QVERIFY2(!lines[index].trimmed().isEmpty(), qPrintable(QString::number(index + 1)));
        QVERIFY2(!lines[index].contains(address), qPrintable(lines[index]));
    }
    QVERIFY(lines[16].contains(QStringLiteral("предложения")));
}

// Without scroll bars the reader can only see what fits: the twenty lines must.
void Unit2Test::wholeTextOnView() {
    TForm2 form;
    ShowAndActivate(form);
    const auto* memo = FindControl<QTextEdit>(form, "Memo1");
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->lineWrapMode(), QTextEdit::WidgetWidth);
    // The document's height depends on where lines wrap, and so on the width of the viewport; that
    // is why the form is shown before measuring. A line too long for the width wraps and adds to
    // the height, so this one comparison also catches text that has grown sideways.
    const QSizeF text = memo->document()->size();
    QVERIFY2(text.height() <= memo->viewport()->height(),
             qPrintable(QStringLiteral("text %1 high in %2")
                            .arg(text.height())
                            .arg(memo->viewport()->height())));
}

void Unit2Test::windowAndControls() {
    TForm2 form;
    ShowAndActivate(form);
    QCOMPARE(form.windowTitle(), QStringLiteral("  О программе и авторе"));
    QCOMPARE(form.size(), QSize(499, 263));
    // Equal minimum and maximum sizes mean that the user cannot resize the window, which the fixed
    // geometries below rely on.
    QCOMPARE(form.minimumSize(), form.maximumSize());

    const auto* memo = FindControl<QTextEdit>(form, "Memo1");
    QCOMPARE(memo->geometry(), QRect(0, 0, 362, 263));
    QVERIFY(!memo->isReadOnly());
    QCOMPARE(QApplication::focusWidget(), memo);

    const auto* panel = FindControl<QFrame>(form, "Panel1");
    // The panel starts where the memo ends, and 362 + 137 = 499 fills the width of the window;
    // both take its full height of 263.
    QCOMPARE(panel->geometry(), QRect(362, 0, 137, 263));
    QCOMPARE(panel->frameShape(), QFrame::Panel);
    QCOMPARE(panel->frameShadow(), QFrame::Raised);
    QCOMPARE(panel->lineWidth(), 3);

    const auto* image = FindControl<QLabel>(form, "Image1");
    QCOMPARE(image->parentWidget(), panel);
    // Positions are relative to the parent, here the panel and not the form. The image ends at 10
    // + 129 = 139, just above the button, which starts at 144.
    QCOMPARE(image->geometry(), QRect(10, 10, 118, 129));
    QCOMPARE(image->pixmap().size(), QSize(118, 129));

    const auto* button = FindControl<QToolButton>(form, "SpeedButton1");
    QCOMPARE(button->parentWidget(), panel);
    QCOMPARE(button->geometry(), QRect(16, 144, 105, 105));
    QCOMPARE(button->text(), QStringLiteral("Закрыть"));
    QCOMPARE(button->iconSize(), QSize(32, 32));
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    // Without a focus policy a click on the button leaves the keyboard focus in the memo.
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QVERIFY(button->font().bold());
}

// The window is made once: what the user typed is there at the next opening, and the memo
// has the keyboard focus again.
void Unit2Test::editsOutliveClosing() {
    TModalWatchdog watchdog;
    TForm2 form;
    ShowAndActivate(form);
    auto* memo = FindControl<QTextEdit>(form, "Memo1");
    // The keys go in at the text cursor, so finding "ok" before the first word also shows that a
    // newly opened form has its cursor at the very start.
    QTest::keyClicks(memo, QStringLiteral("ok"));
    const QString edited = memo->toPlainText();
    QVERIFY(edited.startsWith(QStringLiteral("okПрограмма")));

    // Closing may only hide the form: the same form and the same memo pointer are used again
    // below, and a memo filled anew on showing would lose the "ok".
    QTest::mouseClick(FindControl<QToolButton>(form, "SpeedButton1"), Qt::LeftButton);
    QVERIFY(!form.isVisible());
    ShowAndActivate(form);
    QCOMPARE(memo->toPlainText(), edited);
    QCOMPARE(QApplication::focusWidget(), memo);
    // Nothing in the whole sequence, closing and reopening included, may leave a text with the
    // watchdog.
    QCOMPARE(watchdog.Texts(), QStringList());
}

void Unit2Test::escapeDoesNotClose() {
    TForm2 form;
    ShowAndActivate(form);
    const QString before = MemoLines(form).join(QLatin1Char('\n'));
    QTest::keyClick(FindControl<QTextEdit>(form, "Memo1"), Qt::Key_Escape);
    // Runs the event loop for a moment, so that a close that was only queued by the key would take
    // effect before the form is checked.
    QTest::qWait(20);
    QVERIFY(form.isVisible());
    QCOMPARE(MemoLines(form).join(QLatin1Char('\n')), before);
}

QTEST_MAIN(Unit2Test)
#include "unit2_test.moc"
