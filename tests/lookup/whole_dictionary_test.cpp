// The key search must answer exactly as a scan of the letter range does:
// every lookup of every key of the built dictionary, and of the key with
// affixes around it, gives the same result in both modes.

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "dictionary/file_io.h"
#include "dictionary/store_builder.h"
#include "lookup/lookup_engine.h"
#include "tests/support/built_dictionary.h"

namespace darvelo {
namespace {

TEST(WholeDictionaryTest, KeySearchEqualsLiteralScan) {
  const BuiltDictionaryFiles files(DARVELO_DICTIONARY_BIN, DARVELO_SIDE_DIR);
  ASSERT_NE(files.store, nullptr);
  const DictionaryStore& store = *files.store;
  ASSERT_GT(store.entry_count(), 300u);

  const LookupEngine indexed(store, KeySearch::Mode::kIndexed);
  const LookupEngine literal(store, KeySearch::Mode::kLiteral);
  std::size_t compared = 0;
  for (std::size_t i = 0; i + 1 < store.key_index().size(); i += 1) {
    const std::u16string key(store.key_index()[i].key);
    for (const std::u16string& query :
         {key, u"وال" + key, u"ب" + key + u"ه", u"ي" + key + u"ون", key + u"ات", key + u"ني"}) {
      LookupRequest request;
      request.query = query;
      const LookupResult a = indexed.Terjemahkan(request);
      const LookupResult b = literal.Terjemahkan(request);
      ASSERT_EQ(a.word, b.word) << i;
      ASSERT_EQ(a.attempt, b.attempt) << i;
      ASSERT_EQ(a.verb_lines, b.verb_lines) << i;
      ASSERT_EQ(a.nonverb_lines, b.nonverb_lines) << i;
      ASSERT_EQ(a.status_text, b.status_text) << i;
      ASSERT_EQ(a.view, b.view) << i;
      ++compared;
    }
  }
  EXPECT_GT(compared, 1000u);
}

}  // namespace
}  // namespace darvelo
