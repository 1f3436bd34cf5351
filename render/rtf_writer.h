#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Plain C++ on purpose (no Qt): the fuzzer builds this file alone.

namespace darvelo {

// A run of text with one style, as a result pane shows it.
struct RtfRun {
  std::u16string text;  // no paragraph breaks; a TAB is a tab stop
  std::u16string font;
  int half_points = 24;   // size in half points (RTF's \fs)
  std::uint32_t rgb = 0;  // 0xRRGGBB
  bool bold = false;
  bool right_to_left = false;  // an Arabic run (\rtlch)
};

enum class RtfAlign { kLeft, kRight, kCenter };

struct RtfParagraph {
  std::vector<RtfRun> runs;
  RtfAlign align = RtfAlign::kRight;
  bool right_to_left = false;  // paragraph direction (\rtlpar)
};

struct RtfDocument {
  std::vector<RtfParagraph> paragraphs;
  std::u16string default_font = u"Arial";
  std::uint32_t background_rgb = 0xFFFFFF;
};

// The text of one run as RTF: "\", "{" and "}" escaped, TAB as \tab, other
// control characters dropped, every character above U+007F as \uN? (N the
// signed 16-bit value of each UTF-16 unit, as RTF readers expect).
std::string RtfEscape(const std::u16string& text);

// The whole document: a font table and a colour table of the fonts and
// colours its runs use (in order of first use), the page background, then
// one \par per paragraph. Pure ASCII output.
std::string WriteRtf(const RtfDocument& document);

}  // namespace darvelo
