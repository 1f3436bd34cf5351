#pragma once

#include <string>
#include <string_view>

namespace darvelo {

// ToPrintSpelling: brings text copied from Quran apps and web pages to the
// spelling of an ordinary printed text, the only spelling the dictionary's
// keys and the Windows-1256 code page know. Applied where text enters (the
// search box, the clipboard pop-up, the keyboard window, darvelo-lookup),
// before the strip list, HapusHarakat and the script test see it.
//
// It writes the Uthmani script in print spelling (alef wasla, the dagger
// alef, small waw and yeh, hamza on a tatweel, the Quranic sukun and open
// tanween, pause and recitation signs), presentation forms as their letters,
// the Persian yeh and keheh as Arabic yeh and kaf; it removes the invisible
// joiners, direction marks and the byte-order mark, and writes no-break
// spaces as plain spaces. Vowel marks and shadda stay, so the search box can
// still show them.
//
// Ordinary print text comes back unchanged: vowel marks, shadda, hamza
// forms, tatweel, Latin text, digits and the wildcard patterns of the
// Indonesian search. Never fails; the cost is linear in the text's length.
std::u16string ToPrintSpelling(std::u16string_view text);

}  // namespace darvelo
