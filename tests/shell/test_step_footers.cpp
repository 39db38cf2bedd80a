// The footer under every step of the incident worksheet and of the three analyses, as painted: on steps 1
// to 7 the next-step button shows its picture and nothing of "FINISHED!" shows beside it; on step 8 the
// button is gone and "FINISHED!" stands whole in its place. At work areas from 1024 x 708 to 2560 x 1600,
// where the footer's text grows with the window while the button and its picture keep their design size,
// and on desktops scaled by 1.25, 1.5 and 2.
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "analysis/pages/pages_globals.h"
#include "incident/incident_globals.h"
#include "platform/test_surface.h"
#include "shell/page_globals.h"
#include "shell/program_fixture.h"
#include "shell/shell_globals.h"

namespace {

struct Setting {
  const char* scale;  // QT_SCALE_FACTOR
  double ratio;       // the same as a number
  int w, h;           // the work area in the program's pixels
  const char* name;
};

const Setting kSettings[] = {
    {"1", 1.0, 1024, 708, "1024x708"},
    {"1", 1.0, 1366, 749, "1366x749"},
    {"1", 1.0, 1920, 1050, "1920x1050"},
    {"1", 1.0, 2048, 1112, "2048x1112"},
    {"1", 1.0, 2560, 1421, "2560x1421"},
    {"1", 1.0, 2560, 1600, "2560x1600"},
    {"1.25", 1.25, 2048, 1112, "2048x1112at125"},  // 2560 x 1440 at 1.25
    {"1.5", 1.5, 2560, 1400, "2560x1400at150"},    // 3840 x 2160 at 1.5
    {"2", 2.0, 1920, 1050, "1920x1050at200"},      // 3840 x 2160 at 2
};

// Which worksheet: 0 the incident's, else the analysis's second-bar index (3 Before & After, 2 Concurrent
// Groups, 1 Potential Intervention).
struct Worksheet {
  int second;
  const char* name;
};
const Worksheet kWorksheets[] = {
    {0, "Incident"}, {3, "BeforeAfter"}, {2, "ConcurrentGroups"}, {1, "Potential"}};

class StepFooters : public ProgramTest, public ::testing::WithParamInterface<std::tuple<Setting, Worksheet>> {
 protected:
  StepFooters() {
    workWidth = std::get<0>(GetParam()).w;
    workHeight = std::get<0>(GetParam()).h;
  }
  void SetUp() override {
    ::setenv("QT_SCALE_FACTOR", std::get<0>(GetParam()).scale, 1);  // read when the toolkit starts
    ProgramTest::SetUp();
    Click(HomeTile(2));
  }
  void TearDown() override {
    ProgramTest::TearDown();
    ::unsetenv("QT_SCALE_FACTOR");
  }

  // The worksheet's example opened from its start page; the footer's two controls in one rectangle.
  void OpenExample(int second) {
    if (second == 0) {
      Click(TopTabGadget(2));
      Click(SecondTabGadget(9));
      Click(IncidentExampleTile);
      ClickRow(ExampleIncidentList, 0);
      next = IncidentNextButton, finished = IncidentFinishedText;
      return;
    }
    Click(TopTabGadget(1));
    Click(SecondTabGadget(second));
    Click(ThirdTabGadget(9));
    const int tile = second == 3 ? BAExampleTile : second == 2 ? CGExampleTile : PIExampleTile;
    const int list = second == 3 ? BAExampleList : second == 2 ? CGExampleList : PIExampleList;
    Click(tile);
    ClickRow(list, 0);
    next = second == 3 ? BANextButton : second == 2 ? CGNextButton : PINextButton;
    finished = second == 3 ? BAFinishedText : second == 2 ? CGFinishedText : PIFinishedText;
  }

  void ShowStep(int second, int step) {
    Click(second == 0 ? SecondTabGadget(9 - step) : ThirdTabGadget(9 - step));
  }

  // Device pixels of the window: the program's pixel x covers from round(x * ratio) up to round((x + 1) *
  // ratio). A device pixel only partly under a program's edge may take either side's colour.
  int From(int x) const { return int(std::floor(ratio * x)); }
  int To(int x) const { return int(std::ceil(ratio * x)); }

  int next = 0, finished = 0;
  double ratio = 1;
};

TEST_P(StepFooters, FinishedShowsOnStepEightOnlyAndWhole) {
  const int second = std::get<1>(GetParam()).second;
  ratio = pf::test::ScreenPixelRatio();
  ASSERT_NEAR(ratio, std::get<0>(GetParam()).ratio, 0.01) << "the setting reached the toolkit";
  OpenExample(second);
  ASSERT_NE(finished, 0);
  const pf::Point origin = pf::ClientToScreen(pf::kMainWindow, {0, 0});
  const pf::Rect box = pf::GadgetScreenRect(finished);
  ASSERT_EQ(pf::GadgetScreenRect(next).x, box.x) << "the button stands where \"FINISHED!\" does";
  const int left = box.x - origin.x, top = box.y - origin.y;
  for (int step = 1; step <= 8; ++step) {
    ShowStep(second, step);
    SCOPED_TRACE("step " + std::to_string(step));
    const int shot = pf::test::GrabMainWindowDevicePixels();
    ASSERT_NE(shot, 0);
    if (step < 8) {
      ASSERT_TRUE(pf::IsGadgetVisible(next));
      // Beside the button's picture, centred in its box, the footer's own ground shows.
      const int picture = pf::GetGadgetPicture(next);
      const int pw = pf::PictureWidth(picture), ph = pf::PictureHeight(picture);
      const int px = left + (box.w - pw) / 2, py = top + (box.h - ph) / 2;
      int foreign = 0;
      for (int y = To(top); y < From(top + box.h); ++y)
        for (int x = To(left); x < From(left + box.w); ++x)
          if (x < From(px) || x >= To(px + pw) || y < From(py) || y >= To(py + ph))
            foreign += pf::PicturePixel(shot, x, y) != BlueColour;
      EXPECT_EQ(foreign, 0) << "pixels beside the CONTINUE picture that are not the footer's blue";
      continue;
    }
    EXPECT_FALSE(pf::IsGadgetVisible(next));
    ASSERT_TRUE(pf::IsGadgetVisible(finished));
    EXPECT_EQ(pf::test::DisplayedText(finished), "FINISHED!");
    const pf::test::ShownText t = pf::test::ShownTextLines(finished);
    EXPECT_GE(t.ink.x, t.seen.x);
    EXPECT_LE(t.ink.Right(), t.seen.Right());
    EXPECT_GE(t.ink.y, t.seen.y);
    EXPECT_LE(t.ink.Bottom(), t.seen.Bottom());
    // The letters as painted, in their own colour: those measured, edge to edge, so none is cut by the box.
    int letters = 0, inkLeft = 1 << 30, inkRight = -1;
    for (int y = From(top); y < To(top + box.h); ++y)
      for (int x = From(left); x < To(left + box.w); ++x)
        if (pf::PicturePixel(shot, x, y) == OrangeColour) {
          ++letters;
          inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x);
        }
    EXPECT_GT(letters, 0);
    EXPECT_NEAR(inkLeft, ratio * (t.ink.x - origin.x), ratio + 1);
    EXPECT_NEAR(inkRight + 1, ratio * (t.ink.Right() - origin.x), ratio + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Areas, StepFooters,
                         ::testing::Combine(::testing::ValuesIn(kSettings), ::testing::ValuesIn(kWorksheets)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
