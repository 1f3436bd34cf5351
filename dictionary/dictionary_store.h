#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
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

// Texts laid out one after the other in static data decoded at build time:
// text i runs from starts[i] to starts[i + 1] of `arena`.
struct PackedTexts {
  const char16_t* arena = nullptr;
  const std::uint32_t* starts = nullptr;  // count + 1 elements
  std::size_t count = 0;

  std::u16string_view At(std::size_t i) const {
    return std::u16string_view(arena + starts[i], starts[i + 1] - starts[i]);
  }
};

// The meanings inside packed entry lines (kind digit, TAB, meaning, ...).
struct PackedMeanings {
  PackedTexts lines;
  const std::uint32_t* meaning_sizes = nullptr;
  std::size_t count = 0;

  std::u16string_view At(std::size_t i) const { return lines.At(i).substr(2, meaning_sizes[i]); }
};

// Packed keys and the entry number of each.
struct PackedKeys {
  PackedTexts keys;
  const std::int32_t* entries = nullptr;
  std::size_t count = 0;

  IndexEntry At(std::size_t i) const { return IndexEntry{keys.At(i), entries[i]}; }
};

// A read-only table whose first elements may lie packed in the program's
// static data and the rest in memory the store owns. A start on the
// embedded dictionary then adopts its tables as they are, instead of
// copying tens of thousands of views into fresh memory. Elements are
// handed out by value.
template <typename T, typename Packed>
class StoreTable {
 public:
  class const_iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = T;

    const_iterator(const StoreTable* table, std::size_t i) : table_(table), i_(i) {}
    T operator*() const { return (*table_)[i_]; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++i_;
      return before;
    }
    const_iterator operator+(difference_type n) const {
      return const_iterator(table_, i_ + static_cast<std::size_t>(n));
    }
    const_iterator operator-(difference_type n) const {
      return const_iterator(table_, i_ - static_cast<std::size_t>(n));
    }
    difference_type operator-(const const_iterator& other) const {
      return static_cast<difference_type>(i_) - static_cast<difference_type>(other.i_);
    }
    bool operator==(const const_iterator& other) const { return i_ == other.i_; }
    bool operator!=(const const_iterator& other) const { return i_ != other.i_; }

   private:
    const StoreTable* table_;
    std::size_t i_;
  };

  std::size_t size() const { return packed_.count + owned_.size(); }
  bool empty() const { return size() == 0; }
  T operator[](std::size_t i) const {
    return i < packed_.count ? packed_.At(i) : owned_[i - packed_.count];
  }
  T front() const { return (*this)[0]; }
  T back() const { return (*this)[size() - 1]; }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, size()); }

 private:
  friend class StoreBuilder;
  friend class DictionaryStore;

  Packed packed_;
  std::vector<T> owned_;
};

using TextTable = StoreTable<std::u16string_view, PackedTexts>;
using KeyTable = StoreTable<IndexEntry, PackedKeys>;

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

  StoreTable<std::u16string_view, PackedMeanings> filled_;
  std::size_t size_ = 0;
};

// The KeyIndex's hash chains, built ahead of time with KeyHash for the
// packed keys: per bucket its first position, per position the next one in
// its bucket, ascending (kNoKeyPosition ends a chain).
struct KeyChains {
  const std::uint32_t* heads = nullptr;
  const std::uint32_t* next = nullptr;
  std::uint32_t mask = 0;
};
constexpr std::uint32_t kNoKeyPosition = 0xFFFFFFFFu;

// The hash of a key that the KeyIndex's chains are built with.
inline std::uint32_t KeyHash(std::u16string_view key) {
  std::uint32_t h = 2166136261u;
  for (const char16_t c : key) {
    h = (h ^ c) * 16777619u;
  }
  return h ^ (h >> 15);
}

// Builds the hash chains of `keys` (a KeyIndex: a vector or a KeyTable)
// into `heads` and `next`; gives the bucket mask. Walked from the last
// position to the first, so that every chain ascends.
template <typename Keys>
std::uint32_t BuildKeyChains(const Keys& keys, std::vector<std::uint32_t>& heads,
                             std::vector<std::uint32_t>& next) {
  std::size_t buckets = 16;
  while (buckets < keys.size()) {
    buckets *= 2;
  }
  const auto mask = static_cast<std::uint32_t>(buckets - 1);
  heads.assign(buckets, kNoKeyPosition);
  next.resize(keys.size());
  for (std::size_t i = keys.size(); i-- > 0;) {
    std::uint32_t& head = heads[KeyHash(keys[i].key) & mask];
    next[i] = head;
    head = static_cast<std::uint32_t>(i);
  }
  return mask;
}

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
  const TextTable& entry_table() const { return entry_table_; }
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
  const KeyTable& key_index() const { return key_index_; }
  // The KeyIndex's hash chains when they were built ahead of time with the
  // packed keys; null otherwise (a search then builds its own).
  const KeyChains* key_chains() const {
    return key_chains_.heads != nullptr ? &key_chains_ : nullptr;
  }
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
  TextTable entry_table_;
  PaddedTextTable meaning_table_;
  std::size_t dictionary_entry_count_ = 0;
  KeyTable key_index_;
  KeyChains key_chains_;
  std::vector<LetterIndexLine> letter_index_;
  std::vector<IrregularForm> irregular_forms_;
  std::vector<std::u16string> query_strip_list_;
  std::array<std::u16string, kAlphabetSize> alphabet_;
  std::size_t dictionary_size_ = 0;
  const std::vector<std::u16string>& Roots() const;

  // The root table as given, until it is read: the program's static data,
  // or a copy in `roots_owned_`.
  mutable std::string_view roots_text_;
  mutable std::string roots_owned_;
  std::string roots_name_;
  std::size_t roots_rows_ = 0;
  mutable std::once_flag roots_read_;
  mutable std::vector<std::u16string> roots_;
  mutable std::string roots_error_;
};

}  // namespace darvelo
