// Texts of the main window that more than one of its files uses (UTF-8).
#pragma once

namespace peskomer::Form1Texts {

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

}  // namespace peskomer::Form1Texts
