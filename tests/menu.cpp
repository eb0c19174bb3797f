// The launcher that a desktop menu entry starts, and the command `kuu` that
// a package puts on the PATH, each played at a terminal as a student
// would: in a UTF-8 locale they show the a-umlaut in UTF-8, where luit is
// there to translate, and where luit is missing or cannot start they play
// the game as it is after one line that says why (the launcher's in the
// window, the command's on standard error); the launcher keeps the window
// open until Enter; and both end with the game's own status.  Over pipes
// the command gives the game's own bytes.

#include "harness.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

using harness::Session;

namespace {

const std::string& Q = texts::question;
const std::string& P = texts::prompt;
const std::string pause = "\nAkna sulgemiseks vajuta Enter-klahvi. ";

// "tähe „ä“ asemel võib olla vigane märk." in UTF-8, the end of the line
// that says why the game is played as it is.
const std::string mayLookWrong =
    ", seega m\xc3\xa4rke ei teisendata ja t\xc3\xa4he "
    "\xe2\x80\x9e\xc3\xa4\xe2\x80\x9c"
    " asemel v\xc3\xb5ib olla vigane m\xc3\xa4rk.\n";

// Where `name` is found on the PATH, or "" where it is not.
std::string onPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        std::string found = (std::filesystem::path(folder) / name).string();
        if (access(found.c_str(), X_OK) == 0)
            return found;
    }
    return "";
}

// `started` in the place of the program, in `locale`.
void startIn(const char* started, const char* locale)
{
    ASSERT_EQ(setenv("KUU_PROGRAM", started, 1), 0);
    ASSERT_EQ(setenv("LC_ALL", locale, 1), 0);
}

// The command as a package installs it, for the game under test; or, as
// KUU_COMMAND names it, another (an earlier release's, to compare).
const char* command()
{
    const char* named = std::getenv("KUU_COMMAND");
    return named ? named : KUU_COMMAND;
}

enum class Luit {
    AsItIs,   // the PATH as it is, with or without luit
    Failing,  // a luit that cannot start anything, as without a pty
    Missing,
};

struct Shown {
    // cppcheck-suppress unusedStructMember ; it names the test, below
    const char* name;
    const char* locale;
    Luit luit;
    bool translated;   // through luit
    std::string said;  // before the game
    std::string nearer;
};

const std::vector<Shown> shownIn = {
    {"Utf8ThroughLuit", "C.UTF-8", Luit::AsItIs, true, "", texts::utf8::nearer},
    {"PlainInTheCLocale", "C", Luit::AsItIs, false, "", texts::nearer},
    {"PlainWhereLuitCannotStart", "C.UTF-8", Luit::Failing, false,
     "Programm luit ei k\xc3\xa4ivitunud" + mayLookWrong, texts::nearer},
    {"PlainWithoutLuit", "C.UTF-8", Luit::Missing, false,
     "Programmi luit pole paigaldatud" + mayLookWrong, texts::nearer},
};

// A session started at a terminal as the test's parameter says, with the
// PATH it names.
class Started : public ::testing::TestWithParam<Shown> {
protected:
    void start(const char* started)
    {
        const Shown& t = GetParam();
        // The build found luit, or where it did not, the tree does not
        // require every tool.
        if (t.translated && std::string(KUU_LUIT).empty())
            GTEST_SKIP() << "needs luit (Debian: x11-utils)";
        if (t.translated) {
            ASSERT_FALSE(onPath("luit").empty())
                << "luit, found by the build as " << KUU_LUIT
                << ", is not on the PATH";
        }
        if (t.luit != Luit::AsItIs) {
            ASSERT_NO_FATAL_FAILURE(pathWithout(t.luit == Luit::Failing));
        }
        startIn(started, t.locale);
        s.emplace(Session::Over::Terminal);
    }

    void TearDown() override
    {
        s.reset();
        if (!tools.empty()) {
            EXPECT_EQ(setenv("PATH", path.c_str(), 1), 0);
            std::filesystem::remove_all(tools);
        }
    }

    // A PATH of its own, with the tools that the launcher runs but not
    // luit, or a luit that fails as the real one does where it cannot get
    // a pseudo-terminal: with a word on standard error and status 1.
    void pathWithout(bool failingLuit)
    {
        path = std::getenv("PATH");
        std::string folder =
            (std::filesystem::temp_directory_path() / "kuu-menu-XXXXXX")
                .string();
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        tools = folder;
        for (const char* tool : {"locale", "mktemp", "cat", "rm"}) {
            const std::string found = onPath(tool);
            ASSERT_FALSE(found.empty()) << tool << " is not on the PATH";
            std::filesystem::create_symlink(found, tools / tool);
        }
        if (failingLuit) {
            std::ofstream(tools / "luit")
                << "#!/bin/sh\necho \"Couldn't allocate pty\" >&2\nexit 1\n";
            std::filesystem::permissions(tools / "luit",
                                         std::filesystem::perms::owner_all);
        }
        ASSERT_EQ(setenv("PATH", tools.c_str(), 1), 0);
    }

    std::optional<Session> s;
    std::string path;
    std::filesystem::path tools;
};

class Menu : public Started {
protected:
    void SetUp() override
    {
        const Shown& t = GetParam();
        ASSERT_NO_FATAL_FAILURE(start(KUU_LAUNCHER));
        if (IsSkipped())
            return;
        s->expect(s->shown(t.said + Q + P));
    }

    // The game's last line, and then the window waits for Enter and closes
    // with the game's status, which this returns.
    int closedByEnter(const std::string& last)
    {
        s->expect(s->shown(last + pause));
        EXPECT_FALSE(s->exitsWithin(std::chrono::milliseconds(500)))
            << "the window closed before Enter";
        s->send("\n");
        return s->ends("");
    }
};

TEST_P(Menu, PlaysWaitsForEnterAndEndsWithTheGamesStatus)
{
    const Shown& t = GetParam();
    s->send("999999\n");
    s->expect(s->shown(t.nearer + P));
    s->send("384400\n");
    EXPECT_EQ(closedByEnter(texts::right), 0);
}

TEST_P(Menu, GameEndedWithoutARightGuess)
{
    s->send("100\n");
    s->expect(s->shown(texts::farther + P));
    s->handOver();
    EXPECT_EQ(closedByEnter("\n"), 1);
}

INSTANTIATE_TEST_SUITE_P(All, Menu, ::testing::ValuesIn(shownIn),
                         [](const auto& p) {
                             return std::string(p.param.name);
                         });

// The command typed at a terminal: what the launcher says in its window
// goes to standard error, and the game ends as it ends.
class Command : public Started {
protected:
    void SetUp() override
    {
        const Shown& t = GetParam();
        ASSERT_NO_FATAL_FAILURE(start(command()));
        if (IsSkipped())
            return;
        s->expectError(t.said);
        s->expect(s->shown(Q + P));
    }
};

TEST_P(Command, PlaysAndEndsWithTheGamesStatus)
{
    const Shown& t = GetParam();
    s->send("999999\n");
    s->expect(s->shown(t.nearer + P));
    s->send("384400\n");
    EXPECT_EQ(s->ends(s->shown(texts::right)), 0);
}

TEST_P(Command, GameEndedWithoutARightGuess)
{
    s->send("100\n");
    s->expect(s->shown(texts::farther + P));
    EXPECT_EQ(s->finish(s->shown("\n")), 1);
}

INSTANTIATE_TEST_SUITE_P(All, Command, ::testing::ValuesIn(shownIn),
                         [](const auto& p) {
                             return std::string(p.param.name);
                         });

// Over pipes, in a UTF-8 locale with luit at hand, the command is the game
// itself: its own bytes, and its own status.
TEST(CommandOverPipes, GivesTheGamesOwnBytesAndStatus)
{
    startIn(command(), "C.UTF-8");
    Session s(Session::Over::Pipes);
    s.expect(s.shown(Q + P));
    s.send("999999\n");
    s.expect(s.shown(texts::nearer + P));
    s.send("100\n");
    s.expect(s.shown(texts::farther + P));
    EXPECT_EQ(s.finish(s.shown("\n")), 1);
}

}  // namespace
