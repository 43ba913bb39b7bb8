// Every command button of the program's windows, as one table: its caption, its picture (the
// very resource, pixel for pixel), where it stands and in which container, how the picture
// sits beside or above the caption, and that it never takes the keyboard focus.
#include <QImage>
#include <QToolButton>
#include <QtTest>

#include "controls.h"
#include "resources/pictures.h"
#include "ui/windows/program_windows.h"

using namespace peskomer;
using namespace peskomer::testing;

// Checks the tool buttons of three windows against a table of expected properties. Qt Test calls
// button() once for each row that button_data() adds, and each call builds the windows anew, finds
// the button by window and object name, and compares its text, geometry, parent, style and focus
// policy before its picture. A new button needs only a new row.
class ButtonsTest : public QObject {
    Q_OBJECT

private slots:
    void button_data();
    void button();
};

// The values of a row must follow the order and the types of the columns added here, because
// QFETCH reads them back by name and type.
void ButtonsTest::button_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("glyph");
    // Relative to the container in the next column, as QWidget::geometry() is, so the two have to
    // be changed together.
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("container");
    QTest::addColumn<int>("style");
    // Held as int, the type of the "style" column, so that the enumerators need no metatype of
    // their own.
    const int beside = Qt::ToolButtonTextBesideIcon;
    const int above = Qt::ToolButtonTextUnderIcon;
    // clang-format off
    QTest::newRow("main Очистить") << "Form1" << "SpeedButton7" << "Очистить" << pictures::kBroom << QRect(8, 8, 113, 57) << "Panel1" << beside;
    QTest::newRow("main О программе") << "Form1" << "SpeedButton2" << "О программе" << pictures::kBook << QRect(136, 8, 137, 57) << "Panel1" << beside;
    QTest::newRow("main Пример") << "Form1" << "SpeedButton6" << "Пример" << pictures::kExample << QRect(288, 6, 137, 65) << "Panel1" << beside;
    QTest::newRow("main Вычислить") << "Form1" << "SpeedButton3" << "Вычислить" << pictures::kCalculator << QRect(448, 8, 209, 57) << "Panel1" << beside;
    QTest::newRow("main Закрыть") << "Form1" << "SpeedButton1" << "Закрыть" << pictures::kExit << QRect(664, 8, 169, 57) << "Panel1" << beside;
    QTest::newRow("main Обратная задача") << "Form1" << "SpeedButton4" << "Обратная задача" << pictures::kInverse << QRect(624, 488, 217, 57) << "ClientArea" << beside;
    // SpeedButton1 occurs in all three windows, so the object name identifies a button only
    // together with the window.
    QTest::newRow("about Закрыть") << "Form2" << "SpeedButton1" << "Закрыть" << pictures::kExit << QRect(16, 144, 105, 105) << "Panel1" << above;
    QTest::newRow("inverse Вычислить") << "Form3" << "SpeedButton2" << "Вычислить" << pictures::kCalculator << QRect(8, 96, 329, 49) << "Form3" << beside;
    QTest::newRow("inverse Закрыть") << "Form3" << "SpeedButton1" << "Закрыть" << pictures::kExit << QRect(352, 96, 233, 49) << "Form3" << beside;
    // clang-format on
}

void ButtonsTest::button() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, glyph);
    QFETCH(QRect, place);
    QFETCH(QString, container);
    QFETCH(int, style);
    const TNumberFormat numbers(QStringLiteral(","));
    TSoilSample sample;
    TSoilResults results;
    TProgramWindows windows(sample, results, numbers, TStartupHold::None());
    // The casts give the branches one common pointer type. A name other than Form1 or Form2
    // selects the inverse window.
    QWidget* owner = window == QLatin1String("Form1")   ? static_cast<QWidget*>(&windows.Main())
                     : window == QLatin1String("Form2") ? static_cast<QWidget*>(&windows.About())
                                                        : &windows.Inverse();
    const auto* button = FindControl<QToolButton>(*owner, name.toLatin1().constData());

    QCOMPARE(button->text(), caption);
    QCOMPARE(button->geometry(), place);
    QCOMPARE(button->parentWidget()->objectName(), container);
    QCOMPARE(int(button->toolButtonStyle()), style);
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);

    // Compared premultiplied, so that the colour of a fully transparent pixel does not count.
    const QImage expected = QImage(glyph).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Makes a missing or unreadable picture fail here and not as a puzzling mismatch of sizes
    // below.
    QVERIFY(!expected.isNull());
    // With the icon size equal to the picture's own, the picture is not scaled, which the pixel
    // comparison relies on.
    QCOMPARE(button->iconSize(), expected.size());
    // Brought to the same format as the expected image, since QImage's comparison takes the format
    // into account too.
    const QImage shown = button->icon()
                             .pixmap(expected.size())
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(shown, expected);
}

QTEST_MAIN(ButtonsTest)
#include "buttons_test.moc"
