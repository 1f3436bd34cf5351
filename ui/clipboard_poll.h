#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace darvelo {

// A copied text this long or longer is not a word to look up.
inline constexpr std::size_t kMaxPopupTextLength = 30;

// The rules of the clipboard pop-up, without the clipboard: which copied
// text is looked up. Also used for another program's selection in the
// double-click mode. No widgets.
class ClipboardPoll {
 public:
  // One look at the copied text (nullopt: no plain text). Returns the text,
  // unstripped, to put into the search box and look up; nullopt when the
  // text is too long, does not start with an Arabic letter after its
  // spaces, equals the text that last started a lookup, or the watching is
  // off. A returned text becomes LastClipboardText.
  std::optional<std::u16string> Check(const std::optional<std::u16string>& text);

  // "D&isable" checked turns the watching off.
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool enabled() const { return enabled_; }

  // LastClipboardText: never reset.
  const std::u16string& last_clipboard_text() const { return last_clipboard_text_; }

  // The first-character test of a copied text with its spaces stripped.
  static bool StartsArabic(std::u16string_view stripped);

 private:
  std::u16string last_clipboard_text_;
  bool enabled_ = true;
};

}  // namespace darvelo
