// Batches computed on several threads and written in the order they were submitted.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

#include "survey/table_batch.h"

namespace peskomer::survey {

// Starts a thread running `body`; throws std::system_error when the system has none to give
// (a process limit). Empty: std::thread.
using TThreadStarter = std::function<std::thread(std::function<void()> body)>;

class TOrderedPool {
public:
    using TStep = std::function<void(TBatch&)>;

    // `compute` runs on any worker, for several batches at once, each worker calling a copy
    // of its own; `write` runs for one batch at a time, in submission order. With one job
    // there are no threads: Submit does both. Workers that cannot be started are done
    // without: the pool goes on with those it got, and with none it works as with one job.
    TOrderedPool(unsigned jobs, TStep compute, TStep write, const TThreadStarter& start = {});
    ~TOrderedPool();
    TOrderedPool(const TOrderedPool&) = delete;
    TOrderedPool& operator=(const TOrderedPool&) = delete;

    // An empty batch, reusing one already written: its buffers keep their capacity, so that a
    // long table does not allocate and free megabytes for every batch.
    std::unique_ptr<TBatch> Fresh();
    // Waits while too many batches are in flight. Rethrows a failure of an earlier batch.
    void Submit(std::unique_ptr<TBatch> batch);
    // Waits until every batch is written and the workers have ended; rethrows the first
    // failure of `compute` or `write`.
    void Finish();

    // Worker threads running; 0 when Submit computes on the caller's thread.
    unsigned Threads() const { return static_cast<unsigned>(workers_.size()); }

private:
    void Work();
    void WriteReady(std::unique_lock<std::mutex>& lock);
    void Fail(std::exception_ptr failure);
    void Recycle(std::unique_ptr<TBatch> batch);

    TStep compute_;
    TStep write_;
    std::size_t limit_;  // batches submitted and not yet written
    std::size_t submitted_ = 0;
    std::size_t written_ = 0;

    std::mutex mutex_;
    std::condition_variable work_;   // a batch to compute, or closing
    std::condition_variable space_;  // a batch written, or a failure
    std::queue<std::unique_ptr<TBatch>> todo_;
    std::map<std::size_t, std::unique_ptr<TBatch>> computed_;  // by Index, awaiting their turn
    std::vector<std::unique_ptr<TBatch>> spare_;               // written, to be reused
    bool writing_ = false;  // one thread is writing; the others leave their batch to it
    bool closing_ = false;
    std::exception_ptr failure_;
    std::vector<std::thread> workers_;
};

}  // namespace peskomer::survey
