// kuu - guess how far away the Moon is.
//
// The texts are single-byte Latin-1, as a console in an Estonian or Western
// code page shows them: the a-umlaut of "lahemal" is the one byte 0xE4.

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <limits>
#include <string>
#include <string_view>

using namespace std::literals;

constexpr std::int32_t KAUGUS = 384400;  // km to the Moon
constexpr std::int32_t LUBATUD = 30752;  // km either way that still count

int main()
{
    // The input is taken a character at a time from the stream's buffer.
    // The texts gather in `valjund` while the next character is surely in
    // that buffer already, or until they make a large piece, and go out in
    // one write, not one each.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::streambuf& sisend = *std::cin.rdbuf();
    std::string valjund = "Kui kaugel on Kuu?\n";
    std::streamsize valmis = 0;  // characters surely in the buffer
    bool votnud = false;         // a character has been taken from it

    // The character to judge next: it ends one word and may begin the
    // next.  Once it is the end of input it stays so, and nothing more is
    // read, as with the stream's own end-of-file state.
    int c = ' ';
    for (;;) {
        valjund += "Tee oma pakkumine: ";

        // A number's value is built as its digits come, held at a bound
        // past the 32-bit range: leading zeros change nothing, and a number
        // of any length fits.  The character that ends a number is left
        // for the next word.
        std::int64_t arv = 0;
        bool numbrid = false;  // a digit has come
        int mark = 0;          // the sign before the digits, if any
        bool sona = false;     // a word that is no number, being passed over
        for (;;) {
            if (c == std::char_traits<char>::eof())
                break;
            if (c >= '0' && c <= '9' && !sona) {
                arv = std::min(arv * 10 + (c - '0'), std::int64_t{1} << 32);
                numbrid = true;
            } else if (c == ' ' || c == '\t' || c == '\n' || c == '\v' ||
                       c == '\f' || c == '\r') {
                if (sona || numbrid || mark != 0)
                    break;
            } else if (sona) {
                // passed over, up to the next blank
            } else if (!numbrid && mark == 0 && (c == '+' || c == '-')) {
                mark = c;
            } else if (!numbrid) {
                sona = true;
            } else {
                break;
            }

            // All that is written goes out before a read that may wait,
            // even in the middle of a number.  Only what the stream's buffer
            // already holds is taken without that: what the system says is
            // at hand is no promise, as a terminal throws away what was
            // typed ahead at Ctrl-Z or Ctrl-C.  in_avail gives the buffer's
            // own count only while the buffer is not empty, so the last
            // character is put back to ask it, and taken again, which must
            // leave one less.  It is asked in steps that keep the pieces to
            // a bounded size.  A full disk or a closed output must not look
            // like a game that went on.
            if (valmis <= 0 && !valjund.empty()) {
                valmis = 0;
                if (votnud &&
                    sisend.sungetc() != std::char_traits<char>::eof()) {
                    std::streamsize kaes = sisend.in_avail();
                    sisend.sbumpc();
                    if (kaes > 1 && sisend.in_avail() == kaes - 1)
                        valmis = std::min<std::streamsize>(kaes - 1, 1 << 16);
                }
                if (valmis <= 0 || valjund.size() >= 1 << 16) {
                    std::cout << valjund << std::flush;
                    valjund.clear();
                    if (!std::cout)
                        return 1;
                }
            }
            --valmis;
            // A read that returns nothing is the end of input, whatever
            // was said to be at hand: a terminal's end-of-file key comes
            // as such a read, with more input behind it.  A read that
            // fails ends it too, as the stream itself would have it.
            try {
                c = sisend.sbumpc();
                votnud = true;
            } catch (...) {
                c = std::char_traits<char>::eof();
            }
        }

        // End of input, or a read error, ends the game: finish the prompt's
        // line and say that no right guess was made.
        if (!numbrid && mark == 0 && !sona) {
            std::cout << valjund << '\n' << std::flush;
            return 1;
        }

        // Anything but a number is passed over, without a word.
        if (sona || !numbrid)
            continue;

        // A number too large for 32 bits is read as the extreme of its
        // sign, which is plainly too far, so it gets its hint.
        auto vastus = static_cast<std::int32_t>(std::clamp<std::int64_t>(
            mark == '-' ? -arv : arv, std::numeric_limits<std::int32_t>::min(),
            std::numeric_limits<std::int32_t>::max()));

        // In floating point the difference cannot wrap around.
        float viga = static_cast<float>(vastus) - static_cast<float>(KAUGUS);
        if (viga < -LUBATUD || viga > LUBATUD) {
            valjund +=
                viga < 0 ? "Kuu on kaugemal\n"sv : "Kuu on l\xe4hemal\n"sv;
            continue;
        }
        break;
    }

    std::cout << valjund << "Tubli! Kuu on " << KAUGUS << " km kaugusel\n"
              << std::flush;
    return std::cout ? 0 : 1;
}
