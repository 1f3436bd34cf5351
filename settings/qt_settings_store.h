#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dictionary/settings_store.h"

namespace darvelo {

// The SettingsStore of the program: one INI file per application name,
// "<config>/Darvelo/<application>.ini", where <config> is the user's XDG
// configuration folder ($XDG_CONFIG_HOME, else ~/.config). Sections and
// keys are those of the INI file; every value is stored as text. QSettings
// writes a file whole (through a temporary file and a rename).
class QtSettingsStore : public SettingsStore {
 public:
  std::u16string Get(std::string_view application, std::string_view section, std::string_view key,
                     std::u16string_view default_value) const override;
  void Save(std::string_view application, std::string_view section, std::string_view key,
            std::u16string_view value) override;

  // Whether the files of `applications` can be read and written: nullopt,
  // or a message naming the first file that cannot. A store that cannot
  // write keeps working on what it reads (or the defaults); it only loses
  // the changes.
  std::optional<std::string> CheckUsable(std::initializer_list<std::string_view> applications) const;

  // The first failure of a Save since the start, naming the file.
  const std::optional<std::string>& save_problem() const { return save_problem_; }

 private:
  std::optional<std::string> save_problem_;
};

}  // namespace darvelo
