/*
 * Chooses the dictionary text, either the embedded one or a file's bytes. It calls `reindexing`
 * when the write folder has no index cache, runs LoadDictionary, and turns the outcome or the
 * first error into a LoadStepResult.
 */
#include "ui/load_step.h"

#include "dictionary/dictionary_loader.h"
#include "dictionary/file_io.h"

namespace darvelo {

LoadStepResult RunLoadStep(const ProgramPaths& home, std::string_view embedded,
                           const std::string& dictionary_file, SettingsStore& settings,
                           const std::function<void()>& reindexing) {
  LoadStepResult result;
  LoadRequest request;
  request.home = home;
  request.dictionary_text = embedded;
  // The file's bytes are kept here for the rest of the call, and the request's text is set from
  // them.
  std::string other;
  if (!dictionary_file.empty()) {
    Result<std::string> bytes = ReadFileBytes(dictionary_file);
    if (!bytes.ok()) {
      // A failed read returns at once, with no store and index_built false.
      result.error = bytes.error().Text();
      return result;
    }
    other = std::move(bytes).value();
    request.dictionary_text = other;
    request.dictionary_name = std::filesystem::path(dictionary_file).filename().string();
  }
  if (!FindFileNoCase(home.write_dir, kIndexCacheFile) && reindexing) {
    reindexing();
  }
  Result<LoadOutcome> loaded = LoadDictionary(request, settings);
  if (!loaded.ok()) {
    result.error = loaded.error().Text();
    return result;
  }
  result.index_built = loaded.value().index_built;
  // The store is handed over only when no index was built, so after a fresh build the result's
  // store stays null.
  if (!result.index_built) {
    result.store = std::move(loaded.value().store);
  }
  return result;
}

}  // namespace darvelo
