#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/result.h"

namespace darvelo {

// Files the program reads are never larger than this; a larger one is
// refused with a message instead of being read into memory.
constexpr std::size_t kMaxReadableFileSize = 64u << 20;

// The file in `folder` whose name equals `name` without regard to case;
// nullopt when there is none (or the folder cannot be listed). An exact
// match wins over a case-insensitive one.
std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& folder,
                                                    std::string_view name);

// The whole content of a regular file. Missing, unreadable, a directory, or
// larger than kMaxReadableFileSize: a LoadError naming the file.
Result<std::string> ReadFileBytes(const std::filesystem::path& path);

// Reads a regular file from start to end, handing each piece read to
// `piece` (a view valid during the call), without holding the whole file;
// gives the number of bytes read. Errors as ReadFileBytes.
Result<std::size_t> ReadFileInPieces(const std::filesystem::path& path,
                                     const std::function<void(std::string_view)>& piece);

// How far a write must reach the disk before it counts as done.
enum class Durability {
  // The data is synced before the rename: for files a user would miss.
  kSynced,
  // No sync of its own: a file derived from others (the index cache, the
  // letter index), which the program checks and writes again when a crash
  // has left it empty or cut.
  kDerived,
};

// Replaces `path` with `bytes` whole or not at all: the bytes go to a fresh
// temporary file in the same folder, which is then renamed over `path`.
Result<Done> WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                 Durability durability = Durability::kSynced);

// As WriteFileAtomically, but leaves `path` alone when it already holds
// exactly `bytes`. True when the file was written.
Result<bool> ReplaceFileIfDifferent(const std::filesystem::path& path, std::string_view bytes,
                                    Durability durability);

// Appends `bytes` to `path` (created when missing) with one write, so that
// records of concurrent writers never interleave. `path` must be a regular
// file or nothing: a symbolic link (even one to a regular file), a FIFO or
// a directory under that name is an error and nothing is written.
Result<Done> AppendToFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace darvelo
