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
#include <vector>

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

// What the program does with `input` unlike the model, or nothing.
std::string mismatch(const std::string& input, harness::Input how)
{
    auto got = harness::run(input, how);
    auto want = model(input);
    want.out = harness::lines(want.out);
    if (got.out == want.out && got.status == want.status && got.err.empty())
        return "";

    // The two outputs line by line, side by side, a mark at each that
    // differs.
    std::ostringstream text;
    auto split = [](const std::string& out) {
        std::vector<std::string> parts;
        for (size_t at = 0; at < out.size();) {
            size_t end = out.find('\n', at);
            end = end == std::string::npos ? out.size() : end + 1;
            parts.push_back(out.substr(at, end - at));
            at = end;
        }
        return parts;
    };
    auto mine = split(want.out);
    std::transform(
        mine.begin(), mine.end(), mine.begin(),
        [](const std::string& part) { return harness::shown(part); });
    auto its = split(got.out);
    int width = 12;
    for (const auto& part : mine)
        width = std::max(width, static_cast<int>(part.size()) + 2);
    text << "  " << std::left << std::setw(width) << "the model"
         << "the program\n";
    for (size_t i = 0; i < std::max(mine.size(), its.size()); ++i) {
        std::string left = i < mine.size() ? mine[i] : "";
        std::string right = i < its.size() ? harness::shown(its[i]) : "";
        text << (left == right ? "  " : "! ") << std::setw(width) << left
             << right << "\n";
    }
    text << (want.status == got.status ? "  " : "! ") << std::setw(width)
         << ("status " + std::to_string(want.status))
         << ("status " + std::to_string(got.status)) << "\n";
    if (!got.err.empty())
        text << "! standard error: " << harness::shown(got.err) << "\n";
    return text.str();
}

// A smallest stream of `pieces` that still fails: each piece left out in
// turn while the rest fails without it, then each byte of a piece.
std::vector<std::string> shrunk(std::vector<std::string> pieces,
                                harness::Input how)
{
    auto fails = [how](const std::vector<std::string>& tried) {
        std::string input;
        for (const auto& piece : tried)
            input += piece;
        return !mismatch(input, how).empty();
    };
    for (bool smaller = true; smaller;) {
        smaller = false;
        for (size_t i = 0; i < pieces.size();) {
            auto tried = pieces;
            tried.erase(tried.begin() + static_cast<std::ptrdiff_t>(i));
            if (fails(tried)) {
                pieces = tried;
                smaller = true;
            } else {
                ++i;
            }
        }
        for (auto& piece : pieces) {
            for (size_t at = 0; at < piece.size();) {
                auto tried = piece;
                tried.erase(at, 1);
                std::swap(piece, tried);
                if (fails(pieces)) {
                    smaller = true;
                } else {
                    std::swap(piece, tried);
                    ++at;
                }
            }
        }
        std::erase(pieces, "");
    }
    return pieces;
}

// Four shards, each with a fixed seed, so that they can run side by side.
// A stream that fails is shrunk, and shown with its seed and place.
class Property : public ::testing::TestWithParam<int> {};

TEST_P(Property, ProgramMatchesModel)
{
    const auto seed = static_cast<unsigned>(20261220 + GetParam());
    std::mt19937 random(seed);
    for (int n = 0, count = streams(); n < count; ++n) {
        // Each token with the blanks before it, the blanks at the end, and
        // all of it maybe cut at a random byte.
        std::vector<std::string> pieces;
        for (auto tokens = random() % 12 + 1; tokens > 0; --tokens)
            pieces.push_back(blanks(random) + token(random));
        pieces.push_back(blanks(random));
        std::string input;
        for (const auto& piece : pieces)
            input += piece;
        if (random() % 3 == 0) {
            auto cut = random() % (input.size() + 1);
            input.resize(cut);
            for (auto& piece : pieces) {
                auto keep = std::min<size_t>(piece.size(), cut);
                cut -= keep;
                piece.resize(keep);
            }
        }

        auto how = n % 2 == 0 ? harness::Input::File : harness::Input::Pipe;
        if (mismatch(input, how).empty())
            continue;
        pieces = shrunk(pieces, how);
        std::string smallest;
        for (const auto& piece : pieces)
            smallest += piece;
        FAIL() << "stream " << n << " of seed " << seed << ", "
               << (how == harness::Input::File ? "from a file" : "from a pipe")
               << ", " << harness::shown(input) << "\nshrunk to "
               << harness::shown(smallest) << ":\n"
               << mismatch(smallest, how);
    }
}

INSTANTIATE_TEST_SUITE_P(Shard, Property, ::testing::Range(0, 4));

}  // namespace
