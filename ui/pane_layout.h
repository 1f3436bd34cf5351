#pragma once

namespace darvelo {

// The panes' geometry in twips, from the top of the window's client area.
struct PaneLayoutInput {
  int view_mode = 0;     // 0 both panes, 1 verb pane only, 2 non-verb pane only
  int splitter_top = 0;  // y: the wanted splitter position
  int pane_top = 1020;   // just below the search box
  int client_width = 0;
  int client_height = 0;  // down to the status bar's top
  int window_height = 0;  // outer height, for the splitter's limits
  int splitter_height = 45;
  bool minimized = false;
};

struct PaneLayout {
  int splitter_top = 0;  // y as corrected
  int verb_top = 0;
  int verb_height = 0;  // -1: leave the height as it is (it would be negative)
  int isim_top = 0;
  int isim_height = 0;
  int width = 0;
  bool verb_visible = true;
  bool isim_visible = true;
};

// The splitter never comes nearer than this to the top or the bottom.
constexpr int kSplitterMargin = 2500;

// The splitter's limits: at least kSplitterMargin from the top and, unless
// the window is minimised, from the bottom of the window.
int ClampSplitter(int y, int window_height, bool minimized);

// SizeControls, with SizeSinglePane for views 1 and 2.
PaneLayout SizeControls(const PaneLayoutInput& in);

}  // namespace darvelo
