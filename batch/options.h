// The command line: peskomer-batch [-j N] INPUT.csv [-o OUTPUT.csv], --help.
#pragma once

#include <span>
#include <string>

namespace peskomer::batch {

struct TOptions {
    std::string Input = "-";   // "-": standard input
    std::string Output = "-";  // "-": standard output
    unsigned Jobs = 0;         // 0: one per core
    bool Help = false;
};

struct TOptionsResult {
    TOptions Options;
    std::string Error;  // empty when the command line is good
};

TOptionsResult ParseOptions(std::span<const char* const> arguments);

// The text of --help.
const char* UsageText();

}  // namespace peskomer::batch
