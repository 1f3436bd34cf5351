#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/settings_store.h"
#include "settings/display_settings.h"
#include "settings/setting.h"

namespace darvelo {

// Typed access to every key of the settings table (settings/setting.h).
// Reads go to the store each time (nothing is cached); a write stores the
// text form at once, but only when it differs from the stored text:
// numbers as decimal text, kFlag keys as "0" or "1", kTrueFalse keys as
// "True" or "False". Reading never fails: a value that is absent, not of
// the key's type or outside its limits gives the default. A font name is
// trimmed. Observers hear of every write that changed a stored text.
// `store` must outlive this object.
class AppSettings {
 public:
  using Observer = std::function<void(const SettingKey&)>;

  // `program_name`: the application name of most keys (the program's file
  // name without extension, "darvelo").
  AppSettings(SettingsStore& store, std::string program_name);

  const std::string& program_name() const { return program_name_; }

  bool Get(const Setting<bool>& setting) const;
  std::int16_t Get(const Setting<std::int16_t>& setting) const;
  std::int32_t Get(const Setting<std::int32_t>& setting) const;
  std::u16string Get(const FontNameSetting& setting) const;
  Twips Get(const Setting<Twips>& setting) const;
  ByteLength Get(const Setting<ByteLength>& setting) const;

  void Set(const Setting<bool>& setting, bool value);
  void Set(const Setting<std::int16_t>& setting, std::int16_t value);
  void Set(const Setting<std::int32_t>& setting, std::int32_t value);
  void Set(const FontNameSetting& setting, std::u16string_view value);
  void Set(const Setting<Twips>& setting, float twips);
  void Set(const Setting<ByteLength>& setting, std::int32_t bytes);

  // The stored text of any key, as the options window shows it.
  std::u16string StoredText(const SettingKey& key) const;

  // The display settings as one record; each field falls back to its own
  // default. Saving writes the keys that differ, then tells the display
  // observers once when anything changed.
  DisplaySettings ReadDisplaySettings() const;
  void SaveDisplaySettings(const DisplaySettings& settings);

  // Observers live as long as this object; they are told after the write.
  void Observe(Observer observer) { observers_.push_back(std::move(observer)); }
  void ObserveDisplay(std::function<void(const DisplaySettings&)> observer) {
    display_observers_.push_back(std::move(observer));
  }

 private:
  std::u16string Read(const SettingKey& key) const;
  // Stores `text` when it differs from the stored text; true when it did.
  bool Write(const SettingKey& key, std::u16string_view text);
  void Notify(const SettingKey& key);

  SettingsStore& store_;
  std::string program_name_;
  std::vector<Observer> observers_;
  std::vector<std::function<void(const DisplaySettings&)>> display_observers_;
  bool batch_ = false;  // inside SaveDisplaySettings
};

}  // namespace darvelo
