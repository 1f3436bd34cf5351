#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "dictionary/dictionary_store.h"
#include "dictionary/program_paths.h"
#include "dictionary/settings_store.h"

namespace darvelo {

// What the window's load step ends with: a dictionary to show, a cache that
// was just written (the start ends with the "Selesai" message), or an error
// to show before the process ends.
struct LoadStepResult {
  std::unique_ptr<DictionaryStore> store;  // null when index_built or error
  bool index_built = false;
  std::string error;  // "file:line: message"; empty when none
};

// The load step of the main window: the dictionary text (the embedded one,
// or another that `dictionary_file` names), the side files and the index of
// the program folders `home`. `reindexing` runs before the loading when the
// write folder has no index cache, so the splash can say that it is rebuilt.
LoadStepResult RunLoadStep(const ProgramPaths& home, std::string_view embedded,
                           const std::string& dictionary_file, SettingsStore& settings,
                           const std::function<void()>& reindexing);

}  // namespace darvelo
