// The main window's captions as its controls show them.
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>

#include "ui/output/report_document.h"
#include "ui/platform/string_grid.h"

namespace peskomer {

namespace {

QString TextOf(const QWidget& window, const char* name) {
    const QString objectName = QString::fromLatin1(name);
    if (const auto* box = window.findChild<QGroupBox*>(objectName)) {
        return box->title();
    }
    if (const auto* radio = window.findChild<QRadioButton*>(objectName)) {
        return radio->text();
    }
    return {};
}

}  // namespace

TMainWindowCaptions ReadCaptions(const QWidget& mainWindow) {
    TMainWindowCaptions captions;
    // The form's controls stand in its client area; the windows it owns (the inverse window
    // has labels of the same names) are not searched.
    const auto* client =
        mainWindow.findChild<QWidget*>(QStringLiteral("ClientArea"), Qt::FindDirectChildrenOnly);
    if (client == nullptr) {
        return captions;
    }
    static const QRegularExpression labelName(QStringLiteral("^Label(\\d+)$"));
    for (const QLabel* label : client->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QRegularExpressionMatch match = labelName.match(label->objectName());
        if (match.hasMatch()) {
            captions.Labels[match.captured(1).toInt()] = label->text();
        }
    }
    captions.FractionsTitle = TextOf(*client, "GroupBox1");
    captions.PercentMode = TextOf(*client, "RadioButton1");
    captions.CumulativeMode = TextOf(*client, "RadioButton2");
    if (const auto* grid = client->findChild<TStringGrid*>(QStringLiteral("StringGrid1"))) {
        captions.ContentRow = grid->Cell(0, 1);
    }
    return captions;
}

}  // namespace peskomer
