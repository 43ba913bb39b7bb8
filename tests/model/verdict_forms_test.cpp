// The verdicts' two forms: a run's result rows' verdicts by their keys, each classified from
// its own figure, short as the register's cells show them and whole as the main window says
// them; a criterion's verdict with the reason it is not determined in its whole form only.
#include <QtTest>

#include "ui/model/verdict_forms.h"

using namespace peskomer;

// Feeds soil figures and criterion verdicts to ResultVerdictForm and VerdictForm and compares the
// short and full texts they return. Each test takes its rows from the _data slot of the same name.
// An empty full text in a result row means that the key must give no form at all.
class VerdictFormsTest : public QObject {
    Q_OBJECT

private slots:
    void resultVerdictsByTheirKeys_data();
    void resultVerdictsByTheirKeys();
    void criterionVerdicts_data();
    void criterionVerdicts();
};

void VerdictFormsTest::resultVerdictsByTheirKeys_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("nonUniformity");  // h
    QTest::addColumn<double>("dispersity");     // D
    QTest::addColumn<QString>("shortForm");
    QTest::addColumn<QString>("full");
    // h and D each on the other side of its bounds from the one the key reads.
    const auto row = [](const char* name, const char* key, double h, double d, const char* short_,
                        const char* full) {
        // The keys are plain Latin-1, while the Russian forms are UTF-8 literals and would come
        // out garbled if decoded as Latin-1.
        QTest::newRow(name) << QString::fromLatin1(key) << h << d << QString::fromUtf8(short_)
                            << QString::fromUtf8(full);
    };
    // h = 2.5 is below 3, so the soil is homogeneous. Had the verdict been taken from D = 6, it
    // would be the opposite and the row would fail.
    row("homogeneous", "HomogeneityVerdict", 2.5, 6, "однороден", "Грунт однороден, так как h<3");
    row("heterogeneous", "HomogeneityVerdict", 3.5, 0.5, "неоднороден",
        "Грунт неоднороден, так как h>3");
    row("not suffosion-dangerous", "SuffosionVerdict", 15, 6, "не суффозионно опасен",
        "Грунт не суффозио опасен, так как h<20");
    // h = 25 is above 20 and gives the dangerous verdict; D = 0.5 in its place would give the
    // other one.
    row("suffosion-dangerous", "SuffosionVerdict", 25, 0.5, "суффозионно опасен",
        "Грунт суффозио опасен, так как h>20");
    // This class reads D, not h: 0.5 lies below 1, the lower bound of the weakly heaving class,
    // while 25 would fall among the strongly heaving soils.
    row("non-heaving", "FrostHeaveClass", 25, 0.5, "непучинистый", "Грунт не пучинистый");
    row("weakly heaving", "FrostHeaveClass", 2.5, 2, "слабопучинистый",
        "Грунт слабо пучинистый 1<D<5");
    row("strongly heaving", "FrostHeaveClass", 2.5, 6, "сильнопучинистый",
        "Грунт сильно пучинистый D>5");
    // The key of a figure, not of a verdict: the lookup must return nothing, though the results
    // hold a value for it.
    row("a figure's key", "NonUniformity", 2.5, 6, "", "");
}

void VerdictFormsTest::resultVerdictsByTheirKeys() {
    QFETCH(QString, key);
    QFETCH(double, nonUniformity);
    QFETCH(double, dispersity);
    QFETCH(QString, shortForm);
    QFETCH(QString, full);
    TSoilResults results;
    results.NonUniformity = nonUniformity;
    results.Dispersity = dispersity;
    const std::optional<TVerdictForm> form = ResultVerdictForm(key.toStdString(), results);
    // Checked both ways: a verdict's key without a form fails, and so does a figure's key with
    // one.
    QCOMPARE(form.has_value(), !full.isEmpty());
    if (form) {
        QCOMPARE(form->Short, shortForm);
        QCOMPARE(form->Full, full);
    }
}

void VerdictFormsTest::criterionVerdicts_data() {
    // The enums travel through the table as ints, and the test casts them back.
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("shortForm");
    QTest::addColumn<QString>("full");
    // With no reason to add, the short and the full form are the same word.
    QTest::newRow("stable") << int(StabilityVerdict::Stable) << int(NotDeterminedReason::None)
                            << QStringLiteral("устойчив") << QStringLiteral("устойчив");
    QTest::newRow("unstable") << int(StabilityVerdict::Unstable) << int(NotDeterminedReason::None)
                              << QStringLiteral("неустойчив") << QStringLiteral("неустойчив");
    // The reason follows the colon in the full form only. Its text is taken from
    // NotDeterminedReasonText, so rewording a reason does not break this row.
    QTest::newRow("not determined, a negative content")
        << int(StabilityVerdict::NotDetermined) << int(NotDeterminedReason::NegativeContent)
        << QStringLiteral("не определяется")
        << QStringLiteral("не определяется: ") +
               QString::fromUtf8(NotDeterminedReasonText(NotDeterminedReason::NegativeContent));
    QTest::newRow("not determined, no split")
        << int(StabilityVerdict::NotDetermined) << int(NotDeterminedReason::NoSplit)
        << QStringLiteral("не определяется")
        << QStringLiteral("не определяется: ") +
               QString::fromUtf8(NotDeterminedReasonText(NotDeterminedReason::NoSplit));
}

void VerdictFormsTest::criterionVerdicts() {
    QFETCH(int, value);
    QFETCH(int, reason);
    QFETCH(QString, shortForm);
    QFETCH(QString, full);
    const TVerdictForm form =
        VerdictForm(TCriterionVerdict{StabilityVerdict(value), NotDeterminedReason(reason)});
    QCOMPARE(form.Short, shortForm);
    QCOMPARE(form.Full, full);
}

QTEST_GUILESS_MAIN(VerdictFormsTest)
#include "verdict_forms_test.moc"
