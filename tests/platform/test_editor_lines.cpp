// A field of several lines whose lines all show has no scroll bar, however little room it has beyond
// them; the bar comes when a line no longer shows, and goes again when the user takes the line back.
#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <cmath>

#include "platform_fixture.h"

namespace pf::testing {
namespace {

constexpr char kTwoLines[] = "first line\nsecond line";

class EditorLines : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    font = LoadFontPixels(kAutoNumber, "Arial", 13);
    QFont f(QString::fromStdString(FontFamily(font)));
    f.setPixelSize(13);
    line = int(std::ceil(QFontMetricsF(f).height()));
  }
  // A bordered field of two lines, `room` pixels higher than the lines and its frame, at `y`.
  int TwoLineField(int room, int y = 10) {
    const int editor = EditorGadget(kAutoNumber, 10, y, 300, 2 * line + 2 + room, flags::kBorder);
    SetGadgetFont(editor, font);
    SetGadgetText(editor, kTwoLines);
    Run();
    return editor;
  }
  bool Bar(int editor) { return test::VerticalBarRect(editor).w > 0; }

  int font = 0, line = 0;
};

TEST_F(EditorLines, NoBarBesideLinesThatAllShow) {
  // Three pixels: a pixel of margin above and below the lines and the one the toolkit keeps spare.
  for (int room = 3; room <= 12; ++room) {
    const int editor = TwoLineField(room, 10 + 45 * (room - 3));
    EXPECT_FALSE(Bar(editor)) << room << " pixels beyond the lines";
  }
  EXPECT_TRUE(Bar(TwoLineField(0, 10 + 45 * 10))) << "no room for the second line whole";
}

TEST_F(EditorLines, ALineTooManyBringsTheBarAndTakingItBackTakesItAway) {
  const int editor = TwoLineField(4);
  ASSERT_FALSE(Bar(editor));
  SetActiveGadget(editor);
  test::KeyPress(vk::kEnd, "", mods::kControl);
  test::Paste("\nthird line");
  Run();
  EXPECT_TRUE(Bar(editor));
  test::KeyPress(vk::kZ, "", mods::kControl);
  Run();
  EXPECT_EQ(GetGadgetText(editor), kTwoLines);
  EXPECT_FALSE(Bar(editor));
}

}  // namespace
}  // namespace pf::testing
