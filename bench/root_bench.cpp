// Kata Seakar: listing a root of 200 entries, and building the root index,
// on the synthetic dictionary with a root table of its own.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/synthetic_dictionary.h"
#include "dictionary/root_table.h"
#include "dictionary/store_builder.h"
#include "lookup/root_index.h"

namespace darvelo {
namespace {

constexpr std::size_t kRootEntries = 200;

// Every entry gets a root; one root, كتب, has exactly 200 entries spread
// over the whole dictionary, the rest share a few thousand others.
struct Loaded {
  SyntheticDictionary data = MakeSyntheticDictionary();
  std::string roots;
  std::unique_ptr<DictionaryStore> store;
  Loaded() {
    StoreSources sources;
    sources.dictionary_text = data.text;
    sources.abjad = data.abjad;
    const std::size_t entries =
        BuildDictionaryStore(sources).value().store->dictionary_entry_count();
    const std::u16string letters = u"بتثجحخدذرزسشصضطظعغفقلمنهوي";
    std::vector<std::u16string> table(entries);
    const std::size_t step = entries / kRootEntries;
    for (std::size_t i = 0; i < entries; ++i) {
      if (i % step == 0 && i / step < kRootEntries) {
        table[i] = u"كتب";
      } else {
        table[i] = {letters[i % 26], letters[(i / 26) % 26], letters[(i / 676) % 26]};
      }
    }
    roots = FormatRootTable(table);
    sources.roots = roots;
    store = std::move(BuildDictionaryStore(sources).value().store);
  }
};

const Loaded& Dictionary() {
  static const Loaded* loaded = new Loaded();
  return *loaded;
}

void BM_ListRootOf200Entries(benchmark::State& state) {
  const RootIndex index(*Dictionary().store);
  LookupRequest request;
  for (auto _ : state) {
    const LookupResult result = index.Lookup(u"كتب", request);
    benchmark::DoNotOptimize(result.total);
  }
  state.SetLabel(std::to_string(index.Entries(u"كتب").size()) + " entries");
}
BENCHMARK(BM_ListRootOf200Entries)->Unit(benchmark::kMicrosecond);

void BM_BuildRootIndex(benchmark::State& state) {
  for (auto _ : state) {
    const RootIndex index(*Dictionary().store);
    benchmark::DoNotOptimize(index.root_count());
  }
  state.SetLabel(std::to_string(Dictionary().store->dictionary_entry_count()) + " entries");
}
BENCHMARK(BM_BuildRootIndex)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace darvelo
