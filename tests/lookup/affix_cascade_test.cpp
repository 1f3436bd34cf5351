/*
 * Tests RunAffixCascade, which tries a fixed, numbered list of affix removals and restorations on
 * a word and stops at the first attempt whose result is a dictionary key. Each test builds a store
 * from StoreFixture rows, wraps it in a KeySearch, and checks the outcome's word, attempt number,
 * found flag and view hint. One hand-picked table covers attempt order and misses. A second table
 * gives one real word for each attempt that can end the cascade and runs in both KeySearch modes.
 * Further tests check that this table covers the attempts and spot-check the AffixCascade data
 * itself.
 */
#include "lookup/affix_cascade.h"

#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "lookup/check_kosakata.h"
#include "tests/support/store_fixture.h"

namespace darvelo {
namespace {

// One scenario: the keys stored, the input word and the expected outcome. When attempt is nullopt
// no attempt may reach a key, and the outcome word must then be the input unchanged.
struct CascadeCase {
  const char* name;
  std::vector<std::u16string_view> keys;  // the dictionary's keys, one entry each
  std::u16string_view word;
  std::u16string_view expected_word;
  std::optional<int> attempt;
  ViewHint hint;
};

// Lets gtest show a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const CascadeCase& c, std::ostream* os) {
  *os << c.name;
}

// Cases about which attempt wins when more than one could match. With both الكتاب and كتاب stored,
// والكتاب stops at 6, where only و is removed, before 17 could also remove ال. With both مسلمة and
// مسلم stored, مسلمات stops at 43, which turns ات into ة, before 46 removes ات alone; with only
// مسلم stored it goes on to 46. KeyItselfWinsAtOne stores تب as well, but the unchanged word is
// tried first.
const CascadeCase kCases[] = {
    {"KeyItselfWinsAtOne", {u"كتب", u"تب"}, u"كتب", u"كتب", 1, ViewHint::kNone},
    {"ArticleSetsIsimHint", {u"كتاب"}, u"الكتاب", u"كتاب", 2, ViewHint::kIsim},
    {"WawAndArticleAtSeventeen", {u"كتاب"}, u"والكتاب", u"كتاب", 17, ViewHint::kIsim},
    {"WawAloneWinsWhenArticleFormIsKey",
     {u"كتاب", u"الكتاب"},
     u"والكتاب",
     u"الكتاب",
     6,
     ViewHint::kNone},
    {"YaPrefixSetsFiilHint", {u"كتب"}, u"يكتب", u"كتب", 11, ViewHint::kFiil},
    {"ImperfectPluralAt222", {u"كتب"}, u"يكتبون", u"كتب", 222, ViewHint::kNone},
    {"FeminineFromPluralAt43", {u"مسلمة", u"مسلم"}, u"مسلمات", u"مسلمة", 43, ViewHint::kNone},
    {"MasculineFromPluralAt46", {u"مسلم"}, u"مسلمات", u"مسلم", 46, ViewHint::kNone},
    {"PronounSuffixAt27", {u"كتاب"}, u"كتابه", u"كتاب", 27, ViewHint::kNone},
    {"HamzaRestoredAt148", {u"جزء"}, u"جزؤه", u"جزء", 148, ViewHint::kNone},
    {"FiilHintAt142", {u"علم"}, u"فيعلمونه", u"علم", 142, ViewHint::kFiil},
    {"LastAttempt254", {u"كتب"}, u"كتبتن", u"كتب", 254, ViewHint::kNone},
    {"SevenLettersEndAtFifty", {u"استخدمت"}, u"نستخدمت", u"استخدمت", 50, ViewHint::kNone},
    {"ShortWordGoesOnAfterFifty", {u"استخدم"}, u"نستخدم", u"استخدم", std::nullopt, ViewHint::kNone},
    {"LatinNeverFound", {u"كتب"}, u"rumah", u"rumah", std::nullopt, ViewHint::kNone},
    {"NotFoundKeepsWord", {u"كتب"}, u"فلفل", u"فلفل", std::nullopt, ViewHint::kNone},
};

class AffixCascadeTest : public ::testing::TestWithParam<CascadeCase> {};

// For example, يكتب with only كتب stored ends at 11, which removes ي and sets kFiil. يكتبون
// reaches 222 because 11 leaves كتبون, which is no key, and no attempt before 222 reaches كتب; 222
// removes both ي and ون and carries no hint.
TEST_P(AffixCascadeTest, EndsOnExpectedAttempt) {
  const CascadeCase& c = GetParam();
  StoreFixture f;
  for (const std::u16string_view key : c.keys) {
    // The other Row arguments are the same for every key; only the key column differs between
    // rows.
    f.rows += Row(0, u"m", u"e", key);
  }
  const auto store = f.Build();
  // Stops this case if the fixture could not build a store, since every check below dereferences
  // it.
  ASSERT_TRUE(store);
  // Uses KeySearch's default mode; the per-attempt table below runs both modes explicitly.
  const KeySearch search(*store);
  const CascadeOutcome outcome = RunAffixCascade(c.word, *store, search);
  // On a miss the cascade hands back the input word, as LatinNeverFound and NotFoundKeepsWord
  // expect.
  EXPECT_EQ(outcome.word, c.expected_word);
  EXPECT_EQ(outcome.attempt, c.attempt);
  // found must be true exactly when an attempt number is expected, so the two fields never
  // disagree.
  EXPECT_EQ(outcome.found, c.attempt.has_value());
  EXPECT_EQ(outcome.hint, c.hint);
}

// Test names come from each case's name, so names must be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, AffixCascadeTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One real word form per attempt that can end the cascade (all but 160 and
// 188, whose prefixes no real word needs, and 236 and 251, which earlier
// attempts shadow), each with the one key that the fixture holds. The name
// says the attempt's group: what it removes, and what it puts back.
struct CascadeRowCase {
  const char* name;
  std::u16string_view word;
  std::u16string_view key;
  // The 1-based number that outcome.attempt reports; it is the index in AffixCascade() plus one,
  // so attempt 103 is cascade[102].
  int attempt;
  ViewHint hint;
};

// As for CascadeCase, failing cases print by name.
void PrintTo(const CascadeRowCase& c, std::ostream* os) {
  *os << c.name;
}

// Sorted by attempt, one entry per attempt. Because the store holds only the one key, each case
// also shows that no earlier attempt turns the word into that key. Some words appear twice with
// different keys: المسلمات ends at 44 when مسلمة is stored and at 171 when مسلم is, and likewise
// for والمسلمات at 60 and 61 and فالمسلمات at 63 and 64. Only 2, 3, 11, 17, 19, 21 and 142 carry a
// hint; فالكتاب at 25 removes ال too but carries none.
constexpr CascadeRowCase kRowCases[] = {
    {"UnchangedAt001", u"كتب", u"كتب", 1, ViewHint::kNone},
    {"PrefixAt002", u"الكتاب", u"كتاب", 2, ViewHint::kIsim},
    {"PrefixAt003", u"ويكتب", u"كتب", 3, ViewHint::kFiil},
    {"SuffixAt004", u"كتبا", u"كتب", 4, ViewHint::kNone},
    {"PrefixAt005", u"لزيد", u"زيد", 5, ViewHint::kNone},
    {"PrefixAt006", u"وكتب", u"كتب", 6, ViewHint::kNone},
    {"PrefixAt007", u"فكتب", u"كتب", 7, ViewHint::kNone},
    {"SuffixAt008", u"كتابك", u"كتاب", 8, ViewHint::kNone},
    {"PrefixAt009", u"فيكتب", u"كتب", 9, ViewHint::kNone},
    {"PrefixAt010", u"نكتب", u"كتب", 10, ViewHint::kNone},
    {"PrefixAt011", u"يكتب", u"كتب", 11, ViewHint::kFiil},
    {"SuffixAt012", u"كتابي", u"كتاب", 12, ViewHint::kNone},
    {"PrefixAt013", u"تكتب", u"كتب", 13, ViewHint::kNone},
    {"SuffixAt014", u"كتبت", u"كتب", 14, ViewHint::kNone},
    {"PrefixAt015", u"اكتب", u"كتب", 15, ViewHint::kNone},
    {"SuffixAt016", u"كتبنا", u"كتب", 16, ViewHint::kNone},
    {"PrefixAt017", u"والكتاب", u"كتاب", 17, ViewHint::kIsim},
    {"PrefixAt018", u"ولكل", u"كل", 18, ViewHint::kNone},
    {"PrefixAt019", u"كالكتاب", u"كتاب", 19, ViewHint::kIsim},
    {"PrefixAt020", u"كرجل", u"رجل", 20, ViewHint::kNone},
    {"PrefixAt021", u"بالكتاب", u"كتاب", 21, ViewHint::kIsim},
    {"SuffixAt022", u"كبرى", u"كبر", 22, ViewHint::kNone},
    {"SuffixAt023", u"علمني", u"علم", 23, ViewHint::kNone},
    {"PrefixAt024", u"للرجل", u"رجل", 24, ViewHint::kNone},
    {"PrefixAt025", u"فالكتاب", u"كتاب", 25, ViewHint::kNone},
    {"PrefixAt026", u"وللرجل", u"رجل", 26, ViewHint::kNone},
    {"SuffixAt027", u"كتابه", u"كتاب", 27, ViewHint::kNone},
    {"SuffixAt028", u"مسلمين", u"مسلم", 28, ViewHint::kNone},
    {"SuffixAt029", u"كتابهما", u"كتاب", 29, ViewHint::kNone},
    {"SuffixAt030", u"كتابكم", u"كتاب", 30, ViewHint::kNone},
    {"SuffixAt031", u"ابيه", u"اب", 31, ViewHint::kNone},
    {"SuffixAt032", u"مسلمان", u"مسلم", 32, ViewHint::kNone},
    {"SuffixAt033", u"كتابها", u"كتاب", 33, ViewHint::kNone},
    {"SuffixAt034", u"كتابهم", u"كتاب", 34, ViewHint::kNone},
    {"SuffixAt035", u"مسلمون", u"مسلم", 35, ViewHint::kNone},
    {"SuffixAt036", u"كتبوا", u"كتب", 36, ViewHint::kNone},
    {"PrefixAt037", u"بقلم", u"قلم", 37, ViewHint::kNone},
    {"SuffixAt038", u"علمناه", u"علم", 38, ViewHint::kNone},
    {"SuffixAt039", u"علمناها", u"علم", 39, ViewHint::kNone},
    {"SuffixAt040", u"علمناهم", u"علم", 40, ViewHint::kNone},
    {"SuffixAt041", u"علمناكم", u"علم", 41, ViewHint::kNone},
    {"SuffixAt042", u"مسلمة", u"مسلم", 42, ViewHint::kNone},
    {"SuffixToTaMarbutaAt043", u"مسلمات", u"مسلمة", 43, ViewHint::kNone},
    {"PrefixSuffixRestoringAt044", u"المسلمات", u"مسلمة", 44, ViewHint::kNone},
    {"PrefixSuffixRestoringAt045", u"بالمسلمات", u"مسلمة", 45, ViewHint::kNone},
    {"SuffixAt046", u"مسلمات", u"مسلم", 46, ViewHint::kNone},
    {"PrefixAt047", u"فبذلك", u"ذلك", 47, ViewHint::kNone},
    {"SuffixToTaMarbutaAt048", u"مدرسته", u"مدرسة", 48, ViewHint::kNone},
    {"PrefixToAlefAt049", u"ويستخدم", u"استخدم", 49, ViewHint::kNone},
    {"PrefixToAlefAt050", u"نستخدمت", u"استخدمت", 50, ViewHint::kNone},
    {"SuffixToTaMarbutaAt051", u"مدرستها", u"مدرسة", 51, ViewHint::kNone},
    {"SuffixToAlefMaksuraAt052", u"هدا", u"هدى", 52, ViewHint::kNone},
    {"PrefixSuffixAt053", u"المدرسة", u"مدرس", 53, ViewHint::kNone},
    {"PrefixSuffixAt054", u"المسلمون", u"مسلم", 54, ViewHint::kNone},
    {"PrefixSuffixAt055", u"المسلمين", u"مسلم", 55, ViewHint::kNone},
    {"PrefixSuffixAt056", u"للمسلمين", u"مسلم", 56, ViewHint::kNone},
    {"PrefixSuffixAt057", u"لمسلمون", u"مسلم", 57, ViewHint::kNone},
    {"PrefixSuffixAt058", u"لكتابها", u"كتاب", 58, ViewHint::kNone},
    {"PrefixToAlefAt059", u"يستخدم", u"استخدم", 59, ViewHint::kNone},
    {"PrefixSuffixRestoringAt060", u"والمسلمات", u"مسلمة", 60, ViewHint::kNone},
    {"PrefixSuffixAt061", u"والمسلمات", u"مسلم", 61, ViewHint::kNone},
    {"PrefixSuffixRestoringAt062", u"ومسلمات", u"مسلمة", 62, ViewHint::kNone},
    {"PrefixSuffixRestoringAt063", u"فالمسلمات", u"مسلمة", 63, ViewHint::kNone},
    {"PrefixSuffixAt064", u"فالمسلمات", u"مسلم", 64, ViewHint::kNone},
    {"PrefixSuffixAt065", u"سيعلمون", u"علم", 65, ViewHint::kNone},
    {"PrefixSuffixAt066", u"بالمسلمين", u"مسلم", 66, ViewHint::kNone},
    {"PrefixSuffixAt067", u"فعلمناه", u"علم", 67, ViewHint::kNone},
    {"PrefixSuffixRestoringAt068", u"فيستخدمون", u"استخدم", 68, ViewHint::kNone},
    {"PrefixSuffixAt069", u"والمسلمون", u"مسلم", 69, ViewHint::kNone},
    {"PrefixSuffixAt070", u"والمسلمين", u"مسلم", 70, ViewHint::kNone},
    {"PrefixSuffixAt071", u"واعلموا", u"علم", 71, ViewHint::kNone},
    {"PrefixSuffixAt072", u"وكتبوا", u"كتب", 72, ViewHint::kNone},
    {"PrefixSuffixAt073", u"وكتبا", u"كتب", 73, ViewHint::kNone},
    {"SuffixToHamzaAt074", u"شيئا", u"شيء", 74, ViewHint::kNone},
    // Deliberate: pins the row as it stands; a final "ال" becoming "ين"
    // (حال -> حين) looks like a slip in the table and is reported.
    {"SuffixToOtherAt075", u"حال", u"حين", 75, ViewHint::kNone},
    {"PrefixSuffixAt076", u"يكتبوا", u"كتب", 76, ViewHint::kNone},
    {"SuffixToTaMarbutaAt077", u"مسلماته", u"مسلمة", 77, ViewHint::kNone},
    {"SuffixToTaMarbutaAt078", u"مسلماتها", u"مسلمة", 78, ViewHint::kNone},
    {"SuffixToTaMarbutaAt079", u"مسلمتين", u"مسلمة", 79, ViewHint::kNone},
    {"PrefixSuffixRestoringAt080", u"لمدرسته", u"مدرسة", 80, ViewHint::kNone},
    {"PrefixSuffixAt081", u"فكتابه", u"كتاب", 81, ViewHint::kNone},
    {"PrefixSuffixAt082", u"فكتابها", u"كتاب", 82, ViewHint::kNone},
    {"PrefixSuffixAt083", u"فكتابهم", u"كتاب", 83, ViewHint::kNone},
    {"PrefixSuffixAt084", u"وكتابه", u"كتاب", 84, ViewHint::kNone},
    {"PrefixSuffixAt085", u"وكتابها", u"كتاب", 85, ViewHint::kNone},
    {"PrefixSuffixAt086", u"وكتابهم", u"كتاب", 86, ViewHint::kNone},
    {"PrefixSuffixAt087", u"فكتبت", u"كتب", 87, ViewHint::kNone},
    {"PrefixSuffixAt088", u"لكتابه", u"كتاب", 88, ViewHint::kNone},
    {"PrefixSuffixAt089", u"فكتبوا", u"كتب", 89, ViewHint::kNone},
    {"PrefixSuffixAt090", u"فيعلمه", u"علم", 90, ViewHint::kNone},
    {"PrefixSuffixAt091", u"فيعلمها", u"علم", 91, ViewHint::kNone},
    {"PrefixSuffixAt092", u"فيعلمهم", u"علم", 92, ViewHint::kNone},
    {"PrefixSuffixAt093", u"فيعلمهن", u"علم", 93, ViewHint::kNone},
    {"PrefixSuffixAt094", u"فيعلمك", u"علم", 94, ViewHint::kNone},
    {"PrefixSuffixAt095", u"فكتبته", u"كتب", 95, ViewHint::kNone},
    {"PrefixSuffixAt096", u"بمسلمات", u"مسلم", 96, ViewHint::kNone},
    {"PrefixSuffixRestoringAt097", u"المسلمتين", u"مسلمة", 97, ViewHint::kNone},
    {"SuffixAt098", u"كتبتهما", u"كتب", 98, ViewHint::kNone},
    {"PrefixSuffixAt099", u"يعلمهم", u"علم", 99, ViewHint::kNone},
    {"SuffixAt100", u"كتبتهم", u"كتب", 100, ViewHint::kNone},
    {"PrefixSuffixAt101", u"وكتابهن", u"كتاب", 101, ViewHint::kNone},
    {"PrefixSuffixRestoringAt102", u"يشتري", u"اشترى", 102, ViewHint::kNone},
    {"PrefixSuffixRestoringAt103", u"ويشترون", u"اشترى", 103, ViewHint::kNone},
    {"PrefixSuffixAt104", u"بكتابه", u"كتاب", 104, ViewHint::kNone},
    {"PrefixAt105", u"فليكتب", u"كتب", 105, ViewHint::kNone},
    {"PrefixSuffixRestoringAt106", u"ومدرسته", u"مدرسة", 106, ViewHint::kNone},
    {"PrefixSuffixRestoringAt107", u"ومدرستهم", u"مدرسة", 107, ViewHint::kNone},
    {"PrefixSuffixAt108", u"يعلمني", u"علم", 108, ViewHint::kNone},
    {"PrefixSuffixAt109", u"لكتابهما", u"كتاب", 109, ViewHint::kNone},
    {"SuffixAt110", u"كتابكما", u"كتاب", 110, ViewHint::kNone},
    {"PrefixSuffixAt111", u"فكتبا", u"كتب", 111, ViewHint::kNone},
    {"PrefixSuffixRestoringAt112", u"فيقرئنا", u"قرا", 112, ViewHint::kNone},
    {"PrefixSuffixRestoringAt113", u"وانبئنا", u"انبا", 113, ViewHint::kNone},
    {"PrefixSuffixRestoringAt114", u"ينبئنا", u"نبا", 114, ViewHint::kNone},
    {"PrefixSuffixRestoringAt115", u"فينبئني", u"نبا", 115, ViewHint::kNone},
    {"PrefixSuffixRestoringAt116", u"وانبئني", u"انبا", 116, ViewHint::kNone},
    {"PrefixSuffixRestoringAt117", u"ينبئني", u"نبا", 117, ViewHint::kNone},
    {"PrefixSuffixAt118", u"فكتبنا", u"كتب", 118, ViewHint::kNone},
    {"PrefixSuffixAt119", u"وكتبت", u"كتب", 119, ViewHint::kNone},
    {"PrefixSuffixAt120", u"فنكتبه", u"كتب", 120, ViewHint::kNone},
    {"PrefixAt121", u"ونكتب", u"كتب", 121, ViewHint::kNone},
    {"PrefixSuffixAt122", u"يعلمنا", u"علم", 122, ViewHint::kNone},
    {"PrefixSuffixRestoringAt123", u"ينبئ", u"نبا", 123, ViewHint::kNone},
    {"PrefixAt124", u"فلتكتب", u"كتب", 124, ViewHint::kNone},
    {"PrefixToAlefAt125", u"تستخدم", u"استخدم", 125, ViewHint::kNone},
    {"PrefixAt126", u"وتكتب", u"كتب", 126, ViewHint::kNone},
    {"PrefixSuffixAt127", u"يعلمه", u"علم", 127, ViewHint::kNone},
    {"PrefixSuffixAt128", u"يعلمونها", u"علم", 128, ViewHint::kNone},
    {"PrefixSuffixRestoringAt129", u"ببطئه", u"بطء", 129, ViewHint::kNone},
    {"PrefixSuffixAt130", u"يسالونك", u"سال", 130, ViewHint::kNone},
    {"PrefixSuffixRestoringAt131", u"لبيتنا", u"بيت", 131, ViewHint::kNone},
    {"PrefixSuffixAt132", u"سيعلمهم", u"علم", 132, ViewHint::kNone},
    {"PrefixSuffixRestoringAt133", u"لمدرستنا", u"مدرسة", 133, ViewHint::kNone},
    {"PrefixSuffixAt134", u"وبكتابه", u"كتاب", 134, ViewHint::kNone},
    {"PrefixSuffixAt135", u"وكتبوه", u"كتب", 135, ViewHint::kNone},
    {"PrefixSuffixAt136", u"وكتبوها", u"كتب", 136, ViewHint::kNone},
    {"PrefixSuffixAt137", u"وكتبوهما", u"كتب", 137, ViewHint::kNone},
    {"PrefixSuffixAt138", u"بمسلمين", u"مسلم", 138, ViewHint::kNone},
    {"PrefixSuffixRestoringAt139", u"لينطلقوا", u"انطلق", 139, ViewHint::kNone},
    {"PrefixSuffixRestoringAt140", u"يدعو", u"دعا", 140, ViewHint::kNone},
    {"PrefixSuffixRestoringAt141", u"يزكو", u"زكى", 141, ViewHint::kNone},
    {"PrefixSuffixAt142", u"فيعلمونه", u"علم", 142, ViewHint::kFiil},
    {"PrefixSuffixAt143", u"وكتبتم", u"كتب", 143, ViewHint::kNone},
    {"PrefixSuffixAt144", u"فكتبتم", u"كتب", 144, ViewHint::kNone},
    {"PrefixSuffixAt145", u"لكتبت", u"كتب", 145, ViewHint::kNone},
    {"PrefixSuffixAt146", u"فكتبوهم", u"كتب", 146, ViewHint::kNone},
    {"PrefixSuffixAt147", u"وكتبوهم", u"كتب", 147, ViewHint::kNone},
    {"SuffixToHamzaAt148", u"جزؤه", u"جزء", 148, ViewHint::kNone},
    {"PrefixSuffixRestoringAt149", u"يستخدموا", u"استخدم", 149, ViewHint::kNone},
    {"PrefixSuffixRestoringAt150", u"تستخدموا", u"استخدم", 150, ViewHint::kNone},
    {"PrefixSuffixAt151", u"يعلمها", u"علم", 151, ViewHint::kNone},
    {"PrefixAt152", u"ولتكتب", u"كتب", 152, ViewHint::kNone},
    {"SuffixToTaMarbutaAt153", u"مسلمتان", u"مسلمة", 153, ViewHint::kNone},
    {"PrefixSuffixAt154", u"فيعلمونها", u"علم", 154, ViewHint::kNone},
    {"PrefixSuffixAt155", u"المسلمان", u"مسلم", 155, ViewHint::kNone},
    {"PrefixSuffixAt156", u"بكتابهم", u"كتاب", 156, ViewHint::kNone},
    {"PrefixSuffixAt157", u"فاكتبوا", u"كتب", 157, ViewHint::kNone},
    {"PrefixSuffixAt158", u"يعلمونه", u"علم", 158, ViewHint::kNone},
    {"PrefixSuffixAt159", u"ويعلمونه", u"علم", 159, ViewHint::kNone},
    {"PrefixAt161", u"افلا", u"لا", 161, ViewHint::kNone},
    {"SuffixToTaMarbutaAt162", u"لغتنا", u"لغة", 162, ViewHint::kNone},
    {"PrefixSuffixAt163", u"ليكتبوا", u"كتب", 163, ViewHint::kNone},
    {"PrefixToAlefAt164", u"يؤمن", u"امن", 164, ViewHint::kNone},
    {"PrefixAt165", u"وبوجه", u"وجه", 165, ViewHint::kNone},
    {"SuffixAt166", u"وجدوه", u"وجد", 166, ViewHint::kNone},
    {"SuffixToAlefMaksuraAt167", u"رمت", u"رمى", 167, ViewHint::kNone},
    {"PrefixSuffixRestoringAt168", u"بمدرسته", u"مدرسة", 168, ViewHint::kNone},
    {"SuffixToAlefMaksuraAt169", u"رمته", u"رمى", 169, ViewHint::kNone},
    {"PrefixSuffixAt170", u"بكتابها", u"كتاب", 170, ViewHint::kNone},
    {"PrefixSuffixAt171", u"المسلمات", u"مسلم", 171, ViewHint::kNone},
    {"PrefixSuffixRestoringAt172", u"لمدرستهم", u"مدرسة", 172, ViewHint::kNone},
    {"SuffixAt173", u"كتبتنا", u"كتب", 173, ViewHint::kNone},
    {"SuffixToTaMarbutaAt174", u"مدرستهما", u"مدرسة", 174, ViewHint::kNone},
    {"PrefixSuffixRestoringAt175", u"بمدرستها", u"مدرسة", 175, ViewHint::kNone},
    {"PrefixSuffixAt176", u"تعلمه", u"علم", 176, ViewHint::kNone},
    {"SuffixAt177", u"اباه", u"اب", 177, ViewHint::kNone},
    {"PrefixToAlefAt178", u"فليستخدم", u"استخدم", 178, ViewHint::kNone},
    {"PrefixSuffixRestoringAt179", u"يطمئن", u"اطمان", 179, ViewHint::kNone},
    {"SuffixToTaMarbutaAt180", u"جنتيها", u"جنة", 180, ViewHint::kNone},
    {"SuffixToAlefMaksuraAt181", u"هداها", u"هدى", 181, ViewHint::kNone},
    {"SuffixToAlefMaksuraAt182", u"هداه", u"هدى", 182, ViewHint::kNone},
    {"PrefixSuffixRestoringAt183", u"يرميها", u"رمى", 183, ViewHint::kNone},
    {"PrefixSuffixRestoringAt184", u"بمسلمتين", u"مسلمة", 184, ViewHint::kNone},
    {"PrefixSuffixRestoringAt185", u"يرمي", u"رمى", 185, ViewHint::kNone},
    {"PrefixSuffixRestoringAt186", u"ويرمي", u"رمى", 186, ViewHint::kNone},
    {"PrefixSuffixRestoringAt187", u"فيرمي", u"رمى", 187, ViewHint::kNone},
    {"PrefixAt189", u"وبالكتاب", u"كتاب", 189, ViewHint::kNone},
    {"PrefixSuffixAt190", u"فعلمني", u"علم", 190, ViewHint::kNone},
    {"PrefixSuffixAt191", u"وعلمني", u"علم", 191, ViewHint::kNone},
    {"SuffixToAlefMaksuraAt192", u"هداك", u"هدى", 192, ViewHint::kNone},
    {"SuffixToAlefMaksuraAt193", u"هداكما", u"هدى", 193, ViewHint::kNone},
    {"SuffixToAlefMaksuraAt194", u"هداكم", u"هدى", 194, ViewHint::kNone},
    {"SuffixToAlefMaksuraAt195", u"هداني", u"هدى", 195, ViewHint::kNone},
    {"PrefixSuffixAt196", u"وعلمونا", u"علم", 196, ViewHint::kNone},
    {"PrefixSuffixAt197", u"وكتابك", u"كتاب", 197, ViewHint::kNone},
    {"PrefixSuffixAt198", u"وكتابكما", u"كتاب", 198, ViewHint::kNone},
    {"PrefixSuffixAt199", u"وكتابكم", u"كتاب", 199, ViewHint::kNone},
    {"SuffixToHamzaAt200", u"بطئه", u"بطء", 200, ViewHint::kNone},
    {"PrefixSuffixAt201", u"ليعلمهم", u"علم", 201, ViewHint::kNone},
    {"PrefixSuffixAt202", u"لكتبتم", u"كتب", 202, ViewHint::kNone},
    {"PrefixSuffixRestoringAt203", u"ومدرستهن", u"مدرسة", 203, ViewHint::kNone},
    {"PrefixSuffixRestoringAt204", u"للماضين", u"ماضي", 204, ViewHint::kNone},
    {"PrefixSuffixRestoringAt205", u"يؤمنون", u"امن", 205, ViewHint::kNone},
    {"PrefixSuffixRestoringAt206", u"يوقنون", u"ايقن", 206, ViewHint::kNone},
    {"PrefixSuffixAt207", u"فكتابكم", u"كتاب", 207, ViewHint::kNone},
    {"PrefixSuffixAt208", u"فكتابهما", u"كتاب", 208, ViewHint::kNone},
    {"SuffixToTaMarbutaAt209", u"مدرستي", u"مدرسة", 209, ViewHint::kNone},
    {"PrefixSuffixAt210", u"بكتابك", u"كتاب", 210, ViewHint::kNone},
    {"PrefixSuffixAt211", u"لكتابكم", u"كتاب", 211, ViewHint::kNone},
    {"PrefixSuffixAt212", u"وتكتبوا", u"كتب", 212, ViewHint::kNone},
    {"PrefixSuffixRestoringAt213", u"وتشتروا", u"اشترى", 213, ViewHint::kNone},
    {"PrefixSuffixRestoringAt214", u"ورموا", u"رمى", 214, ViewHint::kNone},
    {"PrefixSuffixAt215", u"تكتبوا", u"كتب", 215, ViewHint::kNone},
    {"PrefixSuffixAt216", u"تكتبا", u"كتب", 216, ViewHint::kNone},
    {"PrefixSuffixAt217", u"يكتبا", u"كتب", 217, ViewHint::kNone},
    {"PrefixSuffixAt218", u"يمني", u"من", 218, ViewHint::kNone},
    {"PrefixSuffixRestoringAt219", u"تستخدما", u"استخدم", 219, ViewHint::kNone},
    {"PrefixSuffixRestoringAt220", u"يستخدما", u"استخدم", 220, ViewHint::kNone},
    {"PrefixSuffixRestoringAt221", u"تستخدمي", u"استخدم", 221, ViewHint::kNone},
    {"PrefixSuffixAt222", u"يكتبون", u"كتب", 222, ViewHint::kNone},
    {"PrefixSuffixAt223", u"تكتبون", u"كتب", 223, ViewHint::kNone},
    {"PrefixSuffixAt224", u"يكتبان", u"كتب", 224, ViewHint::kNone},
    {"PrefixSuffixAt225", u"تكتبان", u"كتب", 225, ViewHint::kNone},
    {"PrefixSuffixAt226", u"تكتبين", u"كتب", 226, ViewHint::kNone},
    {"PrefixSuffixRestoringAt227", u"تستخدمون", u"استخدم", 227, ViewHint::kNone},
    {"PrefixSuffixRestoringAt228", u"يستخدمون", u"استخدم", 228, ViewHint::kNone},
    {"PrefixSuffixRestoringAt229", u"تستخدمان", u"استخدم", 229, ViewHint::kNone},
    {"PrefixSuffixRestoringAt230", u"يستخدمان", u"استخدم", 230, ViewHint::kNone},
    {"PrefixSuffixRestoringAt231", u"تستخدمين", u"استخدم", 231, ViewHint::kNone},
    {"PrefixSuffixAt232", u"يكتبن", u"كتب", 232, ViewHint::kNone},
    {"PrefixSuffixAt233", u"تكتبن", u"كتب", 233, ViewHint::kNone},
    {"PrefixSuffixRestoringAt234", u"يستخدمن", u"استخدم", 234, ViewHint::kNone},
    {"PrefixSuffixRestoringAt235", u"تستخدمن", u"استخدم", 235, ViewHint::kNone},
    {"SuffixToAlefMaksuraAt237", u"رمتا", u"رمى", 237, ViewHint::kNone},
    {"SuffixToAlefMaksuraAt238", u"مصطفين", u"مصطفى", 238, ViewHint::kNone},
    {"SuffixToAlefMaksuraAt239", u"رميت", u"رمى", 239, ViewHint::kNone},
    {"SuffixToAlefMaksuraAt240", u"رميتما", u"رمى", 240, ViewHint::kNone},
    {"SuffixToAlefMaksuraAt241", u"رميتم", u"رمى", 241, ViewHint::kNone},
    {"SuffixToAlefMaksuraAt242", u"رميتن", u"رمى", 242, ViewHint::kNone},
    {"SuffixToAlefMaksuraAt243", u"رمينا", u"رمى", 243, ViewHint::kNone},
    {"PrefixSuffixRestoringAt244", u"يشتريان", u"اشترى", 244, ViewHint::kNone},
    {"PrefixSuffixRestoringAt245", u"يشترون", u"اشترى", 245, ViewHint::kNone},
    {"PrefixSuffixRestoringAt246", u"تشتري", u"اشترى", 246, ViewHint::kNone},
    {"PrefixSuffixRestoringAt247", u"تشتريان", u"اشترى", 247, ViewHint::kNone},
    {"PrefixSuffixRestoringAt248", u"تشترين", u"اشترى", 248, ViewHint::kNone},
    {"PrefixSuffixRestoringAt249", u"تشترون", u"اشترى", 249, ViewHint::kNone},
    {"PrefixSuffixRestoringAt250", u"نشتري", u"اشترى", 250, ViewHint::kNone},
    {"SuffixAt252", u"كتبتا", u"كتب", 252, ViewHint::kNone},
    {"SuffixAt253", u"كتبتما", u"كتب", 253, ViewHint::kNone},
    {"SuffixAt254", u"كتبتن", u"كتب", 254, ViewHint::kNone},
};

// Each row case is crossed with both KeySearch modes, so the indexed and literal searches must end
// on the same attempt with the same key.
class CascadeRowTest
    : public ::testing::TestWithParam<std::tuple<CascadeRowCase, KeySearch::Mode>> {};

TEST_P(CascadeRowTest, EndsOnItsAttempt) {
  const auto& [c, mode] = GetParam();
  StoreFixture f;
  // Plain assignment, not +=, so the store holds exactly one key.
  f.rows = Row(0, u"m", u"e", c.key);
  const auto store = f.Build();
  ASSERT_TRUE(store);
  const KeySearch search(*store, mode);
  const CascadeOutcome outcome = RunAffixCascade(c.word, *store, search);
  // A found cascade returns the key it matched, which here is the single stored key.
  EXPECT_EQ(outcome.word, c.key);
  EXPECT_TRUE(outcome.found);
  EXPECT_EQ(outcome.attempt, c.attempt);
  EXPECT_EQ(outcome.hint, c.hint);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CascadeRowTest,
    ::testing::Combine(::testing::ValuesIn(kRowCases),
                       ::testing::Values(KeySearch::Mode::kIndexed, KeySearch::Mode::kLiteral)),
    [](const auto& info) {
      // The mode suffix keeps the two runs of each row case apart under distinct names.
      const bool indexed = std::get<1>(info.param) == KeySearch::Mode::kIndexed;
      return std::string(std::get<0>(info.param).name) + (indexed ? "Indexed" : "Literal");
    });

// Every attempt that can end the cascade has a case, and the groups of the
// table are all there.
TEST(CascadeRowTableTest, CoversTheAttempts) {
  // Collected into a set, so a number shared by several rows counts once and the check below tests
  // presence, not multiplicity.
  std::set<int> covered;
  for (const CascadeRowCase& c : kRowCases) {
    covered.insert(c.attempt);
  }
  // Attempts are numbered from 1 up to kAffixAttemptCount inclusive; the last row of kRowCases is
  // attempt 254.
  for (int attempt = 1; attempt <= kAffixAttemptCount; ++attempt) {
    // These four are the attempts that the note above the row table leaves without a case.
    if (attempt != 160 && attempt != 188 && attempt != 236 && attempt != 251) {
      EXPECT_EQ(covered.count(attempt), 1u) << attempt;
    }
  }
}

// Attempt 251 (remove "تم") never ends the cascade: a word ending in "تم"
// that does not begin with "و" is settled by 143, one that does by 144,
// both of which also run on the suffix alone.
TEST(CascadeRowTableTest, AttemptTwoFiftyOneIsShadowed) {
  for (const KeySearch::Mode mode : {KeySearch::Mode::kIndexed, KeySearch::Mode::kLiteral}) {
    StoreFixture f;
    // One stem for each word, so removing تم leaves a key in both; the same attempts are required
    // under both search modes.
    f.rows = Row(0, u"m", u"e", u"وصل") + Row(0, u"m", u"e", u"كتب");
    const auto store = f.Build();
    ASSERT_TRUE(store);
    const KeySearch search(*store, mode);
    EXPECT_EQ(RunAffixCascade(u"وصلتم", *store, search).attempt, 144);
    EXPECT_EQ(RunAffixCascade(u"كتبتم", *store, search).attempt, 143);
  }
}

TEST(AffixCascadeTableTest, ReadsLikeTheListOfAttempts) {
  // Entries are in attempt order from index 0, so cascade[n] describes attempt n + 1.
  const auto& cascade = AffixCascade();
  // Attempt 1 has empty strings at both ends and so looks the word up unchanged, which is why a
  // word that is itself a key ends at 1.
  EXPECT_EQ(cascade[0].s_awal, u"");
  EXPECT_EQ(cascade[0].s_akhir, u"");
  EXPECT_EQ(cascade[1].s_awal, u"ال");
  // Attempt 2 pairs the article ال with kNoAffixMarker rather than an empty string at the end, so
  // its suffix side differs from attempt 1's.
  EXPECT_EQ(cascade[1].s_akhir, kNoAffixMarker);
  // This minimum length of 7 on attempt 50 is why the seven-letter نستخدمت ends at 50 while the
  // six-letter نستخدم skips it and is never found.
  EXPECT_EQ(cascade[49].min_length, 7);
  EXPECT_EQ(cascade[102].tambah_awal, u"ا");  // 103: وي ... ون -> ا ... ى
  EXPECT_EQ(cascade[102].tambah_akhir, u"ى");
  // The last entry, attempt 254, removes تن, as in كتبتن reducing to كتب.
  EXPECT_EQ(cascade[253].s_akhir, u"تن");
  int isim = 0, fiil = 0;
  // Counts hints across the whole table; the totals must match the rows of kRowCases that expect a
  // hint other than kNone.
  for (const AffixAttempt& a : cascade) {
    isim += a.hint == ViewHint::kIsim;
    fiil += a.hint == ViewHint::kFiil;
  }
  EXPECT_EQ(isim, 4);  // 2, 17, 19, 21
  EXPECT_EQ(fiil, 3);  // 3, 11, 142
}

}  // namespace
}  // namespace darvelo
