#pragma once

#include <QWidget>

class QLabel;

namespace darvelo {

// frmSplash: the borderless window shown while the dictionary loads, with
// its fade in and out. The label "Sedang me-reindex database" shows only
// while the index is being rebuilt.
class SplashWindow : public QWidget {
  Q_OBJECT

 public:
  explicit SplashWindow(QWidget* parent = nullptr);

  // FadeWindow: 15 steps of 0.1 second, the opacity 17 x i going in and
  // 255 / i going out, window events processed meanwhile. With `fade` off
  // (for measuring start-up) the opacity is set at once.
  void Fade(bool fade_in, bool fade);
  void ShowReindexLabel();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* label_ = nullptr;
};

}  // namespace darvelo
