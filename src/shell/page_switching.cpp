/*
 * Brings the page named by a top, second and third tab index into view in the shared page holder.
 * ShowPage selects the tabs, stops when that key is already the last shown, stores it as last
 * shown and remembered, sets record recalculation and title visibility, then dispatches through
 * ServeKey. Each root is built into PageHolder on first request and afterwards only hidden or
 * shown, with ShownRoot naming the visible one. Module maps a second index to one analysis
 * module's globals, so one set of functions serves all three.
 */
#include "shell/page_switching.h"

#include <cmath>

#include "platform/platform.h"
#include "shell/page_globals.h"
#include "shell/services.h"
#include "shell/shell_globals.h"
#include "shell/tab_bars.h"

namespace {

// One analysis module as page switching sees it.
struct ModuleView {
  int second;  // its second-bar index
  // References, not copies: a builder writes the root and its controls into these globals, so a
  // view taken before the build sees them afterwards.
  int& root;
  BoundedArray<int, 11>& pages;
  int& footer;
  int& stepText;
  int& nextButton;
  int& finishedText;
  int& saveAnother;
  int& saveReturn;
  int& printReport;
  void (*build)();
  void (*recalc)();
  int tabsToFirstField;  // Tab presses from the park field to step 1's first field
};

// Second index 3 gives Before & After, 2 Concurrent Groups, and any other value Potential
// Intervention.
ModuleView Module(int second) {
  switch (second) {
    case 3:
      return {3,
              BARoot,
              BAPage,
              BAFooter,
              BAStepText,
              BANextButton,
              BAFinishedText,
              BASaveAnotherButton,
              BASaveReturnButton,
              BAPrintReportButton,
              BuildBAPages,
              RecalcBA,
              1};
    case 2:
      return {2,
              CGRoot,
              CGPage,
              CGFooter,
              CGStepText,
              CGNextButton,
              CGFinishedText,
              CGSaveAnotherButton,
              CGSaveReturnButton,
              CGPrintReportButton,
              BuildCGPages,
              RecalcCG,
              2};
    default:
      return {1,
              PIRoot,
              PIPage,
              PIFooter,
              PIStepText,
              PINextButton,
              PIFinishedText,
              PISaveAnotherButton,
              PISaveReturnButton,
              PIPrintReportButton,
              BuildPIPages,
              RecalcPI,
              2};
  }
}

// Shows `root` in the page holder, building it on first use; true when it was already the one shown.
bool ShowRoot(int& root, void (*build)()) {
  // A root of 0 was never built, so it always falls through to the build; a built root that is
  // already visible needs no change.
  if (root && root == ShownRoot) return true;
  if (root) {
    pf::HideGadget(root, false);
  } else {
    // The builder adds its controls inside PageHolder and stores the new root in the referenced
    // global, which the lines below then read.
    pf::OpenGadgetList(PageHolder);
    build();
    pf::CloseGadgetList();
  }
  if (ShownRoot != root) pf::HideGadget(ShownRoot, true);
  ShownRoot = root;
  return false;
}

void ShowOnly(BoundedArray<int, 11>& pages, int first, int last, int shown) {
  // A shown index outside first..last, such as -1, hides every page in the range.
  for (int i = first; i <= last; ++i) pf::HideGadget(pages(i), i != shown);
}

void ParkFocus(int tabs) {
  // Focus goes to the park field from a cleared state, and each MoveFocus(false) then moves it one
  // field forward, as a Tab press would.
  pf::SetActiveGadget(-1);
  pf::SetActiveGadget(FocusParkField);
  for (int i = 0; i < tabs; ++i) pf::MoveFocus(false);
}

// "FINISHED!" stands in the next button's place on the last step. It shares the button's rectangle but is
// hidden while the button shows: the button paints only its picture, which is narrower than its box, and on
// a wide window the footer's font, which grows with the window, spreads the text past the picture's edges.
void ShowStepButtons(int next, int finished, int saveAnother, int saveReturn, int printReport,
                     bool lastStep) {
  pf::HideGadget(next, lastStep);
  pf::HideGadget(finished, !lastStep);
  pf::HideGadget(saveAnother, !lastStep);
  pf::HideGadget(saveReturn, !lastStep);
  pf::HideGadget(printReport, !lastStep);
}

void ServeModule(int second, int third) {
  ModuleView m = Module(second);
  const bool wasShown = ShowRoot(m.root, m.build);
  // A module being newly shown opens at the third tab remembered for it, which ShowPage stores
  // before serving.
  ShowOnly(m.pages, 0, 9, wasShown ? third : RememberedTab(1, second, 0));
  ShowStepButtons(m.nextButton, m.finishedText, m.saveAnother, m.saveReturn, m.printReport, third == 1);
  // Third tabs count down: 8 is step 1, and 1 is step 8, the last, which gets the finished text
  // and the save and print buttons; tab 9 has no footer.
  pf::SetGadgetText(m.stepText, StepCaption(9 - third));
  pf::HideGadget(m.footer, third == 9);
  ParkFocus(third == 8 ? m.tabsToFirstField : 0);
}

void ServeIncidentStep(int second) {
  const bool wasShown = ShowRoot(IncidentRoot, BuildIncidentPages);
  // Second tabs 1 to 8 map to pages 7 to 0: second 8 shows page 0, captioned step 1 of 8.
  ShowOnly(IncidentPage, 0, 7, 8 - second);
  if (wasShown) {
    pf::HideGadget(IncidentMenuPage, true);
    pf::HideGadget(MISummaryPage, true);
  }
  ShowStepButtons(IncidentNextButton, IncidentFinishedText, IncidentSaveAnotherButton,
                  IncidentSaveReturnButton, IncidentPrintReportButton, second == 1);
  pf::HideGadget(IncidentPreviousButton, false);
  pf::SetGadgetText(IncidentStepText, StepCaption(9 - second));
  pf::HideGadget(IncidentFooter, false);
  ParkFocus(second == 8 ? 1 : 0);
}

void ServeIncidentOverview(bool summary) {
  ShowRoot(IncidentRoot, BuildIncidentPages);
  pf::HideGadget(IncidentMenuPage, summary);
  pf::HideGadget(MISummaryPage, !summary);
  ShowOnly(IncidentPage, 0, 7, -1);
  pf::HideGadget(IncidentPreviousButton, true);
  pf::HideGadget(IncidentFooter, true);
  if (summary) {
    ParkFocus(2);
    pf::SetGadgetText(RecordTitleText, "Multiple Incident Summary " + pf::GetGadgetText(MIGadget(0, 0)));
  }
}

void ServeSinglePage(int& page, void (*build)()) {
  if (!page || page != ShownRoot) ShowRoot(page, build);
}

void ServeUnderstanding() {
  ServeSinglePage(UnderstandingPage, BuildUnderstandingPage);
  const int list = int(UnderstandingTopic);
  // UnderstandingTopic holds a list and an item as whole part and tenths: 2.3 gives list 2, item
  // 3; rounding keeps a product such as 2.9999 from becoming 2.
  const int item = int(std::lround((UnderstandingTopic - list) * 10));
  pf::SetActiveGadget(UnderstandingTopicList(list));
  pf::SetGadgetState(UnderstandingTopicList(list), item);
  // The first list holds the two opening documents themselves, as choosing one of its items shows.
  if (list == 1)
    ShowUnderstandingTopic(item, 1);
  else
    ShowUnderstandingTopic(list, item);
  pf::HideGadget(UnderstandingReturnButton, true);
}

void RecalculateAndTitle(int top, int second, int third) {
  bool title = false;
  // The record title shows for incident steps, module pages other than third tab 9, and the
  // summary; every other page hides it.
  if (top == 2 && second >= 1 && second <= 8) {
    RecalcIncident();
    title = true;
  } else if (top == 1 && second >= 1 && second <= 3 && third < 9) {
    Module(second).recalc();
    title = true;
  } else if (top == 2 && second == 10) {
    title = true;
  }
  pf::HideGadget(RecordTitleText, !title);
}

void ServeKey(int top, int second, int third) {
  if (top == 1 && second >= 1 && second <= 3 && third >= 1 && third <= 9) return ServeModule(second, third);
  if (top == 1 && second == 4) return ServeSinglePage(AnalysisChoicePage, BuildAnalysisChoicePage);
  if (top == 2 && second >= 1 && second <= 8) return ServeIncidentStep(second);
  if (top == 2 && second == 9) return ServeIncidentOverview(false);
  if (top == 2 && second == 10) return ServeIncidentOverview(true);
  if (top == 3 && second == 4) return ServeSinglePage(AboutPage, BuildAboutPage);
  if (top == 3 && second == 3) return ServeUnderstanding();
  if (top == 3 && second == 2) {
    ServeSinglePage(ExamplesPage, BuildExamplesPage);
    return pf::SetActiveGadget(ExamplesList);
  }
  if (top == 3 && second == 1) {
    ServeSinglePage(GlossaryPage, BuildGlossaryPage);
    pf::SetGadgetState(GlossaryTermList, GlossaryTermIndex);
    return pf::SetActiveGadget(GlossaryTermList);
  }
}

}  // namespace

std::string PageKey(int top, int second, int third) {
  return std::to_string(top) + "." + std::to_string(second) + "." + std::to_string(third);
}

std::string StepCaption(int step) { return "Step " + std::to_string(step) + " of  8"; }

void ShowPage(int top, int second, int third) {
  if (top != -1) SelectTopTab(top);
  if (second != -1) SelectSecondTab(second);
  if (third != -1) SelectThirdTab(third);
  // Comparing after selection makes a call with all -1, or with the tabs already shown, do
  // nothing.
  if (CurrentTopTab == LastShownTopTab && CurrentSecondTab == LastShownSecondTab &&
      CurrentThirdTab == LastShownThirdTab)
    return;
  // An incident key with a third tab is turned into the summary (second 10, third 1) before it is
  // stored or served.
  if (CurrentTopTab == 2 && CurrentThirdTab > 0) {
    SelectSecondTab(10);
    SelectThirdTab(1);
  }
  top = CurrentTopTab;
  second = CurrentSecondTab;
  third = CurrentThirdTab;
  LastShownTopTab = top;
  LastShownSecondTab = second;
  LastShownThirdTab = third;
  // ServeModule reads the third tab stored here when it shows a module afresh.
  RememberedTab(top, 0, 0) = second;
  RememberedTab(top, second, 0) = third;
  RecalculateAndTitle(top, second, third);
  ServeKey(top, second, third);
  // A record panel left open on the page comes back with it.
  RefillShownRecordLists();
}
