#pragma once

#include <string>
#include <string_view>

#include <QColor>

#include "render/font_substitution.h"
#include "render/packed_color.h"
#include "settings/display_settings.h"

class QTextDocument;

namespace darvelo {

// The two ways of rendering a pane: normal, with the user's display
// settings and the markers; quick (the Tools menu's "Pencarian Cepat"),
// with fixed fonts, sizes and colours and no markers.
enum class RenderMode { kNormal, kQuick };

// ModifHurufArab: replaces the content of `document` (a result pane's) with
// `text` formatted. `text` is the pane's text of ResultLines, each ended by
// CR LF (as PaneText gives it); an empty text leaves the document empty.
// Normal mode: the meaning (up to and including the space before " = ") in
// the Latin font, size and colour of `settings`; every "=" red at 13
// points; the rest of the line in the Arabic font, size and colour; the
// ResultMarkers of the Arabic text red at 20 points (the colon at 25); a
// line without " = " all in the Latin style. Quick mode: see StyleQuick.
// Both modes drop a space and tatweel after ")" or the Arabic question
// mark and the "=" of a line whose meaning is empty; every character is
// bold; every paragraph right-aligned with left-to-right direction. The
// font names are the stored ones (see InstallFontSubstitutions). Also sets
// the document's default font (the pane's base font: "Traditional Arabic"
// bold, at UkuranHurufArab points in normal mode) and switches its undo
// stack off (the panes are read-only). The pane's background is the
// caller's: PaneBackground(settings) in normal mode; quick mode leaves it.
void ModifHurufArab(QTextDocument& document, std::u16string_view text,
                    const DisplaySettings& settings, RenderMode mode = RenderMode::kNormal);

// The background colour of the result panes: WarnaLatar.
QColor PaneBackground(const DisplaySettings& settings);

// The pane's text as it shows it: its lines, each but an empty last one
// ended by CR LF. After ModifHurufArab this is the text handed in, less
// the stray tatweels and the hidden "=" signs.
std::u16string PanePlainText(const QTextDocument& document);

}  // namespace darvelo
