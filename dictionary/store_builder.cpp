#include "dictionary/store_builder.h"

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

// The fields of one dictionary row, as views into decoded text.
struct RowFields {
  char16_t kind;
  std::u16string_view meaning;
  std::u16string_view entry_text;
  std::u16string_view keys;
  int line;
};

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

Result<Done> ReadRows(std::u16string_view text, const std::string& file_name,
                      std::vector<RowFields>& rows) {
  RecordReader reader(text, file_name);
  while (!reader.AtEnd()) {
    Result<Record> record = reader.Next(4);
    if (!record.ok()) {
      return record.error();
    }
    const Record& r = record.value();
    const std::optional<std::int32_t> kind = ParseRecordNumber(r.fields[0]);
    if (!kind) {
      return LoadError{file_name, r.line, "kind is not a number"};
    }
    if (*kind != 0 && *kind != 1) {
      return LoadError{file_name, r.line, "kind must be 0 or 1, found " + std::to_string(*kind)};
    }
    if (rows.size() >= kTableCapacity) {
      return LoadError{file_name, r.line,
                       "more than " + std::to_string(kTableCapacity) + " entries"};
    }
    rows.push_back(RowFields{static_cast<char16_t>(u'0' + *kind), r.fields[1], r.fields[2],
                             r.fields[3], r.line});
  }
  return Done{};
}

// A data file decoded from Windows-1256. Deliberate: one saved in UTF-8
// is refused by name; decoded, its Arabic would be read as other letters
// and silently never match.
Result<std::u16string> DecodeDataFile(std::string_view bytes, const std::string& file_name) {
  if (IsUtf8Arabic(bytes)) {
    return LoadError{file_name, 0,
                     "is in UTF-8; the program reads Windows-1256 (save the file in that "
                     "encoding)"};
  }
  return DecodeCp1256(bytes);
}

// What the cache keeps of a key: it is written in double quotes, so a key
// with a double quote inside comes back cut at that quote.
std::u16string_view CachedKeyForm(std::u16string_view key) {
  return key.substr(0, key.find(u'"'));
}

// The line of record `n` (from 0) of a cache.
int CacheRecordLine(std::u16string_view text, std::size_t n, const std::string& file_name) {
  RecordReader reader(text, file_name);
  int line = 0;
  for (std::size_t i = 0; i <= n && !reader.AtEnd(); ++i) {
    Result<Record> record = reader.Next(2);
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
                                     std::u16string_view cache_text, const std::string& file_name) {
  const std::size_t records = cached.size() - 1;  // less the empty element
  for (std::size_t i = 0; i < records && i < grouped.size(); ++i) {
    if (cached[i].key != CachedKeyForm(grouped[i].key) ||
        cached[i].entry_no != grouped[i].entry_no) {
      return LoadError{file_name, CacheRecordLine(cache_text, i, file_name),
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

 private:
  // The roots of the dictionary text's entries, when a fitting table is given.
  void UseRootTable(std::size_t dictionary_rows);
  Result<Done> ReadIrregularForms();
  Result<Done> ReadQueryStripList();
  Result<Done> ReadAlphabet();
  void FillEntryTables(const std::vector<RowFields>& rows);
  // The keys of every row in entry order, views into the rows' text.
  Result<std::vector<IndexEntry>> SplitKeys(const std::vector<RowFields>& rows,
                                            std::size_t dictionary_rows) const;
  // The KeyIndex built from the entries, as the cache will give it back,
  // and the bytes of that cache.
  void UseBuiltKeyIndex(const std::vector<IndexEntry>& grouped, BuiltStore& built);

  const StoreSources& sources_;
  std::unique_ptr<DictionaryStore> store_;
};

Result<Done> StoreBuilder::ReadIrregularForms() {
  Result<std::u16string> decoded = DecodeDataFile(sources_.syad, sources_.syad_name);
  if (!decoded.ok()) {
    return decoded.error();
  }
  const std::u16string& text = decoded.value();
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

void StoreBuilder::FillEntryTables(const std::vector<RowFields>& rows) {
  std::size_t total = 0;
  for (const RowFields& row : rows) {
    total += 3 + row.meaning.size() + row.entry_text.size();
  }
  std::u16string& arena = store_->entry_arena_;
  arena.reserve(total);
  struct Span {
    std::size_t start, size, meaning_size;
  };
  std::vector<Span> spans;
  spans.reserve(rows.size());
  for (const RowFields& row : rows) {
    const std::size_t start = arena.size();
    arena.push_back(row.kind);
    arena.push_back(kTab);
    arena.append(row.meaning);
    arena.push_back(kTab);
    arena.append(row.entry_text);
    spans.push_back(Span{start, arena.size() - start, row.meaning.size()});
  }
  assert(arena.size() == total);
  const std::u16string_view all(arena);
  store_->entry_table_.reserve(rows.size() + 1);
  store_->meaning_table_.assign(kTableCapacity, std::u16string_view());
  for (std::size_t i = 0; i < spans.size(); ++i) {
    store_->entry_table_.push_back(all.substr(spans[i].start, spans[i].size));
    store_->meaning_table_[i] = all.substr(spans[i].start + 2, spans[i].meaning_size);
  }
  store_->entry_table_.emplace_back();
}

Result<std::vector<IndexEntry>> StoreBuilder::SplitKeys(const std::vector<RowFields>& rows,
                                                        std::size_t dictionary_rows) const {
  std::vector<IndexEntry> keys;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const std::u16string_view field = rows[k].keys;
    // Split at every single space; empty pieces are keys too (never indexed).
    std::size_t start = 0;
    for (std::size_t i = 0; i <= field.size(); ++i) {
      if (i == field.size() || field[i] == u' ') {
        if (keys.size() >= kTableCapacity) {
          const std::string& file =
              k < dictionary_rows ? sources_.dictionary_name : sources_.tambahan_name;
          return LoadError{file, rows[k].line,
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
  store_->key_index_.clear();
  store_->key_index_.reserve(grouped.size() + 1);
  std::size_t start = 0;
  for (const IndexEntry& entry : grouped) {
    const std::size_t size = CachedKeyForm(entry.key).size();
    store_->key_index_.push_back(IndexEntry{all.substr(start, size), entry.entry_no});
    start += size;
  }
  store_->key_index_.push_back(IndexEntry{});
  built.index_built = true;
}

void StoreBuilder::UseRootTable(std::size_t dictionary_rows) {
  if (!sources_.roots) {
    store_->roots_error_ = "this dictionary text has no root table";
    return;
  }
  Result<std::vector<std::u16string>> roots =
      ParseRootTable(*sources_.roots, sources_.roots_name, dictionary_rows);
  if (!roots.ok()) {
    // Deliberate: a table that does not fit is refused, not applied; the
    // dictionary itself still loads.
    store_->roots_error_ = roots.error().Text();
    return;
  }
  store_->roots_ = std::move(roots).value();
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
  Result<std::u16string> decoded =
      DecodeDataFile(sources_.dictionary_text, sources_.dictionary_name);
  if (!decoded.ok()) {
    return decoded.error();
  }
  const std::u16string& dictionary = decoded.value();
  std::vector<RowFields> rows;
  if (Result<Done> r = ReadRows(dictionary, sources_.dictionary_name, rows); !r.ok()) {
    return r.error();
  }
  const std::size_t dictionary_rows = rows.size();
  std::u16string tambahan;
  if (sources_.tambahan) {
    Result<std::u16string> decoded_tambahan =
        DecodeDataFile(*sources_.tambahan, sources_.tambahan_name);
    if (!decoded_tambahan.ok()) {
      return decoded_tambahan.error();
    }
    tambahan = std::move(decoded_tambahan).value();
    if (Result<Done> r = ReadRows(tambahan, sources_.tambahan_name, rows); !r.ok()) {
      return r.error();
    }
  }
  store_->dictionary_size_ = sources_.dictionary_text.size();
  store_->dictionary_entry_count_ = dictionary_rows;
  FillEntryTables(rows);
  UseRootTable(dictionary_rows);

  Result<std::vector<IndexEntry>> keys = SplitKeys(rows, dictionary_rows);
  if (!keys.ok()) {
    return keys.error();
  }
  const std::vector<IndexEntry> grouped = GroupKeyIndex(keys.value(), store_->alphabet_);

  BuiltStore built;
  bool cache_loaded = false;
  if (sources_.inex) {
    store_->key_arena_ = DecodeCp1256(*sources_.inex);
    Result<std::vector<IndexEntry>> cached =
        ParseIndexCache(store_->key_arena_, rows.size(), sources_.inex_name);
    if (!cached.ok()) {
      built.cache_error = cached.error();
    } else if (std::optional<LoadError> misfit =
                   CacheMisfit(cached.value(), grouped, store_->key_arena_, sources_.inex_name)) {
      built.cache_error = std::move(misfit);
    } else {
      store_->key_index_ = std::move(cached).value();
      cache_loaded = true;
    }
  }
  if (!cache_loaded) {
    UseBuiltKeyIndex(grouped, built);
  }
  store_->letter_index_ = BeriIndex(store_->key_index_);
  built.letter_index_file = FormatLetterIndex(store_->letter_index_);
  built.store = std::move(store_);
  return built;
}

std::size_t DictionaryStore::MemoryUsage() const {
  std::size_t bytes = sizeof(*this);
  bytes += entry_arena_.capacity() * sizeof(char16_t) + key_arena_.capacity() * sizeof(char16_t);
  bytes += entry_table_.capacity() * sizeof(std::u16string_view);
  bytes += meaning_table_.capacity() * sizeof(std::u16string_view);
  bytes += key_index_.capacity() * sizeof(IndexEntry);
  bytes += letter_index_.capacity() * sizeof(LetterIndexLine);
  for (const IrregularForm& f : irregular_forms_) {
    bytes += sizeof(f) + (f.form.capacity() + f.replacement.capacity()) * sizeof(char16_t);
  }
  for (const std::u16string& s : query_strip_list_) {
    bytes += sizeof(s) + s.capacity() * sizeof(char16_t);
  }
  for (const std::u16string& s : roots_) {
    bytes += sizeof(s) + s.capacity() * sizeof(char16_t);
  }
  return bytes;
}

Result<BuiltStore> BuildDictionaryStore(const StoreSources& sources) {
  return StoreBuilder(sources).Build();
}

}  // namespace darvelo
