// kuu - guess how far away the Moon is.
//
// The texts are single-byte Latin-1, as a console in an Estonian or Western
// code page shows them: the a-umlaut of "lahemal" is the one byte 0xE4.

#include <cctype>
#include <cstdint>
#include <iostream>
#include <sstream>

constexpr std::int32_t KAUGUS = 384400;  // km to the Moon
constexpr std::int32_t LUBATUD = 30752;  // km either way that still count

int main()
{
    // Read ahead, so that the program can tell whether the next read would
    // wait; the texts gather in `ut` and go out only then, or in large
    // pieces, instead of in one write each.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::streambuf* sisend = std::cin.rdbuf();
    std::ostringstream ut;

    ut << "Kui kaugel on Kuu?\n";
    for (;;) {
        ut << "Tee oma pakkumine: ";

        // Everything written so far is shown before any read that may
        // wait; blanks already here are passed over first, so that the end
        // of a line does not hide the wait behind it.  A full disk or a
        // closed output must not look like a game that went on.
        int c;
        for (;;) {
            if (sisend->in_avail() <= 0 || ut.view().size() >= 1 << 16) {
                std::cout << ut.view() << std::flush;
                ut.str("");
                if (!std::cout)
                    return 1;
            }
            if (!std::isspace(c = std::cin.peek()))
                break;
            std::cin.ignore();
        }

        // End of input, or a read error, ends the game: finish the prompt's
        // line and say that no right guess was made.
        if (c == std::char_traits<char>::eof()) {
            std::cout << ut.view() << '\n' << std::flush;
            return 1;
        }

        std::int32_t vastus = 0;
        if (!(std::cin >> vastus)) {
            // Anything but a number is dropped up to the next blank.  A
            // number too large for 32 bits is read as the extreme of its
            // sign, which is plainly too far, so it gets its hint.
            std::cin.clear(std::cin.rdstate() & ~std::ios::failbit);
            if (vastus == 0) {
                while (!std::isspace(c = std::cin.peek()) &&
                       c != std::char_traits<char>::eof())
                    std::cin.ignore();
                continue;
            }
        }

        // In floating point the difference cannot wrap around.
        float viga = static_cast<float>(vastus) - static_cast<float>(KAUGUS);
        if (viga < -LUBATUD || viga > LUBATUD) {
            ut << (viga < 0 ? "Kuu on kaugemal\n" : "Kuu on l\xe4hemal\n");
            continue;
        }
        break;
    }

    ut << "Tubli! Kuu on " << KAUGUS << " km kaugusel\n";
    std::cout << ut.view() << std::flush;
    return std::cout ? 0 : 1;
}
