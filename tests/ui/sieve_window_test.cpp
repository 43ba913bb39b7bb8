// The sieve analysis sheet's window over the program's other windows, typed into as a user
// types: a sheet equal, class for class, to typed percentages, transferred, gives the run the
// same figures bit for bit; the sheet attached while the grid holds what it wrote and detached
// by any other change of the grid or the mode, with the status line saying so, and dropped by
// "Пример" and "Очистить"; the sheet in the sample file, opened with its sample into the window;
// the window's own refusals.
#include <QAction>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

#include "form1_fixture.h"
#include "ui/documents/sample_file.h"
#include "ui/windows/main_window/status_line.h"
#include "ui/windows/remarks/remarks_window.h"

using namespace peskomer;
using namespace peskomer::testing;

namespace {

// The sheet typed as a user types it: the window's fields and the table's cells.
struct TSheetDriver {
    explicit TSheetDriver(TProgramFixture& f) : window(f.windows.Sieve()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
        if (!QTest::qWaitForWindowActive(&window)) {
            qWarning("sieve window did not become active");
        }
    }

    template <typename T = QWidget>
    T* Find(const char* name) const {
        return FindControl<T>(window, name);
    }
    TStringGrid* Table() const { return Find<TStringGrid>("SieveTable"); }

    void TypeField(const char* name, const QString& keys) const {
        auto* field = Find<QLineEdit>(name);
        field->setFocus();
        field->selectAll();
        if (keys.isEmpty()) {
            QTest::keyClick(field, Qt::Key_Backspace);
        }
        TypeCharacters(field, keys);
    }
    // The mass of table row `row` (1: 200 mm, 13: the pan), typed over.
    void TypeMass(int row, const QString& keys) const {
        TStringGrid* table = Table();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualItemRect(table->item(row, 1)).center());
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY2(editor != nullptr, "no cell editor");
        editor->selectAll();
        if (keys.isEmpty()) {
            QTest::keyClick(editor, Qt::Key_Backspace);
        }
        TypeCharacters(editor, keys);
    }
    void Type(const TSieveTexts& sheet) const {
        QTest::mouseClick(
            Find<QRadioButton>(sheet.Method == SievingMethod::Dry ? "MethodDry" : "MethodWashed"),
            Qt::LeftButton);
        Find<QComboBox>("Fragments")
            ->setCurrentIndex(sheet.Fragments == Roundness::Rounded ? 0 : 1);
        TypeField("SampleMass", sheet.SampleMass);
        if (sheet.Method == SievingMethod::Washed) {
            TypeField("WashedMass", sheet.WashedMass);
        }
        for (int i = 0; i < SieveCount; ++i) {
            TypeMass(i + 1, sheet.Retained[static_cast<std::size_t>(i)]);
        }
        TypeMass(SieveCount + 1, sheet.Pan);
        const char* fine[] = {"FinerThan1", "FinerThan2", "FinerThan3"};
        for (int i = 0; i < FineBoundCount; ++i) {
            TypeField(fine[i], sheet.FinerThan[static_cast<std::size_t>(i)]);
        }
    }
    void Transfer() const { QTest::mouseClick(Find<QPushButton>("TransferSieve"), Qt::LeftButton); }
    QString Loss() const { return Find<QLabel>("SieveLoss")->text(); }

    TSieveWindow& window;
};

// A sheet from its masses, g, 200 mm ... 0,1 mm, the pan and the fine part, with `decimal`.
TSieveTexts Sheet(const char* sampleMass, std::array<const char*, SieveCount> retained,
                  const char* pan, std::array<const char*, FineBoundCount> fine = {"", "", ""},
                  const QString& decimal = QStringLiteral(",")) {
    const auto put = [&](const char* text) {
        return QString::fromUtf8(text).replace(QLatin1Char(','), decimal);
    };
    TSieveTexts sheet;
    sheet.SampleMass = put(sampleMass);
    for (int i = 0; i < SieveCount; ++i) {
        sheet.Retained[static_cast<std::size_t>(i)] = put(retained[static_cast<std::size_t>(i)]);
    }
    sheet.Pan = put(pan);
    for (int i = 0; i < FineBoundCount; ++i) {
        sheet.FinerThan[static_cast<std::size_t>(i)] = put(fine[static_cast<std::size_t>(i)]);
    }
    return sheet;
}

// The example's sand, 1000 g: its classes coarser than 0,1 mm on their sieves, the rest in the
// pan, split by the fine part's percentages as the example has them.
TSieveTexts ExampleSheet(const QString& decimal = QStringLiteral(",")) {
    return Sheet("1000", {"", "", "", "", "", "", "", "", "", "91", "248", "362"}, "299",
                 {"15,8", "12,2", "0"}, decimal);
}

// A gravelly sand of 2500 g with its coarse sieves and a loss of 3,4 g, spread over the
// fractions: the contents it gives, worked out by hand, are the typed percentages.
TSieveTexts GravellySheet() {
    return Sheet(
        "2500",
        {"", "", "12,5", "40", "61,5", "36", "220,5", "310", "402,3", "515", "480,2", "290"},
        "128,6");
}
const char* const GravellyCells[] = {"0",     "0",     "0",     "5,15", "11,62", "19,23",
                                     "20,63", "16,11", "12,42", "8,83", "6,01"};

void TypeCells(TProgramFixture& f, const QStringList& cells) {
    for (int col = 1; col <= ClassCount; ++col) {
        f.TypeIntoCell(col, cells[col - 1]);
    }
}

bool SameBits(const TSoilResults& a, const TSoilResults& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

QString StatusText(const TProgramFixture& f) {
    return f.Find<TStatusLine>("StatusLine")->FullText();
}

const QString Detached = SieveDetachedText().Name;

}  // namespace

Q_DECLARE_METATYPE(peskomer::TSieveTexts)

class SieveWindowTest : public QObject {
    Q_OBJECT

private slots:
    void transferredSheetGivesTheTypedFigures_data();
    void transferredSheetGivesTheTypedFigures();
    void detachedByAnyOtherGridOrMode_data();
    void detachedByAnyOtherGridOrMode();
    void sheetGoesWithTheSampleFile();
    void fileWhoseGridTheSheetDoesNotWrite();
    void refusedSheetIsNotTransferred();
    void besideTheMainWindowAndClosedWithIt();
    void typedByTheKeyboardAlone();
    void coarseSoilNamedByItsSheet_data();
    void coarseSoilNamedByItsSheet();
    void curveThroughTheMeasuredSieves();
};

void SieveWindowTest::transferredSheetGivesTheTypedFigures_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<TSieveTexts>("sheet");
    QTest::addColumn<QStringList>("typed");  // the percentages it stands for, as typed
    const QStringList example{"0",   "12,2", "3,6", "14,1", "36,2", "24,8",
                              "9,1", "0",    "0",   "0",    "0"};
    QTest::newRow("the example") << true << ExampleSheet() << example;
    QStringList pointExample = example;
    pointExample.replaceInStrings(QStringLiteral(","), QStringLiteral("."));
    QTest::newRow("the example, point locale")
        << false << ExampleSheet(QStringLiteral(".")) << pointExample;
    QStringList gravelly;
    for (const char* cell : GravellyCells) {
        gravelly << QString::fromUtf8(cell);
    }
    QTest::newRow("a gravelly sand with a loss") << true << GravellySheet() << gravelly;
}

void SieveWindowTest::transferredSheetGivesTheTypedFigures() {
    QFETCH(bool, comma);
    QFETCH(TSieveTexts, sheet);
    QFETCH(QStringList, typed);
    TProgramFixture f(comma ? Comma : Point);
    f.Example();
    TypeCells(f, typed);
    f.Compute();
    QCOMPARE(f.watchdog.Texts(), QStringList());
    const TSoilResults byHand = f.results;
    const TClassValues contents = f.sample.Fraction;

    f.ChooseMode(false);  // the transfer puts the grid in percent mode
    const TSheetDriver sieve(f);
    sieve.Type(sheet);
    QVERIFY2(sieve.window.Result().Accepted(), qPrintable(sieve.Loss()));
    sieve.Transfer();
    QCOMPARE(f.watchdog.Texts(), QStringList());
    QVERIFY(f.Find<QRadioButton>("RadioButton1")->isChecked());
    QVERIFY(f.windows.LastRun().OutOfDate());
    QCOMPARE(StatusText(f), QStringLiteral("Исходные данные изменены после расчёта"));
    QVERIFY(f.form->AttachedSieve() != nullptr);
    QCOMPARE(*f.form->AttachedSieve(), sheet);
    f.Reactivate();
    f.Compute();
    QCOMPARE(f.watchdog.Texts(), QStringList());
    QVERIFY(std::memcmp(&f.sample.Fraction, &contents, sizeof contents) == 0);
    QVERIFY(SameBits(f.results, byHand));
    QCOMPARE(f.windows.LastRun().Snapshot()->Texts.Sieve, std::optional(sheet));
}

void SieveWindowTest::detachedByAnyOtherGridOrMode_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("said");  // the status line says the sheet went
    QTest::newRow("a cell typed over") << "cell" << true;
    QTest::newRow("the mode switched") << "mode" << true;
    QTest::newRow("a field typed over") << "field" << false;
    QTest::newRow("Пример") << "example" << false;
    QTest::newRow("Очистить") << "clear" << false;
}

// Only a change of the grid or the mode detaches the sheet, for good; "Пример" and "Очистить"
// drop it without a word. Kept, the sheet goes into the sample file; gone, it does not.
void SieveWindowTest::detachedByAnyOtherGridOrMode() {
    QFETCH(QString, change);
    QFETCH(bool, said);
    TProgramFixture f;
    f.Example();
    const TSheetDriver sieve(f);
    sieve.Type(GravellySheet());
    sieve.Transfer();
    f.Reactivate();
    f.Compute();
    QCOMPARE(f.form->Texts().Sieve, std::optional(GravellySheet()));
    const QString cell4 = f.Cell(4);
    if (change == QStringLiteral("cell")) {
        f.TypeIntoCell(4, QStringLiteral("5,16"));
    } else if (change == QStringLiteral("mode")) {
        f.ChooseMode(false);
    } else if (change == QStringLiteral("field")) {
        f.TypeIntoField(1, QStringLiteral("0,43"));
    } else if (change == QStringLiteral("example")) {
        f.Example();
    } else {
        f.Clear();
    }
    const bool kept = change == QStringLiteral("field");
    QCOMPARE(f.form->AttachedSieve() != nullptr, kept);
    QCOMPARE(f.form->Texts().Sieve.has_value(), kept);
    QCOMPARE(QJsonDocument::fromJson(ToJson(f.form->Texts())).object().contains("sieve"), kept);
    QCOMPARE(StatusText(f) == Detached, said);
    if (said) {
        QCOMPARE(f.Find<TStatusLine>("StatusLine")->palette().color(QPalette::WindowText),
                 QColor(255, 0, 0));
        // It holds through the changes after, until a run; typed back, the sheet stays gone.
        f.TypeIntoCell(4, cell4);
        f.ChooseMode(true);
        QCOMPARE(StatusText(f), Detached);
        QCOMPARE(f.form->AttachedSieve(), nullptr);
        f.Compute();
        QCOMPARE(StatusText(f), QStringLiteral("Песок гравелистый — замечаний нет"));
        QVERIFY(!f.windows.LastRun().Snapshot()->Texts.Sieve.has_value());
    }
    // The window keeps what was typed into it.
    QCOMPARE(f.windows.Sieve().Sheet(), GravellySheet());
}

// Saved with the sample, the sheet comes back with it: into the main window attached, and into
// the sheet's window; a file without one opens as before and leaves the window's sheet alone.
void SieveWindowTest::sheetGoesWithTheSampleFile() {
    TProgramFixture f;
    QTemporaryDir dir;
    const QString withSheet = dir.filePath(QStringLiteral("with.peskomer"));
    const QString without = dir.filePath(QStringLiteral("without.peskomer"));
    QString answer;
    f.windows.Samples().SetPathAskers(
        {[&](const QString&) { return answer; }, [&](const QString&) { return answer; }});
    f.Example();
    answer = without;
    f.windows.Samples().SaveAs();
    const TSheetDriver sieve(f);
    sieve.Type(GravellySheet());
    sieve.Transfer();
    answer = withSheet;
    f.windows.Samples().SaveAs();
    const TSampleTexts saved = f.form->Texts();

    f.Clear();
    QVERIFY(!f.form->Texts().Sieve.has_value());
    f.windows.Sieve().ShowSheet(TSieveTexts{});
    answer = withSheet;
    f.windows.Samples().Open();
    QCOMPARE(f.watchdog.Texts(), QStringList());
    QCOMPARE(f.form->Texts().Sieve, std::optional(GravellySheet()));
    QVERIFY(f.form->Texts().SameInput(saved));
    QCOMPARE(f.windows.Sieve().Sheet(), GravellySheet());
    QCOMPARE(f.Cell(11), QStringLiteral("6,01"));
    QCOMPARE(StatusText(f), QString());

    answer = without;
    f.windows.Samples().Open();
    QVERIFY(!f.form->Texts().Sieve.has_value());
    QCOMPARE(f.Cell(2), QStringLiteral("12,2"));
    QCOMPARE(f.windows.Sieve().Sheet(), GravellySheet());
    QCOMPARE(StatusText(f), QString());
}

// A file whose grid is not what its sheet writes (edited by hand) opens with the grid as it
// stands and no sheet attached, and the status line says so.
void SieveWindowTest::fileWhoseGridTheSheetDoesNotWrite() {
    TProgramFixture f;
    TSampleTexts texts = f.form->Texts();
    texts.Sieve = GravellySheet();
    for (int k = 1; k <= ClassCount; ++k) {
        texts.Cell(k) = QString::fromUtf8(GravellyCells[k - 1]);  // "0" where it writes "0,00"
    }
    f.windows.Samples().LoadTexts(texts);
    QCOMPARE(f.form->AttachedSieve(), nullptr);
    QCOMPARE(f.Cell(4), QStringLiteral("5,15"));
    QCOMPARE(StatusText(f), Detached);
    QCOMPARE(f.windows.Sieve().Sheet(), GravellySheet());
}

void SieveWindowTest::refusedSheetIsNotTransferred() {
    TProgramFixture f;
    f.Example();
    const TSheetDriver sieve(f);
    sieve.Type(GravellySheet());
    auto* transfer = sieve.Find<QPushButton>("TransferSieve");
    QVERIFY(transfer->isEnabled());
    QCOMPARE(sieve.Loss(), QStringLiteral("Сумма масс фракций 2496,60 г, потеря 3,40 г (0,14 %)"));
    QCOMPARE(sieve.Table()->Cell(2, 6), QStringLiteral("1,44"));
    QCOMPARE(sieve.Table()->Cell(3, 6), QStringLiteral("93,99"));
    sieve.TypeMass(13, QStringLiteral("100"));
    QCOMPARE(sieve.Loss(), QStringLiteral("Сумма масс фракций 2468,00 г, потеря 32,00 г (1,28 %). "
                                          "Потеря массы при просеивании 1,28 % больше допустимого "
                                          "1 %: анализ следует повторить"));
    QCOMPARE(sieve.Find<QLabel>("SieveLoss")->palette().color(QPalette::WindowText),
             QColor(255, 0, 0));
    QVERIFY(!transfer->isEnabled());
    QCOMPARE(sieve.Table()->Cell(2, 6), QString());
    sieve.TypeMass(13, QStringLiteral("128,6"));
    sieve.TypeField("SampleMass", QString());
    QCOMPARE(sieve.Loss(), QStringLiteral("Не задана масса средней пробы"));
    QVERIFY(!transfer->isEnabled());
    // Dry, the mass after washing is neither typed nor read.
    QVERIFY(!sieve.Find<QLineEdit>("WashedMass")->isEnabled());
    QCOMPARE(f.Cell(2), QStringLiteral("12,2"));
    QCOMPARE(f.form->AttachedSieve(), nullptr);
    QCOMPARE(f.watchdog.Texts(), QStringList());
}

void SieveWindowTest::besideTheMainWindowAndClosedWithIt() {
    TProgramFixture f;
    const TSheetDriver sieve(f);
    QVERIFY(QTest::qWaitForWindowExposed(&sieve.window));
    QVERIFY(!sieve.window.isModal());
    const QRect main = f.form->frameGeometry();
    QVERIFY2(!sieve.window.frameGeometry().intersects(main) ||
                 sieve.window.frameGeometry().left() > main.left(),
             "the sheet hides the main window");
    QCOMPARE(sieve.window.font(), ProgramFont(false));
    f.form->close();
    QVERIFY(!sieve.window.isVisible());
}

// The mass of the average sample first, Tab into the table's first mass, Down from sieve to
// sieve and to the pan, Tab on to the fine part and to the transfer.
void SieveWindowTest::typedByTheKeyboardAlone() {
    TProgramFixture f;
    const TSheetDriver sieve(f);
    const auto type = [](const QString& keys, Qt::Key then) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        TypeCharacters(focus, keys);
        QTest::keyClick(QApplication::focusWidget(), then);
    };
    TSieveTexts sheet = GravellySheet();
    sheet.FinerThan = {QStringLiteral("3,2"), QStringLiteral("1,5"), QStringLiteral("0,7")};
    type(sheet.SampleMass, Qt::Key_Tab);
    for (int i = 0; i < SieveCount; ++i) {
        type(sheet.Retained[static_cast<std::size_t>(i)], Qt::Key_Down);
    }
    type(sheet.Pan, Qt::Key_Tab);
    for (const QString& percent : sheet.FinerThan) {
        type(percent, Qt::Key_Tab);
    }
    QCOMPARE(sieve.window.Sheet(), sheet);
    QCOMPARE(QApplication::focusWidget(), sieve.Find("TransferSieve"));
}

void SieveWindowTest::coarseSoilNamedByItsSheet_data() {
    QTest::addColumn<QString>("coarsest");  // g on the 200 mm sieve of the gravelly sheet
    QTest::addColumn<QString>("sampleMass");
    QTest::addColumn<bool>("angular");
    QTest::addColumn<QString>("named");       // with the sheet
    QTest::addColumn<QString>("typed");       // the same contents typed
    QTest::addColumn<bool>("sievesMissing");  // typed, the soil may be coarser than it is named
    // 2600 g of 5100 on 200 mm: 51,01 % coarser than 200 mm; 1300 g of 3800: 34,24 %.
    // clang-format off
    QTest::newRow("boulders") << "2600" << "5100" << false << "валунный грунт" << "галечниковый грунт" << true;
    QTest::newRow("blocks") << "2600" << "5100" << true << "глыбовый грунт" << "галечниковый грунт" << true;
    QTest::newRow("grus") << "1300" << "3800" << true << "дресвяный грунт" << "гравийный грунт" << false;
    // clang-format on
}

// The status line and the remarks name the soil by the attached sheet's share coarser than
// 200 mm and its fragments; the same contents with no sheet are named by the classes alone.
void SieveWindowTest::coarseSoilNamedByItsSheet() {
    QFETCH(QString, coarsest);
    QFETCH(QString, sampleMass);
    QFETCH(bool, angular);
    QFETCH(QString, named);
    QFETCH(QString, typed);
    QFETCH(bool, sievesMissing);
    TProgramFixture f;
    f.Example();
    TSieveTexts sheet = GravellySheet();
    sheet.Retained[0] = coarsest;
    sheet.SampleMass = sampleMass;
    sheet.Fragments = angular ? Roundness::Angular : Roundness::Rounded;
    const TSheetDriver sieve(f);
    sieve.Type(sheet);
    sieve.Transfer();
    f.Reactivate();
    f.Compute();
    const auto name = [&f] { return RemarkLines(*f.windows.LastRun().Snapshot()).front(); };
    const auto missing = [&f] {
        return RemarkLines(*f.windows.LastRun().Snapshot())
            .join(u'\n')
            .contains(QStringLiteral("сита 20–200 мм не заданы"));
    };
    const auto soil = [](const QString& text) {
        return QStringLiteral("Грунт по ГОСТ 25100: %1.").arg(text);
    };
    const QString capitalised = named.front().toUpper() + named.mid(1);
    QVERIFY2(StatusText(f).startsWith(capitalised + QStringLiteral(" — ")),
             qPrintable(StatusText(f)));
    QCOMPARE(name(), soil(named));
    QVERIFY(!missing());
    const TSoilResults withSheet = f.results;

    f.TypeIntoCell(11, f.Cell(11));  // typed again: the sheet goes, the contents stay
    QCOMPARE(f.form->AttachedSieve(), nullptr);
    f.Compute();
    QCOMPARE(name(), soil(typed));
    QCOMPARE(missing(), sievesMissing);
    QVERIFY(SameBits(f.results, withSheet));
}

// With its coarse sieves the curve beyond 10 mm is the measured one, solid through them; the
// run's d60 beyond 10 mm stays where the run put it, extrapolated, and says so.
void SieveWindowTest::curveThroughTheMeasuredSieves() {
    TProgramFixture f;
    f.Example();
    TSieveTexts sheet = GravellySheet();
    sheet.Retained[0] = QStringLiteral("2600");
    sheet.SampleMass = QStringLiteral("5100");
    const TSheetDriver sieve(f);
    sieve.Type(sheet);
    sieve.Transfer();
    f.Reactivate();
    f.Compute();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
    const TGradingCurve& curve = f.windows.Curve().Plot()->Curve();
    QStringList sieves;
    for (const TCurvePoint& point : curve.CoarseSieves) {
        sieves << f.numbers.General(point.Diameter) + QLatin1Char(':') +
                      f.numbers.General(point.Percent);
    }
    QCOMPARE(sieves, (QStringList{"20:46,75", "40:47,96", "60:48,74", "100:48,98", "200:48,98"}));
    QCOMPARE(curve.Curve.back().Diameter, 200.0);
    for (const TCurvePoint& point : curve.Curve) {
        QVERIFY2(!point.Extrapolated, qPrintable(QString::number(point.Diameter)));
    }
    const TCurveMarker& d60 = curve.Markers[2];
    QCOMPARE(d60.Diameter, f.results.D60);
    QVERIFY(d60.Extrapolated);
    QVERIFY(RemarkLines(*f.windows.LastRun().Snapshot())
                .join(u'\n')
                .contains(QStringLiteral("Диаметр d60 больше 10 мм")));

    // Detached and computed again: the rule's extension, dashed, as before.
    f.TypeIntoCell(11, f.Cell(11));
    f.Compute();
    const TGradingCurve& ruled = f.windows.Curve().Plot()->Curve();
    QVERIFY(ruled.CoarseSieves.empty());
    QVERIFY(ruled.Curve.back().Extrapolated);
}

QTEST_MAIN(SieveWindowTest)
#include "sieve_window_test.moc"
