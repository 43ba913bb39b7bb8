// The command line: peskomer-batch [-j N] [--encoding E] [--statistics FILE.csv] INPUT.csv
// [-o OUTPUT.csv], --help, --version.
#pragma once

#include <span>
#include <string>

namespace peskomer::batch {

// The output's encoding: the input's, or the one named on the command line.
enum class TOutputEncoding { AsInput, Utf8, Windows1251 };

struct TOptions {
    std::string Input = "-";   // "-": standard input
    std::string Output = "-";  // "-": standard output
    std::string Statistics;    // the elements' statistics; empty: none, "-": standard output
    unsigned Jobs = 0;         // 0: one per core
    TOutputEncoding Encoding = TOutputEncoding::AsInput;
    bool Help = false;
    bool Version = false;
};

struct TOptionsResult {
    TOptions Options;
    std::string Error;  // empty when the command line is good
};

TOptionsResult ParseOptions(std::span<const char* const> arguments);

// The text of --help.
const char* UsageText();

// The text of --version: the tool's name and the program's version, e.g. "peskomer-batch 0.1".
const char* VersionText();

}  // namespace peskomer::batch
