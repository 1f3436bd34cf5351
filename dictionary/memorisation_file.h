#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/result.h"

namespace darvelo {

// The memorisation list beside the program: Windows-1256 text, CR LF.
inline constexpr char kMemorisationFile[] = "Hafalan.txt";

// The item the add command appends for the two panes' selections (verb pane
// first, joined without a separator): the text with one final CR LF
// removed, then CR LF. nullopt when both selections are empty.
std::optional<std::u16string> MemorisationItem(std::u16string_view fiil_selection,
                                               std::u16string_view isim_selection);

// Appends one item with a single append, so nothing already in the file can
// be lost. A character Windows-1256 lacks is written as "?".
Result<Done> AppendMemorisation(const std::filesystem::path& file, std::u16string_view item);

// What the memorisation window shows: every line of the file followed by
// CR LF. A file that does not exist yet is an empty list; an unreadable
// one a LoadError naming it.
Result<std::u16string> ReadMemorisation(const std::filesystem::path& file);

}  // namespace darvelo
