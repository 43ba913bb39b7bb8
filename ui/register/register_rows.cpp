/*
 * Converts a row's computed outcome to the form the register keeps and back, words its status and
 * marks rows that repeat an identity. KeptResult makes the kept form, TakeResult moves it into the
 * row, and RowOutcome rebuilds an outcome from it on request. A computed row without figures is
 * one that failed, and its message says why.
 */
#include "ui/register/register_rows.h"

#include <algorithm>
#include <array>
#include <functional>

#include "ui/base/utf8.h"

namespace peskomer {

TRowResult KeptResult(const survey::TRowOutcome& outcome) {
    if (!outcome.Ok) {
        return {outcome.Status, nullptr};
    }
    auto figures = std::make_shared<TRowFigures>();
    figures->Sample = outcome.Sample;
    figures->Reading = outcome.Reading;
    figures->Results = outcome.Results;
    figures->HasTarget = outcome.HasTarget;
    figures->Inverse = outcome.Inverse;
    figures->Criteria = KeptCriteria(outcome.Stability);
    // A success has an empty message, so StatusText is empty for such a row unless it is a
    // duplicate.
    return {{}, std::move(figures)};
}

void TakeResult(TRegisterRow& row, TRowResult result) {
    row.State = TRowState::Computed;
    row.Message = std::move(result.Message);
    row.Figures = std::move(result.Figures);
}

survey::TRowOutcome RowOutcome(const TRegisterRow& row) {
    survey::TRowOutcome outcome;
    // A row not computed gives a failed outcome with its state as the status, so figures are read
    // only in the Computed state.
    if (row.State != TRowState::Computed) {
        outcome.Status = StatusText(row).toStdString();
        return outcome;
    }
    if (!row.Figures) {
        outcome.Status = row.Message;
        return outcome;
    }
    const TRowFigures& figures = *row.Figures;
    outcome.Ok = true;
    outcome.Status = survey::OkStatus;
    outcome.Sample = figures.Sample;
    outcome.Reading = figures.Reading;
    outcome.Results = figures.Results;
    outcome.HasTarget = figures.HasTarget;
    outcome.Inverse = figures.Inverse;
    outcome.Stability = RestoredCriteria(figures.Criteria);
    return outcome;
}

QString StatusText(const TRegisterRow& row) {
    QString status;
    switch (row.State) {
        case TRowState::Waiting:
            status = Utf8(WaitingStatus);
            break;
        case TRowState::Cancelled:
            status = Utf8(CancelledStatus);
            break;
        case TRowState::Unread:
        case TRowState::Computed:
            status = QString::fromStdString(row.Message);
            break;
    }
    if (row.Duplicate) {
        // The duplicate note follows any other status after "; " and stands alone when there is
        // none.
        status = status.isEmpty() ? Utf8(DuplicateStatus)
                                  : status + QStringLiteral("; ") + Utf8(DuplicateStatus);
    }
    return status;
}

namespace {

using TIdentity = std::array<std::string_view, IdentitySlotCount>;

// These are views, valid only while the row's texts stay unchanged.
TIdentity IdentityOf(const TRegisterTexts& texts) {
    return {texts.Text(IdentitySlot(0)), texts.Text(IdentitySlot(1)), texts.Text(IdentitySlot(2))};
}

std::size_t HashOf(const TIdentity& identity) {
    std::size_t hash = 0;
    for (const std::string_view text : identity) {
        // Multiplying before each step makes the slot count, so the same texts in other slots
        // normally hash differently.
        hash = hash * 1000003 ^ std::hash<std::string_view>{}(text);
    }
    return hash;
}

}  // namespace

// By sorting the rows' places by a hash of their identities, then each run of one hash by the
// identities themselves: every run of equal ones is a duplicate.
void MarkDuplicates(std::vector<TRegisterRow>& rows) {
    std::vector<std::pair<std::size_t, int>> hashes;  // hash, place
    hashes.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].Duplicate = false;
        const TIdentity identity = IdentityOf(rows[i].Texts);
        // Rows with all three slots empty are left out, so blank rows aren't duplicates of each
        // other.
        if (!identity[0].empty() || !identity[1].empty() || !identity[2].empty()) {
            hashes.emplace_back(HashOf(identity), static_cast<int>(i));
        }
    }
    std::sort(hashes.begin(), hashes.end());
    for (std::size_t begin = 0; begin < hashes.size();) {
        std::size_t end = begin + 1;
        while (end < hashes.size() && hashes[end].first == hashes[begin].first) {
            ++end;
        }
        std::vector<std::pair<TIdentity, int>> keys;
        // A hash that occurs once adds no keys, and its row keeps the false set above.
        for (std::size_t i = begin; i < end && end - begin > 1; ++i) {
            const int place = hashes[i].second;
            keys.emplace_back(IdentityOf(rows[static_cast<std::size_t>(place)].Texts), place);
        }
        std::sort(keys.begin(), keys.end());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Equal identities are neighbours after the sort, so looking one step each way is
            // enough. If A, B and A share a hash, they sort to A, A, B, and only the two A rows
            // are marked.
            const bool same = (i > 0 && keys[i - 1].first == keys[i].first) ||
                              (i + 1 < keys.size() && keys[i + 1].first == keys[i].first);
            rows[static_cast<std::size_t>(keys[i].second)].Duplicate = same;
        }
        begin = end;
    }
}

}  // namespace peskomer
