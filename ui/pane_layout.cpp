/*
 * Computes the result panes' geometry in twips from window measurements, with no widgets involved.
 * In the single views the shown pane fills the area. In the split view the clamped splitter
 * divides the verb pane above from the non-verb pane below.
 */
#include "ui/pane_layout.h"

namespace darvelo {

int ClampSplitter(int y, int window_height, bool minimized) {
  // With window_height 9000, a y of 1000 becomes 2500 and a y of 8000 becomes 6500. When the
  // window is minimised, only the top limit holds.
  if (y < kSplitterMargin) {
    y = kSplitterMargin;
  }
  if (!minimized && y > window_height - kSplitterMargin) {
    y = window_height - kSplitterMargin;
  }
  return y;
}

PaneLayout SizeControls(const PaneLayoutInput& in) {
  PaneLayout out;
  // 30 twips are kept back from the client width.
  out.width = in.client_width - 30;
  out.splitter_top = in.splitter_top;
  const int full_height = in.client_height - in.pane_top;
  if (in.view_mode == 1 || in.view_mode == 2) {
    // SizeSinglePane: the shown pane fills the area, the other goes away;
    // the splitter stays where it is, out of reach.
    const bool verb = in.view_mode == 1;
    out.verb_visible = verb;
    out.isim_visible = !verb;
    // A negative height becomes -1, the marker for leaving the height as it is.
    const int height = full_height < 0 ? -1 : full_height;
    (verb ? out.verb_top : out.isim_top) = in.pane_top;
    (verb ? out.verb_height : out.isim_height) = height;
    return out;
  }
  const int y = ClampSplitter(in.splitter_top, in.window_height, in.minimized);
  out.splitter_top = y;
  out.verb_top = in.pane_top;
  // For example, pane_top 1020, y 4000, splitter 45 and client_height 8000 give a verb height of
  // 2980, a non-verb top of 4045 and a non-verb height of 3955.
  out.verb_height = y - in.pane_top < 0 ? -1 : y - in.pane_top;
  out.isim_top = y + in.splitter_height;
  const int isim_height = in.client_height - out.isim_top;
  out.isim_height = isim_height < 0 ? -1 : isim_height;
  return out;
}

}  // namespace darvelo
