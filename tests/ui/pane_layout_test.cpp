/*
 * Tests SizeControls, which turns the window and client sizes, the view mode and the splitter
 * position of a PaneLayoutInput into the tops, heights, width and visibility of the two panes in a
 * PaneLayout. Window builds one fixed window, so each case changes only the view mode, the
 * splitter or a size.
 */
#include "ui/pane_layout.h"

#include <gtest/gtest.h>

namespace darvelo {
namespace {

PaneLayoutInput Window(int view_mode, int y) {
  PaneLayoutInput in;
  in.view_mode = view_mode;
  in.splitter_top = y;
  in.pane_top = 1020;
  in.client_width = 8550;
  in.client_height = 5300;
  in.window_height = 6060;
  return in;
}

TEST(PaneLayoutTest, BothPanesSplitAtTheSplitter) {
  const PaneLayout l = SizeControls(Window(0, 3000));
  EXPECT_EQ(l.splitter_top, 3000);
  EXPECT_EQ(l.verb_top, 1020);
  // 1980 is the splitter 3000 minus the pane top 1020; the second pane starts 45 below the
  // splitter, and the width is 30 less than the client width of 8550.
  EXPECT_EQ(l.verb_height, 1980);
  EXPECT_EQ(l.isim_top, 3045);
  EXPECT_EQ(l.isim_height, 5300 - 3045);
  EXPECT_EQ(l.width, 8520);
  EXPECT_TRUE(l.verb_visible && l.isim_visible);
}

TEST(PaneLayoutTest, SplitterKeepsItsMargins) {
  // A splitter at 100 is raised to 2500, and one at 5900 is lowered to 6060 minus 2500, which is
  // 3560; a minimized window keeps its splitter unclamped.
  EXPECT_EQ(SizeControls(Window(0, 100)).splitter_top, 2500);
  EXPECT_EQ(SizeControls(Window(0, 5900)).splitter_top, 6060 - 2500);
  PaneLayoutInput minimized = Window(0, 5900);
  minimized.minimized = true;
  EXPECT_EQ(SizeControls(minimized).splitter_top, 5900);
}

TEST(PaneLayoutTest, SinglePaneFillsTheArea) {
  const PaneLayout verbs = SizeControls(Window(1, 3000));
  EXPECT_TRUE(verbs.verb_visible);
  EXPECT_FALSE(verbs.isim_visible);
  EXPECT_EQ(verbs.verb_height, 5300 - 1020);
  EXPECT_EQ(verbs.splitter_top, 3000);  // stays where it was
  const PaneLayout nouns = SizeControls(Window(2, 3000));
  EXPECT_TRUE(nouns.isim_visible);
  EXPECT_EQ(nouns.isim_top, 1020);
}

TEST(PaneLayoutTest, TinyWindowLeavesHeightsAlone) {
  PaneLayoutInput tiny = Window(1, 3000);
  tiny.client_height = 500;
  // A height of -1 means the heights are not set, here because the client height of 500 is below
  // the pane top of 1020.
  EXPECT_EQ(SizeControls(tiny).verb_height, -1);
  tiny.view_mode = 0;
  tiny.window_height = 600;
  const PaneLayout both = SizeControls(tiny);
  // Raising to 2500 comes first, then the cap of 600 minus 2500 is applied, so the result is
  // -1900.
  EXPECT_EQ(both.splitter_top, 600 - 2500);  // the bottom margin wins, as the clamp is ordered
  EXPECT_EQ(both.verb_height, -1);
}

}  // namespace
}  // namespace darvelo
