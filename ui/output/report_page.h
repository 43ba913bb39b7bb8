// What every page of the program's reports shares: the font (Liberation Sans, embedded in a
// PDF), text blocks laid out from HTML on the device, and the footer band at the bottom of
// each page with a rule, the program, a note and "Страница n из N". Lengths are in the
// device's units; Mm converts millimetres at the device's resolution.
#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QSizeF>
#include <QString>
#include <QTextDocument>
#include <memory>

namespace peskomer {

inline constexpr double ReportTextPoints = 9;  // tables
inline constexpr double ReportFooterPoints = 7.5;
inline constexpr double ReportFooterMm = 8;  // the footer's band at the bottom of the page

QFont ReportFont(double points, bool bold = false);

// `mm` millimetres in the units of a device of `dpi` dots per inch.
inline double Mm(double mm, double dpi) {
    return mm * dpi / 25.4;
}

// `html` laid out `width` wide for `device`, in the report's font of `points`.
std::unique_ptr<QTextDocument> ReportTextDocument(const QString& html, QPaintDevice& device,
                                                  double width, double points = ReportTextPoints);

// Which page of how many, counted from 1.
struct TPageNumber {
    int Number = 1;
    int Count = 1;
};

// The footer of a page whose printable area is `page` large: a rule above the band, `left` at
// the left, `middle` in the middle third (shortened to fit), "Страница n из N" at the right.
void PaintPageFooter(QPainter& painter, const QSizeF& page, double dpi, const QString& left,
                     const QString& middle, TPageNumber number);

}  // namespace peskomer
