#pragma once

#include <string_view>

#include "dictionary/store_builder.h"

namespace darvelo {

// The dictionary text compiled into the program: Windows-1256 rows of the
// record format, each ended by CR LF, then three NUL bytes. Its length is
// the byte length the index cache is checked against.
std::string_view EmbeddedDictionary();

// The root table of that text (dictionary/root_table.h): UTF-8, one root per
// entry in entry order, built from the same lexicon rows.
std::string_view EmbeddedRoots();

// The entries of that text, decoded at build time by the loader's own code,
// for starts that need none of its keys fields (a trusted index cache).
const PrebuiltEntries& EmbeddedPrebuiltEntries();

}  // namespace darvelo
