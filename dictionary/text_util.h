#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace darvelo {

// Small text helpers shared by the engine, the settings and the windows.

// A number in decimal, as UTF-16 text.
inline std::u16string DecimalText(std::int64_t n) {
  const std::string s = std::to_string(n);
  return std::u16string(s.begin(), s.end());
}

// `s` without leading and trailing plain spaces (tabs stay).
inline std::u16string_view TrimSpaces(std::u16string_view s) {
  while (!s.empty() && s.front() == u' ') {
    s.remove_prefix(1);
  }
  while (!s.empty() && s.back() == u' ') {
    s.remove_suffix(1);
  }
  return s;
}

inline bool IsHighSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
inline bool IsLowSurrogate(char32_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}
inline bool IsSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDFFF;
}

// ASCII letters compared without regard to case; other bytes exactly.
inline bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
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

// Twips (1/1440 inch) and pixels at `dpi`; a device that reports no
// resolution counts as 96 dpi.
inline constexpr int kTwipsPerInch = 1440;
inline int UsableDpi(int dpi) {
  return dpi > 0 ? dpi : 96;
}
inline int TwipsToPixels(double twips, int dpi) {
  return static_cast<int>(twips * UsableDpi(dpi) / kTwipsPerInch);
}
inline float PixelsToTwips(int pixels, int dpi) {
  return static_cast<float>(pixels) * kTwipsPerInch / UsableDpi(dpi);
}

}  // namespace darvelo
