#pragma once

#include <string>
#include <string_view>

#include "dictionary/settings_store.h"

namespace darvelo {

// The SettingsStore of the program: one INI file per application name,
// "<config>/Darvelo/<application>.ini", where <config> is the user's XDG
// configuration folder ($XDG_CONFIG_HOME, else ~/.config). Sections and
// keys are those of the INI file; every value is stored as text. QSettings
// writes a file whole (through a temporary file and a rename). A lock file
// left by a writer that died is taken over at once; a save never waits more
// than a second for a live writer (after that the value is not saved).
class QtSettingsStore : public SettingsStore {
 public:
  std::u16string Get(std::string_view application, std::string_view section, std::string_view key,
                     std::u16string_view default_value) const override;
  void Save(std::string_view application, std::string_view section, std::string_view key,
            std::u16string_view value) override;
};

}  // namespace darvelo
