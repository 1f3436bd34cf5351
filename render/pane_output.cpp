/*
 * Exports a rendered pane in two ways. RtfOf walks the document's blocks and fragments into the
 * RtfDocument model, and SaveRtf serialises that model with WriteRtf and writes it atomically.
 * PrintDocument lays out a clone of the document at the page size from PrintDrawingRect. It then
 * files each laid-out line under the page its top falls on and paints the pages in turn. Failures
 * come back as LoadError values that name the path or the device.
 */
#include "render/pane_output.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>

#include "dictionary/file_io.h"

namespace darvelo {
namespace {

// 720 twips at 600 dpi is 720 * 600 / 1440 = 300 pixels.
constexpr double kTwipsPerInch = 1440.0;

// Packs as 0xRRGGBB, the order RtfRun.rgb uses, which is the reverse of PackedColor's red-low
// packing.
std::uint32_t Rgb(const QColor& c) {
  return (static_cast<std::uint32_t>(c.red()) << 16) |
         (static_cast<std::uint32_t>(c.green()) << 8) | static_cast<std::uint32_t>(c.blue());
}

// A single unit from the Arabic block or from U+FB50..U+FEFF is enough to make the whole fragment
// right-to-left.
bool HoldsArabic(const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if ((u >= 0x0600 && u <= 0x06FF) || (u >= 0xFB50 && u <= 0xFEFF)) {
      return true;
    }
  }
  return false;
}

// Each property the fragment does not set comes from the base font. Sizes round half up to half
// points: 13 points gives 26 and 10.25 points gives 21.
RtfRun RunOf(const QTextFragment& fragment, const QFont& base) {
  const QTextCharFormat format = fragment.charFormat();
  RtfRun run;
  run.text = fragment.text().toStdU16String();
  const QStringList families = format.fontFamilies().toStringList();
  run.font = (families.isEmpty() ? base.family() : families.front()).toStdU16String();
  const double points =
      format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : base.pointSizeF();
  run.half_points = static_cast<int>(points * 2 + 0.5);
  // A fragment without a foreground brush is written as black.
  run.rgb = format.foreground().style() == Qt::NoBrush ? 0 : Rgb(format.foreground().color());
  run.bold = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() >= QFont::Bold
                                                         : base.bold();
  run.right_to_left = HoldsArabic(fragment.text());
  return run;
}

}  // namespace

RtfDocument RtfOf(const QTextDocument& document, const QColor& background) {
  RtfDocument rtf;
  rtf.default_font = document.defaultFont().family().toStdU16String();
  rtf.background_rgb = Rgb(background);
  const QFont base = document.defaultFont();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    RtfParagraph paragraph;
    // AlignHCenter is tested first, then AlignLeft; everything else, including AlignRight, justify
    // and no alignment at all, becomes right.
    const Qt::Alignment align = block.blockFormat().alignment();
    paragraph.align = (align & Qt::AlignHCenter) ? RtfAlign::kCenter
                      : (align & Qt::AlignLeft)  ? RtfAlign::kLeft
                                                 : RtfAlign::kRight;
    paragraph.right_to_left = block.blockFormat().layoutDirection() == Qt::RightToLeft;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().isValid()) {
        paragraph.runs.push_back(RunOf(it.fragment(), base));
      }
    }
    // The empty block after the last line break is not a paragraph.
    if (paragraph.runs.empty() && !block.next().isValid() && block != document.begin()) {
      // The first block is never dropped, so an empty document still yields one paragraph.
      break;
    }
    rtf.paragraphs.push_back(std::move(paragraph));
  }
  return rtf;
}

Result<Done> SaveRtf(const QTextDocument& document, const QColor& background,
                     const std::filesystem::path& path) {
  Result<Done> written = WriteFileAtomically(path, WriteRtf(RtfOf(document, background)));
  if (!written.ok()) {
    // The message names the whole path the user chose.
    return LoadError{path.string(), 0, written.error().message};
  }
  return written;
}

// At 600 dpi with a 720-twip margin, mx is 300. If the printable area starts 50 pixels in, left is
// 250 and right is paper width − 300 − 50. The subtractions place the rectangle in coordinates
// whose origin is the printable area's corner.
QRectF PrintDrawingRect(const QPagedPaintDevice& device, int margin_twips) {
  const QPageLayout layout = device.pageLayout();
  const int dpi_x = device.logicalDpiX();
  const int dpi_y = device.logicalDpiY();
  const QRect paper = layout.fullRectPixels(dpi_x);
  const QRect printable = layout.paintRectPixels(dpi_x);
  const double mx = margin_twips * dpi_x / kTwipsPerInch;
  const double my = margin_twips * dpi_y / kTwipsPerInch;
  const double left = mx - printable.left();
  const double top = my - printable.top();
  const double right = (paper.width() - mx) - printable.left();
  const double bottom = (paper.height() - my) - printable.top();
  return QRectF(QPointF(left, top), QPointF(right, bottom));
}

Result<int> PrintDocument(const QTextDocument& document, QPagedPaintDevice& device,
                          const std::string& device_name, int margin_twips) {
  const QRectF draw = PrintDrawingRect(device, margin_twips);
  // A margin that takes up the whole page leaves a width or height of zero or less, which cannot
  // hold a layout.
  if (draw.width() <= 0 || draw.height() <= 0) {
    return LoadError{device_name, 0, "the page is smaller than its margins"};
  }
  // Laying out a clone for the printer leaves the pane's own layout as it was, and the unique_ptr
  // deletes the clone on every return.
  std::unique_ptr<QTextDocument> copy(document.clone());
  copy->documentLayout()->setPaintDevice(&device);
  // The margin is 0 here because PrintDrawingRect has already taken the margins off.
  copy->setDocumentMargin(0);
  copy->setPageSize(draw.size());
  // The count is read before painting so that by_page can be sized once.
  const int pages = copy->pageCount();
  QPainter painter;
  if (!painter.begin(&device)) {
    return LoadError{device_name, 0, "cannot start printing"};
  }
  // The lines of each page: the layout has moved every line that would
  // cross a page's end to the top of the next page.
  const double h = draw.height();
  std::vector<std::vector<std::pair<QTextLine, QPointF>>> by_page(static_cast<std::size_t>(pages));
  for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
    QTextLayout* layout = block.layout();
    const QPointF origin = copy->documentLayout()->blockBoundingRect(block).topLeft();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const double top = origin.y() + line.y();
      // The half pixel absorbs rounding before the division, and the clamp keeps the index inside
      // the pages. With h = 1000, a top of 999.6 goes to page 1 and a top of 1999.4 also goes to
      // page 1.
      const int page = std::clamp(static_cast<int>((top + 0.5) / h), 0, pages - 1);
      by_page[static_cast<std::size_t>(page)].emplace_back(line, origin);
    }
  }
  painter.setPen(Qt::black);
  for (int page = 0; page < pages; ++page) {
    // The device starts on page 1, so only the later pages need newPage; on failure the painter is
    // ended before returning.
    if (page > 0 && !device.newPage()) {
      painter.end();
      return LoadError{device_name, 0, "cannot start page " + std::to_string(page + 1)};
    }
    painter.save();
    // Moving up by page * h brings the page's slice of the long layout to the rectangle's top, and
    // only that page's lines are drawn.
    painter.translate(draw.left(), draw.top() - page * h);
    for (const auto& [line, origin] : by_page[static_cast<std::size_t>(page)]) {
      // Line positions are relative to their block's layout, so each line is drawn at its block's
      // origin.
      line.draw(&painter, origin);
    }
    painter.restore();
  }
  if (!painter.end()) {
    return LoadError{device_name, 0, "the printed pages could not be finished"};
  }
  return pages;
}

}  // namespace darvelo
