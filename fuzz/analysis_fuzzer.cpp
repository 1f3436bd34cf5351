// The analysis after a lookup: the analyser, the readings and the
// did-you-mean suggestions for any query, against the small fixture
// dictionary.
//
// Input: a flag byte, then the query. Flag bits: 0 strict hamza (no
// IgnoreHamzaShadda), 1 IsimViewHint, 2 readings off, 3 the query is
// UTF-16LE code units instead of UTF-8.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "dictionary/utf8.h"
#include "fuzz/fuzz_fixture.h"
#include "fuzz/fuzz_targets.h"
#include "lookup/analysis_lookup.h"
#include "lookup/arabic_text.h"

namespace darvelo {
namespace {

// Built once: the fixture never changes between inputs.
struct Analysis {
  std::unique_ptr<DictionaryStore> store;
  std::unique_ptr<LookupEngine> engine;
  std::unique_ptr<WordAnalyser> analyser;
  std::unique_ptr<KeySuggester> suggester;
};

const Analysis& FixtureAnalysis() {
  static const Analysis analysis = [] {
    const FuzzFolder folder = MakeFuzzFolder();
    Result<BuiltStore> built = BuildDictionaryStore(folder.Sources());
    Analysis a;
    a.store = std::move(built.value().store);
    a.engine = std::make_unique<LookupEngine>(*a.store);
    a.analyser = std::make_unique<WordAnalyser>(*a.store);
    a.suggester = std::make_unique<KeySuggester>(*a.store);
    return a;
  }();
  return analysis;
}

// The parts of every analysis tile the word, and its stem is a key.
bool AnalysesHold(const WordAnalyser& analyser, std::u16string_view word) {
  for (const WordAnalysis& a : analyser.Analyse(word, kMaxReadings + 2)) {
    std::size_t at = 0;
    for (const auto& [begin, end] : a.spans) {
      if (begin != at || end < begin) {
        return false;
      }
      at = end;
    }
    if (at != word.size() || a.parts.size() != a.spans.size() || !analyser.IsKey(a.key) ||
        a.parts[a.stem_part] != a.key) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool FuzzAnalysis(std::string_view input) {
  if (input.empty()) {
    return true;
  }
  const Analysis& fixture = FixtureAnalysis();
  const unsigned char flags = static_cast<unsigned char>(input[0]);
  const std::string_view bytes = input.substr(1);
  std::u16string query;
  if (flags & 8) {
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
      query.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                            (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    }
  } else {
    query = DecodeUtf8(bytes);
  }
  LookupRequest request;
  request.query = ApplyQueryStripList(query, fixture.store->query_strip_list());
  request.ignore_hamza_shadda = !(flags & 1);
  request.isim_view_hint = flags & 2;
  const LookupResult result = fixture.engine->Terjemahkan(request);
  const AnalysisOutcome out = AnalyseLookup(*fixture.engine, *fixture.analyser,
                                            fixture.suggester.get(), request, result, !(flags & 4));
  if (out.readings.size() > kMaxReadings || out.suggestions.size() > kMaxSuggestions) {
    return false;
  }
  if (out.analysed && (result.total != 0 || out.total == 0 || !fixture.analyser->IsKey(out.key) ||
                       out.status_text.rfind(u"Hasil analisis: ", 0) != 0)) {
    return false;
  }
  for (const ReadingLine& r : out.readings) {
    if (!fixture.analyser->IsKey(r.key) || r.key == out.key || (flags & 4)) {
      return false;
    }
  }
  for (const ReadingLine& s : out.suggestions) {
    if (!fixture.analyser->IsKey(s.key) || out.analysed || result.total != 0) {
      return false;
    }
  }
  return AnalysesHold(*fixture.analyser, query) &&
         AnalysesHold(*fixture.analyser, HapusHarakat(query, true));
}

}  // namespace darvelo
