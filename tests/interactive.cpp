// The dialogue as it is met live: each answer is sent only after the
// question, hint or prompt before it has arrived.  Every wait has a time
// limit, so output that is held back fails the test instead of hanging it.
//
// A terminal's echo of what is typed and the program's answer to an
// earlier line may come in either order, so the cases that check the
// answers use a terminal that does not echo; one case checks what a
// person sees, a line at a time.

#include "harness.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

using harness::Session;

namespace {

class Live : public ::testing::TestWithParam<Session::Over> {
protected:
    void answer(const std::string& line, const std::string& reply)
    {
        s.send(line);
        s.expect(s.shown(reply));
    }

    Session s{GetParam()};
};

const std::string& Q = texts::question;
const std::string& P = texts::prompt;
const std::string& FAR = texts::farther;
const std::string& NEAR = texts::nearer;
const std::string& RIGHT = texts::right;

TEST_P(Live, PromptByPrompt)
{
    s.expect(s.shown(Q + P));
    answer("100\n", FAR + P);
    answer("999999\n", NEAR + P);
    answer("384400\n", RIGHT);
    EXPECT_EQ(s.finish(""), 0);
}

TEST_P(Live, LineEndingInManyBlanks)
{
    s.expect(s.shown(Q + P));
    answer("100" + std::string(1000, ' ') + "\n", FAR + P);
    answer("384400\t \t \n", RIGHT);
    EXPECT_EQ(s.finish(""), 0);
}

TEST_P(Live, TwoGuessesOnOneLine)
{
    s.expect(s.shown(Q + P));
    answer("100 999999\n", FAR + P + NEAR + P);
    answer("abc\n", P);
    answer("384400\n", RIGHT);
    EXPECT_EQ(s.finish(""), 0);
}

TEST_P(Live, ManyGuessesAtOnce)
{
    s.expect(s.shown(Q + P));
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

TEST_P(Live, EndOfInputAtThePrompt)
{
    s.expect(s.shown(Q + P));
    answer("100\n", FAR + P);
    EXPECT_EQ(s.finish(s.shown("\n")), 1);
}

INSTANTIATE_TEST_SUITE_P(
    All, Live, ::testing::Values(Session::Over::Pipes, Session::Over::Terminal),
    [](const auto& p) {
        return p.param == Session::Over::Pipes ? "Pipes" : "Terminal";
    });

// What a person sees: each line typed, as the terminal echoes it, and then
// the program's answer to it.  The terminal's echo of a line is out before
// the program can answer it.
TEST(EchoingTerminal, ShowsEachLineThenItsAnswer)
{
    Session s{Session::Over::EchoingTerminal};
    s.expect(s.shown(Q + P));
    const std::vector<std::pair<std::string, std::string>> game = {
        {"100\n", FAR + P}, {"999999\n", NEAR + P}, {"384400\n", RIGHT}};
    for (const auto& [line, reply] : game) {
        s.send(line);
        s.expect(s.shown(line + reply));
    }
    EXPECT_EQ(s.finish(""), 0);
}

// Everything is typed before the program reads a thing, so that the
// terminal holds it all at once: the end-of-file key ends the input where
// it stands, at the start of a line or after a word it has handed over,
// whatever comes after it.
struct TypedAhead {
    // cppcheck-suppress unusedStructMember ; it names the test, below
    const char* name;
    std::string typed;
    std::string shown;
};

const char EOT = Session::endOfFileKey;

const std::vector<TypedAhead> typedAhead = {
    {"EndAfterALine", "100\n" + std::string{EOT} + "384400\n", Q + P + FAR + P},
    {"EndFirstOfAll", std::string{EOT} + "384400\n", Q + P},
    {"EndTwiceAfterALine", "100\n" + std::string{EOT, EOT} + "384400\n",
     Q + P + FAR + P},
    {"EndAfterAHandedOverWord", "100" + std::string{EOT, EOT} + "384400\n",
     Q + P + FAR + P},
    {"EndAfterAHandedOverSign", "+" + std::string{EOT, EOT} + "384400\n",
     Q + P + P},
};

class TypedAheadLive : public ::testing::TestWithParam<TypedAhead> {};

TEST_P(TypedAheadLive, EndsAtTheEndOfFileKey)
{
    const TypedAhead& t = GetParam();
    Session s{Session::Over::Terminal, t.typed};
    EXPECT_EQ(s.ends(s.shown(t.shown + "\n")), 1);
}

INSTANTIATE_TEST_SUITE_P(All, TypedAheadLive, ::testing::ValuesIn(typedAhead),
                         [](const auto& p) {
                             return std::string(p.param.name);
                         });

// A terminal throws away what was typed ahead at Ctrl-Z or Ctrl-C, or
// when anyone flushes it; the program cannot know it in advance.  Every
// line it has read by then is answered on the screen, the prompt last,
// before it waits for more: the discard falls between two slowed reads.
// A tree holds this case only where its program runs without a runner
// and has no sanitizers.
TEST(DiscardedTypedAhead, AnswersEveryLineRead)
{
    if (!Session::canSlowReads())
        GTEST_SKIP() << "needs strace (Debian: strace), and no runner "
                        "named in the environment";
    const std::string line = "100\n";
    std::string typed;
    for (int i = 0; i < 50; ++i)
        typed += line;
    Session s{Session::Over::SlowTerminal, typed};
    const std::size_t read = s.discardTypedAhead(typed.size());
    ASSERT_EQ(read % line.size(), 0U) << "a terminal hands over whole lines";
    std::string shown = Q + P;
    for (std::size_t i = 0; i < read / line.size(); ++i)
        shown += FAR + P;
    s.expect(s.shown(shown));
    EXPECT_EQ(s.finish(s.shown("\n")), 1);
}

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
    {"SignedLeadingZeros", "100\n+" + std::string(1000, '0'), FAR + P,
     "384400\n", RIGHT},
};

class CutLive
    : public ::testing::TestWithParam<std::tuple<Cut, Session::Over>> {};

TEST_P(CutLive, ShowsWhatCameBeforeTheCut)
{
    const Cut& cut = std::get<0>(GetParam());
    Session s{std::get<1>(GetParam())};
    s.expect(s.shown(Q + P));
    s.send(cut.first);
    s.handOver();
    s.expect(s.shown(cut.shownWhileWaiting));
    s.send(cut.rest);
    s.expect(s.shown(cut.shownAfter));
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
