#include "platform/arabic_keyboard.h"

#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace darvelo {
namespace {

struct KeyCase {
  char16_t key;  // what the key types in the US layout
  std::u16string_view arabic;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << "key " << static_cast<char>(c.key);
}

// The Arabic (101) layout: one row for each of the 94 printable ASCII
// characters a US key gives, with and without Shift. An empty text: the key
// types its own character.
constexpr KeyCase kLayout[] = {
    {u'1', u""},   {u'!', u""},        // digit one; exclamation mark: type themselves
    {u'2', u""},   {u'@', u""},        // type themselves
    {u'3', u""},   {u'#', u""},        // type themselves
    {u'4', u""},   {u'$', u""},        // type themselves
    {u'5', u""},   {u'%', u""},        // type themselves
    {u'6', u""},   {u'^', u""},        // type themselves
    {u'7', u""},   {u'&', u""},        // type themselves
    {u'8', u""},   {u'*', u""},        // type themselves
    {u'9', u""},   {u'(', u""},        // type themselves
    {u'0', u""},   {u')', u""},        // type themselves
    {u'-', u""},   {u'_', u""},        // type themselves
    {u'=', u""},   {u'+', u""},        // type themselves
    {u'\\', u""},  {u'|', u""},        // type themselves
    {u'`', u"ذ"},  {u'~', u"\u0651"},  // thal; shadda
    {u'q', u"ض"},  {u'Q', u"\u064E"},  // dad; fatha
    {u'w', u"ص"},  {u'W', u"\u064B"},  // sad; fathatan
    {u'e', u"ث"},  {u'E', u"\u064F"},  // theh; damma
    {u'r', u"ق"},  {u'R', u"\u064C"},  // qaf; dammatan
    {u't', u"ف"},  {u'T', u"لإ"},      // feh; lam with alef hamza below
    {u'y', u"غ"},  {u'Y', u"إ"},       // ghain; alef hamza below
    {u'u', u"ع"},  {u'U', u"\u2018"},  // ain; left single quotation mark
    {u'i', u"ه"},  {u'I', u"÷"},       // heh; division sign
    {u'o', u"خ"},  {u'O', u"×"},       // khah; multiplication sign
    {u'p', u"ح"},  {u'P', u"؛"},       // hah; Arabic semicolon
    {u'[', u"ج"},  {u'{', u"<"},       // jeem; less-than sign
    {u']', u"د"},  {u'}', u">"},       // dal; greater-than sign
    {u'a', u"ش"},  {u'A', u"\u0650"},  // sheen; kasra
    {u's', u"س"},  {u'S', u"\u064D"},  // seen; kasratan
    {u'd', u"ي"},  {u'D', u"]"},       // yeh; right bracket
    {u'f', u"ب"},  {u'F', u"["},       // beh; left bracket
    {u'g', u"ل"},  {u'G', u"لأ"},      // lam; lam with alef hamza above
    {u'h', u"ا"},  {u'H', u"أ"},       // alef; alef hamza above
    {u'j', u"ت"},  {u'J', u"\u0640"},  // teh; tatweel
    {u'k', u"ن"},  {u'K', u"،"},       // noon; Arabic comma
    {u'l', u"م"},  {u'L', u"/"},       // meem; slash
    {u';', u"ك"},  {u':', u":"},       // kaf; colon
    {u'\'', u"ط"}, {u'"', u"\""},      // tah; quotation mark
    {u'z', u"ئ"},  {u'Z', u"~"},       // yeh hamza; tilde
    {u'x', u"ء"},  {u'X', u"\u0652"},  // hamza; sukun
    {u'c', u"ؤ"},  {u'C', u"}"},       // waw hamza; right brace
    {u'v', u"ر"},  {u'V', u"{"},       // reh; left brace
    {u'b', u"لا"}, {u'B', u"لآ"},      // lam alef; lam alef madda
    {u'n', u"ى"},  {u'N', u"آ"},       // alef maksura; alef madda
    {u'm', u"ة"},  {u'M', u"\u2019"},  // teh marbuta; right single quotation mark
    {u',', u"و"},  {u'<', u","},       // waw; comma
    {u'.', u"ز"},  {u'>', u"."},       // zain; full stop
    {u'/', u"ظ"},  {u'?', u"؟"},       // zah; Arabic question mark
};

class ArabicKeyboardTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ArabicKeyboardTest, TypesTheLayoutsCharacter) {
  EXPECT_EQ(ArabicForLatinKey(GetParam().key), GetParam().arabic);
}

std::string KeyName(char16_t key) {
  if ((key >= u'a' && key <= u'z') || (key >= u'A' && key <= u'Z')) {
    return std::string(key >= u'a' ? "Lower" : "Upper") + static_cast<char>(key);
  }
  return "Code" + std::to_string(static_cast<int>(key));
}

INSTANTIATE_TEST_SUITE_P(Layout, ArabicKeyboardTest, ::testing::ValuesIn(kLayout),
                         [](const auto& info) { return KeyName(info.param.key); });

TEST(ArabicKeyboardTableTest, HasEveryPrintableKeyOnce) {
  std::set<char16_t> keys;
  for (const KeyCase& c : kLayout) {
    EXPECT_TRUE(c.key > u' ' && c.key < 0x7F) << KeyName(c.key);
    EXPECT_TRUE(keys.insert(c.key).second) << KeyName(c.key);
  }
  EXPECT_EQ(keys.size(), 94u);
  // Space, control keys and anything beyond ASCII type as they are.
  for (const char16_t key : {u'\0', u'\t', u'\r', u' ', u'\x7F', u'\u00E9', u'\u0643'}) {
    EXPECT_EQ(ArabicForLatinKey(key), u"") << KeyName(key);
  }
}

}  // namespace
}  // namespace darvelo
