#pragma once

#include <string>
#include <string_view>

namespace darvelo {

// The per-user store of options: text values addressed by application,
// section and key. Nothing is ever deleted. The engine sees only this
// interface; the program implements it on QSettings, tests in memory.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // The stored text, or `default_value` when nothing is stored.
  virtual std::u16string Get(std::string_view application, std::string_view section,
                             std::string_view key, std::u16string_view default_value) const = 0;

  // Stores `value`, replacing what was stored.
  virtual void Save(std::string_view application, std::string_view section, std::string_view key,
                    std::u16string_view value) = 0;
};

}  // namespace darvelo
