/*
 * Table tests for ClipboardPoll, which decides whether copied clipboard text is looked up. Each
 * case feeds its earlier texts through Check, sets enabled, then compares Check on the copied text
 * with the expected lookup. The cases show that text is looked up only if it is under 30
 * characters, spaces included, and begins with an Arabic letter, a space, alef wasla or a byte
 * order mark. The result is the text as copied, untrimmed. Text equal to the last looked-up text
 * is refused until another text has been looked up.
 */
#include "ui/clipboard_poll.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace darvelo {
namespace {

// kitab (4 letters) and a text of n Arabic letters.
const std::u16string kKitab = u"كتاب";
// n copies of one Arabic letter, used to land exactly on the length limit.
std::u16string Letters(std::size_t n) {
  return std::u16string(n, u'\u0628');
}

struct PollCase {
  const char* name;
  // Fed in order with their results ignored, only to set the poll's memory of earlier texts.
  std::vector<std::optional<std::u16string>> before;  // earlier looks
  std::optional<std::u16string> copied;
  bool enabled;
  // nullopt means nothing is looked up.
  std::optional<std::u16string> looked_up;
};

class ClipboardPollTest : public testing::TestWithParam<PollCase> {};

TEST_P(ClipboardPollTest, DecidesWhatIsLookedUp) {
  const PollCase& c = GetParam();
  ClipboardPoll poll;
  for (const auto& earlier : c.before) {
    poll.Check(earlier);
  }
  poll.SetEnabled(c.enabled);
  EXPECT_EQ(poll.Check(c.copied), c.looked_up);
}

const std::u16string k29 = Letters(29);
// 29 letters are looked up and 30 are refused; two spaces plus 28 letters also make 30 and are
// refused.
const std::u16string k30 = Letters(30);
// Leading and trailing spaces neither refuse the text nor get removed, and they make it differ
// from kKitab.
const std::u16string kPadded = u"  " + kKitab + u" ";

INSTANTIATE_TEST_SUITE_P(
    Rules, ClipboardPollTest,
    testing::Values(
        PollCase{"ArabicWord", {}, kKitab, true, kKitab},
        PollCase{"NoPlainText", {}, std::nullopt, true, std::nullopt},
        PollCase{"TwentyNineCharacters", {}, k29, true, k29},
        PollCase{"ThirtyCharacters", {}, k30, true, std::nullopt},
        PollCase{"ThirtyWithSpacesCounted", {}, u"  " + Letters(28), true, std::nullopt},
        PollCase{"LeadingSpacesKept", {}, kPadded, true, kPadded},
        PollCase{"LatinFirst", {}, u"a" + kKitab, true, std::nullopt},
        PollCase{"AlefWaslaFirst",
                 {},
                 u"\u0671\u0644\u0652\u0643\u0650\u062A\u064E\u0670\u0628\u0650",
                 true,
                 u"\u0671\u0644\u0652\u0643\u0650\u062A\u064E\u0670\u0628\u0650"},
        PollCase{"ByteOrderMarkFirst", {}, u"\uFEFF" + kKitab, true, u"\uFEFF" + kKitab},
        PollCase{"DigitFirst", {}, u"1" + kKitab, true, std::nullopt},
        PollCase{"TabFirst", {}, u"\t" + kKitab, true, std::nullopt},
        PollCase{"LineBreakFirst", {}, u"\n" + kKitab, true, std::nullopt},
        PollCase{"OnlySpaces", {}, u"   ", true, std::nullopt},
        PollCase{"Empty", {}, u"", true, std::nullopt},
        PollCase{"LatinAfterArabicStillWhole", {}, kKitab + u" abc", true, kKitab + u" abc"},
        PollCase{"SameTextAgain", {kKitab}, kKitab, true, std::nullopt},
        PollCase{"SameTextAfterLatin", {kKitab, u"rumah"}, kKitab, true, std::nullopt},
        PollCase{"FirstAgainAfterAnother", {kKitab, u"بيت"}, kKitab, true, kKitab},
        PollCase{"SpacesMakeItAnotherText", {kKitab}, kPadded, true, kPadded},
        PollCase{"Disabled", {}, kKitab, false, std::nullopt}),
    [](const testing::TestParamInfo<PollCase>& info) { return std::string(info.param.name); });

// Only a looked-up text is remembered: "rumah" starts with a Latin letter, is refused, and leaves
// the memory empty.
TEST(ClipboardPollStateTest, LookedUpTextBecomesLastClipboardText) {
  ClipboardPoll poll;
  poll.Check(u"rumah");
  EXPECT_EQ(poll.last_clipboard_text(), u"");
  poll.Check(kPadded);
  EXPECT_EQ(poll.last_clipboard_text(), kPadded);
}

// A text refused while disabled is not remembered, so the same text is looked up once the poll is
// enabled.
TEST(ClipboardPollStateTest, TextSeenWhileDisabledIsLookedUpAfterEnabling) {
  ClipboardPoll poll;
  poll.SetEnabled(false);
  EXPECT_EQ(poll.Check(kKitab), std::nullopt);
  poll.SetEnabled(true);
  EXPECT_EQ(poll.Check(kKitab), kKitab);
}

}  // namespace
}  // namespace darvelo
