// A pick from a list of records (an example or a stored record) while the worksheet of its kind holds
// changes not yet saved: the user is asked once. Cancel keeps the worksheet as it is, No and Yes bring
// the pick in. Every list is driven as the user drives it: a click on the row, or the keys in the list.
#include <string>
#include <vector>

#include "analysis/pages/pages_globals.h"
#include "shell/tab_bars.h"
#include "store/footer_commands.h"
#include "store/worksheet_fixture.h"

namespace {

struct PickList {
  const char* name;
  int kind;
  int* tile;  // opens the panel that holds the list
  int* list;
  int row;             // the row picked
  CellIndex typed;     // the field the user types into
  const char* number;  // what the record-number field shows once the pick is in
};

const PickList kLists[] = {
    {"ExampleIncidents", KindIncident, &IncidentExampleTile, &ExampleIncidentList, 1, Cell(0, 3, 2, 0, 3),
     "EXAMPLE INCIDENT"},
    {"StoredIncidents", KindIncident, &IncidentPastTile, &IncidentList, 0, Cell(0, 3, 2, 0, 3), "1"},
    {"StoredSummaries", KindMISummary, &MIReviewTile, &MISummaryList, 0, Cell(1, 2, 0, 0, 2), "1"},
    {"ExampleBeforeAfter", KindBA, &BAExampleTile, &BAExampleList, 0, Cell(8, 3, 1, 2, 4),
     "EXAMPLE ANALYSIS"},
    {"StoredBeforeAfter", KindBA, &BAPastTile, &BAAnalysisList, 0, Cell(8, 3, 1, 2, 4), "1"},
    {"ExampleConcurrentGroups", KindCG, &CGExampleTile, &CGExampleList, 0, Cell(8, 3, 1, 2, 4),
     "EXAMPLE ANALYSIS"},
    {"StoredConcurrentGroups", KindCG, &CGPastTile, &CGAnalysisList, 0, Cell(8, 3, 1, 2, 4), "1"},
    {"ExamplePotentialIntervention", KindPI, &PIExampleTile, &PIExampleList, 0, Cell(8, 3, 1, 2, 4),
     "EXAMPLE ANALYSIS"},
    {"StoredPotentialIntervention", KindPI, &PIPastTile, &PIAnalysisList, 0, Cell(8, 3, 1, 2, 4), "1"},
};

enum class By { Mouse, Keyboard };

struct PickCase {
  pf::Answer answer;
  By by;
  int questions;  // how many times the user is asked
  bool pickedIn;  // the worksheet shows the pick afterwards
};

// The lists open a record on a click; the keys move the selection through the list and open nothing, so
// whatever answer is ready goes unused.
const PickCase kCases[] = {
    {pf::Answer::Cancel, By::Mouse, 1, false},
    {pf::Answer::No, By::Mouse, 1, true},
    {pf::Answer::Yes, By::Mouse, 1, true},
    {pf::Answer::No, By::Keyboard, 0, false},
};

const char* AnswerName(pf::Answer a) {
  return a == pf::Answer::Cancel ? "Cancel" : a == pf::Answer::No ? "No" : "Yes";
}

class OneQuestionPerPick : public WorksheetTest, public ::testing::WithParamInterface<PickList> {
 protected:
  const PickList& L() const { return GetParam(); }
  const RecordKind& Kind() const { return RecordKindOf(L().kind); }
  int TypedField() const { return Kind().control(L().typed); }
  int NumberField() const { return Kind().control(Kind().numberCell); }
  int StoredWith(const std::string& text) const {
    return std::stoi(QueryText(kRecordFileName, std::string("select count(*) from ") + Kind().table +
                                                    " where " + StoredColumnName(L().typed) + "='" + text +
                                                    "'"));
  }

  // The page of the typed field (step 1, or the summary), and the kind's start page.
  void ShowWorksheet() {
    const int kind = L().kind;
    if (kind == KindIncident || kind == KindMISummary)
      ShowPage(2, kind == KindIncident ? 8 : 10, -1);
    else
      ShowPage(1, kind == KindBA ? 3 : kind == KindCG ? 2 : 1, 8);
    Pump();
  }
  void ShowStartPage() {
    const int kind = L().kind;
    if (kind == KindIncident || kind == KindMISummary)
      ShowPage(2, 9, -1);
    else
      ShowPage(1, kind == KindBA ? 3 : kind == KindCG ? 2 : 1, 9);
    Pump();
  }
  bool WorksheetInFront() const {
    const int kind = L().kind;
    if (kind == KindIncident) return CurrentTopTab == 2 && CurrentSecondTab == 8;
    if (kind == KindMISummary) return CurrentTopTab == 2 && CurrentSecondTab == 10;
    return CurrentTopTab == 1 && CurrentThirdTab == 8;
  }

  // A new record, typed into by the user.
  void TypeIntoNewRecord(const std::string& text) {
    ShowWorksheet();
    ModifiedFlags(L().kind) = 0;
    StartNewRecord(L().kind);
    Pump();
    Click(TypedField());
    pf::test::TypeText(text);
    Pump();
    ASSERT_EQ(ModifiedFlags(L().kind), 1);
  }

  void Pick(By by) {
    const int list = *L().list;
    if (by == By::Mouse) return ClickRow(list, L().row);
    // The panel's list has the focus: the user walks to the row and presses the keys that might open it.
    ASSERT_TRUE(pf::test::HasFocus(list));
    pf::test::KeyPress(pf::vk::kHome);
    for (int r = 0; r < L().row; ++r) pf::test::KeyPress(pf::vk::kDown);
    pf::test::KeyPress(pf::vk::kSpace, " ");
    pf::test::KeyPress(pf::vk::kReturn);
    Pump();
    EXPECT_EQ(pf::GetGadgetState(list), L().row);
  }
};

TEST_P(OneQuestionPerPick, AsksOnceAndCancelKeepsTheWorksheet) {
  pf::HideGadget(FrontPageHolder, true);
  pf::HideGadget(TabbedArea, false);
  // A stored record 1 for the lists of stored records to offer.
  TypeIntoNewRecord("First");
  ASSERT_TRUE(SaveRecord(L().kind, 1));

  int n = 0;
  for (const PickCase& c : kCases) {
    const std::string typed = "Typed" + std::to_string(++n);
    SCOPED_TRACE(std::string(AnswerName(c.answer)) + (c.by == By::Mouse ? " by mouse" : " by keyboard"));
    TypeIntoNewRecord(typed);
    ShowStartPage();
    Click(*L().tile);
    pf::test::TakeMessageLog();
    // Spare answers, so that a question asked once more is counted rather than thrown.
    pf::test::ScriptMessageAnswers({c.answer, pf::Answer::Cancel, pf::Answer::Cancel});
    Pick(c.by);
    const std::vector<pf::test::MessageRecord> asked = pf::test::TakeMessageLog();
    ASSERT_EQ(int(asked.size()), c.questions);
    if (c.questions) {
      EXPECT_NE(asked[0].text.find(" has been modified."), std::string::npos) << asked[0].text;
    }

    if (c.pickedIn) {
      EXPECT_EQ(pf::GetGadgetText(NumberField()), L().number);
      EXPECT_EQ(pf::GetGadgetText(TypedField()).find(typed), std::string::npos);
      EXPECT_EQ(ModifiedFlags(L().kind), 0);
      EXPECT_TRUE(WorksheetInFront());
    } else {
      EXPECT_EQ(pf::GetGadgetText(NumberField()), Kind().newPlaceholder);
      EXPECT_NE(pf::GetGadgetText(TypedField()).find(typed), std::string::npos);
      EXPECT_EQ(ModifiedFlags(L().kind), 1);
      // The picked row stays chosen, and the worksheet asked about stays in front (the list, when unasked).
      EXPECT_EQ(pf::GetGadgetState(*L().list), L().row);
      EXPECT_EQ(WorksheetInFront(), c.questions > 0);
    }
    // Yes stored the typed record first (as a new one: it was never stored).
    EXPECT_EQ(StoredWith(typed), c.answer == pf::Answer::Yes && c.pickedIn ? 1 : 0);

    // What follows the answer (the pointer moving on, a key, the window losing and getting back the focus)
    // asks nothing more.
    pf::test::MoveMouseTo(*L().list);
    pf::test::KeyPress(pf::vk::kDown);
    pf::test::ActivateOther();
    pf::test::ActivateMain();
    Pump();
    EXPECT_TRUE(pf::test::TakeMessageLog().empty());
    pf::test::ScriptMessageAnswers({});
  }
}

INSTANTIATE_TEST_SUITE_P(Lists, OneQuestionPerPick, ::testing::ValuesIn(kLists),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
