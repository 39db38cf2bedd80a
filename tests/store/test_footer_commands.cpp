// The footer's record commands and the record-number field, driven on the real worksheets through the
// dispatch.
#include "shell/page_switching.h"
#include "shell/services.h"
#include "shell/tab_bars.h"
#include "store/footer_commands.h"
#include "store/worksheet_fixture.h"

namespace {

// Each Open helper shows a worksheet page and starts a blank record of its kind, then pumps so
// queued events run before a test looks. The tab indices match the step numbering seen in the
// other footer tests: second tab 8 is step 1 and second tab 1 is step 8, that is 9 minus the step.
class FooterTest : public WorksheetTest {
 protected:
  // The incident worksheet on step 1, showing a new incident.
  void OpenIncident() {
    // The tabbed area must be visible and the front page hidden before the tab selection shows a
    // page.
    pf::HideGadget(TabbedArea, false);
    pf::HideGadget(FrontPageHolder, true);
    SelectTopTab(2);
    SelectSecondTab(8);
    ShowPage(-1, -1, -1);
    NewIncident();
    Pump();
  }
  // Step 8 of the incident worksheet, where the two save buttons are.
  void OpenIncidentLastStep() {
    // Step 8 is tab 9 - 8 = 1; this stays in the incident worksheet already opened by
    // OpenIncident.
    SelectSecondTab(1);
    ShowPage(-1, -1, -1);
    Pump();
  }
  // Before & After is second tab 3 under top tab 1, and third tab 8 is its step 1.
  void OpenBA() {
    SelectTopTab(1);
    SelectSecondTab(3);
    SelectThirdTab(8);
    ShowPage(-1, -1, -1);
    NewBAAnalysis();
    Pump();
  }
  // The multiple incident summary lives on second tab 10 of top tab 2.
  void OpenSummary() {
    SelectTopTab(2);
    SelectSecondTab(10);
    ShowPage(-1, -1, -1);
    NewMISummary();
    Pump();
  }

  // The uid cell holds "" for a never-stored record, "\n" for an example and the decimal uid once
  // stored, as the tests below expect.
  static int Uid() { return IncidentGadget(0, 0, 0); }
  // The record-number field shows "NEW INCIDENT", "EXAMPLE INCIDENT" or the number, and typing
  // into it opens a record on LostFocus.
  static int Number() { return IncidentGadget(0, 2, 2); }
  static std::string Text(int g) { return pf::GetGadgetText(g); }

  // A stored incident on screen, with unsaved edits.
  void StoredIncident() {
    // Record 1 is stored with "ALT-7", then edited to "edited" so the screen differs from the row
    // in the file.
    OpenIncident();
    pf::SetGadgetText(IncidentGadget(0, 3, 2), "ALT-7");
    ASSERT_TRUE(SaveIncident(1));
    ASSERT_EQ(Text(Uid()), "1");
    pf::SetGadgetText(IncidentGadget(0, 3, 2), "edited");
    Pump();
    // Set by hand so every following command finds unsaved edits, whatever the programmatic edit
    // itself did to the flag.
    ModifiedFlags(KindIncident) = 1;
    // Emptied so each test counts only the messages its own command raises.
    pf::test::TakeMessageLog();
  }

  void Event(int gadget, pf::GadgetEvent kind) {
    // Pumping after the dispatch lets the work the handler queues finish before the expectations
    // run.
    DispatchGadgetEvent(gadget, kind);
    Pump();
  }

  // Another connection is writing to the record file: the program can read it but not write, and gives up
  // at once.
  void LockRecordFile() {
    // With no busy timeout the program's write fails at once with SQLite's "database is locked"
    // instead of waiting for the other connection.
    RecordDatabase.SetBusyTimeout(0);
    ASSERT_TRUE(locker.Open(kRecordFileName, false));
    // BEGIN IMMEDIATE takes a reserved lock on the second connection: readers still read, but the
    // program's writes fail.
    ASSERT_TRUE(locker.Execute("BEGIN IMMEDIATE;"));
  }
  // Closing the second connection ends its open transaction and frees the file; the program's busy
  // timeout stays as the test set it.
  void UnlockRecordFile() { locker.Close(); }

  // A second connection to the record file, used only to hold a lock against the program's own.
  sql::Database locker;
};

// ---- Delete -----------------------------------------------------------------------------------------------

TEST_F(FooterTest, DeleteAsksThenRemovesTheStoredRecordWithoutAskingAboutItsEdits) {
  StoredIncident();
  pf::test::ScriptMessageAnswers({pf::Answer::Yes});
  Event(IncidentDeleteButton, pf::GadgetEvent::LeftClick);
  const auto log = pf::test::TakeMessageLog();
  ASSERT_EQ(log.size(), 1u);  // the confirmation only: the edits of the deleted record are not asked about
  EXPECT_EQ(log[0].title, "Delete Incident");
  EXPECT_EQ(log[0].text, "Are you sure you want to permanently delete this incident?");
  EXPECT_EQ(log[0].buttons, pf::Buttons::YesNo);
  // The table now has no rows: the stored record is gone, not just replaced on screen.
  EXPECT_EQ(RowCount(), 0);
  EXPECT_EQ(Text(IncidentSavedBanner), "Incident 1 deleted.");
  EXPECT_EQ(Text(Uid()), "");
  EXPECT_EQ(Text(Number()), "NEW INCIDENT");
  EXPECT_EQ(ModifiedFlags(KindIncident), 0);
  EXPECT_EQ(pf::CountGadgetItems(IncidentList), 0);
  EXPECT_EQ(CurrentSecondTab, 9);  // the start page
}

TEST_F(FooterTest, DeleteAnsweredNoKeepsEverything) {
  StoredIncident();
  pf::test::ScriptMessageAnswers({pf::Answer::No});
  Event(IncidentDeleteButton, pf::GadgetEvent::LeftClick);
  EXPECT_EQ(pf::test::TakeMessageLog().size(), 1u);
  EXPECT_EQ(RowCount(), 1);
  EXPECT_EQ(Text(Uid()), "1");
  EXPECT_EQ(Text(IncidentGadget(0, 3, 2)), "edited");
  EXPECT_EQ(ModifiedFlags(KindIncident), 1);
  EXPECT_EQ(CurrentSecondTab, 8);
}

TEST_F(FooterTest, ASummaryIsDeletedInItsOwnWordsAndTheCalculatorStartPageFollows) {
  OpenSummary();
  ASSERT_TRUE(SaveMISummary(1));
  pf::test::TakeMessageLog();
  pf::test::ScriptMessageAnswers({pf::Answer::Yes});
  Event(MIDeleteButton, pf::GadgetEvent::LeftClick);
  const auto log = pf::test::TakeMessageLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].title, "Delete Incident Summary");
  EXPECT_EQ(log[0].text, "Are you sure you want to permanently delete this multiple incident summary?");
  // The summary is removed from its own table, not from the incidents table that RowCount reads by
  // default.
  EXPECT_EQ(RowCount("MISummaries"), 0);
  EXPECT_EQ(Text(IncidentSavedBanner), "Summary 1 deleted.");
  EXPECT_EQ(Text(MIGadget(0, 0)), "");
  EXPECT_EQ(CurrentTopTab, 2);
  // The summary's start page is second tab 9 of top tab 2, the same tab as the incident start
  // page.
  EXPECT_EQ(CurrentSecondTab, 9);
}

// A record never stored is only replaced: no statement runs, so even a locked file reports nothing, and the
// list of stored records is not refilled.
TEST_F(FooterTest, DeletingARecordNeverStoredRunsNoStatement) {
  OpenIncident();
  pf::SetGadgetText(IncidentGadget(0, 3, 2), "typed");
  ModifiedFlags(KindIncident) = 1;
  // An item the program did not add; since the count stays 1, the list was not refilled.
  pf::AddGadgetItem(IncidentList, -1, "stale");
  // Any statement run against the locked file would fail with a message, so a single logged
  // message proves none ran.
  LockRecordFile();
  pf::test::ScriptMessageAnswers({pf::Answer::Yes});
  Event(IncidentDeleteButton, pf::GadgetEvent::LeftClick);
  EXPECT_EQ(pf::test::TakeMessageLog().size(), 1u);
  EXPECT_EQ(Text(IncidentSavedBanner), "New incident deleted");
  EXPECT_EQ(Text(IncidentGadget(0, 3, 2)), "");
  EXPECT_EQ(ModifiedFlags(KindIncident), 0);
  EXPECT_EQ(pf::CountGadgetItems(IncidentList), 1);
  EXPECT_EQ(CurrentSecondTab, 9);
  UnlockRecordFile();
}

TEST_F(FooterTest, FailedDeleteShowsTheDatabaseMessageAndKeepsTheRecord) {
  StoredIncident();
  FillIncidentList();
  LockRecordFile();
  // Two answers: Yes for the confirmation and Ok for the database message that follows it.
  pf::test::ScriptMessageAnswers({pf::Answer::Yes, pf::Answer::Ok});
  Event(IncidentDeleteButton, pf::GadgetEvent::LeftClick);
  const auto log = pf::test::TakeMessageLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1].text, "database is locked");
  UnlockRecordFile();
  EXPECT_EQ(RowCount(), 1);
  EXPECT_EQ(Text(Uid()), "1");
  EXPECT_EQ(Text(IncidentGadget(0, 3, 2)), "edited");
  EXPECT_EQ(ModifiedFlags(KindIncident), 1);
  EXPECT_EQ(pf::CountGadgetItems(IncidentList), 1);
  EXPECT_EQ(CurrentSecondTab, 8);
  // The deleted banner must not show when the statement failed.
  EXPECT_TRUE(pf::IsGadgetHidden(IncidentSavedBanner));
}

// Built-in examples are refused before any question, in each kind's words.
TEST_F(FooterTest, ExamplesAreNotDeleted) {
  // All three worksheets are opened so each one's uid cell and delete button are in place.
  OpenIncident();
  OpenBA();
  OpenSummary();
  const struct {
    int uid, button, flag;
    const char* refusal;
  } cases[] = {
      {IncidentGadget(0, 0, 0), IncidentDeleteButton, KindIncident, "Example incident cannot be deleted."},
      {BAGadget(0, 0, 0, 0), BADeleteButton, KindBA, "Example analysis cannot be deleted."},
      {MIGadget(0, 0), MIDeleteButton, KindMISummary, "Example summary cannot be deleted."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal);
    // "\n" in the uid cell marks the record as a built-in example.
    pf::SetGadgetText(c.uid, "\n");
    ModifiedFlags(c.flag) = 1;
    // Only one answer is scripted, since the refusal is the only message; a confirmation question
    // would be a second log entry.
    pf::test::ScriptMessageAnswers({pf::Answer::Ok});
    Event(c.button, pf::GadgetEvent::LeftClick);
    const auto log = pf::test::TakeMessageLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].text, c.refusal);
    EXPECT_EQ(log[0].buttons, pf::Buttons::Ok);
    EXPECT_EQ(Text(c.uid), "\n");
    EXPECT_EQ(ModifiedFlags(c.flag), 1);
  }
}

// ---- Save commands ----------------------------------------------------------------------------------------

TEST_F(FooterTest, SaveCurrentStoresANewIncidentAndReturnsTheFocus) {
  OpenIncident();
  const int field = IncidentGadget(0, 3, 2);
  pf::SetActiveGadget(field);
  Pump();
  // Typing through the focused field leaves it active, so the test can check that focus comes back
  // to it after the save.
  pf::test::TypeText("A9");
  Pump();
  // Stored as new first, then updated in place.
  for (int rows : {1, 1}) {
    // A real click moves focus to the button, so this does the same before dispatching.
    pf::SetActiveGadget(IncidentSaveButton);  // as the click on the button takes it
    Event(IncidentSaveButton, pf::GadgetEvent::LeftClick);
    // Both passes expect one row: the first save inserts record 1, the second updates it in place.
    EXPECT_EQ(RowCount(), rows);
    EXPECT_EQ(Text(Uid()), "1");
    EXPECT_EQ(Row("altrefnumberfield"), "A9");
    EXPECT_TRUE(pf::test::HasFocus(field));
  }
}

struct GoOnCase {
  const char* name;
  bool toStartPage, locked;
  // Each failed save leaves the user on step 8, which is second tab 1; a successful one goes to
  // step 1 (8) or the start page (9).
  int tab;  // the second tab shown afterwards
};

class SaveAndGoOnTest : public FooterTest, public ::testing::WithParamInterface<GoOnCase> {};

// The locked cases must leave the record and its flag untouched, since a blank record may follow
// only a save that worked.
const GoOnCase kGoOn[] = {
    {"AnotherOpensStepOne", false, false, 8},
    {"ReturnOpensTheStartPage", true, false, 9},
    {"AnotherStopsOnAFailedSave", false, true, 1},
    {"ReturnStopsOnAFailedSave", true, true, 1},
};

TEST_P(SaveAndGoOnTest, StartsABlankRecordOnlyAfterASave) {
  const GoOnCase& c = GetParam();
  OpenIncident();
  pf::SetGadgetText(IncidentGadget(0, 3, 2), "kept");
  ModifiedFlags(KindIncident) = 1;
  OpenIncidentLastStep();
  if (c.locked) {
    LockRecordFile();
    // One Ok for the database's message; any other question would make the log longer than one.
    pf::test::ScriptMessageAnswers({pf::Answer::Ok});
  }
  Event(c.toStartPage ? IncidentSaveReturnButton : IncidentSaveAnotherButton, pf::GadgetEvent::LeftClick);
  EXPECT_EQ(CurrentSecondTab, c.tab);
  if (c.locked) {
    EXPECT_EQ(pf::test::TakeMessageLog().size(), 1u);  // the database's message, nothing else
    UnlockRecordFile();
    EXPECT_EQ(RowCount(), 0);
    EXPECT_EQ(Text(IncidentGadget(0, 3, 2)), "kept");
    EXPECT_EQ(ModifiedFlags(KindIncident), 1);
  } else {
    EXPECT_TRUE(pf::test::TakeMessageLog().empty());
    EXPECT_EQ(Row("altrefnumberfield"), "kept");
    EXPECT_EQ(Text(IncidentGadget(0, 3, 2)), "");
    EXPECT_EQ(Text(Uid()), "");
    // The list of stored records now holds the record just saved.
    EXPECT_EQ(pf::CountGadgetItems(IncidentList), 1);
    EXPECT_EQ(ModifiedFlags(KindIncident), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveAndGoOnTest, ::testing::ValuesIn(kGoOn),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The record-number field ------------------------------------------------------------------------------

TEST_F(FooterTest, TypingAStoredNumberOpensThatRecord) {
  StoredIncident();
  // StoredIncident left unsaved edits, so starting a new incident asks once; No discards them.
  pf::test::ScriptMessageAnswers({pf::Answer::No});
  NewIncident();
  pf::test::TakeMessageLog();
  ASSERT_EQ(Text(Uid()), "");
  // Surrounding spaces are accepted, and the field shows the number trimmed to "1".
  pf::SetGadgetText(Number(), " 1 ");
  // Cleared so opening record 1 raises no question about unsaved edits.
  ModifiedFlags(KindIncident) = 0;
  Event(Number(), pf::GadgetEvent::LostFocus);
  EXPECT_TRUE(pf::test::TakeMessageLog().empty());
  EXPECT_EQ(Text(Uid()), "1");
  EXPECT_EQ(Text(Number()), "1");
  EXPECT_EQ(Text(IncidentGadget(0, 3, 2)), "ALT-7");
  EXPECT_FALSE(pf::IsGadgetHidden(IncidentGadget(0, 2, 3)));  // "* Successfully loaded *"
}

TEST_F(FooterTest, CancelAtTheUnsavedQuestionPutsTheNumberBack) {
  StoredIncident();
  pf::test::ScriptMessageAnswers({pf::Answer::No});
  NewIncident();
  pf::SetGadgetText(IncidentGadget(0, 3, 2), "unsaved");
  ModifiedFlags(KindIncident) = 1;
  pf::test::TakeMessageLog();
  pf::SetGadgetText(Number(), "1");
  pf::test::ScriptMessageAnswers({pf::Answer::Cancel});
  Event(Number(), pf::GadgetEvent::LostFocus);
  EXPECT_EQ(pf::test::TakeMessageLog().size(), 1u);
  // Cancel restores what the field showed before the typing, here the new record's "NEW INCIDENT".
  EXPECT_EQ(Text(Number()), "NEW INCIDENT");
  EXPECT_EQ(Text(Uid()), "");
  EXPECT_EQ(Text(IncidentGadget(0, 3, 2)), "unsaved");
  EXPECT_EQ(ModifiedFlags(KindIncident), 1);
  EXPECT_TRUE(pf::IsGadgetHidden(IncidentGadget(0, 2, 3)));
}

// Text that names no stored record shows "NOT FOUND" for a second and changes nothing.
TEST_F(FooterTest, ANumberThatOpensNothingShowsNotFound) {
  StoredIncident();
  ModifiedFlags(KindIncident) = 0;
  std::string shownDuringWait;
  // The hook runs during the program's wait, the only time "NOT FOUND" is on screen, because the
  // field shows "1" again once the wait ends.
  pf::test::OnDelayStep([&](std::int64_t) { shownDuringWait = Text(Number()); });
  // Inputs: an unknown number, a negative one, trailing letters, 2^32 + 1 (which would be 1 if cut
  // to 32 bits), a number too large for 64 bits, a quote, and nothing.
  for (const char* typed : {"7", "-1", "1x", "4294967297", "99999999999999999999", "1'", ""}) {
    SCOPED_TRACE(typed);
    shownDuringWait.clear();
    pf::SetGadgetText(Number(), typed);
    const std::int64_t before = pf::ElapsedMilliseconds();
    Event(Number(), pf::GadgetEvent::LostFocus);
    EXPECT_EQ(shownDuringWait, "NOT FOUND");
    EXPECT_GE(pf::ElapsedMilliseconds() - before, 1000);
    EXPECT_EQ(Text(Number()), "1");
    EXPECT_EQ(Text(Uid()), "1");
    EXPECT_EQ(Text(IncidentGadget(0, 3, 2)), "edited");
    EXPECT_TRUE(pf::test::HasFocus(Number()));
  }
  EXPECT_TRUE(pf::test::TakeMessageLog().empty());
  EXPECT_EQ(ModifiedFlags(KindIncident), 0);
  // The hook is cleared so it cannot fire in later tests.
  pf::test::OnDelayStep(nullptr);
}

// A file that another program holds is no answer to the number: the user is told why, once, and the
// record shown stays with its number.
TEST_F(FooterTest, ANumberTypedWhileTheFileIsLockedSaysWhy) {
  StoredIncident();
  ModifiedFlags(KindIncident) = 0;
  pf::SetGadgetText(IncidentGadget(0, 3, 2), "ALT-8");
  // This save leaves record 2 on screen, as the field and uid checks at the end expect.
  ASSERT_TRUE(SaveIncident(1));
  // A short busy timeout keeps the blocked read from waiting long before it reports the lock.
  RecordDatabase.SetBusyTimeout(50);
  ASSERT_TRUE(locker.Open(kRecordFileName, false));
  // An exclusive lock blocks reading as well, so the lookup of record 1 fails rather than finding
  // nothing.
  ASSERT_TRUE(locker.Execute("BEGIN EXCLUSIVE;"));
  pf::test::TakeMessageLog();
  pf::SetGadgetText(Number(), "1");
  pf::test::ScriptMessageAnswers({pf::Answer::Ok});
  Event(Number(), pf::GadgetEvent::LostFocus);
  UnlockRecordFile();
  const auto log = pf::test::TakeMessageLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].text, "database is locked");
  // The field goes back to the number of the record still shown, 2.
  EXPECT_EQ(Text(Number()), "2");
  EXPECT_EQ(Text(Uid()), "2");
  EXPECT_EQ(Text(IncidentGadget(0, 3, 2)), "ALT-8");
}

TEST_F(FooterTest, AnAnalysisOpensByItsNumberToo) {
  OpenBA();
  const int uid = BAGadget(0, 0, 0, 0), number = BAGadget(8, 1, 1, 2), note = BAGadget(8, 1, 2, 1);
  pf::SetGadgetText(BAGadget(8, 2, 1, 2), "Lift Study");
  ASSERT_TRUE(SaveBAAnalysis(1));
  NewBAAnalysis();
  Pump();
  // "2" names no stored analysis and must change nothing; "1" then opens the analysis saved above.
  for (const char* typed : {"2", "1"}) {
    pf::SetGadgetText(number, typed);
    Pump();
    // Cleared before each try so no unsaved-edits question enters the log.
    ModifiedFlags(KindBA) = 0;
    Event(number, pf::GadgetEvent::LostFocus);
  }
  EXPECT_TRUE(pf::test::TakeMessageLog().empty());
  EXPECT_EQ(Text(uid), "1");
  EXPECT_EQ(Text(BAGadget(8, 2, 1, 2)), "Lift Study");
  // The note cell is shown once an analysis has loaded from its number.
  EXPECT_FALSE(pf::IsGadgetHidden(note));
}

TEST(RecordNumberTest, OnlyADifferentNumberAsksForAnotherRecord) {
  const struct {
    int kind;
    const char *uid, *typed;
    bool asks;
  } cases[] = {
      {KindIncident, "", "NEW INCIDENT", false},
      {KindIncident, "", "3", true},
      {KindIncident, "7", " 7 ", false},
      {KindIncident, "7", "8", true},
      {KindIncident, "\n", "EXAMPLE INCIDENT", false},
      {KindBA, "\n", "EXAMPLE ANALYSIS", false},
      {KindBA, "\n", "2", true},
      {KindBA, "", "NEW ANALYSIS", false},
  };
  // The cases show that typing a record's own placeholder text, or its own number with spaces
  // around it, never counts as asking for another record.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.uid) + "|" + c.typed);
    EXPECT_EQ(AsksForAnotherRecord(c.kind, c.uid, c.typed), c.asks);
  }
}

// A stored-incident row opens its record after a blank one; cancelling the question about unsaved edits
// keeps the record shown, and the next click asks again.
TEST_F(FooterTest, AStoredIncidentRowAsksOnceAndCancelKeepsTheRecordShown) {
  StoredIncident();
  FillIncidentList();
  pf::test::ScriptMessageAnswers({pf::Answer::No});
  NewIncident();
  pf::SetGadgetText(IncidentGadget(0, 3, 2), "unsaved");
  Pump();
  ModifiedFlags(KindIncident) = 1;
  pf::test::TakeMessageLog();
  // Row 0 is the stored record 1 that FillIncidentList put in the list.
  pf::SetGadgetState(IncidentList, 0);
  pf::test::ScriptMessageAnswers({pf::Answer::Cancel});
  Event(IncidentList, pf::GadgetEvent::LeftClick);
  EXPECT_EQ(pf::test::TakeMessageLog().size(), 1u);
  // Cancel leaves the blank record and its unsaved text in place.
  EXPECT_EQ(Text(IncidentGadget(0, 3, 2)), "unsaved");
  EXPECT_EQ(ModifiedFlags(KindIncident), 1);
  // The same click asks again; No throws away the unsaved text and record 1 opens.
  pf::test::ScriptMessageAnswers({pf::Answer::No});
  Event(IncidentList, pf::GadgetEvent::LeftClick);
  EXPECT_EQ(pf::test::TakeMessageLog().size(), 1u);
  EXPECT_EQ(Text(Uid()), "1");
  EXPECT_EQ(Text(IncidentGadget(0, 3, 2)), "ALT-7");
}

}  // namespace
