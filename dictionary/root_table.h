#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/result.h"

namespace darvelo {

// The root table built beside the dictionary text: the root of every entry
// of the dictionary text, in entry order. A root is its radicals without
// separators ("كتب"); an entry without a root has an empty one.
//
// File form (UTF-8, LF line ends): a first line "darvelo-roots 1 N" with N
// the number of entries, then exactly N lines, one per entry, the radicals
// separated by single spaces ("ك ت ب") or nothing.

// The first line of the file form.
inline constexpr std::string_view kRootTableMagic = "darvelo-roots 1 ";

// The file form of `roots` (radicals without separators).
std::string FormatRootTable(const std::vector<std::u16string>& roots);

// Parses the file form. `entry_count` is the number of entries of the
// dictionary text the table goes with: a table of another length does not
// fit and is refused, so no root is ever given to the wrong entry. Errors
// name `file_name` and the line.
Result<std::vector<std::u16string>> ParseRootTable(std::string_view bytes,
                                                   std::string_view file_name,
                                                   std::size_t entry_count);

// A radical: one Arabic letter from HAMZA to YEH, tatweel excluded.
bool IsRadical(char16_t c);

}  // namespace darvelo
