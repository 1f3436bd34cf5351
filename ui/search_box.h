#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <QComboBox>

namespace darvelo {

// The search box "cmbCari": an editable combo box whose drop-down list is
// the search history. Every change of its text goes through the prepare
// function (the session removes the QueryStripList strings). In Arabic input mode the keys of a
// Latin keyboard type the letters of the Arabic (101) layout; in Latin mode they type as the
// keyboard does.
class SearchBox : public QComboBox {
  Q_OBJECT

 public:
  explicit SearchBox(QWidget* parent = nullptr);

  // The change handling's preparation of the text (the QueryStripList).
  using Prepare = std::function<std::u16string(std::u16string_view)>;
  void SetPrepare(Prepare prepare) { prepare_ = std::move(prepare); }
  void SetLatinInputMode(bool latin);
  bool latin_input_mode() const { return latin_input_mode_; }

  std::u16string Text() const;
  // Puts a text into the box; the change handling runs as for typing.
  void SetText(const std::u16string& text);

 signals:
  void EnterPressed();
  void ListChosen();
  // After the change handling (CekBookMark listens here).
  void TextChangedStripped();
  // The text has reached the most the box holds; a longer paste was cut.
  void TextAtLimit(int limit);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showPopup() override;
  void hidePopup() override;

 private:
  // Enter and the Arabic key mapping; true when the key was used.
  bool HandleKey(QKeyEvent* key);
  void HandleChange();

  Prepare prepare_;
  bool latin_input_mode_ = false;
  bool in_change_ = false;
  // A choice from the list is under way (the list is open, or an arrow key
  // steps through it). The combo box also reports a text that merely equals
  // a list entry when the box loses the focus; that is no choice.
  bool choosing_ = false;
};

}  // namespace darvelo
