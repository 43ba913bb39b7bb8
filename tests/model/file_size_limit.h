// A file size limit for a test of a save that cannot write all its bytes (it holds for root
// too).
#pragma once

#include <sys/resource.h>

#include <QtGlobal>
#include <csignal>

namespace peskomer::testing {

// While it lives, no file of this process may grow beyond `bytes`; a write past it fails
// with EFBIG instead of raising SIGXFSZ.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, old_.rlim_max};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            qFatal("cannot limit the file size");
        }
    }
    ~TFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldSignal_)(int) = nullptr;
};

}  // namespace peskomer::testing
