/*
 * Turns a search query into the dictionary lines shown in the verb and non-verb panes. Terjemahkan
 * normalizes the query and picks Arabic or Indonesian mode from its first character's code. In
 * either mode it applies the irregular-form table, ExtrakAlifTa and the affix cascade to the word.
 * It then collects entry numbers from the key index (Arabic) or by matching the word as a pattern
 * against the meaning table (Indonesian). The collected lines are optionally filtered, split by
 * their verb marker, formatted and counted, and the view is chosen from the hints and from which
 * panes have lines.
 */
#include "lookup/lookup_engine.h"

#include "dictionary/cp1256.h"
#include "dictionary/text_util.h"
#include "dictionary/utf8.h"
#include "lookup/arabic_text.h"
#include "lookup/check_kosakata.h"
#include "lookup/pattern_match.h"

namespace darvelo {
namespace {

// Each TAB of a displayed entry becomes this separator.
constexpr std::u16string_view kSeparator = u"  =  ";
constexpr int kFirstArabicCode = 194;
// Only not-found words of fewer than this many code points go into the log record.
constexpr std::size_t kLoggedWordLimit = 10;

std::u16string ReplaceTabs(std::u16string_view tail) {
  std::u16string out;
  out.reserve(tail.size() + 8);
  for (const char16_t c : tail) {
    if (c == kTab) {
      out += kSeparator;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// The second TAB-separated field of the tail (the entry text).
std::u16string_view SecondField(std::u16string_view tail) {
  const std::size_t tab = tail.find(kTab);
  if (tab == std::u16string_view::npos) {
    return {};
  }
  std::u16string_view rest = tail.substr(tab + 1);
  return rest.substr(0, rest.find(kTab));
}

// The irregular-form substitution: the first record whose form equals the
// word replaces it.
std::optional<std::u16string> IrregularReplacement(std::u16string_view word,
                                                   const std::vector<IrregularForm>& table) {
  for (const IrregularForm& record : table) {
    // An empty form never matches, so blank records cannot replace an empty word.
    if (!record.form.empty() && record.form == word) {
      return record.replacement;
    }
  }
  return std::nullopt;
}

}  // namespace

std::u16string PaneText(const std::vector<std::u16string>& lines) {
  std::u16string text;
  for (const std::u16string& line : lines) {
    text += line;
    // Every line, the last included, ends in CR LF, and no lines give an empty text.
    text += u"\r\n";
  }
  return text;
}

std::u16string StatusText(std::size_t total, std::size_t verbs, std::size_t nonverbs) {
  return DecimalText(static_cast<std::int64_t>(total)) + u" mufrodat: " +
         DecimalText(static_cast<std::int64_t>(verbs)) + u" Fiil, " +
         DecimalText(static_cast<std::int64_t>(nonverbs)) + u" Ghair Fiil (Isim atau Haraf).";
}

std::string LogRecordBytes(std::u16string_view record) {
  return EncodeCp1256(std::u16string(record) + u"\r\n");
}

std::u16string DisplayLine(std::u16string_view entry_line, bool& is_verb) {
  // The first two characters are not shown. The first one decides the kind: '0' is a non-verb, and
  // anything else or an empty line is a verb.
  const std::u16string_view tail = entry_line.substr(std::min<std::size_t>(2, entry_line.size()));
  is_verb = entry_line.empty() || entry_line.front() != u'0';
  // Example: the tail kata, TAB, space, TAB, arti has the second field " ", so a non-verb keeps
  // its tabs; any other tail has each TAB replaced by the separator.
  if (!is_verb && SecondField(tail) == u" ") {
    return std::u16string(tail);
  }
  return ReplaceTabs(tail);
}

View ChooseView(bool merged_view, bool isim_hint, bool fiil_hint, bool verbs_shown,
                bool nonverbs_shown) {
  // Precedence is the merged view, then the isim hint, then the fiil hint, then whichever single
  // pane has lines; with both panes filled or neither, it shows both.
  if (merged_view) {
    return View::kFiilOnly;
  }
  if (isim_hint) {
    return nonverbs_shown ? View::kIsimOnly : View::kFiilOnly;
  }
  if (fiil_hint) {
    return verbs_shown ? View::kFiilOnly : View::kIsimOnly;
  }
  if (verbs_shown != nonverbs_shown) {
    return verbs_shown ? View::kFiilOnly : View::kIsimOnly;
  }
  return View::kBoth;
}

std::vector<std::int32_t> LookupEngine::CollectArabic(std::u16string_view word) const {
  std::vector<std::int32_t> lines;
  const TextTable& entries = store_.entry_table();
  const KeyTable& keys = store_.key_index();
  for (const std::int32_t position : search_.Positions(word, CheckIndex(word, store_))) {
    const std::int32_t entry_no = keys[static_cast<std::size_t>(position)].entry_no;
    // An entry number outside the EntryTable gives an empty line.
    const bool inside = entry_no >= 0 && static_cast<std::size_t>(entry_no) < entries.size();
    // The -1 keeps the position counted in total, and Terjemahkan later skips it as an empty line.
    lines.push_back(inside ? entry_no : -1);
  }
  return lines;
}

std::vector<std::int32_t> LookupEngine::CollectIndonesian(std::u16string_view pattern,
                                                          bool& limited) const {
  std::vector<std::int32_t> lines;
  const Pattern compiled(pattern);
  if (!compiled.valid()) {
    return lines;
  }
  const PaddedTextTable& meanings = store_.meaning_table();
  const std::size_t count = store_.entry_count();
  for (std::size_t i = 0; i < count; ++i) {
    if (!compiled.Matches(meanings[i])) {
      continue;
    }
    // Reaching one more match than the limit sets limited and stops, so at most kIndonesianLimit
    // lines come back.
    if (lines.size() == kIndonesianLimit) {
      limited = true;
      break;
    }
    lines.push_back(static_cast<std::int32_t>(i));
  }
  return lines;
}

LookupResult LookupEngine::Terjemahkan(const LookupRequest& request) const {
  LookupResult result;
  std::u16string word = HapusHarakat(request.query, true);
  // An empty word (code -1) stays in Arabic mode.
  result.mode = FirstCharacterCode(word) >= 0 && FirstCharacterCode(word) < kFirstArabicCode
                    ? QueryMode::kIndonesian
                    : QueryMode::kArabic;
  word = HapusHarakat(word, true);

  bool irregular = false;
  if (std::optional<std::u16string> replacement =
          IrregularReplacement(word, store_.irregular_forms())) {
    word = std::move(*replacement);
    irregular = true;
  }
  word = ExtrakAlifTa(word, store_, search_);
  CascadeOutcome cascade = RunAffixCascade(word, store_, search_);
  word = std::move(cascade.word);
  result.found = irregular || cascade.found;
  // A cascade attempt wins, and an irregular replacement alone reports attempt 0.
  result.attempt =
      cascade.attempt ? cascade.attempt : (irregular ? std::optional<int>(0) : std::nullopt);
  bool isim_hint = request.isim_view_hint || cascade.hint == ViewHint::kIsim;
  bool fiil_hint = request.fiil_view_hint || cascade.hint == ViewHint::kFiil;

  if (!result.found) {
    result.not_found = true;
    if (CountCodePoints(word) < kLoggedWordLimit) {
      result.log_record = word;
    }
  }

  const std::vector<std::int32_t> collected = result.mode == QueryMode::kArabic
                                                  ? CollectArabic(word)
                                                  : CollectIndonesian(word, result.limited);
  result.word = std::move(word);
  result.total = collected.size();

  // Keeping hamza and shadda forces the merged view and a filter: only entries whose mark-stripped
  // text contains the query, with hamza and shadda kept, are shown.
  result.merged_view = request.merged_view || !request.ignore_hamza_shadda;
  std::optional<Pattern> filter;
  if (!request.ignore_hamza_shadda) {
    filter.emplace(u"*" + HapusHarakat(request.query, false) + u"*");
  }
  for (const std::int32_t entry_no : collected) {
    const std::u16string_view line = entry_no < 0
                                         ? std::u16string_view()
                                         : store_.entry_table()[static_cast<std::size_t>(entry_no)];
    if (line.empty() || (filter && !filter->Matches(HapusHarakat(line, false)))) {
      continue;
    }
    bool is_verb = false;
    std::u16string shown = DisplayLine(line, is_verb);
    (is_verb ? result.verb_lines : result.nonverb_lines).push_back(std::move(shown));
    (is_verb ? result.verb_entries : result.nonverb_entries).push_back(entry_no);
  }
  result.nonverb_count = result.nonverb_lines.size();
  result.verb_count = result.total - result.nonverb_count;
  result.status_text = StatusText(result.total, result.verb_count, result.nonverb_count);

  // A pane counts as shown only when it received lines after filtering.
  result.view = ChooseView(result.merged_view, isim_hint, fiil_hint, !result.verb_lines.empty(),
                           !result.nonverb_lines.empty());

  return result;
}

}  // namespace darvelo
