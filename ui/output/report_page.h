// What every page of the program's reports shares: the font (Liberation Sans, embedded in a
// PDF), text blocks laid out from HTML on the device, texts wrapped at a width, and the footer
// band at the bottom of each page with a rule, the program, a note and "Страница n из N".
// Lengths are in the device's units; Mm converts millimetres at the device's resolution.
#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QSizeF>
#include <QString>
#include <QTextDocument>
#include <QTextOption>
#include <memory>

namespace peskomer {

inline constexpr double ReportTextPoints = 9;  // tables
inline constexpr double ReportFooterPoints = 7.5;

QFont ReportFont(double points, bool bold = false);

// `mm` millimetres in the units of a device of `dpi` dots per inch.
inline double Mm(double mm, double dpi) {
    return mm * dpi / 25.4;
}

// `html` laid out `width` wide for `device`, in the report's font of `points`.
std::unique_ptr<QTextDocument> ReportTextDocument(const QString& html, QPaintDevice& device,
                                                  double width, double points = ReportTextPoints);

// Wrapping at a blank, or inside a word that is longer than the line; upright in the middle.
QTextOption WrappingOption(Qt::Alignment align);

// The lines `text` takes in `font` on `device` when wrapped `width` wide by WrappingOption.
int WrappedLines(const QString& text, const QFont& font, QPaintDevice& device, double width);

// Which page of how many, counted from 1.
struct TPageNumber {
    int Number = 1;
    int Count = 1;
};

// The footer of the pages of one document whose printable area is `page` large: a rule above
// its band, `left` at the left, `middle` in the middle third, "Страница n из N" at the right.
// A middle wider than the third is never shortened: it goes under them, centred and wrapped
// at the page's width, and the band grows by its lines. The pages' body ends where the band
// begins.
class TPageFooter {
public:
    TPageFooter(QString left, QString middle, QPaintDevice& device, QSizeF page);

    double Height() const { return height_; }
    void Paint(QPainter& painter, TPageNumber number) const;

private:
    QString left_;
    QString middle_;
    QSizeF page_;
    double dpi_;
    double line_;          // the height of a line of the footer's font
    int middleLines_ = 0;  // the middle's lines under the first; 0: on the first line
    double height_;
};

}  // namespace peskomer
