#pragma once

#include <filesystem>
#include <string>

#include <QColor>
#include <QRectF>

#include "dictionary/result.h"
#include "render/rtf_writer.h"

class QPagedPaintDevice;
class QTextDocument;

namespace darvelo {

// The print margins on each side: half an inch.
inline constexpr int kPrintMarginTwips = 720;

// A pane's document as RTF runs: each fragment's font, size, colour and
// weight (the document's default font where a fragment sets none), each
// block's alignment and direction; a run holding Arabic is right-to-left.
RtfDocument RtfOf(const QTextDocument& document, const QColor& background);

// Writes the pane as an RTF document to `path` whole or not at all (a
// temporary file in the same folder, renamed over `path`). The error names
// the file and the reason.
Result<Done> SaveRtf(const QTextDocument& document, const QColor& background,
                     const std::filesystem::path& path);

// The drawing rectangle of a page in device pixels, relative to the
// printable area: the paper less `margin_twips` on each side, shifted by
// the printable area's offsets.
QRectF PrintDrawingRect(const QPagedPaintDevice& device, int margin_twips);

// PrintPane: lays a copy of `document` out on pages of the drawing
// rectangle and paints them one by one; a line that does not fit on a page
// starts the next one, so every line is printed once. Returns the number of
// pages; a device that cannot be painted on is a LoadError naming
// `device_name`.
Result<int> PrintDocument(const QTextDocument& document, QPagedPaintDevice& device,
                          const std::string& device_name, int margin_twips = kPrintMarginTwips);

}  // namespace darvelo
