#include "settings/app_settings.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

#include "dictionary/index_cache.h"

namespace darvelo {
namespace {

constexpr std::string_view kHurufArab = "HurufArab";
constexpr std::string_view kHurufLatin = "HurufLatin";
constexpr std::string_view kLatar = "Latar";

// The longest text any numeric value may have; longer text is garbage.
constexpr std::size_t kMaxNumberLength = 40;

bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\t';
}

// `text` without surrounding blanks, as ASCII; nullopt when it holds any
// other character (no number or flag needs one) or is too long.
std::optional<std::string> AsciiWord(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsBlank(text.back())) {
    text.remove_suffix(1);
  }
  if (text.empty() || text.size() > kMaxNumberLength) {
    return std::nullopt;
  }
  std::string word;
  for (const char16_t c : text) {
    if (c < 0x21 || c > 0x7E) {
      return std::nullopt;
    }
    word.push_back(static_cast<char>(c));
  }
  return word;
}

// A whole decimal integer, with an optional sign.
std::optional<std::int64_t> ParseInteger(std::u16string_view text) {
  std::optional<std::string> word = AsciiWord(text);
  if (!word) {
    return std::nullopt;
  }
  std::string_view digits = *word;
  if (!digits.empty() && digits.front() == '+') {
    digits.remove_prefix(1);
  }
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
    return std::nullopt;
  }
  return value;
}

// A colour as decimal, or as "&H" hexadecimal with an optional trailing
// "&" (the form in which colours are usually written down: &H00E7FBFE).
std::optional<std::int32_t> ParseColor(std::u16string_view text) {
  std::optional<std::int64_t> value;
  const std::optional<std::string> word = AsciiWord(text);
  if (word && word->size() > 2 && (*word)[0] == '&' && ((*word)[1] == 'H' || (*word)[1] == 'h')) {
    std::string_view hex = std::string_view(*word).substr(2);
    if (!hex.empty() && hex.back() == '&') {
      hex.remove_suffix(1);
    }
    std::uint32_t parsed = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), parsed, 16);
    if (error == std::errc() && end == hex.data() + hex.size() && !hex.empty()) {
      value = parsed;
    }
  } else {
    value = ParseInteger(text);
  }
  if (!value || *value < 0 || *value > kMaxPackedColor) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(*value);
}

std::optional<float> ParseFloat(std::u16string_view text) {
  std::optional<std::string> word = AsciiWord(text);
  if (!word) {
    return std::nullopt;
  }
  std::string_view digits = *word;
  if (!digits.empty() && digits.front() == '+') {
    digits.remove_prefix(1);
  }
  float value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) {
      return false;
    }
  }
  return true;
}

// "True"/"False" in any case, or a number as a Basic boolean would read it:
// 0 is false, 1 and -1 (Basic's True) are true.
std::optional<bool> ParseBool(std::u16string_view text) {
  if (const std::optional<std::string> word = AsciiWord(text)) {
    if (EqualsIgnoringCase(*word, "true")) {
      return true;
    }
    if (EqualsIgnoringCase(*word, "false")) {
      return false;
    }
  }
  const std::optional<std::int64_t> number = ParseInteger(text);
  if (number && (*number == 0 || *number == 1 || *number == -1)) {
    return *number != 0;
  }
  return std::nullopt;
}

std::u16string DecimalText(std::int64_t value) {
  const std::string s = std::to_string(value);
  return std::u16string(s.begin(), s.end());
}

// The shortest text that reads back as the same float.
std::u16string FloatText(float value) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (error != std::errc()) {
    return u"0";
  }
  return std::u16string(buffer, end);
}

enum class TwipsKind { kPosition, kExtent, kSplitter };

bool InRange(float twips, TwipsKind kind) {
  switch (kind) {
    case TwipsKind::kPosition:
      return twips >= -kMaxTwips && twips <= kMaxTwips;
    case TwipsKind::kExtent:
      return twips > 0 && twips <= kMaxTwips;
    case TwipsKind::kSplitter:
      return twips >= 0 && twips <= kMaxTwips;
  }
  return false;
}

std::optional<float> ReadTwips(const std::u16string& text, TwipsKind kind) {
  const std::optional<float> value = ParseFloat(text);
  if (!value || !InRange(*value, kind)) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::int32_t> ReadLength(const std::u16string& text) {
  const std::optional<std::int64_t> value = ParseInteger(text);
  if (!value || *value < 0 || *value > INT32_MAX) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(*value);
}

std::int16_t ReadFontSize(const std::u16string& text, std::int16_t fallback) {
  const std::optional<std::int64_t> value = ParseInteger(text);
  if (!value || *value < kMinFontSize || *value > kMaxFontSize) {
    return fallback;
  }
  return static_cast<std::int16_t>(*value);
}

// A font name without surrounding blanks; the fallback when it is empty,
// too long or holds control characters.
std::u16string ReadFontName(const std::u16string& text, const std::u16string& fallback) {
  const std::size_t first = text.find_first_not_of(u" \t");
  if (first == std::u16string::npos) {
    return fallback;
  }
  const std::size_t last = text.find_last_not_of(u" \t");
  std::u16string name = text.substr(first, last - first + 1);
  if (name.size() > kMaxFontNameLength) {
    return fallback;
  }
  for (const char16_t c : name) {
    if (c < 0x20 || c == 0x7F) {
      return fallback;
    }
  }
  return name;
}

}  // namespace

AppSettings::AppSettings(SettingsStore& store, std::string program_name)
    : store_(store), program_name_(std::move(program_name)) {}

std::u16string AppSettings::Get(std::string_view application, std::string_view section,
                                std::string_view key) const {
  return store_.Get(application, section, key, u"");
}

void AppSettings::Save(std::string_view application, std::string_view section, std::string_view key,
                       std::u16string_view value) {
  store_.Save(application, section, key, value);
}

DisplaySettings AppSettings::ReadDisplaySettings() const {
  const DisplaySettings d;
  const auto text = [this](std::string_view section, std::string_view key) {
    return Get(program_name_, section, key);
  };
  DisplaySettings s;
  s.ukuran_huruf_arab = ReadFontSize(text(kHurufArab, "UkuranHurufArab"), d.ukuran_huruf_arab);
  s.warna_huruf_arab = ParseColor(text(kHurufArab, "WarnaHurufArab")).value_or(d.warna_huruf_arab);
  s.warna_latar = ParseColor(text(kLatar, "WarnaLatar")).value_or(d.warna_latar);
  s.ukuran_huruf_latin = ReadFontSize(text(kHurufLatin, "UkuranHurufLatin"), d.ukuran_huruf_latin);
  s.warna_huruf_latin =
      ParseColor(text(kHurufLatin, "WarnaHurufLatin")).value_or(d.warna_huruf_latin);
  s.jenis_huruf_arab = ReadFontName(text(kHurufArab, "JenisHurufArab"), d.jenis_huruf_arab);
  s.jenis_huruf_latin = ReadFontName(text(kHurufLatin, "JenisHurufLatin"), d.jenis_huruf_latin);
  return s;
}

void AppSettings::SaveDisplaySettings(const DisplaySettings& s) {
  Save(program_name_, kHurufArab, "UkuranHurufArab", DecimalText(s.ukuran_huruf_arab));
  Save(program_name_, kHurufArab, "WarnaHurufArab", DecimalText(s.warna_huruf_arab));
  Save(program_name_, kHurufArab, "JenisHurufArab", s.jenis_huruf_arab);
  Save(program_name_, kHurufLatin, "UkuranHurufLatin", DecimalText(s.ukuran_huruf_latin));
  Save(program_name_, kHurufLatin, "WarnaHurufLatin", DecimalText(s.warna_huruf_latin));
  Save(program_name_, kHurufLatin, "JenisHurufLatin", s.jenis_huruf_latin);
  Save(program_name_, kLatar, "WarnaLatar", DecimalText(s.warna_latar));
}

bool AppSettings::ShowTipsAtStartup() const {
  return ParseBool(Get(program_name_, "Options", "Show Tips at Startup")).value_or(true);
}

void AppSettings::SaveShowTipsAtStartup(bool show) {
  Save(program_name_, "Options", "Show Tips at Startup", show ? u"1" : u"0");
}

bool AppSettings::Gabung() const {
  return ParseBool(Get(program_name_, "Toolbar", "Gabung")).value_or(true);
}

void AppSettings::SaveGabung(bool pressed) {
  Save(program_name_, "Toolbar", "Gabung", pressed ? u"1" : u"0");
}

bool AppSettings::UseSystemKeyboard() const {
  return ParseBool(Get(program_name_, "keyboard", "keyboard")).value_or(true);
}

void AppSettings::SaveUseSystemKeyboard(bool system_keyboard) {
  Save(program_name_, "keyboard", "keyboard", system_keyboard ? u"True" : u"False");
}

std::optional<float> AppSettings::BookmarkLeft() const {
  return ReadTwips(Get(program_name_, "frmBookmarkLeft", "Left"), TwipsKind::kPosition);
}

void AppSettings::SaveBookmarkLeft(float twips) {
  Save(program_name_, "frmBookmarkLeft", "Left", FloatText(twips));
}

std::optional<float> AppSettings::BookmarkTop() const {
  return ReadTwips(Get(program_name_, "frmBookmarkTop", "Top"), TwipsKind::kPosition);
}

void AppSettings::SaveBookmarkTop(float twips) {
  Save(program_name_, "frmBookmarkTop", "Top", FloatText(twips));
}

std::optional<float> AppSettings::Splitter() const {
  return ReadTwips(Get(kFrmMainApplication, "Splitter", "Splitter"), TwipsKind::kSplitter);
}

void AppSettings::SaveSplitter(float twips) {
  Save(kFrmMainApplication, "Splitter", "Splitter", FloatText(twips));
}

std::optional<float> AppSettings::Width() const {
  return ReadTwips(Get(kFrmMainApplication, "Width", "Width"), TwipsKind::kExtent);
}

void AppSettings::SaveWidth(float twips) {
  Save(kFrmMainApplication, "Width", "Width", FloatText(twips));
}

std::optional<float> AppSettings::Height() const {
  return ReadTwips(Get(kFrmMainApplication, "Height", "Height"), TwipsKind::kExtent);
}

void AppSettings::SaveHeight(float twips) {
  Save(kFrmMainApplication, "Height", "Height", FloatText(twips));
}

std::optional<float> AppSettings::Top() const {
  return ReadTwips(Get(kFrmMainApplication, "Top", "Top"), TwipsKind::kPosition);
}

void AppSettings::SaveTop(float twips) {
  Save(kFrmMainApplication, "Top", "Top", FloatText(twips));
}

std::optional<float> AppSettings::Left() const {
  return ReadTwips(Get(kFrmMainApplication, "Left", "Left"), TwipsKind::kPosition);
}

void AppSettings::SaveLeft(float twips) {
  Save(kFrmMainApplication, "Left", "Left", FloatText(twips));
}

// The names of the index cache check, from its one home in dictionary/.
std::optional<std::int32_t> AppSettings::Size() const {
  return ReadLength(Get(kMainFormApplication, kSizeSection, kSizeKey));
}

void AppSettings::SaveSize(std::int32_t bytes) {
  Save(kMainFormApplication, kSizeSection, kSizeKey, DecimalText(bytes));
}

std::optional<std::int32_t> AppSettings::SizeMufrodat() const {
  return ReadLength(Get(kMainFormApplication, kTambahanSection, kTambahanSizeKey));
}

void AppSettings::SaveSizeMufrodat(std::int32_t bytes) {
  Save(kMainFormApplication, kTambahanSection, kTambahanSizeKey, DecimalText(bytes));
}

}  // namespace darvelo
