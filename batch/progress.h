// The batch tool's progress bar on the terminal for a long table: "[#####.....]  48 %".
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdio>

namespace peskomer::batch {

class TProgress {
public:
    // Draws on `stream` only when `shown`; `total` is the size of the work, in any unit.
    TProgress(std::FILE* stream, bool shown, std::size_t total);
    // Wipes the bar, also when an error ends the run: its message then starts on a clean line.
    ~TProgress() { Finish(); }
    TProgress(const TProgress&) = delete;
    TProgress& operator=(const TProgress&) = delete;
    // The work done so far; redraws at most ten times a second.
    void Update(std::size_t done);
    // Wipes the bar, so that later messages start on a clean line.
    void Finish();

private:
    void Draw(std::size_t done);

    std::FILE* stream_;
    bool shown_;
    bool drawn_ = false;
    std::size_t total_;
    std::chrono::steady_clock::time_point last_{};
};

}  // namespace peskomer::batch
