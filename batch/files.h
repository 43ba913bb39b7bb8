// The batch tool's files: the input read whole, and the output: standard output, a device or a pipe
// written as it comes, or a file written whole or not at all through TAtomicFile. Errors name
// the file and the system's reason.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "survey/atomic_file.h"
#include "survey/table_run.h"

namespace peskomer::batch {

// Where the input came from: its bytes, and the device and inode when it is a file, to
// recognise the same file given as output.
struct TInput {
    std::string Bytes;
    bool IsFile = false;
    unsigned long long Device = 0;
    unsigned long long Inode = 0;
};

// The file at `path`, or standard input for "-".
TInput ReadInput(const std::string& path);

// Standard output, or a TAtomicFile for `path` that Commit puts in place; without Commit
// nothing is left of it. A `path` that names a device or a pipe is written directly. Refuses
// (TFileError) an output that is the input.
class TOutputFile final : public survey::TOutputSink {
public:
    TOutputFile(const std::string& path, const std::string& inputName, const TInput& input);
    ~TOutputFile();
    TOutputFile(const TOutputFile&) = delete;
    TOutputFile& operator=(const TOutputFile&) = delete;

    void Write(std::string_view bytes) override;
    void Commit();

private:
    std::string path_;  // empty for standard output
    std::optional<survey::TAtomicFile> file_;
    bool direct_ = false;  // a device or a pipe, opened by name
    int fd_ = 1;           // standard output or the device, when there is no file_
};

// Refuses (TFileError) a statistics file that is the table's output: the same name, or the same
// file under another name or through a link; "-" is standard output.
void RefuseSameOutput(const std::string& statistics, const std::string& output);

}  // namespace peskomer::batch
