#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace darvelo {

class LookupSession;

// The number of letter keys of the Arabic (101) layout on the window.
inline constexpr int kKeyboardKeyCount = 34;

// frmKeyboard: the program's own Arabic keyboard for users without an
// Arabic hardware keyboard. Letter keys collect a text; Enter looks it up
// through the session. Made anew at each opening.
class KeyboardWindow : public QDialog {
  Q_OBJECT

 public:
  KeyboardWindow(LookupSession& session, QWidget* parent = nullptr);

  QString text() const;
  bool shift_on() const { return shift_on_; }
  // The caption of letter key `index` as Shift has it now.
  QString KeyCaption(int index) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildKeys();
  // Enter, "-->>", "&Hapus" and Shift.
  void BuildCommandKeys();
  void ToggleShift();
  void OnTextChanged();
  void OnEnter();

  LookupSession& session_;
  QLineEdit* label1_ = nullptr;      // the collected text
  QLabel* label2_ = nullptr;         // preview of the key under the mouse
  QLabel* label3_ = nullptr;         // "Shift Is ON"
  QPushButton* command3_ = nullptr;  // "-->>": delete the last character
  QPushButton* command4_ = nullptr;  // "&Hapus": clear
  QPushButton* keys_[kKeyboardKeyCount] = {};
  bool shift_on_ = false;
  QString last_preview_caption_;
};

}  // namespace darvelo
