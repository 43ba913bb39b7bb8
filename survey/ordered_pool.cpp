#include "survey/ordered_pool.h"

#include <system_error>

namespace peskomer::survey {

TOrderedPool::TOrderedPool(unsigned jobs, TStep compute, TStep write, const TThreadStarter& start)
    : compute_(std::move(compute)), write_(std::move(write)), limit_(4 * std::size_t{jobs}) {
    if (jobs <= 1) {
        return;
    }
    workers_.reserve(jobs);
    for (unsigned i = 0; i < jobs; ++i) {
        try {
            workers_.push_back(start ? start([this] { Work(); }) : std::thread([this] { Work(); }));
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the ones running share the work
        }
    }
}

TOrderedPool::~TOrderedPool() {
    {
        // Without Finish the table is being abandoned: what is not computed yet is dropped.
        std::lock_guard lock(mutex_);
        closing_ = true;
        todo_ = {};
    }
    work_.notify_all();
    for (std::thread& worker : workers_) {
        if (worker.joinable()) {
            worker.join();
        }
    }
}

std::unique_ptr<TBatch> TOrderedPool::Fresh() {
    std::lock_guard lock(mutex_);
    if (spare_.empty()) {
        return std::make_unique<TBatch>();
    }
    std::unique_ptr<TBatch> batch = std::move(spare_.back());
    spare_.pop_back();
    return batch;
}

void TOrderedPool::Recycle(std::unique_ptr<TBatch> batch) {
    batch->Clear();
    spare_.push_back(std::move(batch));
}

void TOrderedPool::Submit(std::unique_ptr<TBatch> batch) {
    if (workers_.empty()) {
        compute_(*batch);
        write_(*batch);
        std::lock_guard lock(mutex_);
        Recycle(std::move(batch));
        return;
    }
    std::unique_lock lock(mutex_);
    space_.wait(lock, [this] { return failure_ || submitted_ - written_ < limit_; });
    if (failure_) {
        std::rethrow_exception(failure_);
    }
    batch->Index = submitted_++;
    todo_.push(std::move(batch));
    work_.notify_one();
}

void TOrderedPool::Finish() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    work_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
    if (failure_) {
        std::rethrow_exception(failure_);
    }
}

void TOrderedPool::Fail(std::exception_ptr failure) {
    if (!failure_) {
        failure_ = failure;
    }
    space_.notify_all();
}

void TOrderedPool::Work() {
    std::unique_lock lock(mutex_);
    // A copy of its own, with whatever the step captured: read for every row, it must not
    // share a cache line with what other threads write.
    const TStep compute = compute_;
    while (true) {
        work_.wait(lock, [this] { return closing_ || !todo_.empty(); });
        if (todo_.empty()) {
            return;
        }
        std::unique_ptr<TBatch> batch = std::move(todo_.front());
        todo_.pop();
        const bool failed = failure_ != nullptr;
        lock.unlock();
        std::exception_ptr failure;
        if (!failed) {
            try {
                compute(*batch);
            } catch (...) {
                failure = std::current_exception();
            }
        }
        lock.lock();
        if (failure) {
            Fail(failure);
        }
        computed_.emplace(batch->Index, std::move(batch));
        WriteReady(lock);
    }
}

// Writes the computed batches whose turn has come, unless another thread is at it: that one
// finds this batch when it looks again.
void TOrderedPool::WriteReady(std::unique_lock<std::mutex>& lock) {
    if (writing_) {
        return;
    }
    writing_ = true;
    for (auto next = computed_.find(written_); next != computed_.end();
         next = computed_.find(written_)) {
        std::unique_ptr<TBatch> batch = std::move(next->second);
        computed_.erase(next);
        const bool failed = failure_ != nullptr;
        lock.unlock();
        std::exception_ptr failure;
        if (!failed) {
            try {
                write_(*batch);
            } catch (...) {
                failure = std::current_exception();
            }
        }
        lock.lock();
        Recycle(std::move(batch));
        if (failure) {
            Fail(failure);
        }
        ++written_;
        space_.notify_all();
    }
    writing_ = false;
}

}  // namespace peskomer::survey
