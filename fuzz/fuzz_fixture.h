/*
 * Builds a small dictionary folder in memory, encoded as Windows-1256, for the fuzzers to build a
 * store from. MakeFuzzFolder encodes the dictionary rows, the syad pairs, the punctuation list and
 * the alphabet list. Sources copies them into a StoreSources whose tambahan and inex fields are
 * left at their defaults. A fuzzer can then replace one field before building.
 */
#pragma once

#include <string>
#include <string_view>

#include "dictionary/cp1256.h"
#include "dictionary/store_builder.h"

namespace darvelo {

// A small program folder held in memory (Windows-1256 bytes), for the
// fuzzers that need a whole dictionary around the input they vary.
struct FuzzFolder {
  std::string dictionary_text;
  std::string syad;
  std::string dict;
  std::string abjad;

  // Sources naming every file; no tambahan.txt and no cache.
  StoreSources Sources() const {
    StoreSources sources;
    sources.dictionary_text = dictionary_text;
    sources.syad = syad;
    sources.dict = dict;
    sources.abjad = abjad;
    return sources;
  }
};

// Writes the kind character and then three quoted fields, separated by commas and ended by CRLF.
// For example, kind '1' with meaning "makan" gives 1,"makan","<entry>","<keys>"\r\n.
inline std::u16string FuzzRow(char16_t kind, std::u16string_view meaning, std::u16string_view entry,
                              std::u16string_view keys) {
  return std::u16string(1, kind) + u",\"" + std::u16string(meaning) + u"\",\"" +
         std::u16string(entry) + u"\",\"" + std::u16string(keys) + u"\"\r\n";
}

inline FuzzFolder MakeFuzzFolder() {
  std::u16string abjad;
  // Puts each of the 28 letters on its own CRLF line.
  for (const char16_t c : std::u16string_view(u"ابتثجحخدذرزسشصضطظعغفقكلمنهوي")) {
    abjad.push_back(c);
    abjad += u"\r\n";
  }
  // The rows include keys separated by two spaces, an entry that is only a space, and a last row
  // whose meaning is empty and unquoted.
  const std::u16string rows = FuzzRow(u'1', u"menulis", u"كَتَبَ ـُـ كِتَابَةً", u"كتب") +
                              FuzzRow(u'1', u"mendiktekan", u"أَكْتَبَ", u"اكتب كتب") +
                              FuzzRow(u'0', u"buku", u"كِتَابٌ ج كُتُبٌ", u"كتاب كتب") +
                              FuzzRow(u'0', u"penulis", u"كَاتِبٌ ج كُتَّابٌ", u"كاتب") +
                              FuzzRow(u'1', u"makan", u"أَكَلَ ـُـ أَكْلًا", u"اكل") +
                              FuzzRow(u'1', u"berkata", u"قَالَ ـُـ قَوْلًا", u"قال") +
                              FuzzRow(u'0', u"madrasah", u"مَدْرَسَةٌ ج مَدَارِسُ", u"مدرسة  درس") +
                              FuzzRow(u'0', u"rumah", u"بَيْتٌ ج بُيُوتٌ", u"بيت بيوت") +
                              FuzzRow(u'0', u"rumah sakit", u"مُسْتَشْفًى", u"مستشفى") +
                              FuzzRow(u'0', u"tanpa arab", u" ", u"زز") + u"0,,\"ثَمَر\",\"ثمر\"\r\n";
  FuzzFolder folder;
  // Appends three zero bytes after the last row.
  folder.dictionary_text = EncodeCp1256(rows) + std::string(3, '\0');
  // Each line pairs a quoted form with the quoted form it maps to.
  folder.syad = EncodeCp1256(u"\"قلت\",\"قال\"\r\n\"قالوا\",\"قال\"\r\n");
  folder.dict = EncodeCp1256(u"\u060C\r\n\u061F\r\n.\r\n");
  folder.abjad = EncodeCp1256(abjad);
  return folder;
}

}  // namespace darvelo
