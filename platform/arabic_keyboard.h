#pragma once

#include <string>

namespace darvelo {

// The Arabic (101) keyboard layout of our own: what a key of a US keyboard
// types in Arabic input. `key` is the character the key gives in the US
// layout, Shift included ('q' or 'Q'). Returns the Arabic text (one or two
// characters: the key B gives LAM ALEF); empty when the key is not mapped
// (digits, space, control keys type as they are).
std::u16string ArabicForLatinKey(char16_t key);

}  // namespace darvelo
