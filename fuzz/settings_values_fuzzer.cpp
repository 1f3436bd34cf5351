// Any text under every settings key, read through the typed settings: each
// value read keeps its key's limits, and saving what was read and reading
// it again gives the same value (what the program writes, it reads back).

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "dictionary/memory_settings_store.h"
#include "dictionary/utf8.h"
#include "fuzz/fuzz_targets.h"
#include "settings/app_settings.h"
#include "settings/setting.h"

namespace darvelo {
namespace {

constexpr char kProgram[] = "darvelo";

// Calls `f` with every setting of the table, typed.
template <typename F>
std::size_t ForEachSetting(F&& f) {
  using namespace setting_keys;
  f(kShowTipsAtStartup);
  f(kGabung);
  f(kUkuranHurufArab);
  f(kWarnaHurufArab);
  f(kJenisHurufArab);
  f(kUkuranHurufLatin);
  f(kWarnaHurufLatin);
  f(kJenisHurufLatin);
  f(kWarnaLatar);
  f(kUseSystemKeyboard);
  f(kBookmarkLeft);
  f(kBookmarkTop);
  f(kSplitter);
  f(kWidth);
  f(kHeight);
  f(kTop);
  f(kLeft);
  f(kSize);
  f(kSizeMufrodat);
  f(kShowReadings);
  return 20;  // Deliberate: must equal the table's size (checked below)
}

bool FontNameOk(const std::u16string& name) {
  if (name.empty() || name.size() > kMaxFontNameLength || name.front() == u' ' ||
      name.back() == u' ') {
    return false;
  }
  for (const char16_t c : name) {
    if (c < 0x20 || c == 0x7F) {
      return false;
    }
  }
  return true;
}

// The limits of each kind, as the table promises them.
bool WithinLimits(SettingKind kind, bool) {
  return kind == SettingKind::kFlag || kind == SettingKind::kTrueFalse;
}
bool WithinLimits(SettingKind kind, std::int16_t points) {
  return kind == SettingKind::kFontSize && points >= kMinFontSize && points <= kMaxFontSize;
}
bool WithinLimits(SettingKind kind, std::int32_t colour) {
  return kind == SettingKind::kColor && colour >= 0 && colour <= kMaxPackedColor;
}
bool WithinLimits(SettingKind kind, const std::u16string& name) {
  return kind == SettingKind::kFontName && FontNameOk(name);
}
bool WithinLimits(SettingKind kind, const Twips& twips) {
  if (!twips) {
    return true;
  }
  const float v = *twips;
  switch (kind) {
    case SettingKind::kPosition:
      return std::isfinite(v) && v >= -kMaxTwips && v <= kMaxTwips;
    case SettingKind::kExtent:
      return std::isfinite(v) && v > 0 && v <= kMaxTwips;
    case SettingKind::kSplitter:
      return std::isfinite(v) && v >= 0 && v <= kMaxTwips;
    default:
      return false;
  }
}
bool WithinLimits(SettingKind kind, const ByteLength& bytes) {
  return kind == SettingKind::kByteLength && (!bytes || *bytes >= 0);
}

template <typename T, typename V>
void SetValue(AppSettings& settings, const Setting<T>& setting, const V& value) {
  if constexpr (std::is_same_v<V, Twips> || std::is_same_v<V, ByteLength>) {
    if (value) {
      settings.Set(setting, *value);
    }
  } else {
    settings.Set(setting, value);
  }
}

// What was read, written back and read again is the same value: in a
// fresh store, and over the fuzzed text itself.
bool RoundTrips(const AppSettings& read, MemorySettingsStore& fuzzed) {
  bool ok = true;
  MemorySettingsStore fresh;
  AppSettings fresh_settings(fresh, kProgram);
  AppSettings over(fuzzed, kProgram);
  ForEachSetting([&](const auto& setting) {
    const auto value = read.Get(setting);
    ok = ok && WithinLimits(setting.kind, value);
    for (AppSettings* writer : {&fresh_settings, &over}) {
      SetValue(*writer, setting, value);
      ok = ok && writer->Get(setting) == value;
    }
  });
  return ok;
}

bool DisplayAgrees(const AppSettings& s) {
  using namespace setting_keys;
  const DisplaySettings d = s.ReadDisplaySettings();
  return d.ukuran_huruf_arab == s.Get(kUkuranHurufArab) &&
         d.warna_huruf_arab == s.Get(kWarnaHurufArab) && d.warna_latar == s.Get(kWarnaLatar) &&
         d.ukuran_huruf_latin == s.Get(kUkuranHurufLatin) &&
         d.warna_huruf_latin == s.Get(kWarnaHurufLatin) &&
         d.jenis_huruf_arab == s.Get(kJenisHurufArab) &&
         d.jenis_huruf_latin == s.Get(kJenisHurufLatin);
}

}  // namespace

bool FuzzSettingsValues(std::string_view input) {
  if (ForEachSetting([](const auto&) {}) != std::size(kAllSettings)) {
    return false;  // a key was added to the table but not here
  }
  if (input.empty()) {
    return true;
  }
  const bool utf16 = (input[0] & 1) != 0;
  const std::size_t first_key = static_cast<unsigned char>(input[0]) >> 1;
  input.remove_prefix(1);
  // The values, separated by NUL, go to the keys in turn from `first_key`.
  MemorySettingsStore store;
  std::size_t k = first_key;
  for (std::size_t start = 0; start <= input.size(); ++k) {
    std::size_t end = input.find('\0', start);
    if (end == std::string_view::npos) {
      end = input.size();
    }
    const std::string_view bytes = input.substr(start, end - start);
    std::u16string value;
    if (utf16) {
      for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        value.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                              static_cast<unsigned char>(bytes[i + 1]) << 8));
      }
    } else {
      value = DecodeUtf8(bytes);
    }
    const SettingKey& key = kAllSettings[k % std::size(kAllSettings)];
    store.Save(key.application.empty() ? kProgram : key.application, key.section, key.key, value);
    start = end + 1;
  }

  MemorySettingsStore copy = store;
  const AppSettings settings(copy, kProgram);
  return DisplayAgrees(settings) && RoundTrips(settings, store);
}

}  // namespace darvelo
