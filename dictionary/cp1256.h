#pragma once

#include <string>
#include <string_view>

namespace darvelo {

// The Windows Arabic code page (Windows-1256), the encoding of every data
// file. One table of our own, exact for all 256 byte values.

// The code the code page gives a character that it lacks.
constexpr int kUnmappedCode = 63;

// The character of one byte.
char16_t Cp1256ToUnicode(unsigned char byte);

// The byte of a character, 0 to 255; kUnmappedCode (the byte of "?") for a
// character the code page lacks, including a lone surrogate.
int Cp1256Code(char16_t c);

// Byte-for-byte decoding; never fails, since every byte is assigned.
std::u16string DecodeCp1256(std::string_view bytes);

// Decodes `bytes` onto the end of `out` (no intermediate text).
void AppendCp1256(std::u16string& out, std::string_view bytes);

// Character-for-character encoding; a character the code page lacks
// (a surrogate pair counting as one character) becomes one "?".
std::string EncodeCp1256(std::u16string_view text);

// True when every character has a byte of its own in the code page.
bool IsCp1256Encodable(std::u16string_view text);

}  // namespace darvelo
