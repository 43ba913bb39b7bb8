// The ordered pool: batches written in the order they were submitted, whatever the order in
// which the workers finish them.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "survey/ordered_pool.h"

namespace peskomer::survey {
namespace {

// Holds the first batch's computation until the second one is computed, so that the second
// is ready to be written before the first, every time.
class TSecondFirst {
public:
    void Compute(TBatch& batch) {
        std::unique_lock lock(mutex_);
        if (batch.Index == 0) {
            // A pool that computes one batch at a time never releases it: the wait ends and
            // the test fails on the order instead of hanging.
            released_.wait_for(lock, std::chrono::seconds(20), [this] { return secondDone_; });
            firstWaited_ = secondDone_;
        } else if (batch.Index == 1) {
            secondDone_ = true;
            released_.notify_all();
        }
        batch.Output = std::to_string(batch.Index);
    }
    bool FirstWaited() const { return firstWaited_; }

private:
    std::mutex mutex_;
    std::condition_variable released_;
    bool secondDone_ = false;
    bool firstWaited_ = false;
};

TEST(OrderedPool, AnEarlierBatchFinishedLaterIsStillWrittenFirst) {
    TSecondFirst hold;
    std::vector<std::string> written;
    {
        TOrderedPool pool(
            3, [&hold](TBatch& batch) { hold.Compute(batch); },
            [&written](TBatch& batch) { written.push_back(batch.Output); });
        for (int i = 0; i < 5; ++i) {
            pool.Submit(pool.Fresh());
        }
        pool.Finish();
    }
    EXPECT_TRUE(hold.FirstWaited());
    EXPECT_EQ(written, (std::vector<std::string>{"0", "1", "2", "3", "4"}));
}

}  // namespace
}  // namespace peskomer::survey
