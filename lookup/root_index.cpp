/*
 * Groups the dictionary's entries by root, orders each group with verbs first by derived form, and
 * answers root queries from that grouping. ParseRootQuery turns letters separated by spaces or
 * hyphens into the root table's spelling. The RootIndex constructor builds the map once from the
 * store and ranks each verb with VerbForm, which reduces the past-tense head word to its Skeleton
 * and tests it against the form patterns through Fits. Lookup then splits a root's entries into
 * verb and non-verb lines in that ranked order and builds the status label.
 */
#include "lookup/root_index.h"

#include <algorithm>
#include <utility>

#include "dictionary/root_table.h"
#include "lookup/arabic_text.h"

namespace darvelo {
namespace {

constexpr char16_t kHamza = u'\u0621';
constexpr char16_t kWawHamza = u'\u0624';
constexpr char16_t kYehHamza = u'\u0626';
constexpr char16_t kTeh = u'\u062A';
constexpr char16_t kDal = u'\u062F';
constexpr char16_t kThal = u'\u0630';
constexpr char16_t kTah = u'\u0637';
constexpr char16_t kWaw = u'\u0648';
constexpr char16_t kAlefMaksura = u'\u0649';
constexpr char16_t kTatweel = u'\u0640';
// Ranks used by the constructor: verb forms 1 to 10 sort by their number, a verb that no pattern
// matches gets 11, and a non-verb gets 12.
constexpr int kLastForm = 10;
constexpr int kUnknownFormRank = kLastForm + 1;

bool IsVowelMark(char16_t c) {
  return c >= u'\u064B' && c <= u'\u0652' && c != kShadda;
}

bool IsHamzaSeat(char16_t c) {
  return c == kHamza || c == kAlefHamzaAbove || c == kWawHamza || c == kAlefHamzaBelow ||
         c == kYehHamza;
}

// A radical as the root table writes it.
char16_t RootLetter(char16_t c) {
  // A plain alef also counts as hamza, so a query typed as ق ر ا looks up the root قرء.
  if (IsHamzaSeat(c) || c == kAlef || c == kAlefMadda) {
    return kHamza;
  }
  return c == kAlefMaksura ? kYeh : c;
}

// The letters of a vowelled word: marks dropped, shadda doubles its letter,
// آ is ءا, every hamza seat ء.
std::u16string Skeleton(std::u16string_view word) {
  std::u16string out;
  for (const char16_t c : word) {
    // A shadda with nothing before it is dropped. Example: كَتَّبَ becomes كتتب, four letters,
    // which fits form II's 1223.
    if (IsVowelMark(c) || c == kTatweel) {
      continue;
    }
    if (c == kShadda) {
      if (!out.empty()) {
        out.push_back(out.back());
      }
    } else if (c == kAlefMadda) {
      out += {kHamza, kAlef};
    } else {
      out.push_back(IsHamzaSeat(c) ? kHamza : c);
    }
  }
  return out;
}

bool IsWeak(char16_t radical) {
  return radical == kWaw || radical == kYeh;
}

// One letter of the past tense against one radical.
bool RadicalFits(char16_t letter, char16_t radical) {
  // A weak radical may appear as any of ا ى و ي, so قال fits ق و ل. A hamza radical may appear as
  // a plain alef.
  if (letter == radical) {
    return true;
  }
  if (IsWeak(radical)) {
    return letter == kAlef || letter == kAlefMaksura || letter == kWaw || letter == kYeh;
  }
  return radical == kHamza && letter == kAlef;
}

struct FormPattern {
  int form;
  std::u16string_view pattern;  // digits: radicals; letters: themselves
};

constexpr FormPattern kTriliteral[] = {
    {1, u"123"},   {2, u"1223"},  {3, u"1ا23"},  {4, u"ء123"},  {5, u"ت1223"},
    {6, u"ت1ا23"}, {7, u"ان123"}, {8, u"ا1ت23"}, {9, u"ا1233"}, {10, u"است123"},
};

constexpr FormPattern kQuadriliteral[] = {
    {1, u"1234"},
    {2, u"ت1234"},
    {3, u"ا12ن34"},
    {4, u"ا12344"},
};

// radicals is indexed by each slot digit, so it must hold as many letters as the pattern's highest
// digit. VerbForm pairs three radicals only with kTriliteral and four only with kQuadriliteral.
bool Fits(std::u16string_view skeleton, const FormPattern& p, std::u16string_view radicals) {
  if (skeleton.size() != p.pattern.size()) {
    return false;
  }
  // A radical doubled by the pattern (II, V, IX) is the same letter twice:
  // قاوم is III, not II.
  char16_t taken[4] = {0, 0, 0, 0};
  // In taken, zero means the slot is still unfilled; the first letter placed in a slot fixes it
  // for any repeat of that digit.
  for (std::size_t i = 0; i < skeleton.size(); ++i) {
    const char16_t slot = p.pattern[i];
    const char16_t letter = skeleton[i];
    if (slot >= u'1' && slot <= u'4') {
      char16_t& first = taken[slot - u'1'];
      if (first != 0 && first != letter) {
        return false;
      }
      first = letter;
      const char16_t radical = radicals[static_cast<std::size_t>(slot - u'1')];
      // Deliberate: ifta'ala assimilates a weak or hamzated first radical
      // to its ت (اتصل، اتخذ), and ذ to the د its ت became (ادّخر).
      const bool assimilated = p.form == 8 && radicals.size() == 3 && slot == u'1' &&
                               ((letter == kTeh && (IsWeak(radical) || radical == kHamza)) ||
                                (letter == kDal && radical == kThal));
      if (!RadicalFits(letter, radical) && !assimilated) {
        return false;
      }
    } else if (letter != slot) {
      // The ت of ifta'ala becomes ط or د after some first radicals.
      const bool infix = p.form == 8 && radicals.size() == 3 && i == 2 && slot == kTeh &&
                         (letter == kTah || letter == kDal);
      if (!infix) {
        return false;
      }
    }
  }
  return true;
}

// آفعل is III (آكل مؤاكلة) or IV (آمن إيمانا); the masdar tells.
int FormOfAlefMadda(std::u16string_view entry_text) {
  // Only the text after the first space is searched for إ. "آمن إيمانا" gives 4, "آكل مؤاكلة"
  // gives 3, and an entry with no masdar gives 3.
  const std::size_t space = entry_text.find(u' ');
  if (space != std::u16string_view::npos &&
      entry_text.find(kAlefHamzaBelow, space) != std::u16string_view::npos) {
    return 4;
  }
  return 3;
}

// The entry text is whatever follows the second tab. With fewer than two tabs the result is empty,
// which gives an empty Skeleton, so VerbForm returns 0.
std::u16string_view EntryText(std::u16string_view entry_line) {
  const std::size_t first = entry_line.find(kTab);
  if (first == std::u16string_view::npos) {
    return {};
  }
  const std::size_t second = entry_line.find(kTab, first + 1);
  return second == std::u16string_view::npos ? std::u16string_view()
                                             : entry_line.substr(second + 1);
}

// A line counts as a verb unless it is empty or begins with the digit 0.
bool IsVerbLine(std::u16string_view entry_line) {
  return !entry_line.empty() && entry_line.front() != u'0';
}

}  // namespace

std::optional<std::u16string> ParseRootQuery(std::u16string_view text) {
  const std::u16string bare = HapusHarakat(text, false);
  std::u16string radicals;
  bool separated = true;  // a radical may follow
  bool any_separator = false;
  // Letters must alternate with spaces or hyphens. "ك-ت-ب" and "ك ت ب" both give كتب, but "كتب"
  // fails at its second letter. A root must also contain at least one separator and have three to
  // five radicals.
  for (const char16_t c : bare) {
    if (c == u' ' || c == u'-') {
      separated = true;
      any_separator = true;
      continue;
    }
    if (!separated || !IsRadical(c)) {
      return std::nullopt;  // two letters together: a word, not a root
    }
    radicals.push_back(RootLetter(c));
    separated = false;
  }
  if (!any_separator || radicals.size() < 3 || radicals.size() > 5) {
    return std::nullopt;
  }
  return radicals;
}

std::u16string SpacedRoot(std::u16string_view radicals) {
  std::u16string out;
  for (const char16_t c : radicals) {
    if (!out.empty()) {
      out.push_back(u' ');
    }
    out.push_back(c);
  }
  return out;
}

int VerbForm(std::u16string_view entry_text, std::u16string_view radicals) {
  // Only the first word, the past tense, is matched. Patterns are tried in form order and the
  // first fit wins, with one exception: آكل becomes ءاكل, which fits III (1ا23) and then IV (ء,
  // then ا standing for the hamza radical). That tie is settled by the masdar.
  const std::u16string skeleton = Skeleton(entry_text.substr(0, entry_text.find(u' ')));
  if (radicals.size() == 3) {
    int found = 0;
    for (const FormPattern& p : kTriliteral) {
      if (!Fits(skeleton, p, radicals)) {
        continue;
      }
      if (found == 3 && p.form == 4) {
        return FormOfAlefMadda(entry_text);
      }
      if (found == 0) {
        found = p.form;
      }
    }
    return found;
  }
  if (radicals.size() == 4) {
    for (const FormPattern& p : kQuadriliteral) {
      if (Fits(skeleton, p, radicals)) {
        return p.form;
      }
    }
  }
  return 0;
}

RootIndex::RootIndex(const DictionaryStore& store) : store_(store) {
  // Only indices below both counts are read, so an entry counted by just one of them joins no
  // group.
  const std::size_t count = std::min(store.dictionary_entry_count(), store.entry_count());
  for (std::size_t i = 0; i < count; ++i) {
    const std::u16string_view root = store.root(i);
    if (!root.empty()) {
      by_root_[std::u16string(root)].push_back(static_cast<std::int32_t>(i));
    }
  }
  // Verbs first by form, then the rest; each group keeps entry order.
  for (auto& [root, entries] : by_root_) {
    std::vector<std::pair<int, std::int32_t>> ranked;
    ranked.reserve(entries.size());
    for (const std::int32_t entry_no : entries) {
      const std::u16string_view line = store.entry_table()[static_cast<std::size_t>(entry_no)];
      // A non-verb starts at 12, after every verb. stable_sort keeps store order within each rank.
      int rank = kUnknownFormRank + 1;
      if (IsVerbLine(line)) {
        const int form = VerbForm(EntryText(line), root);
        rank = form == 0 ? kUnknownFormRank : form;
      }
      ranked.emplace_back(rank, entry_no);
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t k = 0; k < ranked.size(); ++k) {
      entries[k] = ranked[k].second;
    }
  }
}

const std::vector<std::int32_t>& RootIndex::Entries(std::u16string_view radicals) const {
  // A root with no entries gets a shared static empty vector, so the returned reference stays
  // valid in either case.
  static const std::vector<std::int32_t> kNone;
  const auto it = by_root_.find(std::u16string(radicals));
  return it == by_root_.end() ? kNone : it->second;
}

LookupResult RootIndex::Lookup(std::u16string_view radicals, const LookupRequest& request) const {
  LookupResult result;
  result.mode = QueryMode::kArabic;
  result.word = SpacedRoot(radicals);
  // Deliberate: a left-to-right mark after the root, or the bidi algorithm
  // shows ": N" inside the Arabic run ("Akar 31 :ك ت ب mufrodat").
  const std::u16string label = u"Akar " + result.word + u"\u200E: ";
  // The merged view is forced whenever hamza and shadda are not ignored.
  result.merged_view = request.merged_view || !request.ignore_hamza_shadda;
  // Without a root table only the status text and view are set, and no entries are collected.
  if (!store_.has_roots()) {
    result.status_text = label + u"kamus ini tidak memuat tabel akar.";
    result.view = ChooseView(result.merged_view, false, false, false, false);
    return result;
  }
  // Entries arrive in the constructor's ranked order, so verb lines keep their form order after
  // DisplayLine's is_verb split.
  for (const std::int32_t entry_no : Entries(radicals)) {
    bool is_verb = false;
    std::u16string line =
        DisplayLine(store_.entry_table()[static_cast<std::size_t>(entry_no)], is_verb);
    (is_verb ? result.verb_lines : result.nonverb_lines).push_back(std::move(line));
    (is_verb ? result.verb_entries : result.nonverb_entries).push_back(entry_no);
  }
  result.total = result.verb_lines.size() + result.nonverb_lines.size();
  result.found = result.total > 0;
  result.verb_count = result.verb_lines.size();
  result.nonverb_count = result.nonverb_lines.size();
  result.status_text = label + StatusText(result.total, result.verb_count, result.nonverb_count);
  result.view = ChooseView(result.merged_view, request.isim_view_hint, request.fiil_view_hint,
                           !result.verb_lines.empty(), !result.nonverb_lines.empty());
  return result;
}

}  // namespace darvelo
