#include "lookup/pattern_match.h"

#include <string>

#include <gtest/gtest.h>

namespace darvelo {
namespace {

TEST(PatternTest, Table) {
  const struct {
    const char* name;
    std::u16string_view text;
    std::u16string_view pattern;
    bool matches;
  } cases[] = {
      {"ExactOnly", u"rumah", u"rumah", true},
      {"ExactNotPrefix", u"rumah sakit", u"rumah", false},
      {"CaseSensitive", u"Rumah", u"rumah", false},
      {"StarPrefix", u"rumah sakit", u"rumah*", true},
      {"StarSuffix", u"di rumah", u"*rumah", true},
      {"StarBoth", u"ke rumah sakit", u"*rumah*", true},
      {"StarMatchesEmpty", u"rumah", u"*rumah*", true},
      {"Question", u"raja", u"r?ja", true},
      {"QuestionNeedsOne", u"rja", u"r?ja", false},
      {"DigitHash", u"ayat 2", u"ayat #", true},
      {"DigitHashNotLetter", u"ayat x", u"ayat #", false},
      {"ArabicIndicIsNoDigit", u"\u0662", u"#", false},
      {"List", u"bapak", u"[bk]apak", true},
      {"Range", u"kapak", u"[a-z]apak", true},
      {"NegatedList", u"bapak", u"[!b]apak", false},
      {"NegatedListOther", u"kapak", u"[!b]apak", true},
      {"EmptyListIsNothing", u"ab", u"a[]b", true},
      {"NegatedEmptyIsAnyOne", u"axb", u"a[!]b", true},
      {"DashAtEndIsLiteral", u"-", u"[a-]", true},
      {"UnclosedBracket", u"[abc", u"[abc", false},
      {"DescendingRange", u"m", u"[z-a]", false},
      {"AstralIsOneCharacter", u"a\U0001F600b", u"a?b", true},
      {"EmptyMatchesEmpty", u"", u"", true},
      {"StarMatchesEmptyText", u"", u"*", true},
      {"Backtracking", u"abcabd", u"*abd", true},
      {"ClosingBracketLiteral", u"a]", u"a]", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MatchesPattern(c.text, c.pattern), c.matches);
  }
}

TEST(PatternTest, ManyStarsDoNotBacktrackExponentially) {
  // Correctness of the pathological case; its speed is measured in bench/.
  const std::u16string text(139, u'a');
  EXPECT_FALSE(MatchesPattern(text, u"*a*a*a*a*a*a*a*a*b"));
  EXPECT_TRUE(MatchesPattern(text + u"b", u"*a*a*a*a*a*a*a*a*b"));
}

}  // namespace
}  // namespace darvelo
