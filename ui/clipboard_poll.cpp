#include "ui/clipboard_poll.h"

#include "lookup/arabic_text.h"
#include "lookup/print_spelling.h"

namespace darvelo {
namespace {

// Only U+0020: a tab or a line break before the word makes it no word.
std::u16string_view StripSpaces(std::u16string_view text) {
  const std::size_t first = text.find_first_not_of(u' ');
  if (first == std::u16string_view::npos) {
    return {};
  }
  const std::size_t last = text.find_last_not_of(u' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

// Text copied from a Quran app or a web page may begin with alef wasla, a
// presentation form or a byte-order mark: its first letter is that of its
// print spelling.
bool ClipboardPoll::StartsArabic(std::u16string_view stripped) {
  return IsHurufArab(ToPrintSpelling(stripped));
}

std::optional<std::u16string> ClipboardPoll::Check(const std::optional<std::u16string>& text) {
  if (!enabled_ || !text || text->size() >= kMaxPopupTextLength) {
    return std::nullopt;
  }
  const std::u16string_view stripped = StripSpaces(*text);
  if (stripped.empty() || !StartsArabic(stripped) || *text == last_clipboard_text_) {
    return std::nullopt;
  }
  last_clipboard_text_ = *text;
  return *text;
}

}  // namespace darvelo
