// The register model's computing on its thread pool: a job of rows (their texts and versions
// at the time) taken chunk by chunk by the pool's threads, and a chunk's results come back.
// Used by register_model.cpp and register_computing.cpp only.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "ui/register/register_model.h"

namespace peskomer {

inline constexpr std::size_t ComputeChunkRows = 128;

// The rows of one Compute call, with the texts and versions they are computed from, taken
// chunk after chunk by as many threads as the pool has; cancelled together.
struct TRegisterModel::TComputeJob {
    struct TItem {
        std::uint64_t Version;
        int Place;
        TRegisterTexts Texts;
    };
    std::vector<TItem> Items;
    std::shared_ptr<const TRegisterLayout> Layout;
    std::atomic<std::size_t> Next = 0;  // the next chunk to take
    std::atomic<bool> Cancelled = false;

    std::size_t Chunks() const { return (Items.size() + ComputeChunkRows - 1) / ComputeChunkRows; }
};

// What computing a row came to, for the row of that version.
struct TRegisterModel::TComputed {
    std::uint64_t Version = 0;
    int Place = 0;  // where the row was when it was given
    TRowResult Result;
};

}  // namespace peskomer
