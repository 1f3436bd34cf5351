#include "dictionary/store_builder.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <utility>
#include <vector>

#include "dictionary/cp1256.h"
#include "dictionary/key_index.h"
#include "dictionary/record_format.h"
#include "dictionary/root_table.h"
#include "dictionary/utf8.h"

namespace darvelo {
namespace {

// Lines as read with a line-by-line read: CR LF, CR or LF end a line; the
// last line needs no ending.
std::vector<std::u16string_view> SplitLines(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' || text[i] == u'\n') {
      lines.push_back(text.substr(start, i - start));
      if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
        ++i;
      }
      start = i + 1;
    }
  }
  if (start < text.size()) {
    lines.push_back(text.substr(start));
  }
  return lines;
}

// Deliberate: a data file saved in UTF-8 is refused by name; decoded, its
// Arabic would be read as other letters and silently never match.
Result<Done> RefuseUtf8(std::string_view bytes, const std::string& file_name) {
  if (IsUtf8Arabic(bytes)) {
    return LoadError{file_name, 0,
                     "is in UTF-8; the program reads Windows-1256 (save the file in that "
                     "encoding)"};
  }
  return Done{};
}

Result<std::u16string> DecodeDataFile(std::string_view bytes, const std::string& file_name) {
  if (Result<Done> r = RefuseUtf8(bytes, file_name); !r.ok()) {
    return r.error();
  }
  return DecodeCp1256(bytes);
}

// Where one entry's line lies in the entry arena.
struct EntrySpan {
  std::size_t start;
  std::uint32_t size;
  std::uint32_t meaning_size;
};

// Where one row's keys field lies in the text of keys fields.
struct KeysSpan {
  std::size_t start;
  std::uint32_t size;
  int line;
};

// What the cache keeps of a key: it is written in double quotes, so a key
// with a double quote inside comes back cut at that quote.
std::u16string_view CachedKeyForm(std::u16string_view key) {
  return key.substr(0, key.find(u'"'));
}

// The line of record `n` (from 0) of a cache.
int CacheRecordLine(std::string_view bytes, std::size_t n, const std::string& file_name) {
  ByteRecordReader reader(bytes, file_name);
  int line = 0;
  for (std::size_t i = 0; i <= n && !reader.AtEnd(); ++i) {
    Result<ByteRecord> record = reader.Next(2);
    if (!record.ok()) {
      break;
    }
    line = record.value().line;
  }
  return line;
}

// Why a cache that reads well is not the index of these entries (it was
// changed, cut at a line end or written in another encoding since it was
// built); nullopt when it is. Deliberate: a cache that does not fit would
// silently lose or misplace keys, so it is rebuilt like a damaged one.
std::optional<LoadError> CacheMisfit(const std::vector<IndexEntry>& cached,
                                     const std::vector<IndexEntry>& grouped,
                                     std::string_view cache_bytes, const std::string& file_name) {
  const std::size_t records = cached.size() - 1;  // less the empty element
  for (std::size_t i = 0; i < records && i < grouped.size(); ++i) {
    if (cached[i].key != CachedKeyForm(grouped[i].key) ||
        cached[i].entry_no != grouped[i].entry_no) {
      return LoadError{file_name, CacheRecordLine(cache_bytes, i, file_name),
                       "does not fit the dictionary (record " + std::to_string(i + 1) +
                           " differs from the index of the entries)"};
    }
  }
  if (records != grouped.size()) {
    return LoadError{file_name, 0,
                     "does not fit the dictionary (" + std::to_string(records) +
                         " records where the entries have " + std::to_string(grouped.size()) +
                         " keys)"};
  }
  return std::nullopt;
}

}  // namespace

// Fills the private tables of a DictionaryStore.
class StoreBuilder {
 public:
  explicit StoreBuilder(const StoreSources& sources)
      : sources_(sources), store_(std::make_unique<DictionaryStore>()) {}

  Result<BuiltStore> Build();
  Result<DecodedEntries> DecodeOnly(std::string_view bytes, const std::string& file_name);

 private:
  // The roots of the dictionary text's entries, when a fitting table is given.
  void UseRootTable(std::size_t dictionary_rows);
  Result<Done> ReadIrregularForms();
  Result<Done> ReadQueryStripList();
  Result<Done> ReadAlphabet();
  // Reads the rows of one file, decoding each straight into the entry
  // arena and, when `keys_text_` is kept, its keys field into that.
  Result<Done> ReadRows(std::string_view bytes, const std::string& file_name);
  void FillEntryTables();
  // The keys of every row in entry order, views into `keys_text_`.
  Result<std::vector<IndexEntry>> SplitKeys(std::size_t dictionary_rows) const;
  // The KeyIndex built from the entries, as the cache will give it back,
  // and the bytes of that cache.
  void UseBuiltKeyIndex(const std::vector<IndexEntry>& grouped, BuiltStore& built);

  const StoreSources& sources_;
  std::unique_ptr<DictionaryStore> store_;
  bool keep_keys_ = false;
  std::size_t prebuilt_rows_ = 0;  // entries before the ones read here
  std::vector<EntrySpan> entries_;
  std::u16string keys_text_;
  std::vector<KeysSpan> keys_;
};

Result<Done> StoreBuilder::ReadIrregularForms() {
  Result<std::u16string> decoded = DecodeDataFile(sources_.syad, sources_.syad_name);
  if (!decoded.ok()) {
    return decoded.error();
  }
  const std::u16string& text = decoded.value();
  // One record a line, and the closing empty pair.
  store_->irregular_forms_.reserve(
      static_cast<std::size_t>(std::count(text.begin(), text.end(), u'\n')) + 2);
  RecordReader reader(text, sources_.syad_name);
  while (!reader.AtEnd()) {
    Result<Record> record = reader.Next(2);
    if (!record.ok()) {
      return record.error();
    }
    store_->irregular_forms_.push_back(IrregularForm{std::u16string(record.value().fields[0]),
                                                     std::u16string(record.value().fields[1])});
  }
  store_->irregular_forms_.push_back(IrregularForm{});
  return Done{};
}

Result<Done> StoreBuilder::ReadQueryStripList() {
  Result<std::u16string> decoded = DecodeDataFile(sources_.dict, sources_.dict_name);
  if (!decoded.ok()) {
    return decoded.error();
  }
  const std::u16string& text = decoded.value();
  for (const std::u16string_view line : SplitLines(text)) {
    store_->query_strip_list_.emplace_back(line);
  }
  return Done{};
}

Result<Done> StoreBuilder::ReadAlphabet() {
  // Its one-letter lines already tell a file in UTF-8 by name and line.
  const std::u16string text = DecodeCp1256(sources_.abjad);
  const std::vector<std::u16string_view> lines = SplitLines(text);
  std::u16string last_letter;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    if (i >= kAlphabetSize) {
      return LoadError{sources_.abjad_name, line,
                       "more than " + std::to_string(kAlphabetSize) + " letters"};
    }
    if (lines[i].size() > 1) {
      return LoadError{sources_.abjad_name, line,
                       "expected one letter, found " + std::to_string(lines[i].size()) +
                           " characters (is the file in Windows-1256?)"};
    }
    store_->alphabet_[i] = std::u16string(lines[i]);
    if (!lines[i].empty()) {
      last_letter = store_->alphabet_[i];
    }
  }
  // Deliberate: the range search takes the end of the KeyIndex as the end
  // of the YEH group, so YEH must close the alphabet.
  if (last_letter != std::u16string(1, kYeh)) {
    return LoadError{sources_.abjad_name, 0, "the last letter must be YEH (U+064A)"};
  }
  return Done{};
}

Result<Done> StoreBuilder::ReadRows(std::string_view bytes, const std::string& file_name) {
  if (Result<Done> r = RefuseUtf8(bytes, file_name); !r.ok()) {
    return r;
  }
  std::u16string& arena = store_->entry_arena_;
  // One row a line: sized once instead of moved at every doubling.
  const auto lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
  entries_.reserve(entries_.size() + std::min(lines, kTableCapacity));
  if (keep_keys_) {
    keys_.reserve(keys_.size() + std::min(lines, kTableCapacity));
  }
  ByteRecordReader reader(bytes, file_name);
  while (!reader.AtEnd()) {
    Result<ByteRecord> record = reader.Next(4);
    if (!record.ok()) {
      return record.error();
    }
    const ByteRecord& r = record.value();
    const std::optional<std::int32_t> kind = ParseRecordNumber(r.fields[0]);
    if (!kind) {
      return LoadError{file_name, r.line, "kind is not a number"};
    }
    if (*kind != 0 && *kind != 1) {
      return LoadError{file_name, r.line, "kind must be 0 or 1, found " + std::to_string(*kind)};
    }
    if (prebuilt_rows_ + entries_.size() >= kTableCapacity) {
      return LoadError{file_name, r.line,
                       "more than " + std::to_string(kTableCapacity) + " entries"};
    }
    const std::size_t start = arena.size();
    arena.push_back(static_cast<char16_t>(u'0' + *kind));
    arena.push_back(kTab);
    AppendCp1256(arena, r.fields[1]);
    arena.push_back(kTab);
    AppendCp1256(arena, r.fields[2]);
    entries_.push_back(EntrySpan{start, static_cast<std::uint32_t>(arena.size() - start),
                                 static_cast<std::uint32_t>(r.fields[1].size())});
    if (keep_keys_) {
      keys_.push_back(
          KeysSpan{keys_text_.size(), static_cast<std::uint32_t>(r.fields[3].size()), r.line});
      AppendCp1256(keys_text_, r.fields[3]);
    }
  }
  return Done{};
}

void StoreBuilder::FillEntryTables() {
  const std::u16string_view all(store_->entry_arena_);
  std::vector<std::u16string_view>& lines = store_->entry_table_.owned_;
  std::vector<std::u16string_view>& meanings = store_->meaning_table_.filled_.owned_;
  lines.reserve(lines.size() + entries_.size() + 1);
  store_->meaning_table_.size_ = kTableCapacity;
  meanings.reserve(meanings.size() + entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    lines.push_back(all.substr(entries_[i].start, entries_[i].size));
    meanings.push_back(all.substr(entries_[i].start + 2, entries_[i].meaning_size));
  }
  lines.emplace_back();
  entries_ = {};
}

Result<std::vector<IndexEntry>> StoreBuilder::SplitKeys(std::size_t dictionary_rows) const {
  std::vector<IndexEntry> keys;
  keys.reserve(keys_.size() * 2);
  const std::u16string_view all(keys_text_);
  for (std::size_t k = 0; k < keys_.size(); ++k) {
    const std::u16string_view field = all.substr(keys_[k].start, keys_[k].size);
    // Split at every single space; empty pieces are keys too (never indexed).
    std::size_t start = 0;
    for (std::size_t i = 0; i <= field.size(); ++i) {
      if (i == field.size() || field[i] == u' ') {
        if (keys.size() >= kTableCapacity) {
          const std::string& file =
              k < dictionary_rows ? sources_.dictionary_name : sources_.tambahan_name;
          return LoadError{file, keys_[k].line,
                           "more than " + std::to_string(kTableCapacity) + " keys"};
        }
        keys.push_back(IndexEntry{field.substr(start, i - start), static_cast<std::int32_t>(k)});
        start = i + 1;
      }
    }
  }
  return keys;
}

void StoreBuilder::UseBuiltKeyIndex(const std::vector<IndexEntry>& grouped, BuiltStore& built) {
  built.index_cache = FormatIndexCache(grouped);
  std::size_t total = 0;
  for (const IndexEntry& entry : grouped) {
    total += entry.key.size();
  }
  std::u16string& arena = store_->key_arena_;
  arena.clear();
  arena.reserve(total);
  for (const IndexEntry& entry : grouped) {
    arena.append(CachedKeyForm(entry.key));
  }
  const std::u16string_view all(arena);
  std::vector<IndexEntry>& key_index = store_->key_index_.owned_;
  key_index.clear();
  key_index.reserve(grouped.size() + 1);
  std::size_t start = 0;
  for (const IndexEntry& entry : grouped) {
    const std::size_t size = CachedKeyForm(entry.key).size();
    key_index.push_back(IndexEntry{all.substr(start, size), entry.entry_no});
    start += size;
  }
  key_index.push_back(IndexEntry{});
  built.index_built = true;
}

void StoreBuilder::UseRootTable(std::size_t dictionary_rows) {
  if (!sources_.roots) {
    store_->roots_error_ = "this dictionary text has no root table";
    return;
  }
  const PrebuiltEntries* prebuilt = sources_.prebuilt;
  if (prebuilt != nullptr && sources_.roots->data() == prebuilt->roots.data() &&
      sources_.roots->size() == prebuilt->roots.size()) {
    store_->roots_text_ = *sources_.roots;  // the program's static data
  } else {
    store_->roots_owned_ = std::string(*sources_.roots);
    store_->roots_text_ = store_->roots_owned_;
  }
  store_->roots_name_ = sources_.roots_name;
  store_->roots_rows_ = dictionary_rows;
}

const std::vector<std::u16string>& DictionaryStore::Roots() const {
  std::call_once(roots_read_, [this] {
    if (roots_text_.empty() && !roots_error_.empty()) {
      return;  // no table was given
    }
    Result<std::vector<std::u16string>> roots =
        ParseRootTable(roots_text_, roots_name_, roots_rows_);
    if (roots.ok()) {
      roots_ = std::move(roots).value();
    } else {
      // Deliberate: a table that does not fit is refused, not applied; the
      // dictionary itself still loads.
      roots_error_ = roots.error().Text();
    }
    roots_text_ = {};
    std::string().swap(roots_owned_);
  });
  return roots_;
}

Result<BuiltStore> StoreBuilder::Build() {
  if (Result<Done> r = ReadIrregularForms(); !r.ok()) {
    return r.error();
  }
  if (Result<Done> r = ReadQueryStripList(); !r.ok()) {
    return r.error();
  }
  if (Result<Done> r = ReadAlphabet(); !r.ok()) {
    return r.error();
  }
  // A decoded row never takes more characters than its bytes, so one
  // reservation holds every entry and no text is copied twice.
  const std::size_t tambahan_size = sources_.tambahan ? sources_.tambahan->size() : 0;
  keep_keys_ = !((sources_.inex || sources_.inex_is_prebuilt) && sources_.inex_trusted);
  const PrebuiltEntries* prebuilt = sources_.prebuilt;
  const bool use_prebuilt = !keep_keys_ && prebuilt != nullptr &&
                            prebuilt->text.data() == sources_.dictionary_text.data() &&
                            prebuilt->text.size() == sources_.dictionary_text.size();
  store_->entry_arena_.reserve((use_prebuilt ? 0 : sources_.dictionary_text.size()) +
                               tambahan_size);
  if (keep_keys_) {
    keys_text_.reserve(sources_.dictionary_text.size() + tambahan_size);
  }
  std::size_t dictionary_rows = 0;
  if (use_prebuilt) {
    // Deliberate: the program's own static data, decoded by the same code
    // at build time, adopted as it is; nothing of the text is read at start.
    store_->entry_table_.packed_ = prebuilt->lines;
    store_->meaning_table_.filled_.packed_ =
        PackedMeanings{prebuilt->lines, prebuilt->meaning_sizes, prebuilt->lines.count};
    dictionary_rows = prebuilt->lines.count;
  } else {
    if (Result<Done> r = ReadRows(sources_.dictionary_text, sources_.dictionary_name); !r.ok()) {
      return r.error();
    }
    dictionary_rows = entries_.size();
  }
  if (sources_.tambahan) {
    // The capacity counts the prebuilt entries too.
    prebuilt_rows_ = use_prebuilt ? dictionary_rows : 0;
    if (Result<Done> r = ReadRows(*sources_.tambahan, sources_.tambahan_name); !r.ok()) {
      return r.error();
    }
  }
  const std::size_t entry_count = (use_prebuilt ? dictionary_rows : 0) + entries_.size();
  store_->dictionary_size_ = sources_.dictionary_text.size();
  store_->dictionary_entry_count_ = dictionary_rows;
  FillEntryTables();
  UseRootTable(dictionary_rows);

  BuiltStore built;
  std::vector<IndexEntry> grouped;
  if (keep_keys_) {
    Result<std::vector<IndexEntry>> keys = SplitKeys(dictionary_rows);
    if (!keys.ok()) {
      return keys.error();
    }
    grouped = GroupKeyIndex(keys.value(), store_->alphabet_);
  }
  bool cache_loaded = false;
  bool keys_prebuilt = false;
  if (use_prebuilt && sources_.inex_is_prebuilt) {
    // The cache holds exactly the records decoded at build time.
    store_->key_index_.packed_ =
        PackedKeys{prebuilt->keys, prebuilt->key_entries, prebuilt->keys.count};
    store_->key_index_.owned_.push_back(IndexEntry{});
    store_->key_chains_ = prebuilt->key_chains;
    keys_prebuilt = true;
    cache_loaded = true;
  } else if (sources_.inex) {
    Result<std::vector<IndexEntry>> cached =
        ParseIndexCacheBytes(*sources_.inex, store_->key_arena_, entry_count, sources_.inex_name);
    if (!cached.ok()) {
      built.cache_error = cached.error();
    } else if (std::optional<LoadError> misfit =
                   sources_.inex_trusted
                       ? std::nullopt
                       : CacheMisfit(cached.value(), grouped, *sources_.inex, sources_.inex_name)) {
      built.cache_error = std::move(misfit);
    } else {
      store_->key_index_.owned_ = std::move(cached).value();
      cache_loaded = true;
    }
  }
  if (!cache_loaded) {
    if (!keep_keys_) {
      // Deliberate: a trusted cache that cannot be read is rebuilt too.
      keep_keys_ = true;
      StoreSources untrusted = sources_;
      untrusted.inex_trusted = false;
      Result<BuiltStore> rebuilt = StoreBuilder(untrusted).Build();
      if (rebuilt.ok() && !rebuilt.value().cache_error) {
        rebuilt.value().cache_error = built.cache_error;
      }
      return rebuilt;
    }
    UseBuiltKeyIndex(grouped, built);
  }
  keys_text_ = {};
  if (keys_prebuilt && prebuilt->letter_count > 0) {
    // The packed keys came with their LetterIndex.
    for (std::size_t i = 0; i < prebuilt->letter_count; ++i) {
      store_->letter_index_.push_back(
          LetterIndexLine{std::u16string(1, prebuilt->letters[i]), prebuilt->letter_positions[i]});
    }
  } else {
    store_->letter_index_ = BeriIndex(store_->key_index_);
  }
  built.letter_index_file = FormatLetterIndex(store_->letter_index_);
  built.store = std::move(store_);
  return built;
}

std::size_t DictionaryStore::MemoryUsage() const {
  std::size_t bytes = sizeof(*this);
  bytes += entry_arena_.capacity() * sizeof(char16_t) + key_arena_.capacity() * sizeof(char16_t);
  bytes += entry_table_.owned_.capacity() * sizeof(std::u16string_view);
  bytes += meaning_table_.filled_.owned_.capacity() * sizeof(std::u16string_view);
  bytes += key_index_.owned_.capacity() * sizeof(IndexEntry);
  bytes += letter_index_.capacity() * sizeof(LetterIndexLine);
  for (const IrregularForm& f : irregular_forms_) {
    bytes += sizeof(f) + (f.form.capacity() + f.replacement.capacity()) * sizeof(char16_t);
  }
  for (const std::u16string& s : query_strip_list_) {
    bytes += sizeof(s) + s.capacity() * sizeof(char16_t);
  }
  bytes += roots_owned_.capacity();
  for (const std::u16string& s : roots_) {
    bytes += sizeof(s) + s.capacity() * sizeof(char16_t);
  }
  return bytes;
}

Result<DecodedEntries> StoreBuilder::DecodeOnly(std::string_view bytes,
                                                const std::string& file_name) {
  store_->entry_arena_.reserve(bytes.size());
  if (Result<Done> r = ReadRows(bytes, file_name); !r.ok()) {
    return r.error();
  }
  DecodedEntries decoded;
  decoded.arena = store_->entry_arena_;
  for (const EntrySpan& span : entries_) {
    decoded.line_sizes.push_back(span.size);
    decoded.meaning_sizes.push_back(span.meaning_size);
  }
  return decoded;
}

Result<DecodedEntries> DecodeEntries(std::string_view bytes, const std::string& file_name) {
  const StoreSources sources;
  return StoreBuilder(sources).DecodeOnly(bytes, file_name);
}

Result<BuiltStore> BuildDictionaryStore(const StoreSources& sources) {
  return StoreBuilder(sources).Build();
}

}  // namespace darvelo
