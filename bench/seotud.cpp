// kuu - guess how far away the Moon is.
//
// The texts are single-byte Latin-1: the "ä" of "lähemal" is the byte 0xE4
// (tests/texts.txt, as the tests expect them).

#include <cctype>
#include <cstdint>
#include <iostream>

#include "texts.h"

constexpr std::int32_t KAUGUS = 384400;  // km to the Moon
constexpr std::int32_t LUBATUD = 30752;  // km either way that still count

int main()
{
    std::cout << texts::question << std::flush;

    for (;;) {
        // A full disk or a closed output must not look like a game that
        // went on, let alone one that was won.
        if (!std::cout)
            return 1;
        std::cout << texts::prompt;

        // End of input, or a read error, ends the game: finish the prompt's
        // line and say that no right guess was made.
        int c;
        while (std::isspace(c = std::cin.peek()))
            std::cin.ignore();
        if (c == std::char_traits<char>::eof()) {
            std::cout << '\n' << std::flush;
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
            std::cout << (viga < 0 ? texts::farther : texts::nearer);
            continue;
        }
        break;
    }

    std::cout << texts::right << std::flush;
    return std::cout ? 0 : 1;
}
