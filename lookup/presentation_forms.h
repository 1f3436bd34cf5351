#pragma once

#include <string_view>

namespace darvelo {

// The letters of an Arabic presentation form (U+FB50-U+FDFF, U+FE70-U+FEFF)
// by its compatibility decomposition: U+FEFB (lam alef, isolated) gives
// lam and alef. Empty for any other character.
std::u16string_view PresentationFormLetters(char16_t c);

}  // namespace darvelo
