/*
 * Serialises the RtfDocument model into RTF text. WriteRtf writes the paragraphs into a body first
 * and collects the fonts and colours the runs use into tables along the way. It then emits the
 * header, the font table, the colour table and the page background ahead of that body, so every
 * index the body uses is already in a table.
 */
#include "render/rtf_writer.h"

#include <algorithm>

namespace darvelo {
namespace {

// Returns the value's position and appends it when absent, so indices follow first use: A, then B,
// then A give 0, 1, 0.
template <typename T>
int IndexOf(std::vector<T>& table, const T& value) {
  const auto it = std::find(table.begin(), table.end(), value);
  if (it != table.end()) {
    return static_cast<int>(it - table.begin());
  }
  table.push_back(value);
  return static_cast<int>(table.size() - 1);
}

std::string ColorEntry(std::uint32_t rgb) {
  return "\\red" + std::to_string((rgb >> 16) & 0xFF) + "\\green" +
         std::to_string((rgb >> 8) & 0xFF) + "\\blue" + std::to_string(rgb & 0xFF) + ";";
}

}  // namespace

std::string RtfEscape(const std::u16string& text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (const char16_t c : text) {
    if (c == u'\\' || c == u'{' || c == u'}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == u'\t') {
      out += "\\tab ";
    } else if (c < 0x20 || c == 0x7F) {
      // Line and paragraph breaks belong to the paragraphs, not the runs.
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += "\\u" + std::to_string(static_cast<std::int16_t>(c)) + "?";
    }
  }
  return out;
}

std::string WriteRtf(const RtfDocument& document) {
  // Font 0 is the default font (\deff0). The background is the first colour, and the table's
  // leading ";" shifts every colour by one, so a run's \cf is its position plus 1.
  std::vector<std::u16string> fonts{document.default_font};
  std::vector<std::uint32_t> colors{document.background_rgb};
  std::string body;
  for (const RtfParagraph& paragraph : document.paragraphs) {
    body += "\\pard\\plain";
    body += paragraph.right_to_left ? "\\rtlpar" : "\\ltrpar";
    body += paragraph.align == RtfAlign::kRight    ? "\\qr"
            : paragraph.align == RtfAlign::kCenter ? "\\qc"
                                                   : "\\ql";
    for (const RtfRun& run : paragraph.runs) {
      const std::string f = std::to_string(IndexOf(fonts, run.font));
      // A size of zero or less is written as 1 half point.
      const std::string size = std::to_string(std::max(run.half_points, 1));
      const std::string cf = std::to_string(IndexOf(colors, run.rgb) + 1);
      body += "{";
      // Arabic runs also carry the associated font, size and bold (\af, \afs, \ab), which RTF
      // applies to right-to-left characters.
      body += run.right_to_left ? "\\rtlch\\af" + f + "\\afs" + size + (run.bold ? "\\ab" : "")
                                : std::string("\\ltrch");
      // \b0 is written explicitly for a run that is not bold.
      body += "\\f" + f + "\\fs" + size + "\\cf" + cf + (run.bold ? "\\b" : "\\b0") + " ";
      body += RtfEscape(run.text);
      body += "}";
    }
    body += "\\par\n";
  }
  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    out += "{\\f" + std::to_string(i) + "\\fnil\\fcharset0 " + RtfEscape(fonts[i]) + ";}";
  }
  out += "}\n{\\colortbl;";
  for (const std::uint32_t rgb : colors) {
    out += ColorEntry(rgb);
  }
  out += "}\n";
  // The page background: colour 1 is the pane's background.
  out +=
      "{\\*\\background{\\shp{\\*\\shpinst{\\sp{\\sn fillColor}{\\sv " +
      std::to_string(((document.background_rgb & 0xFF) << 16) | (document.background_rgb & 0xFF00) |
                     ((document.background_rgb >> 16) & 0xFF)) +
      "}}}}}\n\\viewbksp1\n";
  out += body;
  // This brace closes the group opened by {\rtf1.
  out += "}\n";
  return out;
}

}  // namespace darvelo
