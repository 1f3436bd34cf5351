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
#include "dictionary/store_builder.h"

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

// The not-found log write of a lookup that found nothing: `log_record` (the
// lookup's record, nullopt when it has none, which only creates the file)
// as Windows-1256 with CR LF. The one writer for the window and
// darvelo-lookup.
Result<Done> WriteNotFoundLog(const std::filesystem::path& home,
                              const std::optional<std::u16string>& log_record);

struct LoadRequest {
  // The program folders: side files from data_dir; tambahan.txt from
  // write_dir, else data_dir; the index cache and Index.txt in write_dir.
  ProgramPaths home;
  std::string_view dictionary_text;  // Windows-1256 bytes; must outlive the call
  std::string dictionary_name = "dictionary text";
  // The root table that goes with the dictionary text (the embedded one's);
  // nullopt for another text, which has none.
  std::optional<std::string_view> roots_text;
  std::string roots_name = "root table";
  // Another dictionary text to read instead of `dictionary_text` (for
  // measuring with a dictionary of the real size); empty: none. A file that
  // cannot be read is an error naming it.
  std::string dictionary_file;
  // Called just before the index is built from the entries (the window shows
  // "Sedang me-reindex database" on its splash); may be empty.
  std::function<void()> reindexing;
  // The entries of `dictionary_text` decoded at build time (the embedded
  // text's); ignored for any other text. May be null.
  const PrebuiltEntries* prebuilt = nullptr;
};

struct LoadOutcome {
  std::unique_ptr<DictionaryStore> store;
  // True when this start wrote the index cache (there was none, it was
  // outdated, or it could not be read); the store then holds the new index.
  bool index_built = false;
  // Why a cache that was there could not be used.
  std::optional<LoadError> cache_error;
  // Why the index built on this start could not be written to the cache:
  // the store is whole all the same, and the next start builds it again.
  std::optional<LoadError> cache_write_error;
};

// The whole loading of the program folder, shared by the window's load step
// and darvelo-lookup: the index cache check, the side files, the dictionary
// text and tambahan.txt, the KeyIndex (from inex.txt, or built and written
// to it whole) and the LetterIndex with Index.txt. A cache is used without
// comparing it with the entries only when the fingerprints recorded beside
// it (kCacheFingerprintFile) match the present files; otherwise it is
// compared, and recorded when it fits. Index.txt, the cache and the record
// are written only when their content changes, a setting only when its
// value changes. A required file missing or malformed, a capacity exceeded,
// or Index.txt that cannot be written (a write folder apart from the data
// folder is created when missing): a LoadError naming the file and line.
// An index cache that cannot be written is left unwritten
// (LoadOutcome::cache_write_error) and the store is used from memory.
Result<LoadOutcome> LoadDictionary(const LoadRequest& request, SettingsStore& settings);

}  // namespace darvelo
