// The floor for the benchmark: the dialogue's hints for plain unsigned
// numbers, one per line, read in large blocks with read(2), parsed by
// hand and written in large pieces with write(2).  It knows no signs, no
// words and no waiting, so it says how fast the work could be, not how
// fast kuu should be.

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "texts.h"

namespace {

std::array<char, 1 << 16> sisse;
std::array<char, 1 << 20> valja;
std::size_t kirjas = 0;

void kirjuta(std::string_view tekst)
{
    if (kirjas + tekst.size() > valja.size()) {
        if (write(1, valja.data(), kirjas) < 0)
            _exit(1);
        kirjas = 0;
    }
    std::memcpy(valja.data() + kirjas, tekst.data(), tekst.size());
    kirjas += tekst.size();
}

}  // namespace

int main()
{
    kirjuta(texts::question);
    kirjuta(texts::prompt);
    std::int64_t arv = 0;
    bool numbreid = false;
    for (;;) {
        ssize_t loetud = read(0, sisse.data(), sisse.size());
        if (loetud <= 0)
            break;
        for (ssize_t i = 0; i < loetud; ++i) {
            char c = sisse[static_cast<std::size_t>(i)];
            if (c >= '0' && c <= '9') {
                arv = arv * 10 + (c - '0');
                numbreid = true;
                continue;
            }
            if (!numbreid)
                continue;
            if (arv < 384400 - 30752) {
                kirjuta(texts::farther);
                kirjuta(texts::prompt);
            } else if (arv > 384400 + 30752) {
                kirjuta(texts::nearer);
                kirjuta(texts::prompt);
            } else {
                kirjuta(texts::right);
                return write(1, valja.data(), kirjas) < 0 ? 1 : 0;
            }
            arv = 0;
            numbreid = false;
        }
    }
    kirjuta("\n");
    return write(1, valja.data(), kirjas) < 0 ? 1 : 0;
}
