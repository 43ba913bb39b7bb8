/*
 * Supplies the window's parameter order and tidies captions for tables.
 */
#include "ui/model/captions.h"

namespace peskomer {

namespace {

using TP = TParameter;

constexpr TParameter AsShown[] = {
    TP::FlowAngle,      TP::RockUnitWeight,   TP::Porosity,  TP::WaterUnitWeight,
    TP::FiltrationCoef, TP::WaterTemperature, TP::Viscosity,
};

}  // namespace

std::span<const TParameter> ParametersAsShown() {
    return AsShown;
}

QString TableCaption(const char* caption) {
    return QString::fromUtf8(caption).simplified();
}

QString HeadingText(const char* heading) {
    // Blanks are trimmed first, so one after the colon cannot hide it; "Исходные данные:" loses
    // just its last character.
    QString text = TableCaption(heading);
    if (text.endsWith(QLatin1Char(':'))) {
        text.chop(1);
    }
    return text;
}

}  // namespace peskomer
