/*
 * Builds a menu bar from one table whose rows tie a menu title, a text and a shortcut to a member
 * of TMenuCommands. The constructor walks the table once and makes each row a separator or an
 * action that runs its command through RunCommand. Actions that need a completed run are gathered
 * in needRun_, which FollowRun switches together whenever lastRun_ signals a change.
 */
#include "ui/main_menu.h"

#include <QAction>
#include <QMenu>

#include "ui/platform/message_boxes.h"
#include "ui/platform/window_frame.h"

namespace peskomer {

namespace {

enum class TNeeds { Nothing, Run };

struct TMenuEntry {
    const char* Menu;  // the menu's title with its mnemonic
    const char* Name;  // the action's object name; nullptr for a separator
    const char* Text;
    QKeySequence Shortcut;
    // A pointer to member, so the static table can name a command before any TMenuCommands exists;
    // the constructor applies it to the instance it is given.
    std::function<void()> TMenuCommands::*Command;
    TNeeds Needs;
};

// Menus and entries in their order; a menu appears with its first entry.
const TMenuEntry Entries[] = {
    {"&Файл", "ActionExit", "В&ыход", QKeySequence(Qt::CTRL | Qt::Key_Q), &TMenuCommands::Exit,
     TNeeds::Nothing},
    {"&Расчёт", "ActionExample", "&Пример", {}, &TMenuCommands::Example, TNeeds::Nothing},
    {"&Расчёт", "ActionCompute", "&Вычислить", QKeySequence(Qt::Key_F9), &TMenuCommands::Compute,
     TNeeds::Nothing},
    {"&Расчёт", "ActionClear", "&Очистить", {}, &TMenuCommands::Clear, TNeeds::Nothing},
    {"&Расчёт", nullptr, nullptr, {}, nullptr, TNeeds::Nothing},
    {"&Расчёт", "ActionInverse", "О&братная задача…", {}, &TMenuCommands::Inverse, TNeeds::Run},
    {"&Расчёт", "ActionCurve", "&Кривая гранулометрического состава…",
     QKeySequence(Qt::CTRL | Qt::Key_G), &TMenuCommands::Curve, TNeeds::Nothing},
    {"&Справка", "ActionAbout", "&О программе", QKeySequence(Qt::Key_F1), &TMenuCommands::About,
     TNeeds::Nothing},
};

}  // namespace

TMainMenu::TMainMenu(const TMenuCommands& commands, const TLastRun& lastRun, QWidget* parent)
    : QMenuBar(parent), lastRun_(lastRun) {
    setObjectName(QStringLiteral("MenuBar"));
    setFont(ProgramFont(false));
    QMenu* menu = nullptr;
    for (const TMenuEntry& entry : Entries) {
        const QString title = QString::fromUtf8(entry.Menu);
        // Only the menu opened last is compared, so the rows of one menu must stand together; a
        // stray row would open a second menu with the same title.
        if (menu == nullptr || menu->title() != title) {
            menu = addMenu(title);
            menu->setFont(ProgramFont(false));
        }
        if (entry.Name == nullptr) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromUtf8(entry.Text));
        action->setObjectName(QString::fromLatin1(entry.Name));
        action->setShortcut(entry.Shortcut);
        const std::function<void()> command = commands.*entry.Command;
        action->setEnabled(static_cast<bool>(command));
        connect(action, &QAction::triggered, this, [command] {
            if (command) {
                RunCommand(command);
            }
        });
        // An action without a command stays off the list, or FollowRun would enable it once a run
        // is there.
        if (entry.Needs == TNeeds::Run && command) {
            needRun_.push_back(action);
        }
    }
    connect(&lastRun_, &TLastRun::Changed, this, &TMainMenu::FollowRun);
    FollowRun();
}

void TMainMenu::FollowRun() {
    for (QAction* action : needRun_) {
        action->setEnabled(lastRun_.Snapshot() != nullptr);
    }
}

}  // namespace peskomer
