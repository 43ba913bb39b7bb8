/*
 * Keeps a one-line label in step with the last run. Follow rebuilds text_ from the snapshot
 * whenever TLastRun reports a change, then sets the colour, the tool tip and the shown text. Fit
 * alone shortens the text to the width, so a resize calls it without assessing the run again.
 * FullText and Fit join the same parts in the same order and have to change together.
 */
#include "ui/main_window/status_line.h"

#include <QHBoxLayout>
#include <QMouseEvent>

#include "engine/assessment.h"
#include "ui/platform/window_frame.h"

namespace peskomer {

namespace {

const QString Dash = QStringLiteral(" — ");

QString Capitalised(QString text) {
    // The check comes first because an empty string has no character at index 0.
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text;
}

}  // namespace

TStatusText StatusTextOf(const TRunSnapshot& run) {
    const std::vector<TRemark> remarks = AssessSample(run.Sample, run.Results, run.Reading);
    TStatusText text;
    text.Name = Capitalised(QString::fromUtf8(SandNameText(ClassifySand(run.Sample.Fraction))));
    if (remarks.empty()) {
        text.Remark = QStringLiteral("замечаний нет");
        return text;
    }
    // The first remark in AssessSample's order supplies both the text and the colour; the others
    // are only counted, so three remarks give "ещё 2".
    text.Remark = QString::fromStdString(remarks.front().Text);
    text.Warning = remarks.front().Severity == TRemarkSeverity::Warning;
    if (remarks.size() > 1) {
        text.Others = QStringLiteral("ещё %1").arg(remarks.size() - 1);
    }
    return text;
}

// The label keeps a reference to lastRun, which must outlive it.
TStatusLine::TStatusLine(const TLastRun& lastRun, QWidget* area) : QLabel(area), lastRun_(lastRun) {
    setObjectName(QStringLiteral("StatusLine"));
    setFont(ProgramFont(true));
    // Plain text keeps a character such as "<" in a remark from being read as markup.
    setTextFormat(Qt::PlainText);
    setContentsMargins(8, 0, 8, 0);
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QHBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(this);
    connect(&lastRun_, &TLastRun::Changed, this, &TStatusLine::Follow);
    // The connection reports later changes only; this call shows the state that already exists.
    Follow();
}

TStatusText OutOfDateText() {
    TStatusText text;
    // Remark stays empty, which tells FullText and Fit to show the name alone, without a dash.
    text.Name = QStringLiteral("Исходные данные изменены после расчёта");
    text.Warning = true;
    return text;
}

QString TStatusLine::FullText() const {
    if (!text_) {
        return {};
    }
    if (text_->Remark.isEmpty()) {
        return text_->Name;  // a message of its own
    }
    QString line = text_->Name + Dash + text_->Remark;
    if (!text_->Others.isEmpty()) {
        line += Dash + text_->Others;
    }
    return line;
}

void TStatusLine::Follow() {
    // Without a snapshot text_ stays empty, and the line goes blank.
    text_.reset();
    if (const TRunSnapshot* run = lastRun_.Snapshot()) {
        text_ = lastRun_.OutOfDate() ? OutOfDateText() : StatusTextOf(*run);
    }
    QPalette palette = this->palette();
    // Black is set explicitly so that the red of an earlier warning does not stay.
    palette.setColor(QPalette::WindowText,
                     text_ && text_->Warning ? QColor(255, 0, 0) : QColor(0, 0, 0));
    setPalette(palette);
    setToolTip(FullText());
    Fit();
}

// The name and the count always show; the remark gives way to them.
void TStatusLine::Fit() {
    if (!text_) {
        setText(QString());
        return;
    }
    if (text_->Remark.isEmpty()) {
        setText(
            QFontMetrics(font()).elidedText(text_->Name, Qt::ElideRight, contentsRect().width()));
        return;
    }
    const QFontMetrics metrics(font());
    const QString suffix = text_->Others.isEmpty() ? QString() : Dash + text_->Others;
    // The remark gets what the fixed parts leave: with 400 pixels of width and 250 taken by the
    // name, dashes and count, it is cut to 150.
    const int room =
        contentsRect().width() - metrics.horizontalAdvance(text_->Name + Dash + suffix);
    setText(text_->Name + Dash + metrics.elidedText(text_->Remark, Qt::ElideRight, room) + suffix);
}

void TStatusLine::mousePressEvent(QMouseEvent* event) {
    // An empty line ignores clicks, as there is no run to list remarks for.
    if (event->button() == Qt::LeftButton && text_) {
        emit Clicked();
    }
    QLabel::mousePressEvent(event);
}

void TStatusLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Fit();
}

}  // namespace peskomer
