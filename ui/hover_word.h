#pragma once

#include <functional>

#include <QObject>
#include <QPoint>
#include <QString>

class QTextEdit;

namespace darvelo {

// WordAt's second half: the run of ASCII letters, digits and underscores
// around position `p` of `text`; empty when the character at `p` is not
// one (or `p` is outside the text).
QString WordAroundPosition(const QString& text, int p);

// The Latin word under the mouse in a rich-text pane; empty over Arabic
// text, a mark, "=" or empty space. `point` is in the pane's viewport.
QString WordAt(const QTextEdit& pane, QPoint point);

// HoveredWord and the hover focus of the two result panes: a mouse move
// over a pane records the word under the pointer and, unless the system's
// on-screen keyboard is shown, gives the pane the keyboard focus once
// until it loses it.
class HoverWordTracker : public QObject {
  Q_OBJECT

 public:
  HoverWordTracker(QTextEdit* fiil, QTextEdit* isim, QObject* parent = nullptr);

  // HoveredWord: kept when the pointer leaves the panes.
  const QString& word() const { return word_; }
  void SetKeyboardShown(std::function<bool()> shown) { keyboard_shown_ = std::move(shown); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTextEdit* panes_[2];
  // The panes and their viewports as plain objects, taken while they are
  // whole: events still arrive while a pane is being destroyed, when it may
  // no longer be used as a text edit.
  QObject* pane_objects_[2];
  QObject* viewport_objects_[2];
  bool hover_focused_[2] = {false, false};  // FiilPaneHoverFocused, IsimPaneHoverFocused
  QString word_;
  std::function<bool()> keyboard_shown_;
};

}  // namespace darvelo
