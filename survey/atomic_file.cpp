/*
 * Replaces a file by way of a temporary one in the same folder, because a rename is atomic only
 * within one file system. The constructor opens the temporary file, Write may then be called
 * several times, and Commit finishes once. The members fd_ and temporary_ record what is still to
 * be cleaned up: Discard releases whatever they name, and both the destructor and Fail go through
 * it. After a failure or a Commit fd_ is -1, so a further Write or Commit throws with EBADF.
 */
#include "survey/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace peskomer::survey {

namespace {

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    // For "/out.csv" the part before the slash is empty, so the root is named explicitly.
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// The permissions of a new file: 0666 less the process's umask.
int NewFileMode() {
    // The mask can be read only by setting another, so the second call puts it back; a mask of 022
    // gives 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return static_cast<int>(0666 & ~mask);
}

// The hidden name ".out.csv" beside `target` "out.csv", the start of its temporary files' names.
std::string HiddenName(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
    return target.substr(0, name) + "." + target.substr(name);
}

// A name for the temporary file beside `target` that no file has yet (checked by the caller,
// which retries on EEXIST).
std::string CandidateName(const std::string& target) {
    static std::atomic<unsigned> counter{0};
    // The counter makes names differ between calls of one process within the same second.
    const unsigned long long mix = (static_cast<unsigned long long>(getpid()) << 32) ^
                                   static_cast<unsigned long long>(std::time(nullptr)) ^
                                   (counter.fetch_add(1) * 2654435761U);
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = HiddenName(target) + ".";
    unsigned long long rest = mix;
    for (int i = 0; i < 6; ++i) {
        name += Letters[rest % 36];
        rest /= 36;
    }
    return name;
}

// A kernel that does not know O_TMPFILE sees a folder opened for writing and answers EISDIR. Other
// errors, such as EACCES, are reported instead of trying a named file.
bool TemporaryFilesUnsupported(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

}  // namespace

// Returned by reference, so a replaced pointer takes effect from the next call. The lambda is
// needed because open is variadic and does not fit the pointer's type.
TFileSystemCalls& FileSystemCalls() {
    static TFileSystemCalls calls{
        [](const char* path, int flags, mode_t mode) { return open(path, flags, mode); },
        write,
        fsync,
        rename,
    };
    return calls;
}

std::string FileErrorText(const std::string& what, const std::string& path, int error) {
    return what + " «" + path + "»: " + std::strerror(error);
}

TAtomicFile::TAtomicFile(const std::string& path) : path_(path), target_(path) {
    struct stat status {};
    const bool exists = stat(path_.c_str(), &status) == 0;
    if (exists) {
        if (char* real = realpath(path_.c_str(), nullptr)) {
            target_ = real;
            std::free(real);
        }
        mode_ = static_cast<int>(status.st_mode & 07777);
    } else {
        mode_ = NewFileMode();
    }
    folder_ = FolderOf(target_);
    // O_TMPFILE takes the folder, not a file name. Mode 0600 keeps the content private to the
    // owner until Commit sets mode_.
    fd_ = FileSystemCalls().Open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd_ >= 0) {
        return;
    }
    if (!TemporaryFilesUnsupported(errno)) {
        Fail("не удаётся создать временный файл для");
    }
    // mkstemp overwrites the six X in place, so temporary_ then holds the real name.
    temporary_ = HiddenName(target_) + ".XXXXXX";
    fd_ = mkstemp(temporary_.data());
    if (fd_ < 0) {
        // No file was created, so Discard must find no name to unlink.
        temporary_.clear();
        Fail("не удаётся создать временный файл рядом с");
    }
}

TAtomicFile::~TAtomicFile() {
    Discard();
}

void TAtomicFile::Discard() noexcept {
    if (fd_ >= 0) {
        close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        unlink(temporary_.c_str());
        temporary_.clear();
    }
}

void TAtomicFile::Fail(const char* what) {
    // Saved first, since close and unlink in Discard may change errno. The cleanup matters for the
    // constructor, whose throw means the destructor never runs.
    const int error = errno;
    Discard();
    throw TFileError(FileErrorText(what, path_, error));
}

void TAtomicFile::Write(std::string_view bytes) {
    if (fd_ < 0) {
        errno = EBADF;
        Fail("не удаётся записать");
    }
    while (!bytes.empty()) {
        const ssize_t put = FileSystemCalls().Write(fd_, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            // A write of 0 bytes sets no errno, so one is supplied for the message.
            if (put == 0) {
                errno = ENOSPC;
            }
            Fail("не удаётся записать");
        }
        // A write may take fewer bytes than asked: if 4 of 10 are taken, the loop goes on with the
        // other 6.
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
}

void TAtomicFile::Commit() {
    if (fd_ < 0) {
        errno = EBADF;
        Fail("не удаётся записать");
    }
    // The content must be on disk before the rename, or a crash could leave the target's name on
    // incomplete data.
    if (FileSystemCalls().Fsync(fd_) != 0 || fchmod(fd_, static_cast<mode_t>(mode_)) != 0) {
        Fail("не удаётся записать");
    }
    if (temporary_.empty()) {
        // The unnamed file gets its name only now, a moment before the rename.
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        for (int attempt = 0; temporary_.empty(); ++attempt) {
            const std::string name = CandidateName(target_);
            // Unlike rename, linkat does not replace an existing name, hence the detour through a
            // temporary one. The second form does without /proc. Setting temporary_ ends the loop
            // and lets Discard remove the name if a later step fails.
            if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
                linkat(fd_, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) {
                temporary_ = name;
            } else if (errno != EEXIST || attempt == 100) {
                Fail("не удаётся записать");
            }
        }
    }
    if (close(fd_) != 0) {
        // Linux releases the descriptor even when close reports an error, so Discard must not
        // close it again.
        fd_ = -1;
        Fail("не удаётся записать");
    }
    fd_ = -1;
    if (FileSystemCalls().Rename(temporary_.c_str(), target_.c_str()) != 0) {
        Fail("не удаётся записать");
    }
    // The rename has used up this name, so the destructor has nothing left to unlink.
    temporary_.clear();
    // The rename itself reaches the disk with the folder; a folder that cannot be synced
    // (some file systems refuse it) still holds the new file.
    const int folder = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    TAtomicFile file(path);
    file.Write(bytes);
    file.Commit();
}

}  // namespace peskomer::survey
