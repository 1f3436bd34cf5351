#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "settings/display_settings.h"

namespace darvelo {

// Fixed colours and sizes of the result panes (colours packed as
// red + 256 * green + 65536 * blue).
inline constexpr std::int32_t kRed = 255;
inline constexpr std::int32_t kBlue = 16711680;
inline constexpr std::int32_t kBlack = 0;
inline constexpr std::int16_t kSeparatorSize = 13;    // points
inline constexpr std::int16_t kMarkerSize = 20;       // points
inline constexpr std::int16_t kColonMarkerSize = 25;  // points
// Quick mode: the meanings, and the rest of the line after the "=".
inline constexpr std::int16_t kQuickLatinSize = 10;
inline constexpr std::int16_t kQuickArabicSize = 20;
// The font names of the panes' base font and of quick mode.
inline constexpr std::u16string_view kPaneBaseFont = u"Traditional Arabic";
inline constexpr std::u16string_view kQuickLatinFont = u"Arial";
inline constexpr std::u16string_view kQuickArabicFont = u"Traditional Arabic";

// ResultMarker: the strings set in marker style, searched in this order.
// Index 6 is the colon marker; index 12 repeats index 9.
inline constexpr std::size_t kColonMarker = 6;
inline constexpr std::array<std::u16string_view, 18> kResultMarkers = {
    u" \u0640\u0650\u0640 ",        // 0
    u" \u0640\u064E\u0640 ",        // 1
    u" \u0640\u064F\u0640 ",        // 2
    u" \u062A\u0652 ",              // 3
    u" \u0648 ",                    // 4
    u" \u0623\u0648 ",              // 5
    u" : ",                         // 6
    u" \u062C ",                    // 7
    u" \u0647 ",                    // 8
    u" \u0647\u064F ",              // 9
    u" - ",                         // 10
    u" \u0645 ",                    // 11
    u" \u0647\u064F ",              // 12
    u" \u0640\u064E\u0650\u0640 ",  // 13
    u" \u062C\u062C ",              // 14
    u"(",                           // 15
    u")",                           // 16
    u"\u0640\u064F\u0650\u0640",    // 17
};

// Which font a character is set in; the names come from the
// DisplaySettings (kArabic, kLatin) or are fixed (the others).
enum class FontRole : std::uint8_t { kPaneBase, kArabic, kLatin, kQuickLatin, kQuickArabic };

// The look of one character. Every character of a pane is bold.
struct CharStyle {
  FontRole font = FontRole::kPaneBase;
  std::int16_t size = 0;  // points
  std::int32_t color = kBlack;

  friend bool operator==(const CharStyle& a, const CharStyle& b) {
    return a.font == b.font && a.size == b.size && a.color == b.color;
  }
  friend bool operator!=(const CharStyle& a, const CharStyle& b) { return !(a == b); }
};

// A pane's text as it is shown, with one style per UTF-16 unit (line
// breaks are CR LF, each of the two carrying a style).
struct StyledText {
  std::u16string text;
  std::vector<CharStyle> styles;
};

// Drops every space-and-tatweel pair that directly follows ")" or the
// Arabic question mark: stray ends some entries carry in the data. One
// pass from left to right, like a text replace.
std::u16string RemoveStrayTatweel(std::u16string_view text);

// ModifHurufArab, normal mode, without the document: the stray tatweels
// removed, then ColorTagsArabic, ColorMarkers and ColorTags applied with
// `settings`, then the "=" of every line with an empty meaning removed.
// `text` is a pane's text of ResultLines, each ended by CR LF; any text is
// accepted (an empty one gives an empty result).
StyledText StyleNormal(std::u16string_view text, const DisplaySettings& settings);

// ModifHurufArab, quick mode: fixed styles whatever the settings: the
// meaning Arial 10 points blue, "=" red 13 points, the rest of the line
// black 20 points in Traditional Arabic (Latin letters and digits in it
// blue Arial 10 points); no markers. The same clean-up as normal mode.
StyledText StyleQuick(std::u16string_view text);

}  // namespace darvelo
