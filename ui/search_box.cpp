#include "ui/search_box.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "platform/arabic_keyboard.h"

namespace darvelo {

SearchBox::SearchBox(QWidget* parent) : QComboBox(parent) {
  setObjectName(QStringLiteral("cmbCari"));
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);  // the history fills the list
  setCompleter(nullptr);                 // no completion from past queries
  setMaxVisibleItems(20);
  setLayoutDirection(Qt::RightToLeft);
  QFont font(QStringLiteral("Traditional Arabic"));
  font.setPointSizeF(14.25);
  setFont(font);
  lineEdit()->installEventFilter(this);
  // The history's entries keep clear of the list's borders.
  view()->setStyleSheet(QStringLiteral("QAbstractItemView::item { padding: 1px 8px; }"));
  SetLatinInputMode(false);
  connect(lineEdit(), &QLineEdit::textChanged, this, [this] { HandleChange(); });
  connect(this, qOverload<int>(&QComboBox::activated), this, [this](int index) {
    if (!choosing_) {
      return;  // Deliberate: leaving the box is not a choice from the list.
    }
    choosing_ = false;
    SetText(itemText(index).toStdU16String());
    emit ListChosen();
  });
}

void SearchBox::SetLatinInputMode(bool latin) {
  latin_input_mode_ = latin;
  setLayoutDirection(latin ? Qt::LeftToRight : Qt::RightToLeft);
  // Deliberate: absolute alignment, so the caret of the empty box stands
  // where the first letter will: right for Arabic, left for Latin.
  lineEdit()->setAlignment((latin ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignAbsolute);
}

std::u16string SearchBox::Text() const {
  return currentText().toStdU16String();
}

void SearchBox::SetText(const std::u16string& text) {
  lineEdit()->setText(QString::fromStdU16String(text));
}

// cmbCari Change: remove the QueryStripList strings and put the text back
// (which is itself a change, so the removal repeats until nothing changes).
void SearchBox::HandleChange() {
  if (in_change_) {
    return;
  }
  in_change_ = true;
  const std::u16string text = Text();
  const std::u16string stripped = prepare_ ? prepare_(text) : text;
  if (stripped != text) {
    const int cursor = lineEdit()->cursorPosition();
    lineEdit()->setText(QString::fromStdU16String(stripped));
    lineEdit()->setCursorPosition(std::min<int>(cursor, static_cast<int>(stripped.size())));
  }
  in_change_ = false;
  if (lineEdit()->text().size() >= lineEdit()->maxLength()) {
    emit TextAtLimit(lineEdit()->maxLength());
  }
  emit TextChangedStripped();
}

bool SearchBox::HandleKey(QKeyEvent* key) {
  // Deliberate: Enter is taken here, before the combo box, which would
  // otherwise also report a text equal to a list entry as chosen from the list.
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    emit EnterPressed();
    return true;
  }
  if (latin_input_mode_) {
    return false;
  }
  const Qt::KeyboardModifiers chord = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  if ((key->modifiers() & chord) || key->text().size() != 1) {
    return false;
  }
  const std::u16string arabic = ArabicForLatinKey(key->text().at(0).unicode());
  if (arabic.empty()) {
    return false;
  }
  lineEdit()->insert(QString::fromStdU16String(arabic));
  return true;
}

// Keys reach the line edit directly (a test, an input method) or through
// the combo box, which has the focus and passes them on.
bool SearchBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lineEdit() && event->type() == QEvent::KeyPress &&
      HandleKey(static_cast<QKeyEvent*>(event))) {
    return true;
  }
  return QComboBox::eventFilter(watched, event);
}

void SearchBox::keyPressEvent(QKeyEvent* event) {
  if (HandleKey(event)) {
    return;
  }
  const int key = event->key();
  const bool steps = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
                     key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End;
  choosing_ = steps && !(event->modifiers() & Qt::AltModifier);
  QComboBox::keyPressEvent(event);
  choosing_ = false;
}

void SearchBox::showPopup() {
  choosing_ = true;
  QComboBox::showPopup();
}

// The list reports its choice right after closing itself; a close without
// a choice ends the choosing once the events of the close are handled.
void SearchBox::hidePopup() {
  QComboBox::hidePopup();
  QTimer::singleShot(0, this, [this] { choosing_ = false; });
}

}  // namespace darvelo
