// The memory the program holds stays within a small bound, however long
// the game and however long a word: neither what it has written and not yet
// shown, nor what it keeps of a number, grows with the input.

#include "harness.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using harness::Output;

namespace {

constexpr long boundKiB = 16L * 1024;

struct LongInput {
    // cppcheck-suppress unusedStructMember ; it names the test, below
    const char* name;
    std::string piece;  // written over and over
    long times;
    std::string last;
    std::string lastLine;  // what the program writes last
    int status;
};

const std::string& P = texts::prompt;

const std::vector<LongInput> longInputs = {
    {"MillionGuesses", "100\n999999\n", 500000, "384400\n", P + texts::right,
     0},
    {"LongRunOfZeros", std::string(1 << 20, '0'), 32, "384400\n",
     P + texts::right, 0},
    {"LongNumber", std::string(1 << 20, '9'), 32, "\n",
     texts::nearer + P + "\n", 1},
    {"LongWord", std::string(1 << 20, 'x'), 32, "\n", P + P + "\n", 1},
};

class Memory : public ::testing::TestWithParam<LongInput> {};

TEST_P(Memory, StaysBounded)
{
    if (!harness::runner().empty())
        GTEST_SKIP() << "the program runs under a runner, whose memory is not "
                        "the program's";
    const LongInput& t = GetParam();
    // The input goes to the file piece by piece, so that the test itself
    // stays small when it starts the program.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(),
                                                         std::fclose);
    ASSERT_TRUE(file);
    for (long i = 0; i < t.times; ++i)
        ASSERT_NE(std::fputs(t.piece.c_str(), file.get()), EOF);
    ASSERT_NE(std::fputs(t.last.c_str(), file.get()), EOF);

    auto r = harness::run(file.get(), Output::Capture);
    EXPECT_LT(r.peakKiB, boundKiB);
    EXPECT_TRUE(r.out.ends_with(t.lastLine))
        << "the output ends in: "
        << r.out.substr(r.out.size() - std::min<size_t>(r.out.size(), 80));
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, t.status);
}

INSTANTIATE_TEST_SUITE_P(All, Memory, ::testing::ValuesIn(longInputs),
                         [](const auto& p) {
                             return std::string(p.param.name);
                         });

}  // namespace
