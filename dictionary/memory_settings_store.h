/*
 * Keeps settings in a std::map keyed by the (application, section, key) triple. The key parts are
 * copied into owned strings, so the caller's views need not outlive the store. Get falls back to
 * the given default, Save overwrites, and Has reports whether anything was stored.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "dictionary/settings_store.h"

namespace darvelo {

// A SettingsStore kept in memory, for tests and for runs that must leave no
// trace in the user's settings.
class MemorySettingsStore : public SettingsStore {
 public:
  std::u16string Get(std::string_view application, std::string_view section, std::string_view key,
                     std::u16string_view default_value) const override {
    const auto it = values_.find(Address(application, section, key));
    return it == values_.end() ? std::u16string(default_value) : it->second;
  }

  void Save(std::string_view application, std::string_view section, std::string_view key,
            std::u16string_view value) override {
    values_[Address(application, section, key)] = std::u16string(value);
  }

  // Not part of SettingsStore: it lets a test tell a stored value that equals the default apart
  // from no value at all.
  bool Has(std::string_view application, std::string_view section, std::string_view key) const {
    return values_.count(Address(application, section, key)) != 0;
  }

 private:
  using Key = std::tuple<std::string, std::string, std::string>;
  static Key Address(std::string_view a, std::string_view s, std::string_view k) {
    return Key(std::string(a), std::string(s), std::string(k));
  }
  std::map<Key, std::u16string> values_;
};

}  // namespace darvelo
