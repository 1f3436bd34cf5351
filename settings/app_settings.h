#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/index_cache.h"
#include "dictionary/settings_store.h"
#include "settings/display_settings.h"

namespace darvelo {

// The application name of the main window's geometry and of the index
// cache lengths; every other key lives under the program name.
inline constexpr std::string_view kFrmMainApplication = kMainFormApplication;

// The limits a value read from the store must keep; anything outside them,
// or text that is not of the key's type, reads as the key's default. The
// settings file is edited by hand, so no stored text can give nonsense.
inline constexpr int kMinFontSize = 4;  // points: smaller is unreadable
inline constexpr int kMaxFontSize = 96;
inline constexpr std::int32_t kMaxPackedColor = 0xFFFFFF;  // &H00FFFFFF, white
inline constexpr std::size_t kMaxFontNameLength = 64;
inline constexpr float kMaxTwips = 1000000.0f;  // about 17 metres of screen

// Typed access to every key of the program's settings. Reads go to the
// store each time (nothing is cached), writes store the text form at once:
// numbers as decimal text, the 0/1 keys as "0" or "1", booleans as "True"
// or "False". Reading never fails: a value that is absent, not of the key's
// type or outside its limits gives the default. A font name is trimmed and
// accepted when it has 1 to kMaxFontNameLength characters and no control
// characters; a colour is 0 to &H00FFFFFF, written in decimal or as "&H"
// hexadecimal; a font size is kMinFontSize to kMaxFontSize points; a
// position in twips lies within +-kMaxTwips, a width, height or splitter
// top within 0 to kMaxTwips (a width or height must be above 0).
// Keys whose default is "the present value" read as std::nullopt when they
// cannot be used, so the caller keeps what it has.
// `store` must outlive this object.
class AppSettings {
 public:
  // `program_name`: the application name of most keys (the program's file
  // name without extension, "darvelo").
  AppSettings(SettingsStore& store, std::string program_name);

  const std::string& program_name() const { return program_name_; }

  // "HurufArab", "HurufLatin", "Latar": the display settings as one record.
  // Each field falls back to its own default.
  DisplaySettings ReadDisplaySettings() const;
  void SaveDisplaySettings(const DisplaySettings& settings);

  // "Options" / "Show Tips at Startup": 0 or 1, default 1 (shown).
  bool ShowTipsAtStartup() const;
  void SaveShowTipsAtStartup(bool show);

  // "Toolbar" / "Gabung": 0 or 1, default 1 (the panes merged).
  bool Gabung() const;
  void SaveGabung(bool pressed);

  // "keyboard" / "keyboard": "True" (the system's on-screen keyboard) or
  // "False" (the program's own keyboard window); default True.
  bool UseSystemKeyboard() const;
  void SaveUseSystemKeyboard(bool system_keyboard);

  // "frmBookmarkLeft" / "Left" and "frmBookmarkTop" / "Top": the bookmark
  // window's position in twips.
  std::optional<float> BookmarkLeft() const;
  void SaveBookmarkLeft(float twips);
  std::optional<float> BookmarkTop() const;
  void SaveBookmarkTop(float twips);

  // Application "frmMain": the main window's geometry in twips, each under
  // a section and key of its own name ("Splitter", "Width", "Height",
  // "Top", "Left").
  std::optional<float> Splitter() const;
  void SaveSplitter(float twips);
  std::optional<float> Width() const;
  void SaveWidth(float twips);
  std::optional<float> Height() const;
  void SaveHeight(float twips);
  std::optional<float> Top() const;
  void SaveTop(float twips);
  std::optional<float> Left() const;
  void SaveLeft(float twips);

  // Application "frmMain": "Size" / "Size", the byte length of the
  // temporary dictionary file, and "sizemufrodat" / "sizemufrodat", that of
  // tambahan.txt; 0 to 2^31 - 1. The index cache check of dictionary/
  // reads and writes these keys itself; these are for display and tests.
  std::optional<std::int32_t> Size() const;
  void SaveSize(std::int32_t bytes);
  std::optional<std::int32_t> SizeMufrodat() const;
  void SaveSizeMufrodat(std::int32_t bytes);

 private:
  // The stored text, or an empty text when nothing is stored (an empty
  // text is no valid value of any key, so it reads as the default).
  std::u16string Get(std::string_view application, std::string_view section,
                     std::string_view key) const;
  void Save(std::string_view application, std::string_view section, std::string_view key,
            std::u16string_view value);

  SettingsStore& store_;
  std::string program_name_;
};

}  // namespace darvelo
