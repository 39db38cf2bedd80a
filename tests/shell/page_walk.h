// The user's way through every page the program shows, from the home page: About and its reading pages,
// each analysis's start page, examples and eight steps (step 3 in both approaches), the incident's start
// page, examples and eight steps, and the summary. A test says what it does with each page it reaches.
#pragma once

#include <string>
#include <vector>

#include "analysis/pages/pages_globals.h"
#include "incident/incident_globals.h"
#include "shell/page_globals.h"
#include "shell/program_fixture.h"
#include "shell/shell_globals.h"

template <class Base>
class PageWalk : public Base {
 protected:
  // One page as it shows: the controls under `root` that are shown make it.
  virtual void LookAtShown(const std::string& where, int root) = 0;

  // The page as it opens, and with every scroll area at its end.
  void LookAt(const std::string& where, int root = ShownRoot) {
    LookAtShown(where, root);
    std::vector<int> shown;
    ShownControls(root, shown);
    bool scrolled = false;
    for (int area : shown) {
      if (pf::GadgetKind(area) != pf::Kind::ScrollArea || pf::test::VerticalBarRect(area).w == 0) continue;
      pf::SendScrollRequest(area, pf::ScrollKind::Bottom);
      scrolled = true;
    }
    if (!scrolled) return;
    this->Pump();
    LookAtShown(where + " at its end", root);
  }

  void OpenModule(int second) {
    this->Click(TopTabGadget(1));
    this->Click(SecondTabGadget(second));
    this->Click(ThirdTabGadget(9));
  }

  // The module's globals are set as its pages are built, so they are read as the walk reaches them.
  void WalkAnalysis(const std::string& name, int second, const int& tile, const int& list,
                    const int& databaseMark, const int& summaryMark) {
    OpenModule(second);
    LookAt(name + " start");
    this->Click(tile);
    LookAt(name + " examples");
    this->ClickRow(list, 0);
    for (int step = 1; step <= 8; ++step) {
      this->Click(ThirdTabGadget(9 - step));
      LookAt(name + " step " + std::to_string(step));
      if (step == 3) {
        this->Click(summaryMark);
        LookAt(name + " step 3, summary approach");
        this->Click(databaseMark);
        LookAt(name + " step 3, database approach");
      }
    }
  }

  void WalkEveryPage() {
    LookAt("home", HomePage);
    this->Click(HomeTile(1));
    this->Click(SecondTabGadget(4));
    LookAt("about");
    for (int tile = 1; tile <= 3; ++tile) {
      this->Click(SecondTabGadget(4));
      this->Click(AboutTile(tile));
      LookAt("reading page " + std::to_string(tile));
    }
    this->Click(TopTabGadget(1));
    this->Click(SecondTabGadget(4));
    LookAt("analysis introduction");
    WalkAnalysis("before & after", 3, BAExampleTile, BAExampleList, BADatabaseMark, BASummaryMark);
    WalkAnalysis("concurrent groups", 2, CGExampleTile, CGExampleList, CGDatabaseMark, CGSummaryMark);
    WalkAnalysis("potential intervention", 1, PIExampleTile, PIExampleList, PIDatabaseMark, PISummaryMark);
    this->Click(TopTabGadget(2));
    this->Click(SecondTabGadget(9));
    LookAt("incident start");
    this->Click(IncidentExampleTile);
    LookAt("incident examples");
    this->ClickRow(ExampleIncidentList, 0);
    for (int step = 1; step <= 8; ++step) {
      this->Click(SecondTabGadget(9 - step));
      LookAt("incident step " + std::to_string(step));
    }
    this->Click(TopTabGadget(2));
    this->Click(SecondTabGadget(9));
    this->Click(MICreateTile);
    LookAt("summary");
  }
};
