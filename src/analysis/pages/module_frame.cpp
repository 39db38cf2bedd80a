/*
 * Builds the page tree that the three analysis modules share, all from one ModuleDescription.
 * BuildModule creates the hidden root and, inside it, the start page, eight step pages, the footer
 * and the saved banner. It then fits every step scroll area to its rows and runs the end sequence
 * that shows the root and starts a new record. While a step page is built, BuildStepPage records
 * its size in PageWidth and PageHeight and calls the step's content function. That function uses
 * the helpers below: BuildRows forwards table rows to the module's row builder, and ColumnStrip
 * reads the recorded page width.
 */
#include "analysis/pages/module_frame.h"

#include <cmath>

#include "analysis/pages/frame_parts.h"
#include "analysis/pages/pages_globals.h"
#include "platform/gadget_state.h"
#include "platform/platform.h"
#include "shell/design_grid.h"
#include "shell/gadget_helpers.h"
#include "shell/hover_help.h"
#include "shell/page_globals.h"
#include "store/incident_choices.h"
#include "store/store_globals.h"

namespace {

// Set by BuildStepPage before a step's content runs. ColumnStrip and CurrentPageWidth/Height read
// them, so these values describe only the page currently being built.
int PageWidth = 0, PageHeight = 0;  // the step page being built

// Indexed by step number 1 to 8. Index 0 is an empty caption that no step uses.
constexpr const char* kStepHeaders[9] = {
    "",
    "  Step 1: Intervention Description",
    "  Step 2: Work Time && Labour Costs",
    "  Step 3: Incidents",
    "  Step 4: Intervention Costs",
    "  Step 5: At-Work Productivity",
    "  Step 6: Turnover Costs",
    "  Step 7: Insurance Costs",
    "  Step 8: Summary",
};

// The header band of a step; steps with a header help text stand in a light grey band with the icon.
void BuildStepHeader(int step, const StepFrame& frame, int pageWidth) {
  const std::string caption = pf::UpperCase(kStepHeaders[step]);
  const unsigned vcentre = pf::flags::kVCentre;
  if (!frame.headerHelp) {
    FrameText(0, 0, pageWidth, StepHeaderHeight(step), caption, HeadingGreyColour, kWhite, 4, vcentre);
    return;
  }
  // The grey band is rounded from 35 * ScaleY + 1 as a whole. For example, ScaleY 1.0 gives 36 px,
  // so the band is one pixel deeper than its 35-unit caption.
  const int bandHeight = RoundHalfEven(35 * ScaleY + 1);
  const int band = pf::ContainerGadget(AutoNumber, 0, 0, pageWidth, bandHeight);
  pf::SetGadgetColour(band, BackColourType, LightGreyColour);
  pf::OpenGadgetList(band);
  const int header = FrameText(0, 0, pageWidth, DY(35), caption, HeadingGreyColour, kWhite, 4, vcentre);
  // The 25 px icon is centred vertically in the header by integer halving. For example, a 35 px
  // header gives y (35 - 25) / 2 = 5.
  const int icon = HelpIcon(DX(350), (pf::GadgetHeight(header) - 25) / 2, HelpIconHeadingImage);
  RegisterHelpText(frame.headerHelp, -1, icon, 0, 0);
  pf::CloseGadgetList();
}

void BuildStepPage(const ModuleDescription& m, int step, int footerHeight) {
  const StepFrame& frame = m.steps[step];
  // Pages are stored in reverse: step 1 goes into page 8 and step 8 into page 1. The content
  // function receives this index, not the step number.
  const int page = 9 - step;
  const int w = pf::GadgetWidth(*m.root) + frame.extraWidth;
  // The footer height is taken off every page, and the step's extras are added after.
  const int h = pf::GadgetHeight(*m.root) - footerHeight + frame.extraHeight;
  const int container = pf::ContainerGadget(AutoNumber, 0, 0, w, h);
  pf::SetGadgetColour(container, BackColourType, PageColour);
  (*m.pages)(page) = container;
  PageWidth = w, PageHeight = h;
  pf::OpenGadgetList(container);
  if (step == 3) {
    // The blank band under the approach choice comes first: the header and the options lie over it.
    const int band = pf::ContainerGadget(AutoNumber, 0, 0, w, DY(90));
    pf::SetGadgetColour(band, BackColourType, PageColour);
  }
  BuildStepHeader(step, frame, w);
  // A step without a content function gets only its header.
  if (frame.content) frame.content(m, page);
  pf::CloseGadgetList();
}

void BuildSavedBanner(const ModuleDescription& m) {
  *m.savedBanner = FrameText(300, -200, 200, 50, "", BlueColour, OrangeColour, 17,
                             pf::flags::kBorder | pf::flags::kCentre | pf::flags::kVCentre);
  pf::HideGadget(*m.savedBanner, true);
}

// Starts each list cell of a criteria row with its "ALL ..." item, selected; the stored values follow.
void StartCriteriaLists(const ModuleDescription& m, int row, const char* all) {
  // Page 6 holds step 3, and columns 1 and 2 are the two department columns, each with its list in
  // slot 2. Cells that are not list boxes are skipped.
  for (int column = 1; column <= 2; ++column) {
    const int list = (*m.gadget)(6, row, column, 2);
    if (pf::GadgetKind(list) != pf::Kind::ListBox) continue;
    // The item is appended, yet index 0 is selected. The "ALL" item is therefore first only if the
    // list is still empty, as it is right after the build.
    pf::AddGadgetItem(list, -1, all);
    pf::SetGadgetItemSelected(list, 0, true);
  }
}

// Every scroll area of the steps ends inside its page, above the footer and inside the window, with a
// canvas as high as its rows. The third analysis's step 3 fits its split areas itself.
void FitStepAreas(int gadget) {
  // The recursion stops at a scroll area once it is fitted, so a scroll area nested directly
  // inside another is not fitted separately.
  for (int child : pf::GadgetChildren(gadget)) {
    if (child == PIStep3ScrollBar || child == PIStep3UpperArea) continue;
    if (pf::GadgetKind(child) == pf::Kind::ScrollArea)
      FitScrollArea(child, kCanvasMargin);
    else
      FitStepAreas(child);
  }
}

void RunEndSequence(const ModuleDescription& m) {
  // Pages 1 to 8 are all hidden, so the start page remains as the visible content once the root is
  // shown.
  for (int page = 1; page <= 8; ++page) pf::HideGadget((*m.pages)(page), true);
  pf::HideGadget(*m.footer, true);
  pf::HideGadget(*m.root, false);
  StartCriteriaLists(m, 6, "ALL DEPARTMENTS");
  StartCriteriaLists(m, 7, "ALL GROUPS");
  // This runs after the criteria lists are started, and the new record comes last. newRecord may
  // be null, in which case nothing is created.
  FillIncidentChoices(m.recordKind);
  if (m.newRecord) m.newRecord();
}

}  // namespace

// ---- Shared pieces ----------------------------------------------------------------------------------------

int FrameText(int x, int y, int w, int h, const std::string& text, Rgb back, Rgb front, int font,
              unsigned flags) {
  const int g = pf::TextGadget(AutoNumber, x, y, w, h, text, flags);
  SetGadgetColours(g, back, front, font);
  return g;
}

// Rounded half to even. For example, 2.5 design units at ScaleMin 1.0 give 2, and 3.5 give 4.
int DM(double design) { return RoundHalfEven(design * ScaleMin); }
// The pixels and the scaled design y are added before rounding, so a fractional scaled value is
// rounded only once.
int SumY(int pixels, double designY) { return RoundHalfEven(pixels + designY * ScaleY); }
int HelpIcon(int x, int y, int picture) {
  const int icon = pf::PictureGadget(AutoNumber, x, y, 30, 25, picture);
  return icon;
}

// Step 3's header is 30 design units high and every other step's header is 35.
int StepHeaderHeight(int step) { return DY(step == 3 ? 30 : 35); }

// ---- Helpers for step contents ----------------------------------------------------------------------------

int BuildRows(const ModuleDescription& m, int page, std::span<const AnalysisRow> rows) {
  // The running y starts from the module's global, not from the caller's position. An empty span
  // therefore returns *m.rowY unchanged.
  int y = *m.rowY;
  for (const AnalysisRow& r : rows) {
    // A null colour is passed as -1, which the row builder takes as the next colour of the
    // alternation.
    const std::int64_t colour = r.colour ? std::int64_t(*r.colour) : -1;
    // kKeepY is passed as -1 so the builder continues at the running y. Any other y is converted
    // from design units to pixels here.
    y = m.addRow(r.kind, page, r.row, r.label, colour, r.y == kKeepY ? -1 : DY(r.y), r.dy, r.prefix, r.suffix,
                 r.required);
    // A help text is registered only when a row has both a text and an x. The call is made right
    // after the row's gadgets exist.
    if (r.help && r.helpX != kNoHelp) RegisterHelpText(r.help, r.helpX, -1, r.helpRaise, 0);
  }
  return y;
}

int ColumnStrip(int top, int height, std::span<const FrameCaption> captions) {
  // PageWidth makes the strip span the page being built, so this is only meaningful inside a
  // step's content function.
  const int strip = pf::ContainerGadget(AutoNumber, 0, top, PageWidth, DY(height), pf::flags::kBorder);
  pf::SetGadgetColour(strip, BackColourType, BlueColour);
  pf::OpenGadgetList(strip);
  for (const FrameCaption& c : captions)
    FrameText(DX(c.x), DY(c.y), DX(c.w), DY(c.h), c.text, c.back ? *c.back : BlueColour, OrangeColour, 4,
              pf::flags::kVCentre);
  pf::CloseGadgetList();
  // The bottom is returned in pixels, ready to be used as the next area's top.
  return top + pf::GadgetHeight(strip);
}

int CurrentPageWidth() { return PageWidth; }
int CurrentPageHeight() { return PageHeight; }

int StepScrollArea(int x, int y, int w, int h, int innerW, int innerH, int step, bool tabStop) {
  // When tabStop is false, the area is left out of the Tab order.
  const unsigned flags = pf::flags::kBorder | (tabStop ? 0u : pf::flags::kNoTabStop);
  const int area = pf::ScrollAreaGadget(AutoNumber, x, y, w, h, innerW, innerH, step, flags);
  pf::SetGadgetColour(area, BackColourType, PageColour);
  return area;
}

int VerticalRule(int x, int y, int height) {
  // An empty, bordered black text serves as the rule.
  return FrameText(x, y, 3, height, "", kBlack, kBlack, -1, pf::flags::kBorder);
}

// ---- Pure rules -------------------------------------------------------------------------------------------

int RecordListHeight(int rowHeight, double scaleY, int created) {
  // An unmeasured row (a list not laid out yet) would make every n fit and give an empty list.
  if (rowHeight <= 0) return created;
  // Example: a row height of 22 at scaleY 1.0 gives a limit of 400. n = 18 is the first fit (18 ×
  // 22 = 396), so the height is (17.7) × 22 = 389.4, rounded to 389.
  const int limit = RoundHalfEven(400 * scaleY);
  // n is capped at 50. A row taller than the limit fits no n and falls through to `created`.
  for (int n = 50; n >= 1; --n)
    if (n * rowHeight <= limit) return RoundHalfEven((n - 0.3) * rowHeight);
  return created;
}

std::string FieldColumnName(int page, int row, int column, int slot) {
  // Example: page 6, row 7, column 1, slot 2 gives "field_6x7x1x2".
  return "field_" + std::to_string(page) + "x" + std::to_string(row) + "x" + std::to_string(column) + "x" +
         std::to_string(slot);
}

// ---- The frame --------------------------------------------------------------------------------------------

void BuildModule(const ModuleDescription& m) {
  // The pointer is kept after this call returns, so m must live as long as the program, as the
  // static descriptions do.
  BuiltModules[m.notice] = &m;
  *m.root = pf::ContainerGadget(AutoNumber, 0, 0, 0, 0);
  pf::HideGadget(*m.root, true);
  // The root is moved 3 px left and made 2 px wider than the page holder.
  pf::ResizeGadget(*m.root, -3, 0, pf::GadgetWidth(PageHolder) + 2, pf::GadgetHeight(PageHolder));
  HelpIconPageImage = 40, HelpIconGreyImage = 41, HelpIconHeadingImage = 42, HelpIconCalculatedImage = 43;
  HelpIconMidBlueImage = 44, HelpIconSlateImage = 45, HelpIconGreenImage = 47, HelpIconApproachImage = 53;
  // The footer height is computed once and used for all eight pages. For example, ScaleY 1.0 with
  // no extra pixel gives 52 px.
  const int footerHeight = RoundHalfEven(52 * ScaleY + m.footerExtraPixel);
  pf::OpenGadgetList(*m.root);
  BuildStartPage(m);
  for (int step = 1; step <= 8; ++step) BuildStepPage(m, step, footerHeight);
  BuildFooter(m);
  BuildSavedBanner(m);
  // Everything above is created inside the root. Fitting comes after the list is closed, when all
  // rows exist.
  pf::CloseGadgetList();
  // The fit goes by page index, 9 minus the step, which is the same mapping BuildStepPage stored.
  for (int step = 1; step <= 8; ++step) FitStepAreas((*m.pages)(9 - step));
  RunEndSequence(m);
}
