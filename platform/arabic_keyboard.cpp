#include "platform/arabic_keyboard.h"

namespace darvelo {
namespace {

struct KeyRow {
  char16_t latin;
  const char16_t* arabic;
};

// One row a key: US character, Arabic text.
constexpr KeyRow kLayout[] = {
    {u'`', u"\u0630"},       {u'~', u"\u0651"},        // thal, shadda
    {u'q', u"\u0636"},       {u'Q', u"\u064E"},        // dad, fatha
    {u'w', u"\u0635"},       {u'W', u"\u064B"},        // sad, fathatan
    {u'e', u"\u062B"},       {u'E', u"\u064F"},        // theh, damma
    {u'r', u"\u0642"},       {u'R', u"\u064C"},        // qaf, dammatan
    {u't', u"\u0641"},       {u'T', u"\u0644\u0625"},  // feh, lam alef hamza below
    {u'y', u"\u063A"},       {u'Y', u"\u0625"},        // ghain, alef hamza below
    {u'u', u"\u0639"},       {u'U', u"\u2018"},        // ain
    {u'i', u"\u0647"},       {u'I', u"\u00F7"},        // heh, division sign
    {u'o', u"\u062E"},       {u'O', u"\u00D7"},        // khah, multiplication sign
    {u'p', u"\u062D"},       {u'P', u"\u061B"},        // hah, Arabic semicolon
    {u'[', u"\u062C"},       {u'{', u"<"},             // jeem
    {u']', u"\u062F"},       {u'}', u">"},             // dal
    {u'a', u"\u0634"},       {u'A', u"\u0650"},        // sheen, kasra
    {u's', u"\u0633"},       {u'S', u"\u064D"},        // seen, kasratan
    {u'd', u"\u064A"},       {u'D', u"]"},             // yeh
    {u'f', u"\u0628"},       {u'F', u"["},             // beh
    {u'g', u"\u0644"},       {u'G', u"\u0644\u0623"},  // lam, lam alef hamza above
    {u'h', u"\u0627"},       {u'H', u"\u0623"},        // alef, alef hamza above
    {u'j', u"\u062A"},       {u'J', u"\u0640"},        // teh, tatweel
    {u'k', u"\u0646"},       {u'K', u"\u060C"},        // noon, Arabic comma
    {u'l', u"\u0645"},       {u'L', u"/"},             // meem
    {u';', u"\u0643"},       {u':', u":"},             // kaf
    {u'\'', u"\u0637"},      {u'"', u"\""},            // tah
    {u'z', u"\u0626"},       {u'Z', u"~"},             // yeh hamza
    {u'x', u"\u0621"},       {u'X', u"\u0652"},        // hamza, sukun
    {u'c', u"\u0624"},       {u'C', u"}"},             // waw hamza
    {u'v', u"\u0631"},       {u'V', u"{"},             // reh
    {u'b', u"\u0644\u0627"}, {u'B', u"\u0644\u0622"},  // lam alef, lam alef madda
    {u'n', u"\u0649"},       {u'N', u"\u0622"},        // alef maksura, alef madda
    {u'm', u"\u0629"},       {u'M', u"\u2019"},        // teh marbuta
    {u',', u"\u0648"},       {u'<', u","},             // waw
    {u'.', u"\u0632"},       {u'>', u"."},             // zain
    {u'/', u"\u0638"},       {u'?', u"\u061F"},        // zah, Arabic question mark
};

}  // namespace

std::u16string ArabicForLatinKey(char16_t key) {
  for (const KeyRow& row : kLayout) {
    if (row.latin == key) {
      return row.arabic;
    }
  }
  return {};
}

}  // namespace darvelo
