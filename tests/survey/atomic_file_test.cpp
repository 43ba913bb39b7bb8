// The one atomic writer: a whole new file or the old one untouched, never a temporary file
// left behind, whichever system call fails, the old file's permissions kept, and a temporary's
// name hidden at the instant before its rename.
#include "survey/atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace peskomer::survey {
namespace {

namespace fs = std::filesystem;

// Runs the atomic writer on real files in a fresh folder under /tmp and checks both the target's
// content and the list of names left in the folder. Failures are brought about by a file size
// limit, by killing a child process, or by putting failing functions into the shared table that
// FileSystemCalls() returns. Tests that change the limit or the table put the old state back
// before they look at the files. The named cases make the writer work as on a file system without
// O_TMPFILE.
class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's name over the X's, so the pattern has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/atomic-file-XXXXXX";
        folder_ = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static void Put(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory iterator gives names in no fixed order. It does give hidden ones, so a
        // leftover temporary file shows up in the comparisons.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
};

TEST_F(AtomicFileTest, WritesANewFileWithTheUsualPermissions) {
    const std::string path = PathOf("new.txt");
    WriteFileAtomically(path, "first line\nsecond line\n");
    EXPECT_EQ(Read(path), "first line\nsecond line\n");
    // The mask can be read only by setting another, so it is set to 0 and put back at once.
    const mode_t mask = umask(0);
    umask(mask);
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    // With a mask of 022 this expects 0644. A temporary file's private 0600 carried over to the
    // new file would fail here. 07777 drops the file type bits from the mode.
    EXPECT_EQ(status.st_mode & 07777, 0666 & ~mask);
    EXPECT_EQ(Names(), std::vector<std::string>{"new.txt"});
}

TEST_F(AtomicFileTest, ReplacingKeepsTheOldFilesPermissions) {
    const std::string path = PathOf("private.csv");
    Put(path, "old");
    // 0600 differs from the 0644 that a new file gets under a 022 mask, so permissions made afresh
    // would be noticed.
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    WriteFileAtomically(path, "new content");
    EXPECT_EQ(Read(path), "new content");
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600U);
}

TEST_F(AtomicFileTest, ThroughALinkTheFileItNamesIsReplaced) {
    const std::string real = PathOf("real.txt");
    const std::string link = PathOf("link.txt");
    Put(real, "old");
    fs::create_symlink(real, link);
    WriteFileAtomically(link, "new");
    // A rename onto the link's own path would put a regular file in place of the link and leave
    // real.txt old; the link has to be followed first.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read(real), "new");
    EXPECT_EQ(Names(), (std::vector<std::string>{"link.txt", "real.txt"}));
}

TEST_F(AtomicFileTest, WithoutCommitNothingChangesAndNothingIsLeft) {
    const std::string path = PathOf("kept.txt");
    Put(path, "old");
    {
        // The block ends the writer's life without a commit, so its destructor has run before the
        // folder is checked.
        TAtomicFile file(path);
        file.Write("new content that is never committed");
    }
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(Names(), std::vector<std::string>{"kept.txt"});
}

TEST_F(AtomicFileTest, AFolderThatDoesNotExistIsNamedInTheError) {
    const std::string path = PathOf("missing/file.txt");
    try {
        WriteFileAtomically(path, "text");
        // Reached only if the write reports nothing; an exception of another type also fails the
        // test, as only TFileError is caught.
        FAIL() << "no error";
    } catch (const TFileError& error) {
        EXPECT_NE(std::string(error.what()).find("«" + path + "»"), std::string::npos)
            << error.what();
    }
}

// A file-size limit one byte below the content's size stands for a disk that fills up.
TEST_F(AtomicFileTest, AFullDiskLeavesTheOldFileWholeAndNoTemporary) {
    const std::string path = PathOf("report.pdf");
    Put(path, "the old, good report");
    const std::string content(100000, 'x');
    struct rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // By default SIGXFSZ kills the process that writes past the limit. Ignored, it lets the write
    // fail with EFBIG, which the writer can report.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = before;
    // Only the soft limit is lowered, to 99999 bytes for a content of 100000. The hard one stays,
    // so the old limit can be restored without privileges.
    limit.rlim_cur = content.size() - 1;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    std::string message;
    try {
        WriteFileAtomically(path, content);
    } catch (const TFileError& error) {
        message = error.what();
    }
    // Restored before the checks, so that the test's own output is not held to the limit. If no
    // error was thrown, `message` is empty and both searches in it fail.
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, oldHandler);
    EXPECT_NE(message.find("«" + path + "»"), std::string::npos) << message;
    EXPECT_NE(message.find("File too large"), std::string::npos) << message;
    EXPECT_EQ(Read(path), "the old, good report");
    EXPECT_EQ(Names(), std::vector<std::string>{"report.pdf"});
}

// A process killed halfway through its writing leaves the folder as it was.
TEST_F(AtomicFileTest, AKillWhileWritingLeavesNothingBehind) {
    const std::string path = PathOf("table.csv");
    Put(path, "old");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TAtomicFile file(path);
        // A megabyte is written but not committed, so the kill finds the new content outside the
        // target.
        file.Write(std::string(1 << 20, 'y'));
        // The byte tells the parent that Write has returned; pause() then keeps the child alive
        // with its file open until the signal comes.
        const char byte = 1;
        (void)!write(ready[1], &byte, 1);
        pause();
        _exit(0);
    }
    char byte = 0;
    // Blocks until the child's byte arrives, so the kill cannot come before the writing.
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    // SIGKILL cannot be caught, so no destructor tidies up in the child. The folder stays as it
    // was because an O_TMPFILE file has no name in it and goes with its last descriptor; the test
    // needs a /tmp that supports this.
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, and its descriptors with it, before the folder is
    // listed.
    waitpid(child, &status, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(Names(), std::vector<std::string>{"table.csv"});
}

// The writer's system calls replaced for one test, the system's own again after it.
class TCallsReplaced {
public:
    // The old table is copied into `saved_` before the body overwrites it; the other order would
    // save the replacement.
    explicit TCallsReplaced(const TFileSystemCalls& calls) : saved_(FileSystemCalls()) {
        FileSystemCalls() = calls;
    }
    ~TCallsReplaced() { FileSystemCalls() = saved_; }
    // A copy would restore the table a second time, when its own life ends.
    TCallsReplaced(const TCallsReplaced&) = delete;
    TCallsReplaced& operator=(const TCallsReplaced&) = delete;

private:
    TFileSystemCalls saved_;
};

// A file system without O_TMPFILE: the writer names its temporary file from the start.
int OpenWithoutTemporaryFiles(const char* path, int flags, mode_t mode) {
    // On Linux O_TMPFILE includes the O_DIRECTORY bit, so all its bits are compared. A test for
    // any common bit would also refuse the plain opening of a folder.
    if ((flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return open(path, flags, mode);
}

ssize_t WriteToAFullDisk(int, const void*, std::size_t) {
    errno = ENOSPC;
    return -1;
}

int FsyncOfAFailingDisk(int) {
    errno = EIO;
    return -1;
}

int RenameRefused(const char*, const char*) {
    errno = EACCES;
    return -1;
}

// A null function leaves the system's own call in place, so a row names only what is to fail.
// `Reason` is the system's text for the errno that the function sets.
struct TFailingCall {
    const char* Name;
    bool Named;  // the file system has no O_TMPFILE
    ssize_t (*Write)(int, const void*, std::size_t);
    int (*Fsync)(int);
    int (*Rename)(const char*, const char*);
    const char* Reason;
};

// GoogleTest finds this by the argument's type and prints the row's name instead of its raw bytes.
void PrintTo(const TFailingCall& call, std::ostream* out) {
    *out << call.Name;
}

TFileSystemCalls CallsOf(const TFailingCall& call) {
    // Starts from a copy of the current table, so calls that a row does not mention keep working.
    TFileSystemCalls calls = FileSystemCalls();
    if (call.Named) {
        calls.Open = OpenWithoutTemporaryFiles;
    }
    calls.Write = call.Write != nullptr ? call.Write : calls.Write;
    calls.Fsync = call.Fsync != nullptr ? call.Fsync : calls.Fsync;
    calls.Rename = call.Rename != nullptr ? call.Rename : calls.Rename;
    return calls;
}

// A failing write without a name is covered by the file size test above, so only the named
// temporary has a row for it here.
const TFailingCall FailingCalls[] = {
    {"Fsync", false, nullptr, FsyncOfAFailingDisk, nullptr, "Input/output error"},
    {"Rename", false, nullptr, nullptr, RenameRefused, "Permission denied"},
    {"WriteOfANamedTemporary", true, WriteToAFullDisk, nullptr, nullptr, "No space left on device"},
    {"FsyncOfANamedTemporary", true, nullptr, FsyncOfAFailingDisk, nullptr, "Input/output error"},
    {"RenameOfANamedTemporary", true, nullptr, nullptr, RenameRefused, "Permission denied"},
};

class FailingCall : public AtomicFileTest, public ::testing::WithParamInterface<TFailingCall> {};

TEST_P(FailingCall, LeavesTheOldFileWholeAndNoTemporary) {
    const std::string path = PathOf("report.pdf");
    Put(path, "the old, good report");
    std::string message;
    {
        // The system's calls are back when this block ends, also if the write throws.
        const TCallsReplaced replaced(CallsOf(GetParam()));
        try {
            WriteFileAtomically(path, std::string(100000, 'x'));
        } catch (const TFileError& error) {
            message = error.what();
        }
    }
    EXPECT_NE(message.find("«" + path + "»"), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().Reason), std::string::npos) << message;
    EXPECT_EQ(Read(path), "the old, good report");
    EXPECT_EQ(Names(), std::vector<std::string>{"report.pdf"});
}

INSTANTIATE_TEST_SUITE_P(Calls, FailingCall, ::testing::ValuesIn(FailingCalls),
                         [](const auto& info) { return std::string(info.param.Name); });

// The folder as the rename found it.
std::filesystem::path RenamedIn;
// The replaced rename is a plain function pointer and can capture nothing, so the folder and the
// names pass through globals.
std::vector<std::string> NamesAtRename;

int RenameAfterListing(const char* from, const char* to) {
    NamesAtRename.clear();
    for (const auto& entry : fs::directory_iterator(RenamedIn)) {
        NamesAtRename.push_back(entry.path().filename().string());
    }
    std::sort(NamesAtRename.begin(), NamesAtRename.end());
    // The real rename follows the listing, so the write still completes and its result can be
    // checked.
    return rename(from, to);
}

// A kill in the instant between naming the temporary file and renaming it leaves a complete
// file beside the target: hidden, ".out.csv" and six characters.
TEST_F(AtomicFileTest, TheTemporaryIsHiddenInTheInstantBeforeTheRename) {
    for (const bool named : {false, true}) {
        const std::string path = PathOf("out.csv");
        Put(path, "old");
        RenamedIn = folder_;
        TFileSystemCalls calls = FileSystemCalls();
        calls.Rename = RenameAfterListing;
        if (named) {
            calls.Open = OpenWithoutTemporaryFiles;
        }
        {
            const TCallsReplaced replaced(calls);
            WriteFileAtomically(path, "new");
        }
        // Stops here if the count is wrong, since both elements are read below.
        ASSERT_EQ(NamesAtRename.size(), 2U) << named;
        // A dot sorts before "o", so the hidden name comes first.
        const std::string& temporary = NamesAtRename[0];
        EXPECT_TRUE(std::string_view(temporary).starts_with(".out.csv.")) << temporary;
        // ".out.csv." has 9 characters, so the whole name has 15.
        EXPECT_EQ(temporary.size(), std::string(".out.csv.").size() + 6) << temporary;
        EXPECT_EQ(NamesAtRename[1], "out.csv");
        EXPECT_EQ(Read(path), "new");
        EXPECT_EQ(Names(), std::vector<std::string>{"out.csv"});
    }
}

}  // namespace
}  // namespace peskomer::survey
