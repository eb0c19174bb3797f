// Whole runs, byte for byte: what goes in on standard input, what comes out
// on standard output, an empty standard error, and the exit status.

#include "harness.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

using namespace std::string_literals;
using harness::Input;
using harness::Output;

namespace {

const std::string Q = texts::question;
const std::string P = texts::prompt;
const std::string FAR = P + texts::farther;
const std::string NEAR = P + texts::nearer;
const std::string DROPPED = P;
const std::string RIGHT = P + texts::right;
const std::string ENDED = P + "\n";

struct Transcript {
    const char* name;
    std::string input;
    std::string output;
    int status;
};

const std::vector<Transcript> transcripts = {
    // The game itself.
    {"RightAtOnce", "384400\n", Q + RIGHT, 0},
    {"FarNearRight", "100\n999999\n384400\n", Q + FAR + NEAR + RIGHT, 0},
    {"ManyMissesThenRight", "1\n2\n3\n4\n5\n6\n7\n8\n9\n384400\n",
     Q + FAR + FAR + FAR + FAR + FAR + FAR + FAR + FAR + FAR + RIGHT, 0},

    // Both ends of the window count; one past either does not.
    {"LowEdge", "353648\n", Q + RIGHT, 0},
    {"HighEdge", "415152\n", Q + RIGHT, 0},
    {"BelowLowEdge", "353647\n384400\n", Q + FAR + RIGHT, 0},
    {"AboveHighEdge", "415153\n384400\n", Q + NEAR + RIGHT, 0},

    // The whole 32-bit range, and past it: no difference wraps around.
    {"ZeroAndNegatives", "0\n-1\n-384400\n384400\n",
     Q + FAR + FAR + FAR + RIGHT, 0},
    {"Int32Min", "-2147483648\n384400\n", Q + FAR + RIGHT, 0},
    {"Int32Max", "2147483647\n384400\n", Q + NEAR + RIGHT, 0},
    {"OverflowUp", "2147483648\n99999999999\n384400\n", Q + NEAR + NEAR + RIGHT,
     0},
    {"OverflowDown", "-2147483649\n-99999999999\n384400\n",
     Q + FAR + FAR + RIGHT, 0},
    {"OverflowAtEnd", "99999999999", Q + NEAR + ENDED, 1},

    // How numbers are read.
    {"PlusSign", "+384400\n", Q + RIGHT, 0},
    {"LeadingZerosAreDecimal", "000384400\n", Q + RIGHT, 0},
    {"ManyZerosAfterASign", "-0000000000000000001\n+00000000000000384399\n",
     Q + FAR + RIGHT, 0},
    {"ManyZerosThenTooFar", "+000000000000002147483648\n384400\n",
     Q + NEAR + RIGHT, 0},
    {"HexIsNotRead", "0x5DD90\n384400\n", Q + FAR + DROPPED + RIGHT, 0},
    {"SeveralOnOneLine", "100 999999 384400\n", Q + FAR + NEAR + RIGHT, 0},
    {"ThousandsApart", "384 400\n384400\n", Q + FAR + FAR + RIGHT, 0},
    {"LettersEndTheNumber", "384400km\n", Q + RIGHT, 0},
    {"PointEndsTheNumber", "384400.5\n", Q + RIGHT, 0},
    {"EveryBlank", " \t\r\n\v\f100\t\v\f\r\n 384400 \n", Q + FAR + RIGHT, 0},
    {"CrLfLines", "100\r\n384400\r\n", Q + FAR + RIGHT, 0},
    {"NothingAfterRight", "384400 hello 1 2 3", Q + RIGHT, 0},

    // What is no number is dropped up to the next blank, without a word.
    {"Word", "abc 384400\n", Q + DROPPED + RIGHT, 0},
    {"DoubleSign", "--5 384400\n", Q + DROPPED + RIGHT, 0},
    {"LoneSigns", "+ - 384400\n", Q + DROPPED + DROPPED + RIGHT, 0},
    {"SignThenWord", "-km 384400\n", Q + DROPPED + RIGHT, 0},
    {"NumberThenWord", "5abc 384400\n", Q + FAR + DROPPED + RIGHT, 0},
    {"StrayBytes", "\xe4\xff\x01\0x 384400\n"s, Q + DROPPED + RIGHT, 0},

    // The end of input ends the game without a right guess.
    {"Empty", "", Q + ENDED, 1},
    {"OnlyBlanks", " \t\n\r\n  \n", Q + ENDED, 1},
    {"LastGuessRightNoNewline", "384400", Q + RIGHT, 0},
    {"LastGuessWrongNoNewline", "100", Q + FAR + ENDED, 1},
    {"LastGuessWrongThenBlanks", "100\n \n", Q + FAR + ENDED, 1},
    {"WordAtEnd", "abc", Q + DROPPED + ENDED, 1},
    {"SignAtEnd", "-", Q + DROPPED + ENDED, 1},
};

// A failing case shows what went in and what should have come out.
void PrintTo(const Transcript& t, std::ostream* os)
{
    *os << t.name << ": input " << harness::shown(t.input) << ", output "
        << harness::shown(t.output) << ", status " << t.status;
}

class TranscriptTest
    : public ::testing::TestWithParam<std::tuple<Transcript, Input>> {};

TEST_P(TranscriptTest, Bytes)
{
    const Transcript& t = std::get<0>(GetParam());
    auto r = harness::run(t.input, std::get<1>(GetParam()));
    EXPECT_EQ(r.out, harness::lines(t.output));
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, t.status);
}

std::string caseName(const TranscriptTest::ParamType& p)
{
    const Transcript& t = std::get<0>(p);
    return t.name +
           std::string(std::get<1>(p) == Input::File ? "FromFile" : "FromPipe");
}

INSTANTIATE_TEST_SUITE_P(All, TranscriptTest,
                         ::testing::Combine(::testing::ValuesIn(transcripts),
                                            ::testing::Values(Input::File,
                                                              Input::Pipe)),
                         [](const auto& p) { return caseName(p.param); });

TEST(Arguments, AreIgnored)
{
    auto r = harness::run("100\n384400\n", Input::File, Output::Capture,
                          {"415153", "--help", "-h", "/"});
    EXPECT_EQ(r.out, harness::lines(Q + FAR + RIGHT));
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

TEST(ReadError, CountsAsEndOfInput)
{
    auto r = harness::run("", Input::Directory);
    EXPECT_EQ(r.out, harness::lines(Q + ENDED));
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 1);
}

// A win that cannot be written is no win, and a game whose output goes
// nowhere must stop by itself.  Where the output is a pipe whose reader has
// gone, the program ends as a filter in a pipeline does, by the signal
// that the write raises, or where there is no such signal with status 1.
struct OutputFailure {
    // cppcheck-suppress unusedStructMember ; it names the test, below
    const char* name;
    std::string input;
    Input in;
    Output out;
    std::optional<int> status;
};

constexpr std::optional<int> notZero;  // any status but 0

const std::vector<OutputFailure> outputFailures = {
    {"RightGuessIntoFullDevice", "384400\n", Input::File, Output::Full, 1},
    {"EndlessMissesIntoFullDevice", "100\n", Input::Endless, Output::Full, 1},
    {"RightGuessWithOutputClosed", "384400\n", Input::File, Output::Closed, 1},
    {"EndlessMissesWithOutputClosed", "100\n", Input::Endless, Output::Closed,
     1},
    {"RightGuessIntoBrokenPipe", "384400\n", Input::File, Output::Broken,
     notZero},
    {"EndlessMissesIntoBrokenPipe", "100\n", Input::Endless, Output::Broken,
     notZero},
};

void PrintTo(const OutputFailure& f, std::ostream* os)
{
    *os << f.name << ": input " << harness::shown(f.input);
}

class OutputFailureTest : public ::testing::TestWithParam<OutputFailure> {};

TEST_P(OutputFailureTest, StopsAndSaysSo)
{
    const OutputFailure& f = GetParam();
    if (!harness::available(f.out))
        GTEST_SKIP() << "this system has no device that is always full";
    auto r = harness::run(f.input, f.in, f.out);
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.status, 0);
    if (f.status) {
        EXPECT_EQ(r.status, *f.status);
    }
}

INSTANTIATE_TEST_SUITE_P(All, OutputFailureTest,
                         ::testing::ValuesIn(outputFailures),
                         [](const auto& p) {
                             return std::string(p.param.name);
                         });

// A reader that goes after the question and prompt, before the right
// guess is sent, where the pipe's signal is ignored: only the
// congratulation's write fails.
TEST(OutputFailure, CongratulationIntoAPipeClosedMeanwhile)
{
    harness::Session s{harness::Session::Over::Pipes,
                       harness::Session::PipeSignal::Ignored};
    s.expect(s.shown(Q + P));
    s.stopReading();
    s.send("384400\n");
    EXPECT_EQ(s.ends(""), 1);
}

// A disk that fills only at the congratulation: the question and the
// first prompt go out before the first read, so they fit where the rest
// does not.  What fits is written, and the status says that the win was
// not.
struct LimitedFile {
    // cppcheck-suppress unusedStructMember ; it names the test, below
    const char* name;
    std::string input;
    std::string fits;  // the head of the output that the file has room for
    int status;
};

const std::string WON = Q + FAR + RIGHT;

const std::vector<LimitedFile> limitedFiles = {
    {"CongratulationPastTheLimit", "384400\n", Q + P, 1},
    {"LastBytePastTheLimit", "100\n384400\n", WON.substr(0, WON.size() - 1), 1},
    {"AllWithinTheLimit", "100\n384400\n", WON, 0},
};

void PrintTo(const LimitedFile& f, std::ostream* os)
{
    *os << f.name << ": input " << harness::shown(f.input) << ", room for "
        << harness::shown(f.fits);
}

class LimitedFileTest : public ::testing::TestWithParam<LimitedFile> {};

TEST_P(LimitedFileTest, WritesWhatFits)
{
    const LimitedFile& f = GetParam();
    if (!harness::canLimitFileSize())
        GTEST_SKIP() << "this system cannot limit the size of a file";
    const std::string fits = harness::lines(f.fits);
    auto r = harness::runIntoLimitedFile(f.input, fits.size());
    EXPECT_EQ(r.out, fits);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, f.status);
}

INSTANTIATE_TEST_SUITE_P(All, LimitedFileTest,
                         ::testing::ValuesIn(limitedFiles), [](const auto& p) {
                             return std::string(p.param.name);
                         });

}  // namespace
