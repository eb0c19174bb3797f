// The dialogue as it is met live: each answer is sent only after the
// question, hint or prompt before it has arrived.  Every wait has a time
// limit, so output that is held back fails the test instead of hanging it.

#include "harness.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <tuple>
#include <vector>

using harness::Session;

namespace {

class Live : public ::testing::TestWithParam<Session::Over> {
protected:
    [[nodiscard]] static bool terminal()
    {
        return GetParam() == Session::Over::Terminal;
    }

    // A terminal ends each line with CR LF and echoes what is typed.
    [[nodiscard]] static std::string shown(const std::string& text)
    {
        return terminal() ? harness::withCrLf(text) : harness::lines(text);
    }

    void answer(const std::string& line, const std::string& reply)
    {
        s.send(line);
        s.expect(shown((terminal() ? line : "") + reply));
    }

    Session s{GetParam()};
};

const std::string Q = "Kui kaugel on Kuu?\n";
const std::string P = "Tee oma pakkumine: ";
const std::string FAR = "Kuu on kaugemal\n";
const std::string NEAR = "Kuu on l\xe4hemal\n";
const std::string RIGHT = "Tubli! Kuu on 384400 km kaugusel\n";

TEST_P(Live, PromptByPrompt)
{
    s.expect(shown(Q + P));
    answer("100\n", FAR + P);
    answer("999999\n", NEAR + P);
    answer("384400\n", RIGHT);
    EXPECT_EQ(s.finish(""), 0);
}

TEST_P(Live, LineEndingInManyBlanks)
{
    s.expect(shown(Q + P));
    answer("100" + std::string(1000, ' ') + "\n", FAR + P);
    answer("384400\t \t \n", RIGHT);
    EXPECT_EQ(s.finish(""), 0);
}

TEST_P(Live, TwoGuessesOnOneLine)
{
    s.expect(shown(Q + P));
    answer("100 999999\n", FAR + P + NEAR + P);
    answer("abc\n", P);
    answer("384400\n", RIGHT);
    EXPECT_EQ(s.finish(""), 0);
}

TEST_P(Live, ManyGuessesAtOnce)
{
    s.expect(shown(Q + P));
    std::string lines;
    std::string replies;
    for (int i = 0; i < 50; ++i) {
        lines += std::to_string(i * 1000) + "\n";
        replies += FAR + P;
    }
    answer(lines, replies);
    answer("384400\n", RIGHT);
    EXPECT_EQ(s.finish(""), 0);
}

TEST_P(Live, GuessTypedAByteAtATime)
{
    s.expect(shown(Q + P));
    for (char c : std::string("100")) {
        s.send(std::string(1, c));
        if (terminal())
            s.expect(std::string(1, c));
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    answer("\n", FAR + P);
    EXPECT_EQ(s.finish(shown("\n")), 1);
}

TEST_P(Live, EndOfInputAtThePrompt)
{
    s.expect(shown(Q + P));
    answer("100\n", FAR + P);
    EXPECT_EQ(s.finish(shown("\n")), 1);
}

INSTANTIATE_TEST_SUITE_P(
    All, Live, ::testing::Values(Session::Over::Pipes, Session::Over::Terminal),
    [](const auto& p) {
        return p.param == Session::Over::Pipes ? "Pipes" : "Terminal";
    });

// The input stops in the middle of a word: all that came before it shows
// while the program waits for the rest, and the rest completes the word.
struct Cut {
    // cppcheck-suppress unusedStructMember ; it names the test, below
    const char* name;
    std::string first;  // sent and handed over as it is, then nothing
    std::string shownWhileWaiting;
    std::string rest;
    std::string shownAfter;
};

const std::vector<Cut> cuts = {
    {"Number", "100\n38", FAR + P, "4400\n", RIGHT},
    {"NumberAfterABlank", "100 38", FAR + P, "4400\n", RIGHT},
    {"Word", "100\nab", FAR + P, "c 384400\n", P + RIGHT},
    {"Sign", "100\n+", FAR + P, "384400\n", RIGHT},
    {"LeadingZeros", "100\n" + std::string(1000, '0'), FAR + P, "384400\n",
     RIGHT},
};

class CutLive
    : public ::testing::TestWithParam<std::tuple<Cut, Session::Over>> {};

TEST_P(CutLive, ShowsWhatCameBeforeTheCut)
{
    const Cut& cut = std::get<0>(GetParam());
    const Session::Over over = std::get<1>(GetParam());
    const bool terminal = over == Session::Over::Terminal;
    // A terminal ends each line with CR LF and echoes what is typed.
    auto shown = [terminal](const std::string& typed, const std::string& text) {
        return terminal ? harness::withCrLf(typed + text)
                        : harness::lines(text);
    };

    Session s{over};
    s.expect(shown("", Q + P));
    s.send(cut.first);
    s.handOver();
    s.expect(shown(cut.first, cut.shownWhileWaiting));
    s.send(cut.rest);
    s.expect(shown(cut.rest, cut.shownAfter));
    EXPECT_EQ(s.finish(""), 0);
}

INSTANTIATE_TEST_SUITE_P(
    All, CutLive,
    ::testing::Combine(::testing::ValuesIn(cuts),
                       ::testing::Values(Session::Over::Pipes,
                                         Session::Over::Terminal)),
    [](const auto& p) {
        return std::get<0>(p.param).name +
               std::string(std::get<1>(p.param) == Session::Over::Pipes
                               ? "OverPipes"
                               : "AtATerminal");
    });

}  // namespace
