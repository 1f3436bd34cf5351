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

Result<LoadOutcome> LoadDictionary(const LoadRequest& request, SettingsStore& settings) {
  StoreSources sources;
  sources.dictionary_text = request.dictionary_text;
  sources.dictionary_name = request.dictionary_name;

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

  if (Result<Done> r =
          IndexCacheCheck(home.write_dir, request.dictionary_text, sources.tambahan, settings);
      !r.ok()) {
    return r.error();
  }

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

  // A cache that cannot even be read is treated like a damaged one: rebuilt.
  std::optional<LoadError> unreadable_cache;
  std::string inex;
  if (const auto inex_path = FindFileNoCase(home.write_dir, kIndexCacheFile)) {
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
    if (Result<Done> r = WriteIndexCache(home.write_dir, built.value().index_cache,
                                         request.dictionary_text.size(), settings);
        !r.ok()) {
      return r.error();
    }
  }
  // BeriIndex's file, rewritten at every start.
  const auto index_path = PathForWriting(home.write_dir, kLetterIndexFile, kLetterIndexFile);
  if (Result<Done> r = WriteFileAtomically(index_path, built.value().letter_index_file); !r.ok()) {
    return r.error();
  }
  outcome.store = std::move(built.value().store);
  return outcome;
}

}  // namespace darvelo
