// The launcher that a desktop menu entry starts, played at a terminal as a
// student would: in a UTF-8 locale it shows the a-umlaut in UTF-8, where
// luit is there to translate; it keeps the window open until Enter; and it
// ends with the game's own status.

#include "harness.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

using harness::Session;

namespace {

const std::string& Q = texts::question;
const std::string& P = texts::prompt;
const std::string pause = "\nVajuta Enter, et aken sulgeda. ";

bool luitIsHere()
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (access((folder + "/luit").c_str(), X_OK) == 0)
            return true;
    return false;
}

// The launcher in the place of the program, in `locale`.
void launchIn(const char* locale)
{
    ASSERT_EQ(setenv("KUU_PROGRAM", KUU_LAUNCHER, 1), 0);
    ASSERT_EQ(setenv("LC_ALL", locale, 1), 0);
}

struct Shown {
    // cppcheck-suppress unusedStructMember ; it names the test, below
    const char* name;
    const char* locale;
    bool translated;  // through luit
    std::string nearer;
};

const std::vector<Shown> shownIn = {
    {"Utf8ThroughLuit", "C.UTF-8", true, "Kuu on l\xc3\xa4hemal\n"},
    {"PlainInTheCLocale", "C", false, texts::nearer},
};

class Menu : public ::testing::TestWithParam<Shown> {
protected:
    void SetUp() override
    {
        const Shown& t = GetParam();
        if (t.translated && !luitIsHere())
            GTEST_SKIP() << "no luit here";
        launchIn(t.locale);
        s.emplace(Session::Over::Terminal);
        s->expect(s->shown(Q + P));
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

    std::optional<Session> s;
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

}  // namespace
