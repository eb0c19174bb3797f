// Random streams of guesses, words, stray bytes and blanks, cut at random
// points, against a small model of the dialogue written from its rules.

#include "harness.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

bool blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
           c == '\r';
}

bool digit(char c)
{
    return c >= '0' && c <= '9';
}

struct Outcome {
    std::string out;
    int status;
};

Outcome model(const std::string& in)
{
    std::string out = texts::question;
    size_t i = 0;
    for (;;) {
        out += texts::prompt;
        while (i < in.size() && blank(in[i]))
            ++i;
        if (i == in.size())
            return {out + "\n", 1};

        bool negative = in[i] == '-';
        if (in[i] == '+' || in[i] == '-')
            ++i;
        if (i == in.size() || !digit(in[i])) {
            while (i < in.size() && !blank(in[i]))
                ++i;
            continue;
        }
        // Anything past the 32-bit range is as far as its extreme.
        std::int64_t value = 0;
        for (; i < in.size() && digit(in[i]); ++i)
            value =
                std::min<std::int64_t>(value * 10 + (in[i] - '0'), 1LL << 40);
        if (negative)
            value = -value;

        if (value < 384400 - 30752)
            out += texts::farther;
        else if (value > 384400 + 30752)
            out += texts::nearer;
        else
            return {out + texts::right, 0};
    }
}

std::string token(std::mt19937& random)
{
    static const std::array<const char*, 16> numbers = {
        "353647",      "353648",     "415152",      "415153",
        "384400",      "0",          "-1",          "2147483647",
        "-2147483648", "2147483648", "-2147483649", "99999999999",
        "353646",      "415154",     "100",         "999999"};
    static const std::array<const char*, 10> others = {
        "km",  "abc",     "+",        "-",  "--5",
        "+-3", "0x5DD90", "384400.5", "e5", "\xe4"};

    std::uniform_int_distribution<int> pick(0, 99);
    int kind = pick(random);
    if (kind < 50) {
        std::string digits = numbers[random() % numbers.size()];
        const char* sign = "";
        if (digits[0] == '-') {
            sign = "-";
            digits.erase(0, 1);
        } else if (pick(random) < 15) {
            sign = "+";
        }
        // Now and then more leading zeros than a number has digits.
        int many = pick(random);
        std::string zeros(many < 20   ? random() % 4
                          : many < 25 ? random() % 30
                                      : 0,
                          '0');
        return sign + zeros + digits;
    }
    if (kind < 65)
        return std::to_string(static_cast<int>(random() % 20000000) - 10000000);
    if (kind < 85)
        return others[random() % others.size()];
    std::string stray;
    for (auto n = random() % 4 + 1; n > 0; --n) {
        char c = static_cast<char>(random() % 256);
        stray += blank(c) ? '.' : c;
    }
    return stray;
}

// cppcheck-suppress constParameter ; drawing a number changes the engine
std::string blanks(std::mt19937& random)
{
    static const std::string kinds = " \t\n\v\f\r";
    std::string result;
    for (auto n = random() % 4; n > 0; --n)
        result += kinds[random() % kinds.size()];
    return result;
}

std::string shown(const std::string& bytes)
{
    std::ostringstream text;
    for (char byte : bytes) {
        auto c = static_cast<unsigned char>(byte);
        if (c >= 0x20 && c < 0x7f && c != '\\')
            text << c;
        else
            text << "\\x" << std::hex << std::setw(2) << std::setfill('0')
                 << static_cast<int>(c) << std::dec;
    }
    return text.str();
}

// How many streams each shard tries: 750, or fewer where KUU_STREAMS says
// so, for a slow runner.
int streams()
{
    const char* text = std::getenv("KUU_STREAMS");
    if (!text)
        return 750;
    char* end = nullptr;
    long n = std::strtol(text, &end, 10);
    if (*text == '\0' || *end != '\0' || n < 1 || n > 750)
        throw std::runtime_error(
            std::string("KUU_STREAMS is not from 1 to 750: ") + text);
    return static_cast<int>(n);
}

// Four shards, each with a fixed seed, so that they can run side by side.
class Property : public ::testing::TestWithParam<int> {};

TEST_P(Property, ProgramMatchesModel)
{
    std::mt19937 random(static_cast<unsigned>(20261220 + GetParam()));
    for (int n = 0, count = streams(); n < count; ++n) {
        std::string input;
        for (auto tokens = random() % 12 + 1; tokens > 0; --tokens)
            input += blanks(random) + token(random);
        input += blanks(random);
        if (random() % 3 == 0)
            input.resize(random() % (input.size() + 1));

        auto how = n % 2 == 0 ? harness::Input::File : harness::Input::Pipe;
        auto got = harness::run(input, how);
        auto want = model(input);
        ASSERT_EQ(got.out, harness::lines(want.out))
            << "input: " << shown(input);
        ASSERT_EQ(got.status, want.status) << "input: " << shown(input);
        ASSERT_EQ(got.err, "") << "input: " << shown(input);
    }
}

INSTANTIATE_TEST_SUITE_P(Shard, Property, ::testing::Range(0, 4));

}  // namespace
