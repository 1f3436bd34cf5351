/*
 * Checks RtfEscape and WriteRtf only through their output. A parameterised table pairs each UTF-16
 * input with the exact ASCII RTF text expected. Two plain tests build an RtfDocument from
 * paragraphs of runs, then search the written text for the font table, the colour table, paragraph
 * controls and run groups.
 */
#include "render/rtf_writer.h"

#include <gtest/gtest.h>

namespace darvelo {
namespace {

// One row of the escape table; name becomes the test's suffix through the lambda given to
// INSTANTIATE_TEST_SUITE_P, so it must be a valid gtest identifier and unique among the rows.
struct EscapeCase {
  const char* name;
  std::u16string text;
  std::string rtf;
};

class RtfEscapeTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(RtfEscapeTest, Escapes) {
  EXPECT_EQ(RtfEscape(GetParam().text), GetParam().rtf);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RtfEscapeTest,
    testing::Values(EscapeCase{"Plain", u"menulis", "menulis"},
                    EscapeCase{"Braces", u"a{b}c", "a\\{b\\}c"},
                    EscapeCase{"Backslash", u"a\\b", "a\\\\b"},
                    EscapeCase{"ControlWordLookalike", u"\\par{", "\\\\par\\{"},
                    EscapeCase{"Tab", u"a\tb", "a\\tab b"},
                    EscapeCase{"LineBreaksDropped", u"a\r\nb", "ab"},
                    EscapeCase{"Latin1", u"caf\u00e9", "caf\\u233?"},
                    // Arabic letters are above U+7FFF? No: they stay positive.
                    EscapeCase{"Arabic", u"\u0643\u062a\u0628", "\\u1603?\\u1578?\\u1576?"},
                    EscapeCase{"Tatweel", u"\u0640", "\\u1600?"},
                    EscapeCase{"RightToLeftMark", u"\u200f", "\\u8207?"},
                    // Units above 0x7FFF are written as negative numbers.
                    EscapeCase{"LamAlefLigature", u"\ufefb", "\\u-261?"},
                    EscapeCase{"SurrogatePair", u"\U0001F600", "\\u-10179?\\u-8704?"},
                    EscapeCase{"Empty", u"", ""}),
    [](const testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });

// Both tables list entries in order of first use. The default font takes \f0 before Tahoma from
// the first run. The colour table starts with an empty entry and then the background, so run
// colours count from 2: blue is \cf2, red \cf3 and black \cf4.
TEST(WriteRtfTest, FontAndColourTablesInOrderOfUse) {
  RtfDocument doc;
  doc.default_font = u"Traditional Arabic";
  doc.background_rgb = 0xFEFBE7;
  RtfParagraph p;
  p.runs.push_back({u"menulis  ", u"Tahoma", 18, 0x0000FF, true, false});
  p.runs.push_back({u"=", u"Traditional Arabic", 26, 0xFF0000, true, false});
  p.runs.push_back({u"  \u0643\u062a\u0628", u"Traditional Arabic", 38, 0x000000, true, true});
  doc.paragraphs.push_back(p);
  const std::string rtf = WriteRtf(doc);
  // rfind from position 0 can only match at the start, so this checks the output begins with the
  // RTF header.
  EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
  EXPECT_NE(rtf.find("{\\fonttbl{\\f0\\fnil\\fcharset0 Traditional Arabic;}"
                     "{\\f1\\fnil\\fcharset0 Tahoma;}}"),
            std::string::npos);
  EXPECT_NE(rtf.find("{\\colortbl;\\red254\\green251\\blue231;\\red0\\green0\\blue255;"
                     "\\red255\\green0\\blue0;\\red0\\green0\\blue0;}"),
            std::string::npos);
  EXPECT_NE(rtf.find("\\qr{\\ltrch\\f1\\fs18\\cf2\\b menulis  }"), std::string::npos);
  EXPECT_NE(rtf.find("{\\rtlch\\af0\\afs38\\ab\\f0\\fs38\\cf4\\b   \\u1603?\\u1578?\\u1576?}\\par"),
            std::string::npos);
  // Only ASCII, braces balanced.
  int depth = 0;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    ASSERT_LT(static_cast<unsigned char>(rtf[i]), 0x80);
    if (rtf[i] == '\\') {
      ++i;
    } else if (rtf[i] == '{') {
      ++depth;
    } else if (rtf[i] == '}') {
      ASSERT_GT(depth, 0);
      --depth;
    }
  }
  EXPECT_EQ(depth, 0);
}

// An empty right-to-left paragraph with left alignment still writes both \rtlpar and \ql, so
// direction and alignment are set independently.
TEST(WriteRtfTest, RightToLeftParagraph) {
  RtfDocument doc;
  RtfParagraph p;
  p.right_to_left = true;
  p.align = RtfAlign::kLeft;
  doc.paragraphs.push_back(p);
  EXPECT_NE(WriteRtf(doc).find("\\pard\\plain\\rtlpar\\ql\\par"), std::string::npos);
}

}  // namespace
}  // namespace darvelo
