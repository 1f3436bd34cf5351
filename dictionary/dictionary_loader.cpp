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

// The user's own tambahan.txt in the write folder comes before one that
// is installed with the side files.
std::optional<std::filesystem::path> FindTambahan(const ProgramPaths& home) {
  if (auto path = FindFileNoCase(home.write_dir, kTambahanFile)) {
    return path;
  }
  return FindFileNoCase(home.data_dir, kTambahanFile);
}

// An installed program writes to a per-user folder that a first start
// has to make.
Result<Done> MakeWriteFolder(const ProgramPaths& home) {
  std::error_code ec;
  if (home.write_dir == home.data_dir || std::filesystem::is_directory(home.write_dir, ec)) {
    return Done{};
  }
  std::filesystem::create_directories(home.write_dir, ec);
  if (ec) {
    return LoadError{home.write_dir.string(), 0, "cannot create the folder: " + ec.message()};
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

Result<Done> AppendNotFoundLog(const std::filesystem::path& write_dir, std::string_view record) {
  const auto path = FindFileNoCase(write_dir, kNotFoundLogFile)
                        .value_or(write_dir / std::string(kNotFoundLogFile));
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

Result<Done> WriteNotFoundLog(const std::filesystem::path& home,
                              const std::optional<std::u16string>& log_record) {
  return AppendNotFoundLog(home, log_record ? EncodeCp1256(*log_record + u"\r\n") : "");
}

Result<LoadOutcome> LoadDictionary(const LoadRequest& request, SettingsStore& settings) {
  StoreSources sources;
  sources.dictionary_text = request.dictionary_text;
  sources.dictionary_name = request.dictionary_name;
  sources.roots = request.roots_text;
  sources.roots_name = request.roots_name;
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
    // The embedded root table belongs to the embedded text only.
    sources.roots.reset();
  }

  const ProgramPaths& home = request.home;
  if (Result<Done> r = MakeWriteFolder(home); !r.ok()) {
    return r.error();
  }
  std::string tambahan;
  const auto tambahan_path = FindTambahan(home);
  if (tambahan_path) {
    Result<std::string> bytes = ReadFileBytes(*tambahan_path);
    if (!bytes.ok()) {
      return bytes.error();
    }
    tambahan = std::move(bytes).value();
    sources.tambahan = tambahan;
    sources.tambahan_name = tambahan_path->filename().string();
  }

  // The text decoded at build time comes with its fingerprint.
  const PrebuiltEntries* prebuilt = request.prebuilt;
  const bool text_is_prebuilt = prebuilt != nullptr && other_dictionary.empty() &&
                                prebuilt->text.data() == sources.dictionary_text.data() &&
                                prebuilt->text.size() == sources.dictionary_text.size();
  CacheFingerprints present;
  present.dictionary = text_is_prebuilt && !prebuilt->text_fingerprint.empty()
                           ? std::string(prebuilt->text_fingerprint)
                           : ContentFingerprint(sources.dictionary_text);
  Result<std::optional<CacheFingerprints>> recorded = IndexCacheCheck(
      home.write_dir, sources.dictionary_text, present.dictionary, sources.tambahan, settings);
  if (!recorded.ok()) {
    return recorded.error();
  }
  present.tambahan =
      sources.tambahan ? ContentFingerprint(*sources.tambahan) : std::string(kAbsentFingerprint);

  Result<std::string> syad = ReadRequired(home.data_dir, kSyadFile, sources.syad_name);
  if (!syad.ok()) {
    return syad.error();
  }
  sources.syad = syad.value();
  Result<std::string> dict = ReadRequired(home.data_dir, kDictFile, sources.dict_name);
  if (!dict.ok()) {
    return dict.error();
  }
  sources.dict = dict.value();
  Result<std::string> abjad = ReadRequired(home.data_dir, kAbjadFile, sources.abjad_name);
  if (!abjad.ok()) {
    return abjad.error();
  }
  sources.abjad = abjad.value();
  present.abjad = ContentFingerprint(sources.abjad);

  // A cache that cannot even be read is treated like a damaged one: rebuilt.
  std::optional<LoadError> unreadable_cache;
  std::string inex;
  const std::optional<CacheFingerprints>& record = recorded.value();
  if (const auto inex_path = FindFileNoCase(home.write_dir, kIndexCacheFile)) {
    sources.inex_name = inex_path->filename().string();
    const bool has_prebuilt_keys = text_is_prebuilt && !prebuilt->cache_fingerprint.empty();
    // A cache recorded as the one built with the program, beside the very
    // files it was built from, holds the keys the program carries: its
    // fingerprint is taken in passing, without holding its bytes.
    if (has_prebuilt_keys && record && record->cache == prebuilt->cache_fingerprint &&
        record->dictionary == present.dictionary && record->tambahan == present.tambahan &&
        record->abjad == present.abjad) {
      Result<std::string> fingerprint = FileContentFingerprint(*inex_path);
      if (fingerprint.ok() && fingerprint.value() == prebuilt->cache_fingerprint) {
        present.cache = fingerprint.value();
        sources.inex_is_prebuilt = true;
      }
    }
    if (!sources.inex_is_prebuilt) {
      Result<std::string> bytes = ReadFileBytes(*inex_path);
      if (bytes.ok()) {
        inex = std::move(bytes).value();
        sources.inex = inex;
        present.cache = ContentFingerprint(inex);
        sources.inex_is_prebuilt =
            has_prebuilt_keys && present.cache == prebuilt->cache_fingerprint;
      } else {
        unreadable_cache = bytes.error();
      }
    }
  }
  sources.inex_trusted = (sources.inex || sources.inex_is_prebuilt) && record && *record == present;
  if (!sources.inex && !sources.inex_is_prebuilt && request.reindexing) {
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
    // A cache that cannot be written (a full disk, a size limit, a
    // directory in its place) is left unwritten: the index in memory serves.
    if (Result<Done> r = WriteIndexCache(home.write_dir, built.value().index_cache,
                                         sources.dictionary_text.size(), settings);
        !r.ok()) {
      outcome.cache_write_error = r.error();
    }
    present.cache = ContentFingerprint(built.value().index_cache);
  }
  if (outcome.index_built || !sources.inex_trusted) {
    // The cache was just built, or compared with the entries and found to
    // fit: later starts need not compare it again.
    if (Result<Done> r = RecordFingerprints(home.write_dir, present); !r.ok()) {
      return r.error();
    }
  }
  // BeriIndex's file, written when its content changes.
  const auto index_path = PathForWriting(home.write_dir, kLetterIndexFile, kLetterIndexFile);
  if (Result<bool> r =
          ReplaceFileIfDifferent(index_path, built.value().letter_index_file, Durability::kDerived);
      !r.ok()) {
    return r.error();
  }
  outcome.store = std::move(built.value().store);
  return outcome;
}

}  // namespace darvelo
