// What a single-line field shows of a text longer than itself: a text the program puts in shows from its
// start, at either alignment and wherever the user left the view; in the focused field the caret stays the
// user's. And what it takes in: one line, which it holds as it shows it.
#include <QApplication>
#include <QInputMethodEvent>
#include <QWidget>
#include <string>
#include <vector>

#include "platform_fixture.h"

namespace pf::testing {
namespace {

const std::string kLong = "head office, plant management, finance, consultant meetings";
const std::string kShorter = "plant management, finance";  // still longer than the field

// The field shows the start of `text` and not all of it.
::testing::AssertionResult ShowsStartOf(int field, const std::string& text) {
  const std::string shown = test::ShownFieldText(field);
  if (shown.size() >= 3 && shown.size() < text.size() && text.starts_with(shown))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "shows \"" << shown << "\" of \"" << text << "\"";
}

class FieldView : public PlatformTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    field = FieldGadget(kAutoNumber, 0, 0, 120, 22, kLong, GetParam() | flags::kBorder);
    other = FieldGadget(kAutoNumber, 0, 40, 120, 22, "", GetParam() | flags::kBorder);
  }
  int field = 0, other = 0;
};

TEST_P(FieldView, AProgramTextShowsItsStartWhereverTheUserLeftTheView) {
  EXPECT_TRUE(ShowsStartOf(field, kLong)) << "as created";
  // The user goes to the end of the text and leaves the field there.
  test::Click(field);
  test::KeyPress(vk::kEnd);
  Run();
  EXPECT_TRUE(kLong.ends_with(test::ShownFieldText(field))) << "the view follows the user's caret";
  test::Click(other);
  Run();
  // A text shorter than where the view stood, yet longer than the field, and then the long one again.
  SetGadgetText(field, kShorter);
  EXPECT_TRUE(ShowsStartOf(field, kShorter));
  SetGadgetText(field, kLong);
  EXPECT_TRUE(ShowsStartOf(field, kLong));
  Run();
}

TEST_P(FieldView, InTheFocusedFieldAWholeHighlightStaysWholeAndTheCaretGoesAfterTheText) {
  SetActiveGadget(field);
  SetGadgetSelection(field, 0, -1);
  Run();
  SetGadgetText(field, kShorter);
  int start = -1, end = -1;
  GetGadgetSelection(field, start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, int(kShorter.size()));
  SetGadgetSelection(field, 3, 3);
  SetGadgetText(field, kLong);
  GetGadgetSelection(field, start, end);
  EXPECT_EQ(start, int(kLong.size()));
  EXPECT_EQ(end, int(kLong.size()));
  EXPECT_TRUE(kLong.ends_with(test::ShownFieldText(field)));
  Run();
}

INSTANTIATE_TEST_SUITE_P(Alignments, FieldView, ::testing::Values(0u, flags::kRight),
                         [](const auto& info) { return info.param ? "Right" : "Left"; });

// --- One line in -------------------------------------------------------------------------------------------

struct LineCase {
  std::string in, shown;
};

// Pasted, typed or committed, a text with line breaks, tabs and other control characters comes into a
// single-line field as the one line it shows: a break or a tab as a blank, anything else of the kind left
// out; the rest of the text as it came.
const LineCase kLines[] = {
    {"Line1\nLine2\t\x1b", "Line1 Line2 "},
    {"a\r\nb", "a b"},        // a CR LF pair is one break
    {"a\rb\n\nc", "a b  c"},  // each break on its own
    {"a\vb\fc", "a b c"},
    {"a\u2028b\u2029c\u0085d", "a b c d"},
    {"\001a\177\u009bb\037", "ab"},  // C0, DEL and C1
    {"Z\u00fcrich \u2013 \u6771\u4eac \u2605", "Z\u00fcrich \u2013 \u6771\u4eac \u2605"},
};

class OneLineField : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    field = FieldGadget(kAutoNumber, 0, 0, 300, 22, "", flags::kBorder);
    combo = ComboGadget(kAutoNumber, 0, 40, 300, 22, flags::kEditable);
    editor = EditorGadget(kAutoNumber, 0, 80, 300, 60, flags::kBorder);
  }
  // The control empty and focused, `text` put in by `road`, and the loop's turn.
  void Enter(int gadget, const std::string& text, void (*road)(const std::string&)) {
    SetGadgetText(gadget, "");
    SetActiveGadget(gadget);
    Run();
    road(text);
    Run();
  }
  int field = 0, combo = 0, editor = 0;
};

void Paste(const std::string& text) { test::Paste(text); }
// An input tool that types a whole text with one key press.
void TypeAsOneKey(const std::string& text) { test::KeyPress(0, text); }
// An input method committing its composed text.
void Commit(const std::string& text) {
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromStdString(text));
  QApplication::sendEvent(QApplication::focusWidget(), &commit);
}

TEST_F(OneLineField, TakesInOneLineByEveryRoad) {
  const struct {
    const char* name;
    void (*road)(const std::string&);
  } roads[] = {{"paste", Paste}, {"key", TypeAsOneKey}, {"input method", Commit}};
  for (const auto& road : roads)
    for (const int gadget : {field, combo})
      for (const LineCase& c : kLines) {
        // A key's text that starts with a control character is that key's own (Enter, Escape).
        if (road.road == TypeAsOneKey && static_cast<unsigned char>(c.in[0]) < 0x20) continue;
        Enter(gadget, c.in, road.road);
        EXPECT_EQ(GetGadgetText(gadget), c.shown)
            << road.name << " into " << (gadget == field ? "field" : "combo") << ": "
            << ::testing::PrintToString(c.in);
      }
}

TEST_F(OneLineField, ThePasteJudgeAndTheRoomSeeTheLineThatGoesIn) {
  std::vector<std::string> judged;
  SetPasteJudge([&](int, const std::string& text) -> std::optional<std::string> {
    judged.push_back(text);
    return text;
  });
  SetMaxLength(field, 5);
  Enter(field, "ab\r\ncd", Paste);  // six characters pasted, five go in
  EXPECT_EQ(GetGadgetText(field), "ab cd");
  EXPECT_EQ(judged, std::vector<std::string>{"ab cd"});
}

// The same texts in a multi-line field: a break of any kind is a line break there (a CR LF pair one), a
// tab stays, and other control characters are left out, so the field stores what it shows.
const LineCase kMultiLines[] = {
    {"Line1\nLine2\t\x1b", "Line1\nLine2\t"},
    {"a\r\nb", "a\nb"},
    {"a\rb\n\nc", "a\nb\n\nc"},
    {"a\vb\fc", "a\nb\nc"},
    {"a\u2028b\u2029c\u0085d", "a\nb\nc\nd"},
    {"\001a\177\u009bb\037", "ab"},
    {"ESC\x1b[31mred\x1b[0m SOH\x01.", "ESC[31mred[0m SOH."},
    {"Z\u00fcrich \u2013 \u6771\u4eac \u2605 e\u0301 👩🏽‍🚒",
     "Z\u00fcrich \u2013 \u6771\u4eac \u2605 e\u0301 👩🏽‍🚒"},
};

TEST_F(OneLineField, AMultiLineFieldKeepsItsLineBreaksAndTabsByEveryRoad) {
  const struct {
    const char* name;
    void (*road)(const std::string&);
  } roads[] = {{"paste", Paste}, {"key", TypeAsOneKey}, {"input method", Commit}};
  for (const auto& road : roads)
    for (const LineCase& c : kMultiLines) {
      if (road.road == TypeAsOneKey && static_cast<unsigned char>(c.in[0]) < 0x20) continue;
      Enter(editor, c.in, road.road);
      EXPECT_EQ(GetGadgetText(editor), c.shown) << road.name << ": " << ::testing::PrintToString(c.in);
    }
}

// The typing limit counts characters as a reader sees them: a mark typed onto the last letter, or a
// joined emoji's parts, still go in; a paste that would not fit is refused whole, with the beep.
TEST_F(OneLineField, TheTypingLimitCountsCharactersAsAReaderSeesThem) {
  auto type = [](const std::string& text) { test::TypeText(text); };
  const struct {
    const char* name;
    std::string before;
    void (*road)(const std::string&);
    std::string in, after;
  } cases[] = {
      {"a mark typed onto the last letter", "abcde", type, "\u0301", "abcde\u0301"},
      {"a letter typed past the limit", "abcde", type, "x", "abcde"},
      {"an emoji typed past the limit", "abcde", type, "😀", "abcde"},
      {"a joined emoji typed as the last", "abcd", type, "👩🏽‍🚒", "abcd👩🏽‍🚒"},
      {"accented letters typed up to the limit", "Łód", type, "źxy", "Łódźx"},
      {"a joined emoji and a flag pasted as the last two", "abc", Paste, "👨‍👩‍👧‍👦🇨🇦",
       "abc👨‍👩‍👧‍👦🇨🇦"},
      {"a flag pasted past the limit", "abcde", Paste, "🇨🇦", "abcde"},
      {"letters with marks pasted up to the limit", "", Paste, "e\u0301e\u0301e\u0301e\u0301e\u0301",
       "e\u0301e\u0301e\u0301e\u0301e\u0301"},
  };
  SetMaxLength(field, 5);
  for (const auto& c : cases) {
    SetActiveGadget(field);
    SetGadgetText(field, c.before);
    SetGadgetSelection(field, -1, -1);
    Run();
    const int beeps = test::BeepCount();
    c.road(c.in);
    Run();
    EXPECT_EQ(GetGadgetText(field), c.after) << c.name;
    if (c.road == Paste) {
      EXPECT_EQ(test::BeepCount() - beeps, c.after == c.before ? 1 : 0) << c.name;
    }
  }
}

}  // namespace
}  // namespace pf::testing
