// On a scaled screen (a scale factor of 1.25, 1.5 or 2, or a font resolution of 120 dpi, which the toolkit
// turns into a scale of 1.25) a control's one-pixel border covers exactly the device pixels of its outer
// pixels: whole on every side, never cut by what the control holds, never spilling inside or outside, at
// every place and size a control can have.
#include <stdlib.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform_fixture.h"

namespace pf::testing {
namespace {

struct Scaling {
  const char* variable;
  const char* value;
  double ratio;
  const char* name;
};

class ScaledLines : public PlatformTest, public ::testing::WithParamInterface<Scaling> {
 protected:
  void SetUp() override {
    ::setenv(GetParam().variable, GetParam().value, 1);  // read when the toolkit starts
    PlatformTest::SetUp();
  }
  void TearDown() override {
    PlatformTest::TearDown();
    ::unsetenv(GetParam().variable);
  }

  // The first device pixel of the program's pixel v of the window.
  int Device(int v) const { return int(std::lround(test::ScreenPixelRatio() * v)); }

  // Every device pixel of the control's outer ring is `line` (or, where the style chooses the colour, one
  // colour that is not the colour inside), every one inside it `inside`, and the line ends at the
  // control's edge.
  void ExpectWhole(int shot, int control, Rgb inside, std::optional<Rgb> line) {
    const Point origin = ClientToScreen(kMainWindow, {0, 0});
    const Rect r = GadgetScreenRect(control);
    const int x = r.x - origin.x, y = r.y - origin.y;
    const int left = Device(x), innerLeft = Device(x + 1), innerRight = Device(x + r.w - 1),
              right = Device(x + r.w);
    const int top = Device(y), innerTop = Device(y + 1), innerBottom = Device(y + r.h - 1),
              bottom = Device(y + r.h);
    if (!line) line = PicturePixel(shot, left, top + (bottom - top) / 2);
    ASSERT_NE(*line, inside) << "control " << control << " shows no line";
    int wrong = 0;
    std::string first;
    for (int dy = top - 1; dy <= bottom; ++dy)
      for (int dx = left - 1; dx <= right; ++dx) {
        const Rgb seen = PicturePixel(shot, dx, dy);
        const bool outside = dx < left || dx >= right || dy < top || dy >= bottom;
        const bool ring =
            !outside && (dx < innerLeft || dx >= innerRight || dy < innerTop || dy >= innerBottom);
        const bool right_colour = outside ? seen != *line : ring ? seen == *line : seen == inside;
        if (right_colour) continue;
        if (wrong++ == 0)
          first = std::string(outside ? "outside"
                              : ring  ? "on the line"
                                      : "inside") +
                  " at device pixel " + std::to_string(dx) + "," + std::to_string(dy) + " is " +
                  std::to_string(seen);
      }
    EXPECT_EQ(wrong, 0) << "control " << control << " at " << x << "," << y << " size " << r.w << "x" << r.h
                        << ": first " << first;
  }
};

constexpr Rgb kLine = 0x000000, kOwn = 0x2040C0, kHeld = 0xE02020, kBase = 0xFFFFFF, kGround = 0x80E080;

TEST_P(ScaledLines, BordersStandWholeAroundWhatTheyHold) {
  ASSERT_DOUBLE_EQ(test::ScreenPixelRatio(), GetParam().ratio) << "the setting reached the toolkit";
  SetWindowColour(kMainWindow, kGround);
  struct Made {
    int control;
    Rgb inside;
    std::optional<Rgb> line;
  };
  std::vector<Made> made;
  // Four places and four sizes each way: the rounding onto the device repeats within four pixels.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      const int x = 8 + 44 * i + j, y = 8 + 34 * j + i, w = 30 + j, h = 20 + i;
      // A container whose one child covers all the room inside its border, as a row's label does.
      const int box = ContainerGadget(kAutoNumber, x, y, w, h, flags::kBorder);
      SetGadgetColour(box, kFrontColour, kLine);
      SetGadgetColour(box, kBackColour, kOwn);
      OpenGadgetList(box);
      const int held = TextGadget(kAutoNumber, 0, 0, w, h, "");
      SetGadgetColour(held, kBackColour, kHeld);
      CloseGadgetList();
      made.push_back({box, kHeld, kLine});
      // A bordered text, as a tile is.
      const int text = TextGadget(kAutoNumber, 190 + x, y, w, h, "", flags::kBorder);
      SetGadgetColour(text, kFrontColour, kLine);
      SetGadgetColour(text, kBackColour, kOwn);
      made.push_back({text, kOwn, kLine});
      // Fields of several lines, lists and scroll areas: the frame in the style's colour, their view
      // inside it.
      const int editor = EditorGadget(kAutoNumber, 380 + x, y, w, h, flags::kBorder);
      const int list = ListBoxGadget(kAutoNumber, 570 + x, y, w, h, flags::kBorder);
      const int area = ScrollAreaGadget(kAutoNumber, 380 + x, 150 + y, w, h, w - 2, h - 2, 1, flags::kBorder);
      for (int control : {editor, list, area}) {
        SetGadgetColour(control, kBackColour, kBase);
        made.push_back({control, kBase, std::nullopt});
      }
    }
  const int shot = test::GrabMainWindowDevicePixels();
  ASSERT_NE(shot, 0);
  for (const Made& m : made) ExpectWhole(shot, m.control, m.inside, m.line);
}

INSTANTIATE_TEST_SUITE_P(Settings, ScaledLines,
                         ::testing::Values(Scaling{"QT_SCALE_FACTOR", "1.25", 1.25, "Scale125"},
                                           Scaling{"QT_SCALE_FACTOR", "1.5", 1.5, "Scale150"},
                                           Scaling{"QT_SCALE_FACTOR", "2", 2, "Scale200"},
                                           Scaling{"QT_FONT_DPI", "120", 1.25, "FontDpi120"}),
                         [](const ::testing::TestParamInfo<Scaling>& info) { return info.param.name; });

}  // namespace
}  // namespace pf::testing
