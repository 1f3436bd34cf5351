#pragma once

#include <string>
#include <string_view>

namespace darvelo {

// UTF-8 at the edges of the program (command line, standard streams, the
// UTF-8 sources of the resources). Invalid input never fails: each
// malformed sequence becomes U+FFFD.
std::u16string DecodeUtf8(std::string_view bytes);

// True when `bytes` are valid UTF-8 throughout and hold at least one Arabic
// character (U+0600 to U+06FF): a data file saved in UTF-8 where
// Windows-1256 belongs. Arabic text in Windows-1256 is practically never
// valid UTF-8, and text without Arabic reads the same either way.
bool IsUtf8Arabic(std::string_view bytes);

// A lone surrogate becomes U+FFFD.
std::string EncodeUtf8(std::u16string_view text);

// Number of characters (code points) of UTF-16 text: a surrogate pair
// counts once.
std::size_t CountCodePoints(std::u16string_view text);

}  // namespace darvelo
