#include "batch/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace peskomer::batch {

using survey::FileErrorText;
using survey::TFileError;

namespace {

// The file's name in a message: standard output named as such.
std::string Quoted(const std::string& path) {
    return path == "-" || path.empty() ? std::string("стандартный вывод") : path;
}

[[noreturn]] void Raise(const std::string& what, const std::string& path) {
    const int error = errno;
    throw TFileError(FileErrorText(what, Quoted(path), error));
}

bool SameFile(const struct stat& a, const TInput& input) {
    return input.IsFile && static_cast<unsigned long long>(a.st_dev) == input.Device &&
           static_cast<unsigned long long>(a.st_ino) == input.Inode;
}

// Reads straight into the string, which holds a file's size and one byte more (to see the end
// without growing): it grows, doubling, only when full, that is for a pipe, whose size is not
// known beforehand, or a file that grew while being read.
void ReadAll(int fd, std::string& bytes, const std::string& path) {
    constexpr std::size_t Step = std::size_t{1} << 20;
    std::size_t size = 0;
    while (true) {
        if (size == bytes.size()) {
            bytes.resize(std::max(bytes.size() * 2, size + Step));
        }
        const ssize_t got = read(fd, bytes.data() + size, bytes.size() - size);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            Raise("не удаётся прочитать", path);
        }
        if (got == 0) {
            bytes.resize(size);
            return;
        }
        size += static_cast<std::size_t>(got);
    }
}

// The file behind `path`, standard output for "-"; false when there is none yet.
bool StatusOf(const std::string& path, struct stat& status) {
    return path == "-" ? fstat(1, &status) == 0 : stat(path.c_str(), &status) == 0;
}

// Two outputs are one file: by name, by device and inode when both exist, else by their
// paths with the links of their folders resolved.
bool SameOutput(const std::string& a, const std::string& b) {
    if (a == b) {
        return true;
    }
    struct stat first {};
    struct stat second {};
    const bool firstExists = StatusOf(a, first);
    const bool secondExists = StatusOf(b, second);
    if (firstExists || secondExists) {
        return firstExists && secondExists && first.st_dev == second.st_dev &&
               first.st_ino == second.st_ino;
    }
    std::error_code error;
    const std::filesystem::path one = std::filesystem::weakly_canonical(a, error);
    const std::filesystem::path other = std::filesystem::weakly_canonical(b, error);
    return !error && one == other;
}

}  // namespace

void RefuseSameOutput(const std::string& statistics, const std::string& output) {
    if (SameOutput(statistics, output)) {
        throw TFileError("вывод статистики «" + Quoted(statistics) + "» — это вывод таблицы «" +
                         Quoted(output) + "»: в один файл они не пишутся");
    }
}

TInput ReadInput(const std::string& path) {
    TInput input;
    const bool standard = path == "-";
    const int fd = standard ? 0 : open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Raise("не удаётся открыть", path);
    }
    // A file given on standard input is recognised as well, so that `< a.csv >> a.csv` is
    // refused.
    struct stat status {};
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        input.IsFile = true;
        input.Device = static_cast<unsigned long long>(status.st_dev);
        input.Inode = static_cast<unsigned long long>(status.st_ino);
        input.Bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
    }
    const std::string name = standard ? std::string("стандартный ввод") : path;
    try {
        ReadAll(fd, input.Bytes, name);
    } catch (...) {
        if (!standard) {
            close(fd);
        }
        throw;
    }
    if (!standard) {
        close(fd);
    }
    return input;
}

TOutputFile::TOutputFile(const std::string& path, const std::string& inputName, const TInput& input)
    : path_(path == "-" ? std::string() : path) {
    struct stat status {};
    const bool exists = path_.empty() ? fstat(1, &status) == 0 : stat(path_.c_str(), &status) == 0;
    if (exists && SameFile(status, input)) {
        throw TFileError("вывод «" + Quoted(path_) + "» — это входной файл «" + inputName +
                         "»: он не перезаписывается");
    }
    if (path_.empty()) {
        return;
    }
    if (exists && !S_ISREG(status.st_mode)) {
        // A device or a pipe is written as it is: nothing to rename into place.
        fd_ = open(path_.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd_ < 0) {
            Raise("не удаётся открыть", path_);
        }
        direct_ = true;
        return;
    }
    file_.emplace(path_);
}

TOutputFile::~TOutputFile() {
    if (direct_) {
        close(fd_);
    }
}

void TOutputFile::Write(std::string_view bytes) {
    if (file_) {
        file_->Write(bytes);
        return;
    }
    while (!bytes.empty()) {
        const ssize_t put = write(fd_, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put < 0) {
            Raise("не удаётся записать", path_);
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
}

void TOutputFile::Commit() {
    if (file_) {
        file_->Commit();
        file_.reset();
    } else if (direct_) {
        direct_ = false;
        if (close(fd_) != 0) {
            Raise("не удаётся записать", path_);
        }
    }
}

}  // namespace peskomer::batch
