// kuu - guess how far away the Moon is.
//
// The texts are single-byte Latin-1, as a console in an Estonian or Western
// code page shows them: the a-umlaut of "lahemal" is the one byte 0xE4.

#include <array>
#include <cctype>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

constexpr std::int32_t KAUGUS = 384400;  // km to the Moon
constexpr std::int32_t LUBATUD = 30752;  // km either way that still count

int main()
{
    // The input is taken in blocks of whatever is at hand, so that the
    // program knows when the next character would have to be waited for.
    // The texts gather in `ut` until then, or until they make a large
    // piece, and go out in one write instead of one each.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::array<char, 1 << 16> puhver;
    std::streamsize koht = 0;    // the next character in `puhver`
    std::streamsize pikkus = 0;  // how much of `puhver` holds input
    std::ostringstream ut;
    std::istringstream arv;
    std::string luku;

    ut << "Kui kaugel on Kuu?\n";
    for (;;) {
        ut << "Tee oma pakkumine: ";

        // One word, a character at a time.  When the block is used up and
        // nothing more is at hand, all that is written is shown before the
        // wait, even in the middle of a number.  A full disk or a closed
        // output must not look like a game that went on.
        luku.clear();
        bool sona = false;  // a word that is no number, being passed over
        for (;; ++koht) {
            if (koht == pikkus) {
                koht = 0;
                pikkus = std::cin.readsome(puhver.data(), puhver.size());
                if (pikkus == 0 || ut.view().size() >= 1 << 16) {
                    std::cout << ut.view() << std::flush;
                    ut.str("");
                    if (!std::cout)
                        return 1;
                }
                if (pikkus == 0) {
                    if (std::cin.peek() == std::char_traits<char>::eof())
                        break;
                    pikkus = std::cin.readsome(puhver.data(), puhver.size());
                }
            }

            // `luku` keeps what can make a number: a sign, then digits
            // without leading zeros and no more of them than it takes to
            // be out of range, so a number of any length fits in a few
            // bytes.  The character that ends a number is left for the
            // next word.
            int c = static_cast<unsigned char>(
                puhver[static_cast<std::size_t>(koht)]);
            if (std::isspace(c)) {
                if (sona || !luku.empty())
                    break;
            } else if (sona) {
                continue;
            } else if (std::isdigit(c)) {
                if (luku.ends_with('0') &&
                    luku.size() == (std::isdigit(luku[0]) ? 1U : 2U))
                    luku.back() = static_cast<char>(c);
                else if (luku.size() < 12)
                    luku += static_cast<char>(c);
            } else if (luku.empty() && (c == '+' || c == '-')) {
                luku += static_cast<char>(c);
            } else if (luku.empty() || !std::isdigit(luku.back())) {
                sona = true;
            } else {
                break;
            }
        }

        // End of input, or a read error, ends the game: finish the prompt's
        // line and say that no right guess was made.
        if (luku.empty() && !sona) {
            std::cout << ut.view() << '\n' << std::flush;
            return 1;
        }

        // Anything but a number is passed over, without a word.
        if (sona || !std::isdigit(luku.back()))
            continue;

        // A number too large for 32 bits is read as the extreme of its
        // sign, which is plainly too far, so it gets its hint.
        std::int32_t vastus = 0;
        arv.str(luku);
        arv.clear();
        arv >> vastus;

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
