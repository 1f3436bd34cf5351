#include "dictionary/dictionary_loader.h"

#include <cstdlib>
#include <string>

#include "dictionary/file_io.h"
#include "dictionary/index_cache.h"
#include "dictionary/store_builder.h"

namespace darvelo {
namespace {

// A required side file: its bytes, or the error that names it.
Result<std::string> ReadRequired(const std::filesystem::path& home, std::string_view name,
                                 std::string& found_name) {
  const auto path = FindFileNoCase(home, name);
  if (!path) {
    return LoadError{std::string(name), 0, "cannot open: No such file or directory"};
  }
  found_name = path->filename().string();
  return ReadFileBytes(*path);
}

std::filesystem::path PathForWriting(const std::filesystem::path& home, std::string_view read_name,
                                     std::string_view write_name) {
  const auto existing = FindFileNoCase(home, read_name);
  return existing ? *existing : home / std::string(write_name);
}

// WriteIndexCache: the new cache replaces the old one whole, then "Size"
// records the length of the dictionary text it was built from.
Result<Done> WriteIndexCache(const std::filesystem::path& home, std::string_view cache,
                             std::size_t dictionary_size, SettingsStore& settings) {
  const auto path = PathForWriting(home, kIndexCacheFile, kIndexCacheWriteName);
  if (Result<Done> r = WriteFileAtomically(path, cache); !r.ok()) {
    return r;
  }
  const std::string size = std::to_string(dictionary_size);
  settings.Save(kMainFormApplication, kSizeSection, kSizeKey,
                std::u16string(size.begin(), size.end()));
  return Done{};
}

}  // namespace

std::filesystem::path ProgramFolder(const std::filesystem::path& executable_folder) {
  if (const char* env = std::getenv("DARVELO_HOME"); env != nullptr && *env != '\0') {
    return env;
  }
  return executable_folder;
}

Result<Done> AppendNotFoundLog(const std::filesystem::path& home, std::string_view record) {
  const auto path =
      FindFileNoCase(home, kNotFoundLogFile).value_or(home / std::string(kNotFoundLogFile));
  return AppendToFile(path, record);
}

std::function<std::optional<std::string>(std::string_view record)> NotFoundLogOf(
    std::filesystem::path home) {
  return [home = std::move(home)](std::string_view record) -> std::optional<std::string> {
    const Result<Done> written = AppendNotFoundLog(home, record);
    if (written.ok()) {
      return std::nullopt;
    }
    return written.error().Text();
  };
}

Result<LoadOutcome> LoadDictionary(const LoadRequest& request, SettingsStore& settings) {
  StoreSources sources;
  sources.dictionary_text = request.dictionary_text;
  sources.dictionary_name = request.dictionary_name;

  std::string tambahan;
  const auto tambahan_path = FindFileNoCase(request.home, kTambahanFile);
  if (tambahan_path) {
    Result<std::string> bytes = ReadFileBytes(*tambahan_path);
    if (!bytes.ok()) {
      return bytes.error();
    }
    tambahan = std::move(bytes).value();
    sources.tambahan = tambahan;
    sources.tambahan_name = tambahan_path->filename().string();
  }

  if (Result<Done> r =
          IndexCacheCheck(request.home, request.dictionary_text, sources.tambahan, settings);
      !r.ok()) {
    return r.error();
  }

  Result<std::string> syad = ReadRequired(request.home, kSyadFile, sources.syad_name);
  if (!syad.ok()) {
    return syad.error();
  }
  sources.syad = syad.value();
  Result<std::string> dict = ReadRequired(request.home, kDictFile, sources.dict_name);
  if (!dict.ok()) {
    return dict.error();
  }
  sources.dict = dict.value();
  Result<std::string> abjad = ReadRequired(request.home, kAbjadFile, sources.abjad_name);
  if (!abjad.ok()) {
    return abjad.error();
  }
  sources.abjad = abjad.value();

  // A cache that cannot even be read is treated like a damaged one: rebuilt.
  std::optional<LoadError> unreadable_cache;
  std::string inex;
  if (const auto inex_path = FindFileNoCase(request.home, kIndexCacheFile)) {
    Result<std::string> bytes = ReadFileBytes(*inex_path);
    if (bytes.ok()) {
      inex = std::move(bytes).value();
      sources.inex = inex;
      sources.inex_name = inex_path->filename().string();
    } else {
      unreadable_cache = bytes.error();
    }
  }

  Result<BuiltStore> built = BuildDictionaryStore(sources);
  if (!built.ok()) {
    return built.error();
  }
  LoadOutcome outcome;
  outcome.index_built = built.value().index_built;
  outcome.cache_error = unreadable_cache ? unreadable_cache : built.value().cache_error;

  if (outcome.index_built) {
    // A cache that cannot be written (a full disk, a size limit, a
    // directory in its place) is left unwritten: the index in memory serves.
    if (Result<Done> r = WriteIndexCache(request.home, built.value().index_cache,
                                         request.dictionary_text.size(), settings);
        !r.ok()) {
      outcome.cache_write_error = r.error();
    }
  }
  // BeriIndex's file, rewritten at every start.
  const auto index_path = PathForWriting(request.home, kLetterIndexFile, kLetterIndexFile);
  if (Result<Done> r = WriteFileAtomically(index_path, built.value().letter_index_file); !r.ok()) {
    return r.error();
  }
  outcome.store = std::move(built.value().store);
  return outcome;
}

}  // namespace darvelo
