#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace darvelo {

// Sizes of the tables, as the data files are laid out for.
constexpr std::size_t kTableCapacity = 110001;
constexpr std::size_t kAlphabetSize = 28;
constexpr char16_t kYeh = u'\u064A';
constexpr char16_t kTab = u'\t';

// One search key and the number of its entry.
struct IndexEntry {
  std::u16string_view key;
  std::int32_t entry_no = 0;
};

// A table of texts of a fixed size whose elements past the filled ones are
// empty. The MeaningTable keeps its full capacity this way without holding
// (and clearing) memory for the empty tail.
class PaddedTextTable {
 public:
  std::size_t size() const { return size_; }
  std::u16string_view operator[](std::size_t i) const {
    return i < filled_.size() ? filled_[i] : std::u16string_view();
  }

 private:
  friend class StoreBuilder;
  friend class DictionaryStore;

  std::vector<std::u16string_view> filled_;
  std::size_t size_ = 0;
};

// One line of the LetterIndex: the first letter of a group of the KeyIndex
// and the position of the group's first key.
struct LetterIndexLine {
  std::u16string letter;
  std::int32_t position = 0;
};

// One record of syad.txt.
struct IrregularForm {
  std::u16string form;
  std::u16string replacement;
};

// The tables built at start and never changed afterwards. Positions count
// from 0. Every view handed out points into memory the store owns, so the
// store can be neither copied nor moved; it lives as long as the program.
class DictionaryStore {
 public:
  DictionaryStore() = default;
  DictionaryStore(const DictionaryStore&) = delete;
  DictionaryStore& operator=(const DictionaryStore&) = delete;

  // EntryTable: element i is entry i as kind digit, TAB, meaning, TAB,
  // entry text; one empty element after the last entry.
  const std::vector<std::u16string_view>& entry_table() const { return entry_table_; }
  // MeaningTable: parallel to the EntryTable, kTableCapacity elements, the
  // ones past the last entry empty.
  const PaddedTextTable& meaning_table() const { return meaning_table_; }
  // Number of entries (EntryTable size less its empty element).
  std::size_t entry_count() const { return entry_table_.empty() ? 0 : entry_table_.size() - 1; }
  // Of these, the ones read from the dictionary text (the rest came from
  // tambahan.txt).
  std::size_t dictionary_entry_count() const { return dictionary_entry_count_; }

  // KeyIndex: grouped by first letter in Alphabet order, one empty element
  // after the last key; its last position is the number of keys.
  const std::vector<IndexEntry>& key_index() const { return key_index_; }
  const std::vector<LetterIndexLine>& letter_index() const { return letter_index_; }
  // IrregularFormTable: the records of syad.txt, then one empty pair.
  const std::vector<IrregularForm>& irregular_forms() const { return irregular_forms_; }
  // QueryStripList: the lines of Dict.txt.
  const std::vector<std::u16string>& query_strip_list() const { return query_strip_list_; }
  const std::array<std::u16string, kAlphabetSize>& alphabet() const { return alphabet_; }

  // Bytes of memory the tables own (an estimate of the heap they hold).
  std::size_t MemoryUsage() const;

  // Byte length of the dictionary text that was loaded.
  std::size_t dictionary_size() const { return dictionary_size_; }

  // The root of entry `entry_no` as its radicals without separators ("كتب");
  // empty for an entry without a root, one of tambahan.txt, or when no root
  // table was loaded.
  // The table is read at the first of these calls, not at the start: only
  // the words-of-one-root command needs it.
  std::u16string_view root(std::size_t entry_no) const {
    const std::vector<std::u16string>& roots = Roots();
    return entry_no < roots.size() ? std::u16string_view(roots[entry_no]) : std::u16string_view();
  }
  // True when a root table fitting the dictionary text was loaded.
  bool has_roots() const { return !Roots().empty(); }
  // Why no root table is there: none given (another dictionary text), or the
  // one given was refused ("file:line: message").
  const std::string& roots_error() const {
    Roots();
    return roots_error_;
  }

 private:
  friend class StoreBuilder;

  std::u16string entry_arena_;
  std::u16string key_arena_;
  std::vector<std::u16string_view> entry_table_;
  PaddedTextTable meaning_table_;
  std::size_t dictionary_entry_count_ = 0;
  std::vector<IndexEntry> key_index_;
  std::vector<LetterIndexLine> letter_index_;
  std::vector<IrregularForm> irregular_forms_;
  std::vector<std::u16string> query_strip_list_;
  std::array<std::u16string, kAlphabetSize> alphabet_;
  std::size_t dictionary_size_ = 0;
  const std::vector<std::u16string>& Roots() const;

  // The root table as given, until it is read.
  mutable std::string roots_text_;
  std::string roots_name_;
  std::size_t roots_rows_ = 0;
  mutable std::once_flag roots_read_;
  mutable std::vector<std::u16string> roots_;
  mutable std::string roots_error_;
};

}  // namespace darvelo
