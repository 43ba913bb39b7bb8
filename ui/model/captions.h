// The captions of the sample's input and of the run's results, defined once: the main window
// lays them out, the report and the register print them (UTF-8, blanks exactly as the window
// shows them; tables print them with their inner blanks single).
//
//     label->setText(QString::fromUtf8(Captions::MeanDiameterCaption));
//     for (const TParameterCaption& p : ParameterCaptions()) ... p.Caption, p.Short, p.Unit
//
// The result captions' short forms, for a table's column heading, stand with the result rows
// (ui/model/result_rows.h), which also hold each result's unit and decimals.
#pragma once

#include <QString>
#include <iterator>
#include <span>

#include "ui/model/sample_texts.h"

namespace peskomer {

namespace Captions {

inline constexpr char WindowCaption[] = "   Фильтрационная и морозная прочность песчаного грунта";
// What every value slot shows until the first run: an apostrophe, five blanks, an apostrophe.
inline constexpr char EmptySlot[] = "'     '";

// Captions of the labels that a run turns into caption-and-value sentences.
inline constexpr char SlichterCaption[] = "Коэффициент фильтрации по Слихтеру, м/сут";
inline constexpr char KozenyCaption[] = "Коэффициент фильтрации по Козени,   м/сут";
inline constexpr char TerzaghiCaption[] = "Коэффициент фильтрации по Терцаги,  м/сут";
inline constexpr char KruegerCaption[] = "Коэффициент фильтрации по Крюгеру,  м/сут";
inline constexpr char MeanDiameterCaption[] = "Средний диаметр зерен грунта, мм = ";
inline constexpr char DispersityCaption[] = "Дисперсность, отн. ед. =";
inline constexpr char NonUniformityCaption[] = "Коэффициент неоднородности, отн. ед. h =";

// Captions of the labels in front of value slots.
inline constexpr char D10Caption[] = "d 10% = ";
inline constexpr char D17Caption[] = "d 17% =";
inline constexpr char D60Caption[] = "d 60% =";
inline constexpr char MaxCarriedCaption[] =
    "Максимальный диаметр частиц, который может быть вынесен потоком, мм d =";
inline constexpr char WashoutCaption[] = "Вероятный процент выноса частиц грунта, % =";
inline constexpr char CriticalGradientCaption[] =
    "Критический градиент напора, при котором происходит вынос частиц грунта диаметром d и "
    "меньше, отн. ед. =";
inline constexpr char CriticalVelocityCaption[] =
    "Критическая скорость потока, при которой происходит вынос частиц грунта диаметром d и "
    "меньше, м/сут =";
inline constexpr char BochkovVelocityCaption[] =
    "Критическая скорость потока по Н.М. Бочкову, см/с";
inline constexpr char BochkovGradientCaption[] =
    "Критический градиент потока по Н.М. Бочкову, отн.ед.";

// The input area's headings and the class grid's texts.
inline constexpr char InputHeading[] = "Исходные данные:";
inline constexpr char ResultsHeading[] = "Вычисляемые данные:";
inline constexpr char FiltrationHeading[] = "Коэффициенты фильтрации расчетные";
inline constexpr char EffectiveDiametersHeading[] = "Эффективные диаметры:";
inline constexpr char FractionsTitle[] = "Фракции грунта, мм";
inline constexpr char PercentMode[] = "Процентный состав";
inline constexpr char CumulativeMode[] = "Интегральный состав";
inline constexpr char ContentRow[] = "Содержание фракции, %";
inline constexpr char MergedClassesNote[] =
    "* При объединении классов, % содержания проставлять в старший класс, остальные заполняют "
    "нулями, как в примере";
inline constexpr char FlowAngleNote[] =
    "* Горизонтально = 90; вертикально вниз = 0; вертикально вверх =180";

}  // namespace Captions

// A parameter's captions: as the main window puts it in front of its field, as a table's
// column heading, and the unit a report's table gives beside its value.
struct TParameterCaption {
    TParameter Parameter;
    const char* Caption;  // "Пористость, отн.ед.  n ="
    const char* Short;    // "n, отн. ед."
    const char* Unit;     // "отн. ед."
};

// The seven, in TParameter's order.
// clang-format off
inline constexpr TParameterCaption ParameterCaptionTable[] = {
    {TParameter::Porosity, "Пористость, отн.ед.  n =", "n, отн. ед.", "отн. ед."},
    {TParameter::FlowAngle, "Направление скорости фильтрации, градусы", "Направление, °", "градусы"},
    {TParameter::RockUnitWeight, "Удельный вес породы, г/см3   Yy = ", "Yy, г/см3", "г/см³"},
    {TParameter::WaterUnitWeight, "Удельный вес воды, г/см3      Y0 = ", "Y0, г/см3", "г/см³"},
    {TParameter::FiltrationCoef, "Коэффициент фильтрации, м/сут  Кф = ", "Кф, м/сут", "м/сут"},
    {TParameter::Viscosity, "или кинематическая вязкость воды, стоксы  v = ", "v, Ст", "Ст (см²/с)"},
    {TParameter::WaterTemperature, "Температура воды (грунта), градусы", "t, °C", "°C"},
};
// clang-format on
static_assert(std::size(ParameterCaptionTable) == ParameterCount);

constexpr const TParameterCaption& CaptionOf(TParameter parameter) {
    return ParameterCaptionTable[static_cast<std::size_t>(parameter)];
}

// The parameters in the order of the main window's lines, top to bottom and left to right (the
// order a report lists them in).
std::span<const TParameter> ParametersAsShown();

// A caption as a table prints it: inner blanks single, none around.
QString TableCaption(const char* caption);
// A heading without its closing colon: "Исходные данные".
QString HeadingText(const char* heading);

}  // namespace peskomer
