/*
 * Holds the two read-only result panes and the splitter strip between them, and places all three
 * from the twip layout that SizeControls computes. Every change of view mode, splitter position,
 * window metrics or widget size runs Relayout. Relayout turns this widget's pixel size into twips,
 * feeds it to SizeControls and turns the answer back into pixels, taking positions relative to
 * top_twips_ because this widget starts there in the client area. A drag moves only the grey bar,
 * and the splitter position changes on release. Mouse events on the panes' viewports go out as
 * signals and are never consumed.
 */
#include "ui/result_panes.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextEdit>

#include "dictionary/text_util.h"
#include "ui/pane_layout.h"

namespace darvelo {
namespace {

// The splitter strip's height in twips, used both for its geometry and as the gap that
// SplitterLeavesTwoLines leaves out between the panes.
constexpr int kSplitterHeightTwips = 45;

}  // namespace

ResultPanes::ResultPanes(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ResultPanes"));
  fiil_ = MakePane("txtterjemah_Fiil");
  isim_ = MakePane("txtTerjemah_Isim");
  isim_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  splitter_ = new QWidget(this);
  splitter_->setObjectName(QStringLiteral("imgSplitter"));
  splitter_->setCursor(Qt::SizeVerCursor);
  // Its mouse events reach eventFilter, which hands press, move and release on to SplitterEvent.
  splitter_->installEventFilter(this);
  bar_ = new QWidget(this);
  bar_->setObjectName(QStringLiteral("picSplitter"));
  bar_->setAutoFillBackground(true);
  QPalette grey = bar_->palette();
  grey.setColor(QPalette::Window, QColor(128, 128, 128));
  bar_->setPalette(grey);
  // The bar stands in for the splitter only while it is being dragged, so it starts hidden.
  bar_->hide();
}

QTextEdit* ResultPanes::MakePane(const char* object_name) {
  auto* pane = new QTextEdit(this);
  pane->setObjectName(QString::fromLatin1(object_name));
  pane->setReadOnly(true);
  pane->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  pane->setContextMenuPolicy(Qt::NoContextMenu);  // the window shows its own menu
  // A QTextEdit receives mouse input on its viewport, so the filter goes there; eventFilter tells
  // the panes apart by comparing against fiil_->viewport().
  pane->viewport()->installEventFilter(this);
  return pane;
}

int ResultPanes::TwipsToPixels(int twips) const {
  return darvelo::TwipsToPixels(twips, logicalDpiY());
}

int ResultPanes::PixelsToTwips(int pixels) const {
  return static_cast<int>(darvelo::PixelsToTwips(pixels, logicalDpiY()));
}

void ResultPanes::SetViewMode(int view_mode) {
  view_mode_ = view_mode;
  Relayout();
}

void ResultPanes::SetSplitterTwips(int twips) {
  splitter_twips_ = twips;
  Relayout();
}

bool ResultPanes::SplitterLeavesTwoLines() const {
  const auto two_lines = [](const QTextEdit* pane) {
    const QFontMetrics metrics(pane->document()->defaultFont());
    return 2 * metrics.lineSpacing() + 2 * pane->frameWidth() +
           2 * static_cast<int>(pane->document()->documentMargin());
  };
  // Example with the defaults: a splitter at 4500 twips and an area starting at 1020 give the verb
  // pane 3480 twips; the non-verb pane gets what is left below that and the 45-twip strip.
  const int verb_height = TwipsToPixels(splitter_twips_ - top_twips_);
  const int isim_height =
      height() - TwipsToPixels(splitter_twips_ - top_twips_ + kSplitterHeightTwips);
  return verb_height >= two_lines(fiil_) && isim_height >= two_lines(isim_);
}

void ResultPanes::SetWindowMetrics(int top_twips, int window_height_twips, bool minimized) {
  top_twips_ = top_twips;
  window_height_twips_ = window_height_twips;
  minimized_ = minimized;
  Relayout();
}

void ResultPanes::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Relayout();
}

void ResultPanes::Relayout() {
  PaneLayoutInput in;
  in.view_mode = view_mode_;
  in.splitter_top = splitter_twips_;
  in.pane_top = top_twips_;
  in.client_width = PixelsToTwips(width()) + 30;
  // SizeControls gets heights measured from the top of the client area, so this area's own height
  // is added to top_twips_.
  in.client_height = top_twips_ + PixelsToTwips(height());
  in.window_height = window_height_twips_;
  in.splitter_height = kSplitterHeightTwips;
  in.minimized = minimized_;
  const PaneLayout out = SizeControls(in);
  // Only with both panes shown does the stored position take what SizeControls returned, so a
  // later SplitterTwips reports the adjusted value.
  if (view_mode_ == 0) {
    splitter_twips_ = out.splitter_top;
  }
  // Layout failures (a negative height in a tiny window) leave a height as it is.
  const auto place = [&](QWidget* w, bool visible, int top, int height) {
    w->setVisible(visible);
    const int h = height < 0 ? w->height() : TwipsToPixels(height);
    // A top equal to top_twips_ lands at y 0 of this widget.
    w->setGeometry(0, TwipsToPixels(top - top_twips_), width(), h);
  };
  place(fiil_, out.verb_visible, out.verb_top, out.verb_height);
  place(isim_, out.isim_visible, out.isim_top, out.isim_height);
  splitter_->setVisible(view_mode_ == 0);
  // The strip keeps a height of at least 3 pixels, whatever the dpi makes of 45 twips.
  splitter_->setGeometry(0, TwipsToPixels(out.splitter_top - top_twips_), width(),
                         std::max(3, TwipsToPixels(kSplitterHeightTwips)));
}

bool ResultPanes::SplitterEvent(QEvent* event) {
  // The cast holds because eventFilter passes only the three mouse event types here.
  auto* mouse = static_cast<QMouseEvent*>(event);
  const int local_y = static_cast<int>(mouse->position().y());
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      dragging_ = true;
      // The splitter itself stays put during the drag; the bar takes its place and is raised above
      // the panes.
      bar_->setGeometry(splitter_->geometry());
      bar_->show();
      bar_->raise();
      return true;
    case QEvent::MouseMove: {
      // A move without a press on the splitter is left to the widget.
      if (!dragging_) {
        return false;
      }
      const int candidate = PixelsToTwips(splitter_->y() + local_y) + top_twips_;
      // The bar follows the clamped position, not the raw pointer.
      const int y = ClampSplitter(candidate, window_height_twips_, false);
      bar_->move(0, TwipsToPixels(y - top_twips_));
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (!dragging_) {
        return false;
      }
      dragging_ = false;
      bar_->hide();
      // The new position is read back from where the bar was last drawn, so it is the clamped
      // value, converted to twips and offset by top_twips_.
      splitter_twips_ = PixelsToTwips(bar_->y()) + top_twips_;
      Relayout();
      return true;
    default:
      return false;
  }
}

bool ResultPanes::eventFilter(QObject* watched, QEvent* event) {
  if (watched == splitter_) {
    const QEvent::Type t = event->type();
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseMove ||
        t == QEvent::MouseButtonRelease) {
      return SplitterEvent(event);
    }
    return false;
  }
  // Any watched object other than the splitter is one of the two viewports.
  const Pane pane = watched == fiil_->viewport() ? Pane::kFiil : Pane::kIsim;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      emit PaneMouseDown(pane);
      break;
    case QEvent::MouseButtonDblClick:
      emit PaneDoubleClicked(pane);
      break;
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint global = mouse->globalPosition().toPoint();
      const Qt::MouseButton button = mouse->button();
      // After the pane has handled the release, so the selection is final.
      QMetaObject::invokeMethod(
          this, [this, pane, button, global] { emit PaneMouseUp(pane, button, global); },
          Qt::QueuedConnection);
      break;
    }
    default:
      break;
  }
  // Always false, so the pane still handles every click itself, for example to select text.
  return false;
}

}  // namespace darvelo
