/*
 * Chooses the one message the status line shows, colours it and shortens it to the width at hand.
 * The free functions build messages as TStatusText values; ShowClassTotal, ShowNotice and a change
 * of the last run each lead to Follow, which picks the message afresh into text_. FullText and Fit
 * then both read text_, the first for the tool tip and the second for the visible text, so a
 * change in how the parts are joined has to be made in both.
 */
#include "ui/windows/main_window/status_line.h"

#include <QHBoxLayout>
#include <QMouseEvent>

#include "ui/model/assessment_lines.h"
#include "ui/platform/window_frame.h"

namespace peskomer {

namespace {

const QString Dash = QStringLiteral(" — ");

QString Capitalised(QString text) {
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text;
}

}  // namespace

// With three remarks the first becomes the message and the count reads "ещё 2"; with a single one
// the count stays empty. Only the first remark's severity decides the colour.
TStatusText StatusTextOf(const TRunSnapshot& run) {
    const TAssessmentLines lines = AssessmentLines(run.Sample, run.Results, run.Reading);
    TStatusText text;
    text.Name = Capitalised(lines.SoilName);
    if (lines.Texts.isEmpty()) {
        text.Remark = QStringLiteral("замечаний нет");
        return text;
    }
    text.Remark = lines.Texts.front();
    text.Warning = lines.Severities.front() == TRemarkSeverity::Warning;
    if (lines.Texts.size() > 1) {
        text.Others = QStringLiteral("ещё %1").arg(lines.Texts.size() - 1);
    }
    return text;
}

TStatusText ClassTotalText(double total, const TNumberFormat& numbers) {
    TStatusText text;
    text.Remark = QStringLiteral("Сумма по классам: %1 %").arg(numbers.General(total));
    text.Warning = true;
    return text;
}

TStatusLine::TStatusLine(const TLastRun& lastRun, const TNumberFormat& numbers, QWidget* area)
    : QLabel(area), lastRun_(lastRun), numbers_(numbers) {
    setObjectName(QStringLiteral("StatusLine"));
    setFont(ProgramFont(true));
    // Plain text keeps QLabel from guessing the format and reading a message as markup.
    setTextFormat(Qt::PlainText);
    setContentsMargins(8, 0, 8, 0);
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QHBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(this);
    // The run is held by reference and must outlive the line, whereas the number format is a copy.
    // The call to Follow shows a run that is already there.
    connect(&lastRun_, &TLastRun::Changed, this, &TStatusLine::Follow);
    Follow();
}

void TStatusLine::ShowClassTotal(std::optional<double> total) {
    classTotal_ = total;
    Follow();
}

TStatusText OutOfDateText() {
    TStatusText text;
    text.Name = QStringLiteral("Исходные данные изменены после расчёта");
    text.Warning = true;
    return text;
}

TStatusText SieveDetachedText() {
    TStatusText text;
    text.Name = QStringLiteral(
        "Ситовый анализ откреплён от пробы: в таблице не процентный состав, перенесённый из него");
    text.Warning = true;
    return text;
}

// The text goes into Name with Remark left empty, which FullText and Fit take as a message
// standing alone.
TStatusText SumNoticeText(const QString& message, bool changed) {
    TStatusText text;
    text.Name = changed ? message + Dash + QStringLiteral("отменить нельзя") : message;
    return text;
}

void TStatusLine::ShowNotice(std::optional<TStatusText> notice) {
    notice_ = std::move(notice);
    Follow();
}

QString TStatusLine::FullText() const {
    if (!text_) {
        return {};
    }
    if (text_->Remark.isEmpty()) {
        return text_->Name;  // a message of its own
    }
    QString line = text_->Name.isEmpty() ? text_->Remark : text_->Name + Dash + text_->Remark;
    if (!text_->Others.isEmpty()) {
        line += Dash + text_->Others;
    }
    return line;
}

void TStatusLine::Follow() {
    const TRunSnapshot* run = lastRun_.Snapshot();
    // Every message the line can show, the most urgent first; the first that holds is shown.
    const std::optional<TStatusText> candidates[] = {
        notice_,
        run && lastRun_.OutOfDate() ? std::optional(OutOfDateText()) : std::nullopt,
        classTotal_ ? std::optional(ClassTotalText(*classTotal_, numbers_)) : std::nullopt,
        run ? std::optional(StatusTextOf(*run)) : std::nullopt,
    };
    // Cleared first, so that the line becomes empty when no candidate holds.
    text_.reset();
    for (const std::optional<TStatusText>& candidate : candidates) {
        if (candidate) {
            text_ = candidate;
            break;
        }
    }
    // Both colours are set explicitly; otherwise the red of an earlier warning would stay on the
    // next ordinary message.
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText,
                     text_ && text_->Warning ? QColor(255, 0, 0) : QColor(0, 0, 0));
    setPalette(palette);
    setToolTip(FullText());
    Fit();
}

// The name and the count always show; the message gives way to them.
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
    const QString prefix = text_->Name.isEmpty() ? QString() : text_->Name + Dash;
    const QString suffix = text_->Others.isEmpty() ? QString() : Dash + text_->Others;
    // With 400 pixels of contents and 250 taken by the name, the dashes and the count, the remark
    // is shortened to 150.
    const int room = contentsRect().width() - metrics.horizontalAdvance(prefix + suffix);
    setText(prefix + metrics.elidedText(text_->Remark, Qt::ElideRight, room) + suffix);
}

// Any message can be clicked, a notice too, as long as there is a run; without one the click emits
// nothing.
void TStatusLine::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && lastRun_.Snapshot() != nullptr) {
        emit Clicked();
    }
    QLabel::mousePressEvent(event);
}

// A new width changes only the shortening, not the choice of message, so Fit is enough.
void TStatusLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Fit();
}

}  // namespace peskomer
