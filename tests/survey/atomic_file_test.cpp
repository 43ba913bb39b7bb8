// The one atomic writer: a whole new file or the old one untouched, never a temporary file
// left behind, the old file's permissions kept.
#include "survey/atomic_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace peskomer::survey {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own, so that Names() can be compared with the full list
// of expected files and a forgotten temporary file shows up as an extra name.
class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An array and not a pointer to a literal, as mkdtemp writes the generated name over the
        // X's.
        char pattern[] = "/tmp/atomic-file-XXXXXX";
        folder_ = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

    // A file that cannot be opened reads as empty text, not as an error.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static void Put(const std::string& path, const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the text is in the file
        // before the test goes on.
        std::ofstream(path, std::ios::binary) << text;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        // directory_iterator gives entries in no particular order.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
};

TEST_F(AtomicFileTest, WritesANewFileWithTheUsualPermissions) {
    const std::string path = PathOf("new.txt");
    WriteFileAtomically(path, "first line\nsecond line\n");
    EXPECT_EQ(Read(path), "first line\nsecond line\n");
    // umask can be read only by setting it, so it is set to 0 and put back at once.
    const mode_t mask = umask(0);
    umask(mask);
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    // 07777 drops the file-type bits. With a mask of 022 the expected mode is 0644.
    EXPECT_EQ(status.st_mode & 07777, 0666 & ~mask);
    EXPECT_EQ(Names(), std::vector<std::string>{"new.txt"});
}

TEST_F(AtomicFileTest, ReplacingKeepsTheOldFilesPermissions) {
    const std::string path = PathOf("private.csv");
    Put(path, "old");
    // Narrower than what a new file gets under a common mask such as 022, so 0600 afterwards must
    // come from the old file.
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
    // Renaming the new file onto the link's own path would turn the link into a plain file and
    // leave real.txt old.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read(real), "new");
    EXPECT_EQ(Names(), (std::vector<std::string>{"link.txt", "real.txt"}));
}

TEST_F(AtomicFileTest, WithoutCommitNothingChangesAndNothingIsLeft) {
    const std::string path = PathOf("kept.txt");
    Put(path, "old");
    {
        // The inner block ends the writer's life without a commit, so its destructor has run
        // before the folder is checked.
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
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with EFBIG, which the
    // writer can report.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = before;
    // Only the soft limit is lowered, since an unprivileged process could not raise the hard one
    // again.
    limit.rlim_cur = content.size() - 1;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    // Kept outside the try block so that the limit and the handler are restored before any check.
    // It stays empty if nothing is thrown, and then the two searches below fail.
    std::string message;
    try {
        WriteFileAtomically(path, content);
    } catch (const TFileError& error) {
        message = error.what();
    }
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
    // The child sends one byte through the pipe once its Write has returned, so the kill cannot
    // come before the writing.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TAtomicFile file(path);
        file.Write(std::string(1 << 20, 'y'));
        const char byte = 1;
        (void)!write(ready[1], &byte, 1);
        // Holds the child here with the file written but not committed until the signal comes.
        pause();
        // Should pause return, the child must not run on into the parent's checks and the
        // remaining tests.
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    // SIGKILL cannot be caught, so no destructor runs in the child; the writer cannot count on its
    // own clean-up to keep the folder as it was.
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is gone and its descriptors are closed, so the folder is examined in
    // its final state.
    waitpid(child, &status, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(Names(), std::vector<std::string>{"table.csv"});
}

}  // namespace
}  // namespace peskomer::survey
