#include "lookup/pattern_match.h"

#include <random>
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

// The plain recursive definition, for comparison on short inputs.
bool Reference(std::u16string_view t, std::u16string_view p) {
  if (p.empty()) {
    return t.empty();
  }
  if (p[0] == u'*') {
    for (std::size_t k = 0; k <= t.size(); ++k) {
      if (Reference(t.substr(k), p.substr(1))) {
        return true;
      }
    }
    return false;
  }
  if (t.empty()) {
    return false;
  }
  if (p[0] == u'[') {  // only "[ab]" is generated
    return (t[0] == u'a' || t[0] == u'b') && Reference(t.substr(1), p.substr(4));
  }
  return (p[0] == u'?' || p[0] == t[0]) && Reference(t.substr(1), p.substr(1));
}

TEST(PatternTest, AgreesWithTheRecursiveDefinition) {
  std::mt19937 rng(11);
  const std::u16string_view pieces[] = {u"a", u"b", u"c", u"*", u"?", u"[ab]"};
  for (int i = 0; i < 20000; ++i) {
    std::u16string pattern, text;
    for (int k = static_cast<int>(rng() % 7); k > 0; --k) {
      pattern += pieces[rng() % 6];
    }
    for (int k = static_cast<int>(rng() % 8); k > 0; --k) {
      text.push_back(u"abc"[rng() % 3]);
    }
    ASSERT_EQ(MatchesPattern(text, pattern), Reference(text, pattern))
        << std::string(pattern.begin(), pattern.end()) << " / "
        << std::string(text.begin(), text.end());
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
