// The tool's files: the input read whole, the output written to a temporary file beside its
// final name and renamed into place only when complete, so that a failure leaves no half file
// and an earlier output intact. Errors name the file and the system's reason.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "survey/atomic_file.h"
#include "survey/table_run.h"

namespace peskomer::survey {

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

// Standard output, or a temporary file beside `path` that Commit renames to `path`; without
// Commit the temporary file is removed. A `path` that names a device or a pipe is written
// directly. Refuses (TFileError) an output that is the input.
class TOutputFile final : public TOutputSink {
public:
    TOutputFile(const std::string& path, const std::string& inputName, const TInput& input);
    ~TOutputFile();
    TOutputFile(const TOutputFile&) = delete;
    TOutputFile& operator=(const TOutputFile&) = delete;

    void Write(std::string_view bytes) override;
    void Commit();

private:
    std::string path_;       // empty for standard output
    std::string target_;     // the file that Commit replaces: path_, or what its link names
    std::string temporary_;  // beside target_, while it is being written
    bool direct_ = false;    // a device or a pipe, opened by name
    int fd_ = 1;
};

}  // namespace peskomer::survey
