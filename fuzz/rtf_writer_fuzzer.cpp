// The RTF writer: whatever the text of a run (braces, backslashes, control
// characters, lone surrogates), the document is ASCII with balanced braces,
// and reading the escapes of a run back gives its text without the
// characters a run may not hold.

#include <cstddef>
#include <string>
#include <string_view>

#include "fuzz/fuzz_targets.h"
#include "render/rtf_writer.h"

namespace darvelo {
namespace {

std::u16string Utf16Units(std::string_view bytes) {
  std::u16string units(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  }
  return units;
}

// Reads RtfEscape's output back; nullopt-like empty flag on a malformed one.
bool Unescape(const std::string& rtf, std::u16string* text) {
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    const char c = rtf[i];
    if (c == '{' || c == '}') {
      return false;  // braces are always escaped
    }
    if (c != '\\') {
      text->push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
      continue;
    }
    if (++i >= rtf.size()) {
      return false;
    }
    if (rtf[i] == '\\' || rtf[i] == '{' || rtf[i] == '}') {
      text->push_back(static_cast<char16_t>(rtf[i]));
    } else if (rtf.compare(i, 4, "tab ") == 0) {
      text->push_back(u'\t');
      i += 3;
    } else if (rtf[i] == 'u') {
      const std::size_t end = rtf.find('?', i);
      if (end == std::string::npos) {
        return false;
      }
      const long n = std::stol(rtf.substr(i + 1, end - i - 1));
      if (n < -32768 || n > 32767) {
        return false;
      }
      text->push_back(static_cast<char16_t>(static_cast<std::int16_t>(n)));
      i = end;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

bool FuzzRtfWriter(std::string_view input) {
  const std::u16string text = Utf16Units(input);
  std::u16string kept;
  for (const char16_t c : text) {
    if (c == u'\t' || (c >= 0x20 && c != 0x7F)) {
      kept.push_back(c);
    }
  }
  std::u16string back;
  if (!Unescape(RtfEscape(text), &back) || back != kept) {
    return false;
  }
  RtfDocument doc;
  doc.default_font = text;  // a hostile font name too
  RtfParagraph paragraph;
  paragraph.right_to_left = !text.empty() && (text[0] & 1);
  paragraph.runs.push_back({text, text, static_cast<int>(input.size()), 0xFF00FF, true, true});
  paragraph.runs.push_back({u"}{\\", u"Tahoma", 0, 0, false, false});
  doc.paragraphs.push_back(paragraph);
  const std::string rtf = WriteRtf(doc);
  int depth = 0;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(rtf[i]);
    if (c >= 0x80) {
      return false;
    }
    if (c == '\\') {
      ++i;
    } else if (c == '{') {
      ++depth;
    } else if (c == '}' && --depth < 0) {
      return false;
    }
  }
  return depth == 0;
}

}  // namespace darvelo
