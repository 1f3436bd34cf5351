#include "ui/search_box.h"

#include <QKeyEvent>
#include <QLineEdit>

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
  connect(lineEdit(), &QLineEdit::textChanged, this, [this] { HandleChange(); });
  connect(this, qOverload<int>(&QComboBox::activated), this, [this](int index) {
    SetText(itemText(index).toStdU16String());
    emit ListChosen();
  });
}

void SearchBox::SetLatinInputMode(bool latin) {
  latin_input_mode_ = latin;
  setLayoutDirection(latin ? Qt::LeftToRight : Qt::RightToLeft);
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
  if (!HandleKey(event)) {
    QComboBox::keyPressEvent(event);
  }
}

}  // namespace darvelo
