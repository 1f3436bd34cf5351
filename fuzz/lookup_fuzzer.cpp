// The whole lookup of a query (Arabic or Indonesian) against a small
// fixture dictionary: the strip list, Terjemahkan with every option, and
// the indexed key search against the literal scan it replaces.
//
// Input: a flag byte, then the query. Flag bits: 0 strict hamza (no
// IgnoreHamzaShadda), 1 IsimViewHint, 2 FiilViewHint, 3 MergedView, 4 the
// query is UTF-16LE code units instead of UTF-8.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "dictionary/utf8.h"
#include "fuzz/fuzz_fixture.h"
#include "fuzz/fuzz_targets.h"
#include "lookup/lookup_engine.h"

namespace darvelo {
namespace {

// Built once: the fixture never changes between inputs.
struct Engines {
  std::unique_ptr<DictionaryStore> store;
  std::unique_ptr<LookupEngine> indexed;
  std::unique_ptr<LookupEngine> literal;
};

const Engines& FixtureEngines() {
  static const Engines engines = [] {
    const FuzzFolder folder = MakeFuzzFolder();
    Result<BuiltStore> built = BuildDictionaryStore(folder.Sources());
    Engines e;
    e.store = std::move(built.value().store);
    e.indexed = std::make_unique<LookupEngine>(*e.store);
    e.literal = std::make_unique<LookupEngine>(*e.store, KeySearch::Mode::kLiteral);
    return e;
  }();
  return engines;
}

bool SameResult(const LookupResult& a, const LookupResult& b) {
  return a.mode == b.mode && a.word == b.word && a.found == b.found && a.attempt == b.attempt &&
         a.verb_lines == b.verb_lines && a.nonverb_lines == b.nonverb_lines &&
         a.status_text == b.status_text && a.view == b.view && a.limited == b.limited &&
         a.not_found == b.not_found && a.log_record == b.log_record;
}

}  // namespace

bool FuzzLookup(std::string_view input) {
  if (input.empty()) {
    return true;
  }
  const Engines& engines = FixtureEngines();
  const unsigned char flags = static_cast<unsigned char>(input[0]);
  const std::string_view bytes = input.substr(1);
  std::u16string query;
  if (flags & 16) {
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
      query.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                            (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    }
  } else {
    query = DecodeUtf8(bytes);
  }

  LookupRequest request;
  request.query = ApplyQueryStripList(query, engines.store->query_strip_list());
  request.ignore_hamza_shadda = !(flags & 1);
  request.isim_view_hint = flags & 2;
  request.fiil_view_hint = flags & 4;
  request.merged_view = flags & 8;
  const LookupResult result = engines.indexed->Terjemahkan(request);
  if (result.log_record) {
    (void)LogRecordBytes(*result.log_record);
  }
  return SameResult(result, engines.literal->Terjemahkan(request)) &&
         result.verb_lines.size() + result.nonverb_lines.size() <= result.total &&
         result.total <= kIndonesianLimit;
}

}  // namespace darvelo
