/*
 * Turns a pane's text into a formatted QTextDocument. ModifHurufArab resets the document and its
 * default font, then gets one CharStyle per UTF-16 unit from StyleNormal or StyleQuick. Fill walks
 * that text, opens a new paragraph at each line break and inserts each stretch of equal style as
 * one run. FormatCache builds each distinct CharStyle's bold QTextCharFormat once per rendering
 * and resolves font roles through the DisplaySettings. PanePlainText reads the document back,
 * turning paragraph separators into CR LF.
 */
#include "render/modif_huruf_arab.h"

#include <utility>
#include <vector>

#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "render/entry_styles.h"
#include "render/qt_text.h"

namespace darvelo {
namespace {

// A lone CR or a lone LF each counts as a break, and Fill merges a CR LF pair into a single
// paragraph.
bool IsLineBreak(char16_t c) {
  return c == u'\r' || c == u'\n';
}

// Characters QTextCursor::insertText would turn into paragraph or frame
// breaks; inside a line they are shown as a space.
bool IsStructural(char16_t c) {
  return c == u'\u2029' || c == u'\uFDD0' || c == u'\uFDD1';
}

// The character formats of one rendering: few distinct styles, so a short
// list is searched.
class FormatCache {
 public:
  explicit FormatCache(const DisplaySettings& settings) : settings_(settings) {}

  // The search is linear because a rendering has only a handful of styles. The returned reference
  // lasts only until the next call adds an entry, since emplace_back may reallocate, so Fill uses
  // it at once.
  const QTextCharFormat& Format(const CharStyle& style) {
    for (const auto& [known, format] : formats_) {
      if (known == style) {
        return format;
      }
    }
    QTextCharFormat format;
    // The size is whole points taken from CharStyle, and the weight is bold whatever the style
    // says.
    format.setFontFamilies(QStringList{FontName(style.font)});
    format.setFontPointSize(style.size);
    format.setFontWeight(QFont::Bold);
    format.setForeground(PackedColor(style.color));
    formats_.emplace_back(style, format);
    return formats_.back().second;
  }

 private:
  // kPaneBase falls out of the switch to the fixed base font, and so does any value not listed.
  QString FontName(FontRole role) const {
    switch (role) {
      case FontRole::kArabic:
        return Q(settings_.jenis_huruf_arab);
      case FontRole::kLatin:
        return Q(settings_.jenis_huruf_latin);
      case FontRole::kQuickLatin:
        return Q(kQuickLatinFont);
      case FontRole::kQuickArabic:
        return Q(kQuickArabicFont);
      case FontRole::kPaneBase:
        break;
    }
    return Q(kPaneBaseFont);
  }

  // This is held by reference, so the cache must not outlive the settings given to ModifHurufArab.
  const DisplaySettings& settings_;
  std::vector<std::pair<CharStyle, QTextCharFormat>> formats_;
};

// Loads `styled` into `document`, one paragraph per line, one run per
// stretch of equal style.
void Fill(QTextDocument& document, const StyledText& styled, const DisplaySettings& settings) {
  // Every paragraph shares this format: right alignment with left-to-right direction, so the line
  // keeps its order and ends at the right edge.
  QTextBlockFormat paragraph;
  paragraph.setAlignment(Qt::AlignRight);
  paragraph.setLayoutDirection(Qt::LeftToRight);
  FormatCache formats(settings);
  const std::u16string& text = styled.text;
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  // A cleared document already has its first block, so that block gets the format here instead of
  // through insertBlock.
  cursor.setBlockFormat(paragraph);
  std::size_t i = 0;
  while (i < text.size()) {
    // styles must hold one entry per UTF-16 unit of text, or this indexing reads past its end.
    const CharStyle& style = styled.styles[i];
    if (IsLineBreak(text[i])) {
      // The break's own style becomes the new block's character format, so an empty line keeps the
      // size of its break.
      cursor.insertBlock(paragraph, formats.Format(style));
      // At CR LF the index moves by 2, so the pair makes one paragraph; a lone CR or LF moves it
      // by 1 and each makes its own paragraph.
      i += text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
      continue;
    }
    std::size_t end = i;
    // A run ends at a line break or at the first unit whose style differs, for example where the
    // Latin-styled meaning meets the red "=".
    while (end < text.size() && !IsLineBreak(text[end]) && styled.styles[end] == style) {
      ++end;
    }
    QString run = Q(std::u16string_view(text).substr(i, end - i));
    // Each structural character is replaced by one space, so the run stays in its paragraph and
    // its unit count does not change.
    for (QChar& c : run) {
      if (IsStructural(c.unicode())) {
        c = QLatin1Char(' ');
      }
    }
    cursor.insertText(run, formats.Format(style));
    i = end;
  }
  // The edit block groups every insertion into one change of the document.
  cursor.endEditBlock();
}

}  // namespace

void ModifHurufArab(QTextDocument& document, std::u16string_view text,
                    const DisplaySettings& settings, RenderMode mode) {
  const bool quick = mode == RenderMode::kQuick;
  // Undo is switched off before clear() so the discarded content is not kept on an undo stack.
  document.setUndoRedoEnabled(false);
  document.clear();
  // Quick mode uses the quick Arabic size whatever the settings say.
  QFont base(Q(kPaneBaseFont));
  base.setPointSize(quick ? kQuickArabicSize : settings.ukuran_huruf_arab);
  base.setBold(true);
  document.setDefaultFont(base);
  // StyleQuick takes no settings, but FormatCache still needs them to resolve any kArabic or
  // kLatin role.
  Fill(document, quick ? StyleQuick(text) : StyleNormal(text, settings), settings);
}

QColor PaneBackground(const DisplaySettings& settings) {
  return PackedColor(settings.warna_latar);
}

// toRawText keeps U+2029 between blocks, and each one becomes CR LF; blocks "a", "b", "" give
// a\r\nb\r\n, and reserve allows one extra unit per separator.
std::u16string PanePlainText(const QTextDocument& document) {
  std::u16string text = document.toRawText().toStdU16String();
  std::u16string out;
  out.reserve(text.size() + document.blockCount());
  for (const char16_t c : text) {
    if (c == u'\u2029') {
      out += u"\r\n";
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace darvelo
