/*
 * Redraws one terminal line in place: Update limits the rate, Draw prints the bar, and Finish
 * blanks it if one was drawn.
 */
#include "batch/progress.h"

#include <string>

namespace peskomer::batch {

namespace {

constexpr int BarWidth = 40;
constexpr auto RedrawInterval = std::chrono::milliseconds(100);

}  // namespace

TProgress::TProgress(std::FILE* stream, bool shown, std::size_t total)
    : stream_(stream), shown_(shown && total > 0), total_(total) {}

void TProgress::Update(std::size_t done) {
    if (!shown_) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (drawn_ && now - last_ < RedrawInterval) {
        return;
    }
    last_ = now;
    Draw(done);
}

void TProgress::Draw(std::size_t done) {
    // total_ is above 0 here, or shown_ would be false. For 48 of 100 done, 48 * 40 / 100 gives 19
    // filled cells.
    const std::size_t percent = done >= total_ ? 100 : done * 100 / total_;
    const auto filled = static_cast<int>(percent * BarWidth / 100);
    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.append(static_cast<std::size_t>(BarWidth - filled), '.');
    std::fprintf(stream_, "\r[%s] %3zu %%", bar.c_str(), percent);
    std::fflush(stream_);
    drawn_ = true;
}

void TProgress::Finish() {
    if (drawn_) {
        // Blanks 48 columns: 40 cells, two brackets, two spaces, three digits and the percent
        // sign.
        std::fprintf(stream_, "\r%*s\r", BarWidth + 8, "");
        std::fflush(stream_);
        drawn_ = false;
    }
}

}  // namespace peskomer::batch
