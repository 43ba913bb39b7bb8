/*
 * Defines the resource paths used for pictures and translations; the leading colon makes Qt look
 * among its compiled-in resources instead of on disk, so each path must match a registered name.
 */
#include "resources/pictures.h"

namespace peskomer::pictures {

const char kSplash[] = ":/pictures/splash.ppm";
const char kAbout[] = ":/pictures/about.ppm";
const char kBroom[] = ":/glyphs/broom.png";
const char kBook[] = ":/glyphs/book.png";
const char kExample[] = ":/glyphs/example.png";
const char kCalculator[] = ":/glyphs/calculator.png";
const char kExit[] = ":/glyphs/exit.png";
const char kInverse[] = ":/glyphs/inverse.png";
const char kIcon[] = ":/icons/peskomer.png";
const char kQtRussian[] = ":/translations/qtbase_ru.qm";

}  // namespace peskomer::pictures
