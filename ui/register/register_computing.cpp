// TRegisterModel's computing: the rows given to the pool, their results taken back a few
// milliseconds' worth a turn of the event loop.
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

#include "ui/register/register_computing.h"

namespace peskomer {

namespace {

// The most a turn of the event loop spends taking computed chunks, ms.
constexpr qint64 TakeMilliseconds = 10;

}  // namespace

TRegisterModel::~TRegisterModel() {
    Cancel();
    pool_.waitForDone();
}

void TRegisterModel::Cancel() {
    for (const auto& job : jobs_) {
        job->Cancelled = true;
    }
}

int TRegisterModel::PlaceOfVersion(std::uint64_t version, int hint) {
    if (hint >= 0 && hint < rowCount() && Row(hint).Version == version) {
        return hint;
    }
    if (versionsMoved_) {
        placeOfVersion_.clear();
        placeOfVersion_.reserve(static_cast<qsizetype>(rows_.size()));
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            placeOfVersion_.insert(rows_[i].Version, static_cast<int>(i));
        }
        versionsMoved_ = false;
    }
    return placeOfVersion_.value(version, -1);
}

void TRegisterModel::Compute(const std::vector<int>& places) {
    if (places.empty()) {
        return;
    }
    auto job = std::make_shared<TComputeJob>();
    job->Layout = layout_;
    job->Items.reserve(places.size());
    for (const int place : places) {
        job->Items.push_back({Row(place).Version, place, Row(place).Texts});
    }
    jobs_.push_back(job);
    runningChunks_ += static_cast<int>(job->Chunks());
    const int threads = std::min(pool_.maxThreadCount(), static_cast<int>(job->Chunks()));
    for (int thread = 0; thread < threads; ++thread) {
        pool_.start([this, job] { ComputeChunks(*job); });
    }
    given_ += static_cast<int>(places.size());
    emit Progress(done_, given_);
}

// On a thread of the pool: the job's chunks one after another, each sent back when done (a
// cancelled one with no rows).
void TRegisterModel::ComputeChunks(TComputeJob& job) {
    for (std::size_t chunk = job.Next++; chunk < job.Chunks(); chunk = job.Next++) {
        auto computed = std::make_shared<std::vector<TComputed>>();
        if (!job.Cancelled) {
            const std::size_t end = std::min(job.Items.size(), (chunk + 1) * ComputeChunkRows);
            for (std::size_t i = chunk * ComputeChunkRows; i < end; ++i) {
                const TComputeJob::TItem& item = job.Items[i];
                computed->push_back(
                    {item.Version, item.Place, KeptResult(job.Layout->Compute(item.Texts))});
            }
        }
        QMetaObject::invokeMethod(
            this, [this, computed] { Arrived(std::move(*computed)); }, Qt::QueuedConnection);
    }
}

void TRegisterModel::Arrived(std::vector<TComputed> computed) {
    arrived_.push_back(std::move(computed));
    if (!draining_) {
        draining_ = true;
        QTimer::singleShot(0, this, &TRegisterModel::Drain);
    }
}

// The chunks come back in a turn at most TakeMilliseconds' worth, so that the window paints
// between; the rest in the next turns.
void TRegisterModel::Drain() {
    QElapsedTimer clock;
    clock.start();
    while (!arrived_.empty() && clock.elapsed() < TakeMilliseconds) {
        std::vector<TComputed> computed = std::move(arrived_.front());
        arrived_.pop_front();
        Take(std::move(computed));
        ChunkFinished();
    }
    TellChanged();
    if (arrived_.empty()) {
        draining_ = false;
    } else {
        QTimer::singleShot(0, this, &TRegisterModel::Drain);
    }
}

void TRegisterModel::Take(std::vector<TComputed> computed) {
    for (TComputed& c : computed) {
        const int place = PlaceOfVersion(c.Version, c.Place);
        if (place < 0) {
            continue;  // changed or deleted since
        }
        TakeResult(rows_[static_cast<std::size_t>(place)], std::move(c.Result));
        shown_.remove(c.Version);
        changedFirst_ = changedFirst_ < 0 ? place : std::min(changedFirst_, place);
        changedLast_ = std::max(changedLast_, place);
    }
    // The progress told at each hundredth of the rows given.
    const int before = given_ > 0 ? done_ * 100 / given_ : 0;
    done_ += static_cast<int>(computed.size());
    if (given_ > 0 && done_ * 100 / given_ != before) {
        emit Progress(done_, given_);
    }
}

void TRegisterModel::TellChanged() {
    if (changedFirst_ >= 0) {
        const int first = changedFirst_;
        const int last = std::min(changedLast_, rowCount() - 1);
        changedFirst_ = -1;
        changedLast_ = -1;
        if (first <= last) {
            emit dataChanged(index(first, 0), index(last, columnCount() - 1));
        }
    }
}

// The rows that a cancelled chunk left waiting keep no figures: they say so.
void TRegisterModel::ChunkFinished() {
    if (--runningChunks_ > 0) {
        return;
    }
    TellChanged();
    jobs_.clear();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].State == TRowState::Waiting) {
            rows_[i].State = TRowState::Cancelled;
            RowChanged(static_cast<int>(i));
        }
    }
    given_ = 0;
    done_ = 0;
    emit Idle();
}

}  // namespace peskomer
