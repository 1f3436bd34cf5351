// Any text under every settings key, read through the typed settings: each
// value read keeps its key's limits, and saving what was read and reading
// it again gives the same value (what the program writes, it reads back).

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/memory_settings_store.h"
#include "dictionary/utf8.h"
#include "fuzz/fuzz_targets.h"
#include "settings/app_settings.h"

namespace darvelo {
namespace {

constexpr char kProgram[] = "darvelo";

struct KeyAddress {
  const char* application;  // nullptr: the program name
  const char* section;
  const char* key;
};

// Every key the settings read.
constexpr KeyAddress kKeys[] = {
    {nullptr, "Options", "Show Tips at Startup"},
    {nullptr, "Toolbar", "Gabung"},
    {nullptr, "HurufArab", "UkuranHurufArab"},
    {nullptr, "HurufArab", "WarnaHurufArab"},
    {nullptr, "HurufArab", "JenisHurufArab"},
    {nullptr, "HurufLatin", "UkuranHurufLatin"},
    {nullptr, "HurufLatin", "WarnaHurufLatin"},
    {nullptr, "HurufLatin", "JenisHurufLatin"},
    {nullptr, "Latar", "WarnaLatar"},
    {nullptr, "keyboard", "keyboard"},
    {nullptr, "frmBookmarkLeft", "Left"},
    {nullptr, "frmBookmarkTop", "Top"},
    {"frmMain", "Splitter", "Splitter"},
    {"frmMain", "Width", "Width"},
    {"frmMain", "Height", "Height"},
    {"frmMain", "Top", "Top"},
    {"frmMain", "Left", "Left"},
    {"frmMain", "Size", "Size"},
    {"frmMain", "sizemufrodat", "sizemufrodat"},
};

// Everything the typed settings read, as one comparable record.
struct Read {
  DisplaySettings display;
  bool tips, gabung, system_keyboard;
  std::optional<float> bookmark_left, bookmark_top, splitter, width, height, top, left;
  std::optional<std::int32_t> size, size_mufrodat;

  friend bool operator==(const Read& a, const Read& b) {
    return a.display == b.display && a.tips == b.tips && a.gabung == b.gabung &&
           a.system_keyboard == b.system_keyboard && a.bookmark_left == b.bookmark_left &&
           a.bookmark_top == b.bookmark_top && a.splitter == b.splitter && a.width == b.width &&
           a.height == b.height && a.top == b.top && a.left == b.left && a.size == b.size &&
           a.size_mufrodat == b.size_mufrodat;
  }
};

Read ReadAll(const AppSettings& s) {
  return Read{s.ReadDisplaySettings(),
              s.ShowTipsAtStartup(),
              s.Gabung(),
              s.UseSystemKeyboard(),
              s.BookmarkLeft(),
              s.BookmarkTop(),
              s.Splitter(),
              s.Width(),
              s.Height(),
              s.Top(),
              s.Left(),
              s.Size(),
              s.SizeMufrodat()};
}

void SaveAll(AppSettings& s, const Read& r) {
  s.SaveDisplaySettings(r.display);
  s.SaveShowTipsAtStartup(r.tips);
  s.SaveGabung(r.gabung);
  s.SaveUseSystemKeyboard(r.system_keyboard);
  const auto save = [](const std::optional<float>& v, auto saver) {
    if (v) {
      saver(*v);
    }
  };
  save(r.bookmark_left, [&](float v) { s.SaveBookmarkLeft(v); });
  save(r.bookmark_top, [&](float v) { s.SaveBookmarkTop(v); });
  save(r.splitter, [&](float v) { s.SaveSplitter(v); });
  save(r.width, [&](float v) { s.SaveWidth(v); });
  save(r.height, [&](float v) { s.SaveHeight(v); });
  save(r.top, [&](float v) { s.SaveTop(v); });
  save(r.left, [&](float v) { s.SaveLeft(v); });
  if (r.size) {
    s.SaveSize(*r.size);
  }
  if (r.size_mufrodat) {
    s.SaveSizeMufrodat(*r.size_mufrodat);
  }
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

bool TwipsOk(const std::optional<float>& v, float low, bool above_low) {
  return !v || (std::isfinite(*v) && *v <= kMaxTwips && (above_low ? *v > low : *v >= low));
}

bool WithinLimits(const Read& r) {
  const DisplaySettings& d = r.display;
  const auto size_ok = [](int points) { return points >= kMinFontSize && points <= kMaxFontSize; };
  const auto colour_ok = [](std::int32_t c) { return c >= 0 && c <= kMaxPackedColor; };
  return size_ok(d.ukuran_huruf_arab) && size_ok(d.ukuran_huruf_latin) &&
         colour_ok(d.warna_huruf_arab) && colour_ok(d.warna_huruf_latin) &&
         colour_ok(d.warna_latar) && FontNameOk(d.jenis_huruf_arab) &&
         FontNameOk(d.jenis_huruf_latin) && TwipsOk(r.bookmark_left, -kMaxTwips, false) &&
         TwipsOk(r.bookmark_top, -kMaxTwips, false) && TwipsOk(r.top, -kMaxTwips, false) &&
         TwipsOk(r.left, -kMaxTwips, false) && TwipsOk(r.splitter, 0, false) &&
         TwipsOk(r.width, 0, true) && TwipsOk(r.height, 0, true) && (!r.size || *r.size >= 0) &&
         (!r.size_mufrodat || *r.size_mufrodat >= 0);
}

}  // namespace

bool FuzzSettingsValues(std::string_view input) {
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
    const KeyAddress& a = kKeys[k % std::size(kKeys)];
    store.Save(a.application ? a.application : kProgram, a.section, a.key, value);
    start = end + 1;
  }

  const AppSettings settings(store, kProgram);
  const Read first = ReadAll(settings);
  if (!WithinLimits(first)) {
    return false;
  }
  // What was read, saved and read again, in a fresh store and over the
  // fuzzed one: the same values.
  for (MemorySettingsStore* target : {static_cast<MemorySettingsStore*>(nullptr), &store}) {
    MemorySettingsStore fresh;
    AppSettings writer(target ? *target : fresh, kProgram);
    SaveAll(writer, first);
    if (!(ReadAll(writer) == first)) {
      return false;
    }
  }
  return true;
}

}  // namespace darvelo
