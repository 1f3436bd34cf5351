#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace darvelo {

// The application name of the main window's geometry and of the index
// cache lengths; every other key lives under the program name.
inline constexpr std::string_view kFrmMainApplication = "frmMain";
// A setting whose application is this empty name lives under the program
// name ("darvelo").
inline constexpr std::string_view kProgramApplication = "";

// The limits a value read from the store must keep; anything outside them,
// or text that is not of the key's type, reads as the key's default. The
// settings file is edited by hand, so no stored text can give nonsense.
inline constexpr int kMinFontSize = 4;  // points: smaller is unreadable
inline constexpr int kMaxFontSize = 96;
inline constexpr std::int32_t kMaxPackedColor = 0xFFFFFF;  // &H00FFFFFF, white
inline constexpr std::size_t kMaxFontNameLength = 64;
inline constexpr float kMaxTwips = 1000000.0f;  // about 17 metres of screen

// How a value is written and which texts read back as valid.
enum class SettingKind {
  kFlag,       // "0" / "1"; also reads True/False and -1
  kTrueFalse,  // "True" / "False"; also reads 0, 1 and -1
  kFontSize,   // points, kMinFontSize..kMaxFontSize
  kColor,      // packed colour 0..&H00FFFFFF, decimal or "&H" hexadecimal
  kFontName,   // 1..kMaxFontNameLength characters, no control characters
  kPosition,   // twips within +-kMaxTwips
  kExtent,     // twips above 0 up to kMaxTwips
  kSplitter,   // twips 0..kMaxTwips
  kByteLength  // 0..2^31 - 1
};

// One key of the settings store with its type, default and limits. T is
// the value type; a key whose default is "the present value" has an
// optional T that reads as nullopt when nothing usable is stored.
template <typename T>
struct Setting {
  std::string_view application;  // kProgramApplication or kFrmMainApplication
  std::string_view section;
  std::string_view key;
  SettingKind kind;
  T default_value;
};

// A font name's default is a literal; it reads as a std::u16string.
using FontNameSetting = Setting<std::u16string_view>;
using Twips = std::optional<float>;
using ByteLength = std::optional<std::int32_t>;

// Every key the program reads or writes.
namespace setting_keys {

inline constexpr Setting<bool> kShowTipsAtStartup{kProgramApplication, "Options",
                                                  "Show Tips at Startup", SettingKind::kFlag, true};
inline constexpr Setting<bool> kGabung{kProgramApplication, "Toolbar", "Gabung", SettingKind::kFlag,
                                       true};
inline constexpr Setting<std::int16_t> kUkuranHurufArab{
    kProgramApplication, "HurufArab", "UkuranHurufArab", SettingKind::kFontSize, 19};
inline constexpr Setting<std::int32_t> kWarnaHurufArab{kProgramApplication, "HurufArab",
                                                       "WarnaHurufArab", SettingKind::kColor, 0};
inline constexpr FontNameSetting kJenisHurufArab{kProgramApplication, "HurufArab", "JenisHurufArab",
                                                 SettingKind::kFontName, u"Traditional Arabic"};
inline constexpr Setting<std::int16_t> kUkuranHurufLatin{
    kProgramApplication, "HurufLatin", "UkuranHurufLatin", SettingKind::kFontSize, 9};
inline constexpr Setting<std::int32_t> kWarnaHurufLatin{
    kProgramApplication, "HurufLatin", "WarnaHurufLatin", SettingKind::kColor, 16711680};
inline constexpr FontNameSetting kJenisHurufLatin{
    kProgramApplication, "HurufLatin", "JenisHurufLatin", SettingKind::kFontName, u"Tahoma"};
inline constexpr Setting<std::int32_t> kWarnaLatar{kProgramApplication, "Latar", "WarnaLatar",
                                                   SettingKind::kColor, 15203326};
inline constexpr Setting<bool> kUseSystemKeyboard{kProgramApplication, "keyboard", "keyboard",
                                                  SettingKind::kTrueFalse, true};
inline constexpr Setting<Twips> kBookmarkLeft{kProgramApplication, "frmBookmarkLeft", "Left",
                                              SettingKind::kPosition, std::nullopt};
inline constexpr Setting<Twips> kBookmarkTop{kProgramApplication, "frmBookmarkTop", "Top",
                                             SettingKind::kPosition, std::nullopt};
inline constexpr Setting<Twips> kSplitter{kFrmMainApplication, "Splitter", "Splitter",
                                          SettingKind::kSplitter, std::nullopt};
inline constexpr Setting<Twips> kWidth{kFrmMainApplication, "Width", "Width", SettingKind::kExtent,
                                       std::nullopt};
inline constexpr Setting<Twips> kHeight{kFrmMainApplication, "Height", "Height",
                                        SettingKind::kExtent, std::nullopt};
inline constexpr Setting<Twips> kTop{kFrmMainApplication, "Top", "Top", SettingKind::kPosition,
                                     std::nullopt};
inline constexpr Setting<Twips> kLeft{kFrmMainApplication, "Left", "Left", SettingKind::kPosition,
                                      std::nullopt};
// The index cache check of dictionary/ reads and writes these two itself.
inline constexpr Setting<ByteLength> kSize{kFrmMainApplication, "Size", "Size",
                                           SettingKind::kByteLength, std::nullopt};
inline constexpr Setting<ByteLength> kSizeMufrodat{
    kFrmMainApplication, "sizemufrodat", "sizemufrodat", SettingKind::kByteLength, std::nullopt};

// Our own keys, beyond the program's original table.
// Whether the other readings of a word are listed below the panes.
inline constexpr Setting<bool> kShowReadings{kProgramApplication, "Options", "ShowOtherReadings",
                                             SettingKind::kFlag, true};

}  // namespace setting_keys

// The address of one key, for walking the table and for observers.
struct SettingKey {
  std::string_view application;
  std::string_view section;
  std::string_view key;
  SettingKind kind;

  friend bool operator==(const SettingKey& a, const SettingKey& b) {
    return a.application == b.application && a.section == b.section && a.key == b.key;
  }
};

template <typename T>
constexpr SettingKey KeyOf(const Setting<T>& s) {
  return {s.application, s.section, s.key, s.kind};
}

// Every key, in the order of the settings table.
inline constexpr SettingKey kAllSettings[] = {
    KeyOf(setting_keys::kShowTipsAtStartup),
    KeyOf(setting_keys::kGabung),
    KeyOf(setting_keys::kUkuranHurufArab),
    KeyOf(setting_keys::kWarnaHurufArab),
    KeyOf(setting_keys::kJenisHurufArab),
    KeyOf(setting_keys::kUkuranHurufLatin),
    KeyOf(setting_keys::kWarnaHurufLatin),
    KeyOf(setting_keys::kJenisHurufLatin),
    KeyOf(setting_keys::kWarnaLatar),
    KeyOf(setting_keys::kUseSystemKeyboard),
    KeyOf(setting_keys::kBookmarkLeft),
    KeyOf(setting_keys::kBookmarkTop),
    KeyOf(setting_keys::kSplitter),
    KeyOf(setting_keys::kWidth),
    KeyOf(setting_keys::kHeight),
    KeyOf(setting_keys::kTop),
    KeyOf(setting_keys::kLeft),
    KeyOf(setting_keys::kSize),
    KeyOf(setting_keys::kSizeMufrodat),
    KeyOf(setting_keys::kShowReadings),
};

// The keys of DisplaySettings: a change of one of them re-renders the panes.
bool IsDisplaySetting(const SettingKey& key);

}  // namespace darvelo
