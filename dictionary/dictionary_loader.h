#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/dictionary_store.h"
#include "dictionary/program_paths.h"
#include "dictionary/result.h"
#include "dictionary/settings_store.h"

namespace darvelo {

// Names of the files in the program folder (matched without regard to case).
inline constexpr std::string_view kTambahanFile = "tambahan.txt";
inline constexpr std::string_view kSyadFile = "syad.txt";
inline constexpr std::string_view kDictFile = "Dict.txt";
inline constexpr std::string_view kAbjadFile = "Abjad.txt";
inline constexpr std::string_view kIndexCacheFile = "inex.txt";
inline constexpr std::string_view kIndexCacheWriteName = "Inex.txt";
inline constexpr std::string_view kLetterIndexFile = "Index.txt";
inline constexpr std::string_view kNotFoundLogFile = "kosakata belum terdata.txt";

// The program folder: $DARVELO_HOME when set and not empty, else the folder
// of the executable.
std::filesystem::path ProgramFolder(const std::filesystem::path& executable_folder);

// Appends one record (Windows-1256 bytes, CR LF included; may be empty, which
// only creates the file) to the not-found log in `write_dir` (the program's
// write folder), found without regard to case, in a single write.
Result<Done> AppendNotFoundLog(const std::filesystem::path& write_dir, std::string_view record);

// A writer of the not-found log of `home` for the lookup session: appends
// the record and gives the error's text when it could not.
std::function<std::optional<std::string>(std::string_view record)> NotFoundLogOf(
    std::filesystem::path home);

struct LoadRequest {
  // The program folders: side files from data_dir; tambahan.txt from
  // write_dir, else data_dir; the index cache and Index.txt in write_dir.
  ProgramPaths home;
  std::string_view dictionary_text;  // Windows-1256 bytes; must outlive the call
  std::string dictionary_name = "dictionary text";
};

struct LoadOutcome {
  std::unique_ptr<DictionaryStore> store;
  // True when this start wrote the index cache (there was none, it was
  // outdated, or it could not be read); the store then holds the new index.
  bool index_built = false;
  // Why a cache that was there could not be used.
  std::optional<LoadError> cache_error;
};

// The whole loading of the program folder: the index cache check, the side
// files, the dictionary text and tambahan.txt, the KeyIndex (from inex.txt,
// or built and written to it whole) and the LetterIndex with Index.txt.
// A write folder apart from the data folder is created when missing.
// A required file missing or malformed, a capacity exceeded, or a folder
// that cannot be written: a LoadError naming the file and line.
Result<LoadOutcome> LoadDictionary(const LoadRequest& request, SettingsStore& settings);

}  // namespace darvelo
