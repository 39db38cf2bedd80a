// On a scaled desktop (a scale factor of 1.25, 1.5 or 2, or a font resolution of 120 dpi) every rule and
// border of the pages is drawn whole: the rules between the summary rows under their labels as beside
// them, the boxes around the unit marks, the tiles' right edges. Each line covers the device pixels of the
// program's pixel it stands on, all along, and spills into nothing inside. A field whose lines all show
// has no bar, and the question about unsaved changes leaves it showing from its first line.
#include <stdlib.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "analysis/pages/pages_globals.h"
#include "incident/incident_globals.h"
#include "platform/gadget_state.h"
#include "platform/test_surface.h"
#include "shell/page_globals.h"
#include "shell/program_fixture.h"
#include "shell/shell_globals.h"

namespace {

struct Setting {
  const char* variable;
  const char* value;
  int w, h;  // the work area in the program's pixels: the screen's, less a task bar
  const char* name;
};

// 1920 x 1080 at 1.25 and at 120 dpi, 2560 x 1440 at 1.5, 3840 x 2160 at 2.
const Setting kSettings[] = {{"QT_SCALE_FACTOR", "1.25", 1536, 845, "Scale125"},
                             {"QT_FONT_DPI", "120", 1536, 845, "FontDpi120"},
                             {"QT_SCALE_FACTOR", "1.5", 1707, 933, "Scale150"},
                             {"QT_SCALE_FACTOR", "2", 1920, 1050, "Scale200"}};

// The program started on a scaled desktop.
class ScaledProgram : public ProgramTest {
 protected:
  explicit ScaledProgram(const Setting& s) : setting(s) { workWidth = s.w, workHeight = s.h; }
  void SetUp() override {
    ::setenv(setting.variable, setting.value, 1);  // read when the toolkit starts
    ProgramTest::SetUp();
  }
  void TearDown() override {
    ProgramTest::TearDown();
    ::unsetenv(setting.variable);
  }
  Setting setting;
};

class ScaledPages : public ScaledProgram, public ::testing::WithParamInterface<Setting> {
 protected:
  ScaledPages() : ScaledProgram(GetParam()) {}

  int Device(int v) const { return int(std::lround(ratio * v)); }

  // Whether every device pixel of the window's pixel (x, y) is `colour` (all: true) or none is.
  bool Covered(int x, int y, pf::Rgb colour, bool all) const {
    for (int dy = Device(y); dy < Device(y + 1); ++dy)
      for (int dx = Device(x); dx < Device(x + 1); ++dx)
        if ((pf::PicturePixel(shot, dx, dy) == colour) != all) return false;
    return true;
  }

  // Every bordered control that shows: where its border is not under another control, the line covers its
  // pixel whole, and where its own ground shows just inside, the line does not reach there.
  void ExpectLinesWhole(const std::string& where) {
    ratio = pf::test::ScreenPixelRatio();
    shot = pf::test::GrabMainWindowDevicePixels();
    ASSERT_NE(shot, 0);
    const pf::Point origin = pf::ClientToScreen(pf::kMainWindow, {0, 0});
    std::vector<int> shown;
    ShownControls(ShownRoot, shown);
    for (int g : shown) {
      const pf::Kind kind = pf::GadgetKind(g);
      if (!pf::test::HasBorder(g) || kind == pf::Kind::Field || kind == pf::Kind::Date) continue;
      const pf::Rect r = pf::GadgetScreenRect(g);
      const auto own = [g](int x, int y) { return pf::GadgetAtPoint({x, y}) == g; };
      // Texts and containers draw their border in their front colour; fields of several lines, lists and
      // scroll areas in the style's colour, as the first pixel of the border that shows has it.
      const std::int64_t front = pf::GetGadgetColour(g, FrontColourType);
      std::optional<pf::Rgb> line;
      if (kind == pf::Kind::Text || kind == pf::Kind::Container)
        line = front >= 0 ? pf::Rgb(front) : 0x000000;
      const std::int64_t back = pf::GetGadgetColour(g, BackColourType);
      int cut = 0, spilt = 0, points = 0;
      // One pixel of the border, and the one inside it (none for a corner).
      const auto check = [&](int x, int y, int ix, int iy) {
        if (!own(x, y)) return;
        ++points;
        if (!line) line = pf::PicturePixel(shot, Device(x - origin.x), Device(y - origin.y));
        if (!Covered(x - origin.x, y - origin.y, *line, true)) ++cut;
        const bool inside = ix > r.x && ix < r.Right() - 1 && iy > r.y && iy < r.Bottom() - 1;
        if (inside && back != *line && own(ix, iy) && !Covered(ix - origin.x, iy - origin.y, *line, false))
          ++spilt;
      };
      for (int x = r.x; x < r.Right(); ++x) {
        check(x, r.y, x, r.y + 1);
        check(x, r.Bottom() - 1, x, r.Bottom() - 2);
      }
      for (int y = r.y + 1; y < r.Bottom() - 1; ++y) {
        check(r.x, y, r.x + 1, y);
        check(r.Right() - 1, y, r.Right() - 2, y);
      }
      ++controls;
      EXPECT_EQ(cut + spilt, 0) << where << ": control " << g << " \"" << pf::GetGadgetText(g) << "\" at "
                                << r.x << "," << r.y << " " << r.w << "x" << r.h << ": " << cut << " of "
                                << points << " line pixels cut, " << spilt << " spilt inside";
    }
  }

  // The page as it opens and with its scroll areas at their ends.
  void Check(const std::string& where) {
    ExpectLinesWhole(where);
    std::vector<int> shown;
    ShownControls(ShownRoot, shown);
    bool scrolled = false;
    for (int area : shown)
      if (pf::GadgetKind(area) == pf::Kind::ScrollArea && pf::test::VerticalBarRect(area).w > 0) {
        pf::SendScrollRequest(area, pf::ScrollKind::Bottom);
        scrolled = true;
      }
    if (!scrolled) return;
    Pump();
    ExpectLinesWhole(where + " at its end");
  }

  void OpenAnalysisExample(const std::string& name, int second, const int& tile, const int& list) {
    Click(TopTabGadget(1));
    Click(SecondTabGadget(second));
    Click(ThirdTabGadget(9));
    Check(name + " start page");
    Click(tile);
    ClickRow(list, 0);
  }

  double ratio = 1;
  int shot = 0, controls = 0;
};

TEST_P(ScaledPages, RulesAndBordersStandWhole) {
  ASSERT_GT(pf::test::ScreenPixelRatio(), 1.2) << "the setting reached the toolkit";
  Check("home");
  Click(HomeTile(1));
  Click(SecondTabGadget(4));
  Check("about");
  Click(TopTabGadget(1));
  Click(SecondTabGadget(4));
  Check("analysis introduction");

  OpenAnalysisExample("before & after", 3, BAExampleTile, BAExampleList);
  Click(ThirdTabGadget(8));
  Check("before & after step 1");
  EXPECT_EQ(pf::test::VerticalBarRect(BAGadget(8, 3, 1, 2)).w, 0) << "the summary's two lines show";
  Click(ThirdTabGadget(1));
  Check("before & after step 8");
  OpenAnalysisExample("concurrent groups", 2, CGExampleTile, CGExampleList);
  Click(ThirdTabGadget(1));
  Check("concurrent groups step 8");
  OpenAnalysisExample("potential intervention", 1, PIExampleTile, PIExampleList);
  Click(ThirdTabGadget(6));
  Click(PISummaryMark);
  Check("potential intervention step 3, summary approach");
  Click(ThirdTabGadget(1));
  Check("potential intervention step 8");

  Click(TopTabGadget(2));
  Click(SecondTabGadget(9));
  Check("incident start page");
  Click(IncidentExampleTile);
  ClickRow(ExampleIncidentList, 0);
  Click(SecondTabGadget(1));
  Check("incident step 8");
  EXPECT_GT(controls, 300) << "bordered controls looked at";
}

INSTANTIATE_TEST_SUITE_P(Settings, ScaledPages, ::testing::ValuesIn(kSettings),
                         [](const ::testing::TestParamInfo<Setting>& info) { return info.param.name; });

// A user changes the summary of an analysis and means to close the program; asked about the change, the
// user stays. The summary shows from its first line, with no bar beside it.
class ScaledSummary : public ScaledProgram {
 protected:
  ScaledSummary() : ScaledProgram(kSettings[0]) {}
};

TEST_F(ScaledSummary, ShowsFromItsFirstLineAfterTheQuestion) {
  Click(HomeTile(2));
  Click(TopTabGadget(1));
  Click(SecondTabGadget(3));
  Click(ThirdTabGadget(9));
  Click(BAExampleTile);
  ClickRow(BAExampleList, 0);
  Click(ThirdTabGadget(8));
  const int summary = BAGadget(8, 3, 1, 2);
  Click(summary);
  pf::test::KeyPress(pf::vk::kEnd, "", pf::mods::kControl);
  Pump();
  pf::test::TypeText(" now");
  Pump();
  pf::test::TakeMessageLog();  // the notice at start
  pf::test::ScriptMessageAnswers({pf::Answer::Cancel});
  pf::test::RequestClose();
  Pump();
  const auto asked = pf::test::TakeMessageLog();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].text.find("has been modified"), std::string::npos) << asked[0].text;
  EXPECT_EQ(pf::GetGadgetText(summary).substr(pf::GetGadgetText(summary).size() - 4), " now");
  EXPECT_EQ(pf::test::VerticalBarRect(summary).w, 0);
  EXPECT_EQ(pf::test::ScrolledLines(summary), 0);
}

}  // namespace
