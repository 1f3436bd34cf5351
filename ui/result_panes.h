#pragma once

#include <QPoint>
#include <QWidget>

class QTextEdit;

namespace darvelo {

enum class Pane { kFiil, kIsim };

// The two result panes stacked one above the other with the draggable
// splitter between them: the verb pane "txtterjemah_Fiil" (also the merged
// view) and the non-verb pane "txtTerjemah_Isim". Lays them out by
// SizeControls in twips and reports the mouse events the window acts on.
class ResultPanes : public QWidget {
  Q_OBJECT

 public:
  explicit ResultPanes(QWidget* parent = nullptr);

  QTextEdit* fiil() const { return fiil_; }
  QTextEdit* isim() const { return isim_; }
  QTextEdit* pane(Pane p) const { return p == Pane::kFiil ? fiil_ : isim_; }

  // 0 both panes, 1 verb pane only, 2 non-verb pane only.
  void SetViewMode(int view_mode);
  int view_mode() const { return view_mode_; }

  // The splitter's top in twips from the top of the window's client area.
  int SplitterTwips() const { return splitter_twips_; }
  void SetSplitterTwips(int twips);
  // Whether, with both panes shown, each would hold at least two lines of
  // its text at the splitter's present position. A splitter pushed to the
  // edge of a window made very small does not pass.
  bool SplitterLeavesTwoLines() const;

  // Where this area starts in the window's client area and how tall the
  // whole window is, both in twips; then lays the panes out again.
  void SetWindowMetrics(int top_twips, int window_height_twips, bool minimized);

  int TwipsToPixels(int twips) const;
  int PixelsToTwips(int pixels) const;

 signals:
  void PaneMouseDown(Pane pane);
  void PaneDoubleClicked(Pane pane);
  void PaneMouseUp(Pane pane, Qt::MouseButton button, QPoint global_pos);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QTextEdit* MakePane(const char* object_name);
  void Relayout();
  bool SplitterEvent(QEvent* event);

  QTextEdit* fiil_ = nullptr;
  QTextEdit* isim_ = nullptr;
  QWidget* splitter_ = nullptr;  // imgSplitter
  QWidget* bar_ = nullptr;       // picSplitter, shown while dragging
  int view_mode_ = 0;
  int splitter_twips_ = 4500;
  int top_twips_ = 1020;
  int window_height_twips_ = 6060;
  bool minimized_ = false;
  bool dragging_ = false;
};

}  // namespace darvelo
