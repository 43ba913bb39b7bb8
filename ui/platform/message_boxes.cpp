#include "ui/platform/message_boxes.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <exception>

#include "engine/arithmetic.h"
#include "ui/base/number_format.h"

namespace peskomer {

namespace {

// A parentless application-modal box: Qt centres it on the screen and blocks every window.
void ShowModalBox(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    // The one button reads "OK" whatever language Qt's own texts are in.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

}  // namespace

void ShowErrorBox(const QString& message) {
    ShowModalBox(QStringLiteral("Error"), message);
}

void ShowDefaultError(const QString& failureText) {
    ShowModalBox(QCoreApplication::applicationName(), failureText + QLatin1Char('.'));
}

bool AskYesNo(const QString& question) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), question);
    QAbstractButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    QAbstractButton* no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(static_cast<QPushButton*>(yes));
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

bool RunCommand(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const ArithmeticFault& fault) {
        ShowDefaultError(QString::fromUtf8(fault.what()));
    } catch (const TConversionError& error) {
        ShowDefaultError(error.Message());
    } catch (const std::exception& other) {
        ShowDefaultError(QString::fromUtf8(other.what()));
    } catch (...) {
        // Whatever else a handler throws must not end the program either.
        ShowDefaultError(QStringLiteral("Неизвестная ошибка"));
    }
    return false;
}

}  // namespace peskomer
