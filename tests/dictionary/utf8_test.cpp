/*
 * Checks the UTF-8 helpers: UTF-16 text survives a round trip, code points are counted rather than
 * UTF-16 units, malformed input becomes U+FFFD in both directions, and IsUtf8Arabic accepts only
 * bytes that are valid UTF-8 and hold Arabic letters.
 */
#include "dictionary/utf8.h"

#include <gtest/gtest.h>

namespace darvelo {
namespace {

TEST(Utf8Test, RoundTripsArabicAndAstral) {
  const std::u16string text = u"كتب rumah \U0001F600";
  EXPECT_EQ(DecodeUtf8(EncodeUtf8(text)), text);
  // Three Arabic letters, two spaces, five Latin letters and one emoji give 11 code points, while
  // the emoji's surrogate pair makes 12 UTF-16 units.
  EXPECT_EQ(CountCodePoints(text), 11u);
}

TEST(Utf8Test, InvalidSequencesBecomeReplacementCharacters) {
  const struct {
    const char* name;
    std::string bytes;
    std::u16string expected;
  } cases[] = {
      {"LoneContinuation", "a\x80z", u"a\uFFFDz"}, {"TruncatedAtEnd", "a\xD9", u"a\uFFFD"},
      {"Overlong", "\xC0\xAF", u"\uFFFD"},         {"Surrogate", "\xED\xA0\x80", u"\uFFFD"},
      {"InvalidLead", "\xFF", u"\uFFFD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodeUtf8(c.bytes), c.expected);
  }
  // A lone high surrogate has no UTF-8 form, so encoding writes the replacement character's bytes
  // instead.
  EXPECT_EQ(EncodeUtf8(std::u16string(1, static_cast<char16_t>(0xD800))), "\xEF\xBF\xBD");
}

TEST(Utf8Test, TellsArabicSavedInUtf8) {
  const struct {
    const char* name;
    std::string bytes;
    bool utf8_arabic;
  } cases[] = {
      {"Utf8Arabic", EncodeUtf8(u"\"قلت\",\"قال\"\r\n"), true},
      {"Cp1256Arabic", "\"\xDE\xE1\xCA\",\"\xDE\xC7\xE1\"\r\n", false},
      {"Cp1256LetterAndComma", "\xDF\xA1", false},  // valid UTF-8, but U+07E1
      {"Ascii", "a,b\r\n", false},
      {"Utf8WithoutArabic", EncodeUtf8(u"caf\u00E9"), false},
      {"Utf8ArabicCutShort", EncodeUtf8(u"كتب").substr(0, 5), false},
      {"OverlongSlash", "\xC0\xAF\xD9\x83", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Being valid UTF-8 is not enough, and neither is holding Arabic; ASCII, non-Arabic UTF-8, a
    // cut sequence and an overlong form must all be rejected.
    EXPECT_EQ(IsUtf8Arabic(c.bytes), c.utf8_arabic);
  }
}

}  // namespace
}  // namespace darvelo
