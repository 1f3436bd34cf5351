/*
 * Maps a line in a result pane back to the entry number shown there, using the lookup's verb and
 * non-verb lists and whether the view was merged.
 */
#include "ui/root_target.h"

namespace darvelo {

std::optional<std::int32_t> EntryOnLine(const SessionLookup& lookup, Pane pane, int line) {
  if (line < 0) {
    return std::nullopt;
  }
  const std::vector<std::int32_t>& verbs = lookup.result.verb_entries;
  const std::vector<std::int32_t>& nonverbs = lookup.result.nonverb_entries;
  auto n = static_cast<std::size_t>(line);
  if (pane == Pane::kIsim) {
    // In the merged view the non-verb pane has no lines of its own.
    if (lookup.merged_view || n >= nonverbs.size()) {
      return std::nullopt;
    }
    return nonverbs[n];
  }
  if (n < verbs.size()) {
    return verbs[n];
  }
  n -= verbs.size();
  if (lookup.merged_view && n < nonverbs.size()) {
    return nonverbs[n];
  }
  return std::nullopt;
}

std::optional<std::int32_t> FirstEntryShown(const SessionLookup& lookup) {
  if (lookup.view == View::kIsimOnly && !lookup.merged_view) {
    return EntryOnLine(lookup, Pane::kIsim, 0);
  }
  if (std::optional<std::int32_t> top = EntryOnLine(lookup, Pane::kFiil, 0)) {
    return top;
  }
  // Both panes shown and no verb: the non-verb pane's top line.
  return lookup.view == View::kBoth ? EntryOnLine(lookup, Pane::kIsim, 0) : std::nullopt;
}

}  // namespace darvelo
