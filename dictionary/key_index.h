#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_store.h"
#include "dictionary/result.h"

namespace darvelo {

// The KeyIndex order: for each Alphabet slot in turn, every non-empty key
// whose first character is the slot's letter, in entry order. Keys outside
// the Alphabet and empty keys are dropped. `keys_in_entry_order` is the
// KeyIndex as filled from the entries. One pass over the keys; the result
// equals that of GroupKeyIndexLiteral.
std::vector<IndexEntry> GroupKeyIndex(const std::vector<IndexEntry>& keys_in_entry_order,
                                      const std::array<std::u16string, kAlphabetSize>& alphabet);

// The same grouping as a walk of the whole key table once per Alphabet slot
// (28 x kTableCapacity comparisons). Kept as the reference for tests and
// benchmarks; `key_table` is padded with empty keys to kTableCapacity.
std::vector<IndexEntry> GroupKeyIndexLiteral(
    const std::vector<IndexEntry>& key_table,
    const std::array<std::u16string, kAlphabetSize>& alphabet);

// The bytes of inex.txt (Windows-1256, CR LF): one record per key, the key
// quoted, a comma, the entry number.
std::string FormatIndexCache(const std::vector<IndexEntry>& grouped);

// Reads the records of inex.txt, from its undecoded bytes, into a KeyIndex
// with its empty element at the end. A record that cannot be read, an entry
// number outside 0..entry_count-1 or more than kTableCapacity records is an
// error naming the line. Each key is decoded onto the end of `arena`
// (cleared first, and reserved so that it never moves) and the KeyIndex
// views point into it.
Result<std::vector<IndexEntry>> ParseIndexCacheBytes(std::string_view bytes, std::u16string& arena,
                                                     std::size_t entry_count,
                                                     const std::string& file_name);

// BeriIndex: one LetterIndex line per change of first letter along the
// KeyIndex (empty keys skipped).
std::vector<LetterIndexLine> BeriIndex(const std::vector<IndexEntry>& key_index);
std::vector<LetterIndexLine> BeriIndex(const KeyTable& key_index);

// The bytes of Index.txt: each line's letter, a TAB and its position, CR LF.
std::string FormatLetterIndex(const std::vector<LetterIndexLine>& letter_index);

}  // namespace darvelo
