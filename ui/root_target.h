#pragma once

#include <cstdint>
#include <optional>

#include "lookup/lookup_session.h"
#include "ui/result_panes.h"

namespace darvelo {

// Which entry the Kata Seakar command takes its root from; plain rules
// without widgets.

// The entry shown on line `line` (from 0) of `pane` after `lookup`: the verb
// pane holds the verb lines, followed by the non-verb lines while merged;
// the non-verb pane the non-verb lines. nullopt past the last line.
std::optional<std::int32_t> EntryOnLine(const SessionLookup& lookup, Pane pane, int line);

// The first entry shown: the top line of the upper pane that the view shows
// and that has lines. nullopt when nothing is shown.
std::optional<std::int32_t> FirstEntryShown(const SessionLookup& lookup);

}  // namespace darvelo
