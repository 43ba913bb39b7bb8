#include "ui/windows/about/Unit2.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QStringList>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>

#include "resources/pictures.h"
#include "ui/platform/speed_button.h"
#include "ui/platform/window_frame.h"

namespace peskomer {

namespace {

constexpr QSize ClientSize(499, 263);
constexpr int PanelWidth = 137;
constexpr int PanelBevel = 3;
// Blank pixels between the memo's frame and its text, left and right.
constexpr int TextMargin = 2;

// The text of Memo1. Blanks are part of the text: the runs between words, the indents of the
// paragraphs and the blanks at the ends of lines are as they are typed here.
// clang-format off
const char* const AboutText[] = {
    "Программа  \"Peskomer\"  версия  01.a  от 29.07.07",
    "",
    "    Программа написана в соответствии с требованиями ГОСТ ",
    "20522-96  ГРУНТЫ - \"Методы статистической обработки результатов ",
    "испытаний \", ГОСТ 25100-95 ГРУНТЫ - \"Классификация\", СНиП ",
    "2.02.01-83 \"Основания зданий и сооружений\", \"Справочник по ",
    "строительству на вечномерзлых грунтах\", Л., Стройиздат, 1977. 552 ",
    "с. и \"Руководство по проектированию оснований зданий и ",
    "сооружений\", М., Стройиздат, 1977. 376 с.., Пособие по ",
    "проектированию оснований зданий и сооружений (к СНиП ",
    "2.02.01-83). ",
    "    Программа предназначена для определения степени опасности",
    "песчаных грунтов подвергаться суффозии (вымыванию мелких",
    "частиц песка водным потоком грунтовых вод), а также ",
    "подверженных морозному пучению. ",
    "    ",
    "   Замечания и предложения по улучшению программы, а также",
    "сведения о замеченных в ней ошибках просим направлять",
    "разработчикам вместе с исходными данными, при которых они",
    "возникли. Будем признательны за любые отзывы.",
};
// clang-format on

QString JoinedAboutText() {
    QStringList lines;
    for (const char* line : AboutText) {
        lines << QString::fromUtf8(line);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

TForm2::TForm2(QWidget* parent) : TQuietDialog(parent) {
    setObjectName(QStringLiteral("Form2"));
    MakeFixedDialogWindow(*this, QStringLiteral("  О программе и авторе"), ClientSize);
    // The text is in the regular face; only the button's caption is bold.
    setFont(ProgramFont(false));
    BuildMemo();
    BuildPanel();
}

void TForm2::BuildMemo() {
    memo1_ = new QTextEdit(this);
    memo1_->setObjectName(QStringLiteral("Memo1"));
    memo1_->setGeometry(0, 0, ClientSize.width() - PanelWidth, ClientSize.height());
    memo1_->setAcceptRichText(false);
    memo1_->setLineWrapMode(QTextEdit::WidgetWidth);
    memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo1_->setPlainText(JoinedAboutText());
    // Twenty lines of 13 pixels in a box 263 high: the margins are kept thin (and none below)
    // so that the whole text is on view and its longest line is not wrapped.
    QTextFrameFormat margins = memo1_->document()->rootFrame()->frameFormat();
    margins.setLeftMargin(TextMargin);
    margins.setRightMargin(TextMargin);
    margins.setTopMargin(1);
    margins.setBottomMargin(0);
    memo1_->document()->rootFrame()->setFrameFormat(margins);
    memo1_->moveCursor(QTextCursor::Start);
}

void TForm2::BuildPanel() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(ClientSize.width() - PanelWidth, 0, PanelWidth, ClientSize.height());
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(PanelBevel);

    auto* image = new QLabel(panel);
    image->setObjectName(QStringLiteral("Image1"));
    const QPixmap picture(QString::fromLatin1(pictures::kAbout));
    image->setPixmap(picture);
    image->setGeometry(QRect(QPoint(10, 10), picture.size()));

    auto* close = new TSpeedButton(panel, QStringLiteral("SpeedButton1"), QStringLiteral("Закрыть"),
                                   QString::fromLatin1(pictures::kExit), {16, 144, 105, 105},
                                   TGlyphPlace::AboveCaption);
    close->setFont(ProgramFont(true));
    connect(close, &QAbstractButton::clicked, this, &TForm2::SpeedButton1Click);
}

void TForm2::SpeedButton1Click() {
    close();
}

void TForm2::showEvent(QShowEvent* event) {
    TQuietDialog::showEvent(event);
    memo1_->setFocus(Qt::OtherFocusReason);
}

}  // namespace peskomer
