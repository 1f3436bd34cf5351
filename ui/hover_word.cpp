/*
 * Finds the ASCII word under the mouse in a text pane and keeps the hover focus of two panes.
 * WordAt maps a viewport point to a document position by an exact layout hit, finds its block, and
 * lets WordAroundPosition widen that position to the surrounding run of word characters.
 * HoverWordTracker filters both panes and their viewports. Each mouse move stores the word and may
 * focus the pane; a FocusOut re-arms that focusing.
 */
#include "ui/hover_word.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace darvelo {
namespace {

// Only ASCII letters, digits and the underscore count, so Arabic letters, accented letters, spaces
// and marks all end a word.
bool IsWordCharacter(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') ||
         u == u'_';
}

}  // namespace

// Widens from p in both directions. For "ab cd", p = 4 gives first = 3 and last = 4, so "cd"; p =
// 2 (the space) gives an empty string.
QString WordAroundPosition(const QString& text, int p) {
  if (p < 0 || p >= text.size() || !IsWordCharacter(text.at(p))) {
    return {};
  }
  int first = p;
  while (first > 0 && IsWordCharacter(text.at(first - 1))) {
    --first;
  }
  int last = p;
  while (last + 1 < text.size() && IsWordCharacter(text.at(last + 1))) {
    ++last;
  }
  return text.mid(first, last - first + 1);
}

QString WordAt(const QTextEdit& pane, QPoint point) {
  // Deliberate: the layout's exact hit, not cursorForPosition, which gives
  // the gap nearest to the point: over the right half of a word's last
  // letter that is the gap after the word.
  const QScrollBar* h = pane.horizontalScrollBar();
  const QScrollBar* v = pane.verticalScrollBar();
  const QPoint offset(h->isRightToLeft() ? h->maximum() - h->value() : h->value(), v->value());
  // The hit test works in document coordinates, hence the added scroll offsets. It returns -1 when
  // the point is over no character, for example past the end of a line.
  const int p = pane.document()->documentLayout()->hitTest(point + offset, Qt::ExactHit);
  if (p < 0) {
    return {};
  }
  const QTextBlock block = pane.document()->findBlock(p);
  if (!block.isValid()) {
    return {};
  }
  // Block text is indexed from the block's start, so the document position is made relative to it.
  return WordAroundPosition(block.text(), p - block.position());
}

// Mouse tracking on the viewports makes moves arrive without a button held down. When a pane is
// destroyed, its slots are nulled, and eventFilter skips that pane from then on.
HoverWordTracker::HoverWordTracker(QTextEdit* fiil, QTextEdit* isim, QObject* parent)
    : QObject(parent),
      panes_{fiil, isim},
      pane_objects_{fiil, isim},
      viewport_objects_{fiil->viewport(), isim->viewport()} {
  setObjectName(QStringLiteral("HoverWordTracker"));
  for (int i = 0; i < 2; ++i) {
    QTextEdit* pane = panes_[i];
    pane->viewport()->setMouseTracking(true);
    pane->viewport()->installEventFilter(this);
    pane->installEventFilter(this);
    connect(pane, &QObject::destroyed, this, [this, i] {
      panes_[i] = nullptr;
      pane_objects_[i] = nullptr;
      viewport_objects_[i] = nullptr;
    });
  }
}

// This filter always returns false, so the panes still receive every event. A move stores the word
// even when it is empty. setFocus is called only once until FocusOut clears the flag; with no
// keyboard callback set, the keyboard counts as hidden.
bool HoverWordTracker::eventFilter(QObject* watched, QEvent* event) {
  for (int i = 0; i < 2; ++i) {
    QTextEdit* pane = panes_[i];
    if (pane == nullptr || watched == nullptr) {
      continue;
    }
    if (watched == pane_objects_[i] && event->type() == QEvent::FocusOut) {
      hover_focused_[i] = false;
    } else if (watched == viewport_objects_[i] && event->type() == QEvent::MouseMove) {
      word_ = WordAt(*pane, static_cast<QMouseEvent*>(event)->position().toPoint());
      const bool keyboard_shown = keyboard_shown_ && keyboard_shown_();
      if (!keyboard_shown && !hover_focused_[i]) {
        pane->setFocus(Qt::MouseFocusReason);
        hover_focused_[i] = true;
      }
    }
  }
  return false;
}

}  // namespace darvelo
