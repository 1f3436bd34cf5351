// Start-up costs on the synthetic dictionary: a normal start (decode, load
// inex.txt, LetterIndex), building the index cache, and the grouping walk
// done literally (28 x 110,001) against the one-pass grouping.

#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "bench/synthetic_dictionary.h"
#include "dictionary/key_index.h"
#include "dictionary/store_builder.h"

namespace darvelo {
namespace {

// Built on the first call and never freed, so every benchmark in this binary shares one copy and
// none of them pays for generating it.
const SyntheticDictionary& Data() {
  static const SyntheticDictionary* data = new SyntheticDictionary(MakeSyntheticDictionary());
  return *data;
}

// Each call returns a fresh copy with no inex set, so a build from it makes the index cache
// itself; the normal-start runs add the cache on top.
StoreSources Sources() {
  StoreSources sources;
  sources.dictionary_text = Data().text;
  sources.abjad = Data().abjad;
  return sources;
}

// Made once from a build without a cache and handed back as inex by the normal-start runs, so they
// time loading the cache rather than making it.
const std::string& IndexCache() {
  static const std::string* cache =
      new std::string(BuildDictionaryStore(Sources()).value().index_cache);
  return *cache;
}

// Reads the second field of /proc/self/statm (resident pages) and converts pages to KiB; with
// 4096-byte pages, 25,000 pages give 100,000 KiB. If the file cannot be read, both fields stay 0
// and the result is 0.
long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Declared ahead so it can be registered first. It then runs before the other builds have grown
// the heap, whose freed pages a later build could reuse and so hide its growth.
void BM_StoreMemory(benchmark::State& state);

void BM_NormalStart(benchmark::State& state) {
  StoreSources sources = Sources();
  sources.inex = IndexCache();
  for (auto _ : state) {
    Result<BuiltStore> built = BuildDictionaryStore(sources);
    // The built store goes out of scope inside the loop, so its teardown is timed along with the
    // build.
    benchmark::DoNotOptimize(built.value().store->key_index().size());
  }
}
BENCHMARK(BM_StoreMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalStart)->Unit(benchmark::kMillisecond);

void BM_CacheBuild(benchmark::State& state) {
  const StoreSources sources = Sources();
  for (auto _ : state) {
    Result<BuiltStore> built = BuildDictionaryStore(sources);
    benchmark::DoNotOptimize(built.value().index_cache.size());
  }
}
BENCHMARK(BM_CacheBuild)->Unit(benchmark::kMillisecond);

// The keys in entry order, as the cache build sees them.
std::vector<IndexEntry> KeysInEntryOrder(const DictionaryStore& store) {
  std::vector<IndexEntry> keys(store.key_index().begin(), store.key_index().end() - 1);
  // Stable, so keys of the same entry keep their index order.
  std::stable_sort(keys.begin(), keys.end(), [](const IndexEntry& a, const IndexEntry& b) {
    return a.entry_no < b.entry_no;
  });
  return keys;
}

void BM_GroupKeysOnePass(benchmark::State& state) {
  // The store is built once outside the loop, so only the grouping is timed.
  const auto built = BuildDictionaryStore(Sources());
  const std::vector<IndexEntry> keys = KeysInEntryOrder(*built.value().store);
  for (auto _ : state) {
    benchmark::DoNotOptimize(GroupKeyIndex(keys, built.value().store->alphabet()).size());
  }
}
BENCHMARK(BM_GroupKeysOnePass)->Unit(benchmark::kMillisecond);

void BM_GroupKeysLiteralWalk(benchmark::State& state) {
  const auto built = BuildDictionaryStore(Sources());
  std::vector<IndexEntry> keys = KeysInEntryOrder(*built.value().store);
  // Pads with value-initialised entries, or cuts, to kTableCapacity, so the literal walk covers
  // the whole table and not only its filled part.
  keys.resize(kTableCapacity);
  for (auto _ : state) {
    benchmark::DoNotOptimize(GroupKeyIndexLiteral(keys, built.value().store->alphabet()).size());
  }
}
BENCHMARK(BM_GroupKeysLiteralWalk)->Unit(benchmark::kMillisecond);

void BM_StoreMemory(benchmark::State& state) {
  StoreSources sources = Sources();
  sources.inex = IndexCache();
  for (auto _ : state) {
    const long before = ResidentKiB();
    Result<BuiltStore> built = BuildDictionaryStore(sources);
    const long after = ResidentKiB();
    // Growth in resident memory also counts allocator overhead and pages touched during the build,
    // so it can differ from the store's own MemoryUsage figure.
    state.counters["rss_growth_MiB"] = static_cast<double>(after - before) / 1024.0;
    state.counters["store_MiB"] =
        static_cast<double>(built.value().store->MemoryUsage()) / (1024.0 * 1024.0);
    benchmark::DoNotOptimize(built.value().store.get());
  }
}
}  // namespace
}  // namespace darvelo
