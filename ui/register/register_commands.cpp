/*
 * Makes each change of the register a step that moves data between the command and the model and
 * back. Constructing a command changes nothing: QUndoStack calls redo when it is pushed. The
 * stored places stay right because the stack runs its steps strictly in order, so each finds the
 * table as it left it.
 */
#include "ui/register/register_commands.h"

#include "ui/register/register_model.h"

namespace peskomer {

TReplaceTextsCommand::TReplaceTextsCommand(TRegisterModel& model, int place, TRegisterTexts texts,
                                           const QString& text)
    : QUndoCommand(text), model_(model), place_(place), texts_(std::move(texts)) {}

void TReplaceTextsCommand::redo() {
    texts_ = model_.SwapTexts(place_, std::move(texts_));
}

void TReplaceTextsCommand::undo() {
    texts_ = model_.SwapTexts(place_, std::move(texts_));
}

// The count is kept apart because redo hands the rows to the model, and undo must still know how
// many to take back: place 5 and count 3 give places 5 to 7.
TInsertRowsCommand::TInsertRowsCommand(TRegisterModel& model, int place,
                                       std::vector<TRegisterRow> rows, const QString& text)
    : QUndoCommand(text),
      model_(model),
      place_(place),
      count_(static_cast<int>(rows.size())),
      rows_(std::move(rows)) {}

void TInsertRowsCommand::redo() {
    model_.InsertAt(place_, std::move(rows_));
    rows_.clear();
}

void TInsertRowsCommand::undo() {
    std::vector<int> places;
    for (int i = place_; i < place_ + count_; ++i) {
        places.push_back(i);
    }
    rows_ = model_.TakeAt(places);
}

TRemoveRowsCommand::TRemoveRowsCommand(TRegisterModel& model, std::vector<int> places)
    : QUndoCommand(QStringLiteral("Удаление строк: %1").arg(places.size())),
      model_(model),
      places_(std::move(places)) {}

void TRemoveRowsCommand::redo() {
    rows_ = model_.TakeAt(places_);
}

// Back in ascending order, each run of neighbours at its old place: the ones before it are
// back already.
void TRemoveRowsCommand::undo() {
    // Places 2, 3 and 7 make two runs: the first two rows go in at 2, then the third at 7, a place
    // that is right only once the others are back.
    for (std::size_t i = 0; i < places_.size();) {
        std::size_t end = i + 1;
        while (end < places_.size() && places_[end] == places_[end - 1] + 1) {
            ++end;
        }
        std::vector<TRegisterRow> run(
            std::make_move_iterator(rows_.begin() + static_cast<std::ptrdiff_t>(i)),
            std::make_move_iterator(rows_.begin() + static_cast<std::ptrdiff_t>(end)));
        model_.InsertAt(places_[i], std::move(run));
        i = end;
    }
    rows_.clear();
}

TSetFormCommand::TSetFormCommand(TRegisterModel& model, std::optional<TTableForm> form)
    : model_(model), form_(std::move(form)) {}

void TSetFormCommand::redo() {
    form_ = model_.SwapForm(std::move(form_));
}

void TSetFormCommand::undo() {
    form_ = model_.SwapForm(std::move(form_));
}

}  // namespace peskomer
