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

}  // namespace peskomer::Form1Texts
