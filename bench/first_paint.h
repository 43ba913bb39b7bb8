// What the start-up timer waits for: the first paint of a window. ReportFirstPaint watches
// every event of the application; once the top-level widget named `windowName` has had its
// first paint event, and the painting it started has been flushed to the window system (the
// call is queued behind it), it writes the line "first paint" to standard output and ends the
// process at once, without tearing the windows down. Given `heldMs`, the milliseconds that the
// start-up hold slept, the line is "first paint, held MS" and the timer takes them off.
#pragma once

class QApplication;
class QString;

namespace peskomer {

void ReportFirstPaint(QApplication& application, const QString& windowName,
                      const double* heldMs = nullptr);

}  // namespace peskomer
