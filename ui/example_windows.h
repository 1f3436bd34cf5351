#pragma once

#include <QDialog>

#include "dictionary/example_store.h"

class QPlainTextEdit;

namespace darvelo {

// frmSyahid: one example sentence (Text1, right-to-left) and its
// translation (Text2, italic), modal over the main window.
class ExampleWindow : public QDialog {
  Q_OBJECT

 public:
  explicit ExampleWindow(const Example& example, QWidget* parent = nullptr);

  QPlainTextEdit* sentence() const { return text1_; }
  QPlainTextEdit* translation() const { return text2_; }

 private:
  QPlainTextEdit* text1_ = nullptr;
  QPlainTextEdit* text2_ = nullptr;
};

// frmGambar: the picture window that the number 5000 opens.
class PictureWindow : public QDialog {
  Q_OBJECT

 public:
  explicit PictureWindow(QWidget* parent = nullptr);
};

}  // namespace darvelo
