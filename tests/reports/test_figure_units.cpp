// The incident summary's last three rows printed from an example at the narrowest printable areas: each
// figure stands on one line with its unit, the three figures ending in one column, their labels wrapping
// left of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "report_printing.h"

namespace {

using namespace report_tests;

// A5 less quarter-inch margins at each resolution, and B5 less the same margins.
constexpr Geometry kAreas[] = {{"A5Margins300", 1598, 2330, 300},
                               {"A5Margins600", 3196, 4661, 600},
                               {"A5Margins1200", 6392, 9322, 1200},
                               {"B5Margins300", 1929, 2803, 300}};

class FigureUnits : public ReportPrinting {};

// The example whose productive time is 242.94 hrs printed the figure at the line's end and "hrs" alone on
// the line below.
TEST_F(FigureUnits, TheIncidentSummarysFiguresKeepTheirUnitsOnTheirLines) {
  ChooseExample(Sheet::Incident, 3);
  for (const auto& g : kAreas) {
    SCOPED_TRACE(g.name);
    const auto pages = Print(Sheet::Incident, g, std::string("IncidentUnits-") + g.name);
    ASSERT_FALSE(pages.empty()) << "no report printed";
    ExpectEveryUnitBesideItsFigure(pages);
    const auto texts = VisibleTexts(pages);
    const auto find = [&](const std::string& text) -> const Op* {
      for (const auto& t : texts)
        if (FoldedText(t.op->text) == FoldedText(text)) return t.op;
      return nullptr;
    };
    const struct {
      const char* figure;
      const char* unit;
      const char* labelStart;
    } rows[] = {
        {"242.94", "hrs", "Hours of injured"}, {"12.93", "%", "FTEs that the"}, {"6.48", "", "Indirect"}};
    std::vector<int> ends;
    for (const auto& r : rows) {
      const Op* figure = find(r.figure);
      ASSERT_NE(figure, nullptr) << r.figure;
      ends.push_back(figure->x + figure->w);
      // The label's first line stands left of the figure, on its line.
      bool labelled = false;
      for (const auto& t : texts)
        if (t.op->y == figure->y && t.op->text.rfind(r.labelStart, 0) == 0) {
          labelled = true;
          EXPECT_LT(t.op->x + t.op->w, figure->x) << Where(t);
        }
      EXPECT_TRUE(labelled) << r.labelStart << " is not on the line of " << r.figure;
      if (*r.unit == '\0') continue;
      const auto unit = std::find_if(texts.begin(), texts.end(), [&](const PageText& t) {
        return t.op->y == figure->y && FoldedText(t.op->text) == FoldedText(r.unit);
      });
      ASSERT_NE(unit, texts.end()) << r.unit << " is not on the line of " << r.figure;
      EXPECT_EQ(unit->op->x, figure->x + figure->w);
      EXPECT_LE(unit->op->x + unit->op->w, g.width);
    }
    EXPECT_EQ(std::count(ends.begin(), ends.end(), ends.front()), 3) << "the figures end at different x";
  }
}

}  // namespace
