#include "render/entry_styles.h"

#include <algorithm>

namespace darvelo {
namespace {

constexpr char16_t kTatweel = u'\u0640';
constexpr char16_t kArabicQuestionMark = u'\u061F';
constexpr std::u16string_view kSeparator = u" = ";  // begins at the space before "="
constexpr std::u16string_view kLineBreak = u"\r\n";
constexpr std::u16string_view kNoMeaning = u"  =  ";
constexpr std::size_t npos = std::u16string_view::npos;

// The position of the last character of the line that holds `from`: its CR,
// or the last character of the text when the line is not ended.
std::size_t LineEnd(std::u16string_view text, std::size_t from) {
  const std::size_t cr = text.find(kLineBreak, from);
  return cr == npos ? text.size() - 1 : cr;
}

// The styling passes over one text: each sets some attributes of a range
// and leaves the others, as a selection in a rich-text pane would.
class Styler {
 public:
  Styler(std::u16string_view text, CharStyle base) : text_(text), styles_(text.size(), base) {}

  void SetAll(std::size_t first, std::size_t last, CharStyle style) {
    for (std::size_t i = first; i <= last && i < styles_.size(); ++i) {
      styles_[i] = style;
    }
  }

  void SetColorAndSize(std::size_t first, std::size_t last, std::int32_t color, std::int16_t size) {
    for (std::size_t i = first; i <= last && i < styles_.size(); ++i) {
      styles_[i].color = color;
      styles_[i].size = size;
    }
  }

  // ColorTagsArabic: from the space that begins the first " = " of a line
  // through the CR that ends it. The first line is set whole beforehand;
  // the Latin pass later takes its Latin part back.
  void ColorTagsArabic(CharStyle arabic) {
    SetAll(0, LineEnd(text_, 0), arabic);
    std::size_t from = 0;
    for (;;) {
      const std::size_t separator = text_.find(kSeparator, from);
      if (separator == npos) {
        return;
      }
      const std::size_t end = LineEnd(text_, separator);
      SetAll(separator, end, arabic);
      from = end;
    }
  }

  // ColorMarkers: every "=" as a separator, then every ResultMarker.
  void ColorMarkers() {
    for (std::size_t at = text_.find(u'='); at != npos; at = text_.find(u'=', at + 1)) {
      SetColorAndSize(at, at, kRed, kSeparatorSize);
    }
    for (std::size_t index = 0; index < kResultMarkers.size(); ++index) {
      const std::u16string_view marker = kResultMarkers[index];
      const std::int16_t size = index == kColonMarker ? kColonMarkerSize : kMarkerSize;
      // Deliberate: the search starts at the second character, and the next
      // one two characters after a match, so markers sharing a space (two
      // waw markers in a row) are all found. A one-character marker moves on
      // by one only, so that "))" has both parentheses marked.
      const std::size_t step = marker.size() == 1 ? 1 : 2;
      for (std::size_t at = text_.find(marker, 1); at != npos; at = text_.find(marker, at + step)) {
        SetColorAndSize(at, at + marker.size() - 1, kRed, size);
      }
    }
  }

  // ColorTags: from the start through the first character of the first
  // " = ", then from each CR LF through the first character of the next
  // " = ". The final line break keeps the Arabic style.
  void ColorTags(CharStyle latin) {
    std::size_t separator = text_.find(kSeparator);
    if (separator != npos) {
      SetAll(0, separator, latin);
    }
    while (separator != npos) {
      const std::size_t cr = text_.find(kLineBreak, separator);
      if (cr == npos) {
        break;
      }
      separator = text_.find(kSeparator, cr);
      if (separator != npos) {
        SetAll(cr, separator, latin);
      }
    }
    ColorLinesWithoutSeparator(latin);
  }

  std::vector<CharStyle> TakeStyles() { return std::move(styles_); }

 private:
  // A line without " = " is all meaning. The passes above leave such a line
  // after the last " = " in the styles of the first line or of the pane,
  // so it is set in the Latin style here.
  void ColorLinesWithoutSeparator(CharStyle latin) {
    std::size_t start = 0;
    while (start < text_.size()) {
      const std::size_t cr = text_.find(kLineBreak, start);
      const std::size_t end = cr == npos ? text_.size() : cr;
      const std::u16string_view line = text_.substr(start, end - start);
      if (!line.empty() && line.find(kSeparator) == npos) {
        SetAll(start, end - 1, latin);
      }
      start = cr == npos ? text_.size() : cr + kLineBreak.size();
    }
  }

  std::u16string_view text_;
  std::vector<CharStyle> styles_;
};

// Removes the "=" of every line that begins with "  =  " (an empty
// meaning); the spaces stay.
StyledText HideEmptyMeaningSeparators(std::u16string text, std::vector<CharStyle> styles) {
  StyledText out;
  out.text.reserve(text.size());
  out.styles.reserve(styles.size());
  std::size_t line_start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool hidden = i == line_start + 2 && std::u16string_view(text).substr(
                                                   line_start, kNoMeaning.size()) == kNoMeaning;
    if (!hidden) {
      out.text.push_back(text[i]);
      out.styles.push_back(styles[i]);
    }
    if (text[i] == u'\n') {
      line_start = i + 1;
    }
  }
  return out;
}

// A character that a rich-text pane puts into a left-to-right run:
// Latin letters and European digits.
bool IsLeftToRight(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
         (c >= u'\u00C0' && c <= u'\u024F' && c != u'\u00D7' && c != u'\u00F7');
}

}  // namespace

std::u16string RemoveStrayTatweel(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    out.push_back(text[i]);
    const bool after_close = text[i] == u')' || text[i] == kArabicQuestionMark;
    if (after_close && i + 2 < text.size() && text[i + 1] == u' ' && text[i + 2] == kTatweel) {
      i += 2;
    }
  }
  return out;
}

StyledText StyleNormal(std::u16string_view text, const DisplaySettings& settings) {
  const std::u16string clean = RemoveStrayTatweel(text);
  if (clean.empty()) {
    return {};
  }
  const CharStyle base{FontRole::kPaneBase, settings.ukuran_huruf_arab, kBlack};
  const CharStyle arabic{FontRole::kArabic, settings.ukuran_huruf_arab, settings.warna_huruf_arab};
  const CharStyle latin{FontRole::kLatin, settings.ukuran_huruf_latin, settings.warna_huruf_latin};
  Styler styler(clean, base);
  styler.ColorTagsArabic(arabic);
  styler.ColorMarkers();
  styler.ColorTags(latin);
  return HideEmptyMeaningSeparators(clean, styler.TakeStyles());
}

StyledText StyleQuick(std::u16string_view text) {
  const std::u16string clean = RemoveStrayTatweel(text);
  const CharStyle latin{FontRole::kQuickLatin, kQuickLatinSize, kBlue};
  const CharStyle arabic{FontRole::kQuickArabic, kQuickArabicSize, kBlack};
  const CharStyle separator{FontRole::kQuickLatin, kSeparatorSize, kRed};
  std::vector<CharStyle> styles(clean.size(), latin);
  std::size_t start = 0;
  while (start < clean.size()) {
    const std::size_t end = std::min(LineEnd(clean, start), clean.size());
    const std::size_t found = clean.find(kSeparator, start);
    // The meaning and the space before "=" stay Latin; the line break
    // takes the style of the text before it.
    for (std::size_t i = found < end ? found + 1 : end; i <= end && i < clean.size(); ++i) {
      const char16_t c = clean[i];
      if (c == u'=') {
        styles[i] = separator;
      } else if (c == u'\r' || c == u'\n') {
        styles[i] = i > 0 ? styles[i - 1] : latin;
      } else {
        styles[i] = IsLeftToRight(c) ? latin : arabic;
      }
    }
    start = end + kLineBreak.size();
  }
  return HideEmptyMeaningSeparators(clean, std::move(styles));
}

}  // namespace darvelo
