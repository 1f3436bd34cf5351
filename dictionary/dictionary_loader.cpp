#include "dictionary/dictionary_loader.h"

#include <cstdlib>
#include <string>

#include "dictionary/cp1256.h"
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
  if (Result<bool> r = ReplaceFileIfDifferent(path, cache, Durability::kDerived); !r.ok()) {
    return r.error();
  }
  StoreDictionarySize(settings, dictionary_size);
  return Done{};
}

// Records what the cache of `home` was built from. Written after the cache,
// so a crash between the two leaves a record that does not match it.
Result<Done> RecordFingerprints(const std::filesystem::path& home,
                                const CacheFingerprints& fingerprints) {
  const auto path = PathForWriting(home, kCacheFingerprintFile, kCacheFingerprintFile);
  Result<bool> r =
      ReplaceFileIfDifferent(path, FormatCacheFingerprints(fingerprints), Durability::kDerived);
  if (!r.ok()) {
    return r.error();
  }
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

Result<Done> WriteNotFoundLog(const std::filesystem::path& home,
                              const std::optional<std::u16string>& log_record) {
  return AppendNotFoundLog(home, log_record ? EncodeCp1256(*log_record + u"\r\n") : "");
}

Result<LoadOutcome> LoadDictionary(const LoadRequest& request, SettingsStore& settings) {
  StoreSources sources;
  sources.dictionary_text = request.dictionary_text;
  sources.dictionary_name = request.dictionary_name;
  sources.prebuilt = request.prebuilt;
  std::string other_dictionary;
  if (!request.dictionary_file.empty()) {
    Result<std::string> bytes = ReadFileBytes(request.dictionary_file);
    if (!bytes.ok()) {
      return bytes.error();
    }
    other_dictionary = std::move(bytes).value();
    sources.dictionary_text = other_dictionary;
    sources.dictionary_name = std::filesystem::path(request.dictionary_file).filename().string();
  }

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

  CacheFingerprints present;
  present.dictionary = ContentFingerprint(sources.dictionary_text);
  Result<std::optional<CacheFingerprints>> recorded = IndexCacheCheck(
      request.home, sources.dictionary_text, present.dictionary, sources.tambahan, settings);
  if (!recorded.ok()) {
    return recorded.error();
  }
  present.tambahan =
      sources.tambahan ? ContentFingerprint(*sources.tambahan) : std::string(kAbsentFingerprint);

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
  present.abjad = ContentFingerprint(sources.abjad);

  // A cache that cannot even be read is treated like a damaged one: rebuilt.
  std::optional<LoadError> unreadable_cache;
  std::string inex;
  if (const auto inex_path = FindFileNoCase(request.home, kIndexCacheFile)) {
    Result<std::string> bytes = ReadFileBytes(*inex_path);
    if (bytes.ok()) {
      inex = std::move(bytes).value();
      sources.inex = inex;
      sources.inex_name = inex_path->filename().string();
      present.cache = ContentFingerprint(inex);
    } else {
      unreadable_cache = bytes.error();
    }
  }
  const std::optional<CacheFingerprints>& record = recorded.value();
  sources.inex_trusted = sources.inex && record && *record == present;
  if (!sources.inex && request.reindexing) {
    request.reindexing();
  }

  Result<BuiltStore> built = BuildDictionaryStore(sources);
  if (!built.ok()) {
    return built.error();
  }
  LoadOutcome outcome;
  outcome.index_built = built.value().index_built;
  outcome.cache_error = unreadable_cache ? unreadable_cache : built.value().cache_error;

  if (outcome.index_built) {
    if (Result<Done> r = WriteIndexCache(request.home, built.value().index_cache,
                                         sources.dictionary_text.size(), settings);
        !r.ok()) {
      return r.error();
    }
    present.cache = ContentFingerprint(built.value().index_cache);
  }
  if (outcome.index_built || !sources.inex_trusted) {
    // The cache was just built, or compared with the entries and found to
    // fit: later starts need not compare it again.
    if (Result<Done> r = RecordFingerprints(request.home, present); !r.ok()) {
      return r.error();
    }
  }
  // BeriIndex's file, written when its content changes.
  const auto index_path = PathForWriting(request.home, kLetterIndexFile, kLetterIndexFile);
  if (Result<bool> r =
          ReplaceFileIfDifferent(index_path, built.value().letter_index_file, Durability::kDerived);
      !r.ok()) {
    return r.error();
  }
  outcome.store = std::move(built.value().store);
  return outcome;
}

}  // namespace darvelo
