// What a table run tells of its progress: after every batch written, the bytes of the text its
// rows and the ones before them took up, in order, ending with the whole text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/survey/table_helpers.h"

namespace peskomer::survey {
namespace {

TEST(TableProgress, EveryWrittenBatchIsToldInOrderUpToTheWholeText) {
    std::string text = testing::FullHeader(';') + "\n";
    for (int i = 0; i < 9000; ++i) {
        text += testing::ExampleRow + std::to_string(i % 5) + "\n";
    }
    for (const unsigned jobs : {1U, 4U}) {
        TTableOptions options;
        options.Jobs = jobs;
        testing::TStringSink sink;
        std::vector<std::size_t> told;
        RunTable(text, options, sink, [&](std::size_t done) { told.push_back(done); });
        ASSERT_GE(told.size(), 2U) << jobs << " threads";
        for (std::size_t i = 0; i < told.size(); ++i) {
            EXPECT_TRUE(i == 0 || told[i] > told[i - 1]) << jobs << " threads, batch " << i;
            EXPECT_EQ(text[told[i] - 1], '\n') << jobs << " threads, batch " << i;
        }
        EXPECT_EQ(told.back(), text.size()) << jobs << " threads";
    }
}

}  // namespace
}  // namespace peskomer::survey
