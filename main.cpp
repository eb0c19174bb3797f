// kuu - guess how far away the Moon is.
//
// The texts are single-byte Latin-1, as a console in an Estonian or Western
// code page shows them: the a-umlaut of "lahemal" is the one byte 0xE4.

#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <limits>
#include <string>
#include <system_error>

constexpr std::int32_t KAUGUS = 384400;  // km to the Moon
constexpr std::int32_t LUBATUD = 30752;  // km either way that still count

int main()
{
    // The input is taken in blocks of whatever is at hand, so that the
    // program knows when the next character would have to be waited for.
    // The texts gather in `valjund` until then, or until they make a
    // large piece, and go out in one write instead of one each.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::array<char, 1 << 16> puhver;
    std::size_t koht = 0;    // the next character in `puhver`
    std::size_t pikkus = 0;  // how much of `puhver` holds input
    std::string valjund;
    std::string margid;

    valjund = "Kui kaugel on Kuu?\n";
    for (;;) {
        valjund += "Tee oma pakkumine: ";

        // One word, a character at a time.  Only while there is something
        // to show does it matter whether the next character is at hand:
        // if it is not, all that is written goes out before the wait, even
        // in the middle of a number.  A full disk or a closed output must
        // not look like a game that went on.
        margid.clear();
        bool sona = false;  // a word that is no number, being passed over
        for (;; ++koht) {
            if (koht == pikkus) {
                koht = 0;
                pikkus = 0;
                if (!valjund.empty()) {
                    pikkus = static_cast<std::size_t>(
                        std::cin.readsome(puhver.data(), puhver.size()));
                    if (pikkus == 0 || valjund.size() >= 1 << 16) {
                        std::cout << valjund << std::flush;
                        valjund.clear();
                        if (!std::cout)
                            return 1;
                    }
                }
                // A library may never say that anything is at hand, so the
                // character waited for is taken through the stream itself:
                // `pikkus` counts only what was read, and `koht` stays
                // below it.
                if (pikkus == 0) {
                    int c = std::cin.get();
                    if (c == std::char_traits<char>::eof())
                        break;
                    puhver[0] = static_cast<char>(c);
                    pikkus = 1;
                }
            }

            // `margid` keeps what can make a number: a sign, then digits
            // without leading zeros and no more of them than it takes to
            // be out of range, so a number of any length fits in a few
            // bytes.  The character that ends a number is left for the
            // next word.
            int c = static_cast<unsigned char>(puhver[koht]);
            if (std::isspace(c)) {
                if (sona || !margid.empty())
                    break;
            } else if (sona) {
                continue;
            } else if (std::isdigit(c)) {
                if (margid.ends_with('0') &&
                    margid.size() == (std::isdigit(margid[0]) ? 1U : 2U))
                    margid.back() = static_cast<char>(c);
                else if (margid.size() < 12)
                    margid += static_cast<char>(c);
            } else if (margid.empty() && (c == '+' || c == '-')) {
                margid += static_cast<char>(c);
            } else if (margid.empty() || !std::isdigit(margid.back())) {
                sona = true;
            } else {
                break;
            }
        }

        // End of input, or a read error, ends the game: finish the prompt's
        // line and say that no right guess was made.
        if (margid.empty() && !sona) {
            std::cout << valjund << '\n' << std::flush;
            return 1;
        }

        // Anything but a number is passed over, without a word.
        if (sona || !std::isdigit(margid.back()))
            continue;

        // A number too large for 32 bits is read as the extreme of its
        // sign, which is plainly too far, so it gets its hint.
        std::int32_t vastus = 0;
        const char* algus = margid.data() + (margid[0] == '+' ? 1 : 0);
        if (std::from_chars(algus, margid.data() + margid.size(), vastus).ec ==
            std::errc::result_out_of_range)
            vastus = margid[0] == '-'
                         ? std::numeric_limits<std::int32_t>::min()
                         : std::numeric_limits<std::int32_t>::max();

        // In floating point the difference cannot wrap around.
        float viga = static_cast<float>(vastus) - static_cast<float>(KAUGUS);
        if (viga < -LUBATUD || viga > LUBATUD) {
            valjund += viga < 0 ? "Kuu on kaugemal\n" : "Kuu on l\xe4hemal\n";
            continue;
        }
        break;
    }

    std::cout << valjund << "Tubli! Kuu on " << KAUGUS << " km kaugusel\n"
              << std::flush;
    return std::cout ? 0 : 1;
}
