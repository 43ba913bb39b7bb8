// The resource paths of the program's pictures, all compiled in by Qt's resource system
// (see CMakeLists.txt of this folder; redraw.sh draws them from their sources).
#pragma once

namespace peskomer::pictures {

extern const char kSplash[];      // the splash window's picture, 450 x 314, PPM
extern const char kAbout[];       // the About window's picture, 118 x 129, PPM
extern const char kBroom[];       // "Очистить", 32 x 32, 16 colours
extern const char kBook[];        // "О программе", 32 x 32, 16 colours
extern const char kExample[];     // "Пример", 58 x 58, full colour
extern const char kCalculator[];  // "Вычислить", 32 x 32, 16 colours
extern const char kExit[];        // "Закрыть", 32 x 32, 16 colours
extern const char kInverse[];     // "Обратная задача", 68 x 48, full colour
extern const char kIcon[];        // the application icon, 32 x 32, 16 colours
extern const char kQtRussian[];   // Qt's own texts in Russian (a Qt translation file)

}  // namespace peskomer::pictures
