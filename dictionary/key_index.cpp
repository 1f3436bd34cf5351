/*
 * Puts the key table into the order the index cache stores, reads that cache back, and derives the
 * letter index. GroupKeyIndex orders keys by alphabet slot in one pass, giving what the nested
 * walk of GroupKeyIndexLiteral gives. FormatIndexCache and ParseIndexCacheBytes write and read
 * CP1256 records of a quoted key and an entry number, the parsed keys being views into a caller's
 * arena. BeriIndex and FormatLetterIndex mark where each run of a first letter begins.
 */
#include "dictionary/key_index.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

#include "dictionary/cp1256.h"
#include "dictionary/record_format.h"

namespace darvelo {
namespace {

// The comparison of the grouping walk: the key's first character, taken as
// a one-character text, equals the slot's text.
bool BelongsToSlot(std::u16string_view key, const std::u16string& slot) {
  return !key.empty() && slot.size() == 1 && key.front() == slot.front();
}

}  // namespace

std::vector<IndexEntry> GroupKeyIndex(const std::vector<IndexEntry>& keys_in_entry_order,
                                      const std::array<std::u16string, kAlphabetSize>& alphabet) {
  // Bucket the keys by first character once; a letter that stands in
  // several slots gets its bucket written once per slot, as the walk would.
  std::unordered_map<char16_t, std::vector<std::size_t>> buckets;
  // Only one-character slots get a bucket; a key whose first character has none is left out, as
  // BelongsToSlot leaves it out.
  for (const std::u16string& slot : alphabet) {
    if (slot.size() == 1) {
      buckets.emplace(slot.front(), std::vector<std::size_t>());
    }
  }
  std::size_t total = 0;
  for (std::size_t i = 0; i < keys_in_entry_order.size(); ++i) {
    const std::u16string_view key = keys_in_entry_order[i].key;
    if (key.empty()) {
      continue;
    }
    const auto it = buckets.find(key.front());
    if (it != buckets.end()) {
      it->second.push_back(i);
      ++total;
    }
  }
  std::vector<IndexEntry> grouped;
  grouped.reserve(total + 1);
  for (const std::u16string& slot : alphabet) {
    if (slot.size() != 1) {
      continue;
    }
    // Each bucket keeps entry order, and a letter in two slots is written twice. Example: keys
    // "ab", "ba", "ac" with slots "b", "a", "b" give ba, ab, ac, ba.
    for (const std::size_t i : buckets[slot.front()]) {
      grouped.push_back(keys_in_entry_order[i]);
    }
  }
  return grouped;
}

std::vector<IndexEntry> GroupKeyIndexLiteral(
    const std::vector<IndexEntry>& key_table,
    const std::array<std::u16string, kAlphabetSize>& alphabet) {
  std::vector<IndexEntry> grouped;
  for (const std::u16string& slot : alphabet) {
    for (const IndexEntry& entry : key_table) {
      if (BelongsToSlot(entry.key, slot)) {
        grouped.push_back(entry);
      }
    }
  }
  return grouped;
}

std::string FormatIndexCache(const std::vector<IndexEntry>& grouped) {
  std::u16string text;
  for (const IndexEntry& entry : grouped) {
    if (entry.key.empty()) {
      continue;
    }
    AppendQuotedField(text, entry.key);
    AppendFieldSeparator(text);
    AppendNumberField(text, entry.entry_no);
    AppendRecordEnd(text);
  }
  return EncodeCp1256(text);
}

Result<std::vector<IndexEntry>> ParseIndexCacheBytes(std::string_view bytes, std::u16string& arena,
                                                     std::size_t entry_count,
                                                     const std::string& file_name) {
  // Clearing ends the views of any earlier result, so one arena cannot serve two parses in use at
  // once.
  arena.clear();
  // Each key is shorter than its record, so the arena never moves and the
  // views taken along the way stay valid.
  arena.reserve(bytes.size());
  std::vector<IndexEntry> key_index;
  // One entry per newline, one for a last line without newline and one for the closing empty
  // entry.
  key_index.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 2);
  ByteRecordReader reader(bytes, file_name);
  while (!reader.AtEnd()) {
    Result<ByteRecord> record = reader.Next(2);
    if (!record.ok()) {
      return record.error();
    }
    const ByteRecord& r = record.value();
    // Deliberate: as many keys as building may write (kTableCapacity), so
    // that a full cache is not rebuilt at every start.
    if (key_index.size() >= kTableCapacity) {
      return LoadError{file_name, r.line, "more than " + std::to_string(kTableCapacity) + " keys"};
    }
    const std::optional<std::int32_t> entry_no = ParseRecordNumber(r.fields[1]);
    if (!entry_no) {
      return LoadError{file_name, r.line, "entry number is not a number"};
    }
    // With entry_count zero every record is refused.
    if (*entry_no < 0 || static_cast<std::size_t>(*entry_no) >= entry_count) {
      return LoadError{file_name, r.line,
                       "entry number " + std::to_string(*entry_no) + " outside the entries"};
    }
    const std::size_t start = arena.size();
    AppendCp1256(arena, r.fields[0]);
    assert(arena.size() <= bytes.size());
    key_index.push_back(
        IndexEntry{std::u16string_view(arena.data() + start, r.fields[0].size()), *entry_no});
  }
  // An empty key closes the table; the letter index walk and FormatIndexCache both skip it.
  key_index.push_back(IndexEntry{});
  return key_index;
}

namespace {

template <typename Keys>
std::vector<LetterIndexLine> LetterIndexOf(const Keys& key_index) {
  std::vector<LetterIndexLine> lines;
  bool have_previous = false;
  std::u16string previous;
  const std::size_t size = key_index.size();
  for (std::size_t i = 0; i < size; ++i) {
    std::u16string_view key = key_index[i].key;
    if (key.empty()) {
      continue;
    }
    // A key of spaces only yields an empty letter, which still starts a line when it differs from
    // the previous one.
    while (!key.empty() && key.front() == u' ') {
      key.remove_prefix(1);
    }
    while (!key.empty() && key.back() == u' ') {
      key.remove_suffix(1);
    }
    const std::u16string_view letter = key.substr(0, 1);
    // A letter that returns after another gets a second line. Example: keys "ab", "ac", "ba", "ad"
    // give (a,0), (b,2), (a,3); positions count skipped empty keys too.
    if (!have_previous || letter != previous) {
      have_previous = true;
      previous = std::u16string(letter);
      lines.push_back(LetterIndexLine{previous, static_cast<std::int32_t>(i)});
    }
  }
  return lines;
}

}  // namespace

std::vector<LetterIndexLine> BeriIndex(const std::vector<IndexEntry>& key_index) {
  return LetterIndexOf(key_index);
}

std::vector<LetterIndexLine> BeriIndex(const KeyTable& key_index) {
  return LetterIndexOf(key_index);
}

std::string FormatLetterIndex(const std::vector<LetterIndexLine>& letter_index) {
  std::u16string text;
  for (const LetterIndexLine& line : letter_index) {
    text += line.letter;
    text.push_back(kTab);
    AppendNumberField(text, line.position);
    AppendRecordEnd(text);
  }
  return EncodeCp1256(text);
}

}  // namespace darvelo
