#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace darvelo {

// frmHapalan: the memorisation list as the file holds it. Edits are
// allowed but never written back.
class MemorisationWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MemorisationWindow(const QString& text, QWidget* parent = nullptr);
  QPlainTextEdit* text() const { return text1_; }

 private:
  QPlainTextEdit* text1_ = nullptr;
};

}  // namespace darvelo
