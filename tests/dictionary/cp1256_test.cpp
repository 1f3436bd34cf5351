#include "dictionary/cp1256.h"

#include <string>

#include <gtest/gtest.h>

namespace darvelo {
namespace {

TEST(Cp1256Test, EveryByteDecodesAndEncodesBack) {
  std::string all;
  for (int b = 0; b < 256; ++b) {
    all.push_back(static_cast<char>(b));
  }
  const std::u16string text = DecodeCp1256(all);
  ASSERT_EQ(text.size(), 256u);
  EXPECT_EQ(EncodeCp1256(text), all);
  for (int b = 0; b < 256; ++b) {
    EXPECT_EQ(Cp1256Code(text[static_cast<std::size_t>(b)]), b) << b;
  }
}

TEST(Cp1256Test, CodesOfThePublishedTable) {
  const struct {
    char16_t c;
    int code;
  } cases[] = {
      {u'\u0627', 199},  // alef
      {u'\u0621', 193},  // hamza
      {u'\u064A', 237},  // yeh
      {u'\u064E', 243},  // fatha
      {u'\u00E9', 233},  // e acute
      {u'\u067E', 129},  // peh
      {u'\u06D2', 255},  // yeh barree
      {u'\u06C1', 192},  // heh goal
      {u'\u0640', 220},  // tatweel
      {u'\u200F', 254},  // right-to-left mark
      {u'\u20AC', 128},  // euro sign
      {u'\u060C', 161},  // Arabic comma
      {u'\u0649', 236},  // alef maksura
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp1256Code(c.c), c.code) << static_cast<int>(c.c);
  }
}

TEST(Cp1256Test, MissingCharactersBecomeQuestionMarks) {
  EXPECT_EQ(Cp1256Code(u'\u0653'), kUnmappedCode);                      // maddah above
  EXPECT_EQ(Cp1256Code(static_cast<char16_t>(0xD83D)), kUnmappedCode);  // lone surrogate
  // An emoji is one character, written as one "?".
  EXPECT_EQ(EncodeCp1256(u"a\U0001F600b"), "a?b");
  EXPECT_FALSE(IsCp1256Encodable(u"\u0670"));
  EXPECT_TRUE(IsCp1256Encodable(u"كَتَبَ?"));
}

}  // namespace
}  // namespace darvelo
