#pragma once

#include <string_view>

namespace darvelo {

// The dictionary text compiled into the program: Windows-1256 rows of the
// record format, each ended by CR LF, then three NUL bytes. Its length is
// the byte length the index cache is checked against.
std::string_view EmbeddedDictionary();

}  // namespace darvelo
