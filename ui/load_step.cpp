#include "ui/load_step.h"

#include "dictionary/dictionary_loader.h"

namespace darvelo {

LoadStepResult RunLoadStep(const ProgramPaths& home, std::string_view embedded,
                           const std::string& dictionary_file, SettingsStore& settings,
                           const std::function<void()>& reindexing, const PrebuiltEntries* prebuilt,
                           std::optional<std::string_view> embedded_roots) {
  LoadRequest request;
  request.home = home;
  request.dictionary_text = embedded;
  request.dictionary_file = dictionary_file;
  request.reindexing = reindexing;
  request.prebuilt = prebuilt;
  request.roots_text = embedded_roots;
  Result<LoadOutcome> loaded = LoadDictionary(request, settings);
  LoadStepResult result;
  if (!loaded.ok()) {
    result.error = loaded.error().Text();
    return result;
  }
  // A cache that could not be written: go on from memory, or every start
  // would rebuild it and end.
  result.index_built = loaded.value().index_built && !loaded.value().cache_write_error;
  if (!result.index_built) {
    result.store = std::move(loaded.value().store);
  }
  return result;
}

}  // namespace darvelo
