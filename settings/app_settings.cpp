/*
 * Reads and writes the program's settings as text through a SettingsStore. Each stored string is
 * turned into a typed value, and the setting's default is used whenever the text does not parse or
 * lies outside its range. Each Get reads raw text through Read and passes it to one of the parsers
 * below; each Set formats the value and goes through Write, which skips unchanged text and then
 * calls Notify. Notify tells every general observer which key changed and, for the seven display
 * settings, sends fresh DisplaySettings to the display observers unless batch_ is set.
 * SaveDisplaySettings sets batch_ around its seven writes, so display observers hear from it at
 * most once.
 */
#include "settings/app_settings.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

#include "dictionary/text_util.h"

namespace darvelo {
namespace {

// The longest text any numeric value may have; longer text is garbage.
constexpr std::size_t kMaxNumberLength = 40;

bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\t';
}

// `text` without surrounding blanks, as ASCII; nullopt when it holds any
// other character (no number or flag needs one) or is too long.
std::optional<std::string> AsciiWord(std::u16string_view text) {
  // Only space and TAB are trimmed, so " 12\t" becomes "12"; a CR or other whitespace stays and
  // makes the loop below reject the value.
  while (!text.empty() && IsBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsBlank(text.back())) {
    text.remove_suffix(1);
  }
  // The 40-character limit is applied after trimming, so surrounding blanks do not count toward
  // it; all-blank text gives nullopt.
  if (text.empty() || text.size() > kMaxNumberLength) {
    return std::nullopt;
  }
  std::string word;
  for (const char16_t c : text) {
    // Blanks are already trimmed, so an inner space ("1 2") is rejected here along with any
    // non-ASCII character.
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
  // from_chars accepts a leading '-' but not '+', so the plus is dropped by hand: "+5" gives 5.
  if (!digits.empty() && digits.front() == '+') {
    digits.remove_prefix(1);
  }
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole word must be consumed: "12x" stops at 'x' and is rejected. A value beyond int64
  // fails with result_out_of_range, and a lone "+" leaves nothing to parse.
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
  // A word of length 2 or less ("&H" alone) is not treated as hex; it falls to the decimal branch,
  // which rejects it. Example: "&H00E7FBFE" gives 0x00E7FBFE, and "&HFF&" gives 255.
  if (word && word->size() > 2 && (*word)[0] == '&' && ((*word)[1] == 'H' || (*word)[1] == 'h')) {
    std::string_view hex = std::string_view(*word).substr(2);
    if (!hex.empty() && hex.back() == '&') {
      hex.remove_suffix(1);
    }
    std::uint32_t parsed = 0;
    // Parsing into uint32 rejects hex that overflows 32 bits. Base-16 from_chars takes no "0x"
    // prefix and no sign.
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), parsed, 16);
    if (error == std::errc() && end == hex.data() + hex.size() && !hex.empty()) {
      value = parsed;
    }
  } else {
    value = ParseInteger(text);
  }
  // Both branches end at this test, so a negative decimal, or a value above kMaxPackedColor,
  // leaves the caller with its default.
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
  // Float from_chars also accepts "inf" and "nan"; isfinite turns them away, while forms like
  // "1e3" pass.
  if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// "True"/"False" in any case, or a number as a Basic boolean would read it:
// 0 is false, 1 and -1 (Basic's True) are true.
std::optional<bool> ParseBool(std::u16string_view text) {
  if (const std::optional<std::string> word = AsciiWord(text)) {
    // The word is compared before any number is tried, so "TRUE" and " false " both work.
    if (EqualsIgnoringAsciiCase(*word, "true")) {
      return true;
    }
    if (EqualsIgnoringAsciiCase(*word, "false")) {
      return false;
    }
  }
  const std::optional<std::int64_t> number = ParseInteger(text);
  // Only 0, 1 and -1 count as booleans: a stored "2" gives nullopt, and Get returns the default
  // rather than true.
  if (number && (*number == 0 || *number == 1 || *number == -1)) {
    return *number != 0;
  }
  return std::nullopt;
}

// The shortest text that reads back as the same float.
std::u16string FloatText(float value) {
  char buffer[64];
  // to_chars without a format gives the shortest text that round-trips, e.g. 1.5f gives "1.5". The
  // "0" fallback is taken only when the buffer is too small.
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (error != std::errc()) {
    return u"0";
  }
  return std::u16string(buffer, end);
}

enum class TwipsKind { kPosition, kExtent, kSplitter };

// Positions may be negative down to -kMaxTwips, extents must be strictly positive, and splitters
// may be zero; every kind is capped at kMaxTwips.
bool InRange(float twips, TwipsKind kind) {
  switch (kind) {
    case TwipsKind::kPosition:
      return twips >= -kMaxTwips && twips <= kMaxTwips;
    case TwipsKind::kExtent:
      return twips > 0 && twips <= kMaxTwips;
    case TwipsKind::kSplitter:
      return twips >= 0 && twips <= kMaxTwips;
  }
  // Only reached with a value outside the three enumerators; it keeps every control path
  // returning.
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
  // Lengths must be non-negative and fit in int32, so "-1" and "3000000000" both fall back to the
  // default.
  if (!value || *value < 0 || *value > INT32_MAX) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(*value);
}

std::int16_t ReadFontSize(const std::u16string& text, std::int16_t fallback) {
  const std::optional<std::int64_t> value = ParseInteger(text);
  // Out-of-range sizes are not clamped: any stored size outside kMinFontSize..kMaxFontSize gives
  // the fallback.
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
  // last cannot be npos because a non-blank was found at first, so "  ab c " becomes "ab c"; inner
  // blanks stay.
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

std::u16string AppSettings::Read(const SettingKey& key) const {
  // Keys naming kProgramApplication resolve to the program name given at construction; every other
  // application name is used as it stands.
  const std::string_view application =
      key.application == kProgramApplication ? std::string_view(program_name_) : key.application;
  // A missing value reads as empty text, which every parser rejects, so Get returns the default.
  return store_.Get(application, key.section, key.key, u"");
}

bool AppSettings::Write(const SettingKey& key, std::u16string_view text) {
  // Only the stored text is compared, so writing "True" over a stored "1" counts as a change.
  // Rewriting identical text returns false and notifies no one.
  if (Read(key) == text) {
    return false;  // Deliberate: an unchanged value is not written again.
  }
  const std::string_view application =
      key.application == kProgramApplication ? std::string_view(program_name_) : key.application;
  store_.Save(application, key.section, key.key, text);
  // Notify runs after Save, so observers reading the store see the new value.
  Notify(key);
  return true;
}

void AppSettings::Notify(const SettingKey& key) {
  for (const Observer& observer : observers_) {
    observer(key);
  }
  // During a batch, general observers still hear each key, but display observers wait for
  // SaveDisplaySettings to report once.
  if (!batch_ && IsDisplaySetting(key)) {
    const DisplaySettings display = ReadDisplaySettings();
    for (const auto& observer : display_observers_) {
      observer(display);
    }
  }
}

std::u16string AppSettings::StoredText(const SettingKey& key) const {
  return Read(key);
}

bool AppSettings::Get(const Setting<bool>& s) const {
  return ParseBool(Read(KeyOf(s))).value_or(s.default_value);
}

std::int16_t AppSettings::Get(const Setting<std::int16_t>& s) const {
  return ReadFontSize(Read(KeyOf(s)), s.default_value);
}

std::int32_t AppSettings::Get(const Setting<std::int32_t>& s) const {
  return ParseColor(Read(KeyOf(s))).value_or(s.default_value);
}

std::u16string AppSettings::Get(const FontNameSetting& s) const {
  return ReadFontName(Read(KeyOf(s)), std::u16string(s.default_value));
}

Twips AppSettings::Get(const Setting<Twips>& s) const {
  // Any kind other than extent or splitter is range-checked as a position.
  const TwipsKind kind = s.kind == SettingKind::kExtent     ? TwipsKind::kExtent
                         : s.kind == SettingKind::kSplitter ? TwipsKind::kSplitter
                                                            : TwipsKind::kPosition;
  const Twips value = ReadTwips(Read(KeyOf(s)), kind);
  return value ? value : s.default_value;
}

ByteLength AppSettings::Get(const Setting<ByteLength>& s) const {
  const ByteLength value = ReadLength(Read(KeyOf(s)));
  return value ? value : s.default_value;
}

void AppSettings::Set(const Setting<bool>& s, bool value) {
  // kTrueFalse settings store "True"/"False" and all others "1"/"0"; ParseBool reads both forms
  // back.
  if (s.kind == SettingKind::kTrueFalse) {
    Write(KeyOf(s), value ? u"True" : u"False");
  } else {
    Write(KeyOf(s), value ? u"1" : u"0");
  }
}

void AppSettings::Set(const Setting<std::int16_t>& s, std::int16_t value) {
  Write(KeyOf(s), DecimalText(value));
}

void AppSettings::Set(const Setting<std::int32_t>& s, std::int32_t value) {
  Write(KeyOf(s), DecimalText(value));
}

void AppSettings::Set(const FontNameSetting& s, std::u16string_view value) {
  Write(KeyOf(s), value);
}

void AppSettings::Set(const Setting<Twips>& s, float twips) {
  Write(KeyOf(s), FloatText(twips));
}

void AppSettings::Set(const Setting<ByteLength>& s, std::int32_t bytes) {
  Write(KeyOf(s), DecimalText(bytes));
}

DisplaySettings AppSettings::ReadDisplaySettings() const {
  DisplaySettings s;
  s.ukuran_huruf_arab = Get(setting_keys::kUkuranHurufArab);
  s.warna_huruf_arab = Get(setting_keys::kWarnaHurufArab);
  s.warna_latar = Get(setting_keys::kWarnaLatar);
  s.ukuran_huruf_latin = Get(setting_keys::kUkuranHurufLatin);
  s.warna_huruf_latin = Get(setting_keys::kWarnaHurufLatin);
  s.jenis_huruf_arab = Get(setting_keys::kJenisHurufArab);
  s.jenis_huruf_latin = Get(setting_keys::kJenisHurufLatin);
  return s;
}

void AppSettings::SaveDisplaySettings(const DisplaySettings& s) {
  // The snapshot is taken before any write; if all seven values read back equal, no display
  // observer fires even though some texts may have been rewritten.
  const DisplaySettings before = ReadDisplaySettings();
  batch_ = true;
  Set(setting_keys::kUkuranHurufArab, s.ukuran_huruf_arab);
  Set(setting_keys::kWarnaHurufArab, s.warna_huruf_arab);
  Set(setting_keys::kJenisHurufArab, s.jenis_huruf_arab);
  Set(setting_keys::kUkuranHurufLatin, s.ukuran_huruf_latin);
  Set(setting_keys::kWarnaHurufLatin, s.warna_huruf_latin);
  Set(setting_keys::kJenisHurufLatin, s.jenis_huruf_latin);
  Set(setting_keys::kWarnaLatar, s.warna_latar);
  // batch_ is cleared before the read-back, so a later single Write notifies display observers
  // again.
  batch_ = false;
  const DisplaySettings after = ReadDisplaySettings();
  if (after != before) {
    for (const auto& observer : display_observers_) {
      observer(after);
    }
  }
}

bool IsDisplaySetting(const SettingKey& key) {
  // A linear check of the key against the seven display keys, which are rebuilt on each call.
  for (const SettingKey& display :
       {KeyOf(setting_keys::kUkuranHurufArab), KeyOf(setting_keys::kWarnaHurufArab),
        KeyOf(setting_keys::kJenisHurufArab), KeyOf(setting_keys::kUkuranHurufLatin),
        KeyOf(setting_keys::kWarnaHurufLatin), KeyOf(setting_keys::kJenisHurufLatin),
        KeyOf(setting_keys::kWarnaLatar)}) {
    if (display == key) {
      return true;
    }
  }
  return false;
}

}  // namespace darvelo
