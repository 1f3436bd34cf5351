// The record-format reader and the whole building of a store: the input
// takes the place of one file of a small program folder.
//
// Input: a role byte, then the file. Role (byte % 7): 0 the dictionary
// text, 1 tambahan.txt, 2 syad.txt, 3 inex.txt, 4 Dict.txt, 5 Abjad.txt,
// 6 the bare RecordReader with 1 to 4 fields (role byte / 7 % 4 + 1).
//
// Beyond "no crash": errors name a file and a line, the reader always moves
// on, and a store that builds its index writes a cache that the next start
// loads to the very same KeyIndex.

#include <cstddef>
#include <string>
#include <string_view>

#include "dictionary/key_index.h"
#include "dictionary/record_format.h"
#include "fuzz/fuzz_fixture.h"
#include "fuzz/fuzz_targets.h"

namespace darvelo {
namespace {

bool ReadAllRecords(std::string_view bytes, int field_count) {
  const std::u16string text = DecodeCp1256(bytes);
  RecordReader reader(text, "fuzz.txt");
  int previous_line = 0;
  while (!reader.AtEnd()) {
    Result<Record> record = reader.Next(field_count);
    if (!record.ok()) {
      return record.error().line >= 1;
    }
    // Each record stands on a line of its own, so the reader always moves on.
    if (record.value().line <= previous_line ||
        static_cast<std::size_t>(record.value().line) > text.size() + 1) {
      return false;
    }
    previous_line = record.value().line;
    for (int f = 0; f < field_count; ++f) {
      const std::u16string_view field = record.value().fields[static_cast<std::size_t>(f)];
      if (!field.empty() &&
          (field.data() < text.data() || field.data() + field.size() > text.data() + text.size())) {
        return false;
      }
    }
  }
  return true;
}

bool SameKeyIndex(const DictionaryStore& a, const DictionaryStore& b) {
  if (a.key_index().size() != b.key_index().size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.key_index().size(); ++i) {
    if (a.key_index()[i].key != b.key_index()[i].key ||
        a.key_index()[i].entry_no != b.key_index()[i].entry_no) {
      return false;
    }
  }
  return true;
}

bool ValidStore(const DictionaryStore& store) {
  if (store.entry_table().size() != store.entry_count() + 1 ||
      !store.entry_table().back().empty() || store.key_index().empty() ||
      !store.key_index().back().key.empty() || !store.irregular_forms().back().form.empty()) {
    return false;
  }
  for (const LetterIndexLine& line : store.letter_index()) {
    if (line.position < 0 || static_cast<std::size_t>(line.position) >= store.key_index().size()) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool FuzzRecordFormat(std::string_view input) {
  if (input.empty()) {
    return true;
  }
  static const FuzzFolder folder = MakeFuzzFolder();
  const int role = static_cast<unsigned char>(input[0]) % 7;
  const std::string_view file = input.substr(1);
  if (role == 6) {
    return ReadAllRecords(file, static_cast<unsigned char>(input[0]) / 7 % 4 + 1);
  }

  StoreSources sources = folder.Sources();
  switch (role) {
    case 0:
      sources.dictionary_text = file;
      break;
    case 1:
      sources.tambahan = file;
      break;
    case 2:
      sources.syad = file;
      break;
    case 3:
      sources.inex = file;
      break;
    case 4:
      sources.dict = file;
      break;
    default:
      sources.abjad = file;
      break;
  }
  Result<BuiltStore> built = BuildDictionaryStore(sources);
  if (!built.ok()) {
    return !built.error().file.empty() && !built.error().message.empty();
  }
  if (!ValidStore(*built.value().store)) {
    return false;
  }
  if (role == 3 && built.value().index_built != built.value().cache_error.has_value()) {
    return false;
  }
  if (!built.value().index_built) {
    return true;
  }
  // The next start: the same files and the cache this one wrote.
  sources.inex = built.value().index_cache;
  Result<BuiltStore> next = BuildDictionaryStore(sources);
  return next.ok() && !next.value().index_built &&
         SameKeyIndex(*built.value().store, *next.value().store) &&
         next.value().letter_index_file == built.value().letter_index_file;
}

}  // namespace darvelo
