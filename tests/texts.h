// The program's texts, byte for byte: the "a-umlaut" is the one byte 0xE4.
#pragma once

#include <string>

namespace texts {

inline const std::string question = "Kui kaugel on Kuu?\n";
inline const std::string prompt = "Tee oma pakkumine: ";
inline const std::string farther = "Kuu on kaugemal\n";
inline const std::string nearer = "Kuu on l\xe4hemal\n";
inline const std::string right = "Tubli! Kuu on 384400 km kaugusel\n";

}  // namespace texts
