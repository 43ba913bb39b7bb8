// A file written whole or not at all: the one way every file of the program and of the batch
// tool is written.
//
// The content goes into a temporary file in the target's folder: an unnamed one (O_TMPFILE)
// where the file system allows it, so that a process killed while writing leaves nothing
// behind, else a named one beside the target (mkstemp). Every write is checked to its last
// byte; Commit syncs the content to the disk, gives the temporary file the permissions of the
// file it replaces (or the usual ones for a new file), names it only then, renames it over the
// target and syncs the folder. A temporary file's name is hidden, ".out.csv.35m8yn" for
// "out.csv", so that a process killed in the instant before the rename leaves nothing a folder's
// listing shows. Any failure raises TFileError naming the file and the system's
// reason, and leaves the old file as it was; a TAtomicFile destroyed without Commit removes
// its temporary file.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace peskomer::survey {

class TFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TAtomicFile {
public:
    // Opens the temporary file for `path`. Through a symbolic link the file it names is
    // replaced, not the link.
    explicit TAtomicFile(const std::string& path);
    ~TAtomicFile();
    TAtomicFile(const TAtomicFile&) = delete;
    TAtomicFile& operator=(const TAtomicFile&) = delete;

    void Write(std::string_view bytes);
    // Puts the file in place; after it, the object holds nothing.
    void Commit();

    const std::string& Path() const { return path_; }

private:
    void Discard() noexcept;
    [[noreturn]] void Fail(const char* what);

    std::string path_;       // as given, for the messages
    std::string target_;     // the file replaced: path_, or what its link names
    std::string folder_;     // target_'s folder
    std::string temporary_;  // the named temporary file, when O_TMPFILE was refused
    int fd_ = -1;
    int mode_ = 0;  // the permissions the file gets
};

// The system calls through which TAtomicFile reaches the file system: the system's own, or a
// test's that fails as a file system without O_TMPFILE or a failing disk would. Changed only
// while no TAtomicFile is open.
struct TFileSystemCalls {
    int (*Open)(const char* path, int flags, mode_t mode);
    ssize_t (*Write)(int fd, const void* bytes, std::size_t size);
    int (*Fsync)(int fd);
    int (*Rename)(const char* from, const char* to);
};
TFileSystemCalls& FileSystemCalls();

// Writes `bytes` as the whole content of `path` through a TAtomicFile.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// The text of a file error: `what` «path»: the system's reason for `error` (an errno value).
std::string FileErrorText(const std::string& what, const std::string& path, int error);

}  // namespace peskomer::survey
