// A module's start page (three tiles, the description panel, the stored-records and example panels) and
// its footer.
#include "analysis/pages/frame_parts.h"
#include "analysis/pages/pages_globals.h"
#include "colouring/colour_library.h"
#include "platform/platform.h"
#include "shell/design_grid.h"
#include "shell/gadget_helpers.h"
#include "shell/hover_help.h"
#include "shell/subclassed_controls.h"

namespace {

using namespace pf::flags;

constexpr Rgb kTileHoverBack = pf::MakeRgb(200, 150, 0), kTileHoverText = pf::MakeRgb(0, 0, 255);
constexpr Rgb kCloseHoverBack = pf::MakeRgb(255, 0, 0);

// Lays out three tiles at design offsets 50, 204 and 358 below the title. These are 154 apart, so
// each 125-high tile leaves a 29-unit gap. The clickable text gadget, not its bordered frame, is
// what gets written back through the module's tile pointer. The leading "\r" leaves the first of
// four lines blank above the first phrase.
void BuildTiles(const ModuleDescription& m, int titleBottom) {
  static constexpr const char* kFirstLines[3] = {"START A NEW", "REVIEW A PAST", "REVIEW AN EXAMPLE"};
  static constexpr int kOffsets[3] = {50, 204, 358};
  int* tiles[3] = {m.newTile, m.pastTile, m.exampleTile};
  for (int i = 0; i < 3; ++i) {
    const int frame = pf::ContainerGadget(AutoNumber, DX(100), SumY(titleBottom, kOffsets[i]),
                                          DX(m.tileWidth), DY(125), kBorder);
    pf::OpenGadgetList(frame);
    const std::string text = std::string("\r") + kFirstLines[i] + "\r" + m.tileLine + "\rANALYSIS";
    *tiles[i] =
        FrameText(0, 0, DX(m.tileWidth), DY(125), text, BlueGreyColour, kBlack, 29, kCentre | kClickable);
    pf::CloseGadgetList();
    // The last two colours passed are the tile's own drawing colours, BlueGreyColour on kBlack.
    if (m.registerHovers)
      RegisterHoverGadget(*tiles[i], 1, int(kTileHoverBack), int(kTileHoverText), int(BlueGreyColour),
                          int(kBlack));
  }
}

// Stacks description 0 at the top, the three links at design y 25, 50 and 75, then descriptions 1
// and 2 at 174 and 328, all inside a 625 by 700 container to the right of the tiles.
void BuildInfoPanel(const ModuleDescription& m, int titleBottom) {
  *m.infoContainer = pf::ContainerGadget(AutoNumber, DX(400), SumY(titleBottom, 65), DX(625), DY(700));
  pf::SetGadgetColour(*m.infoContainer, BackColourType, PageColour);
  pf::OpenGadgetList(*m.infoContainer);
  FrameText(0, 0, DX(550), DY(50), m.descriptions[0], PageColour, kBlack, 38);
  static constexpr const char* kLinks[3] = {"What you need to begin", "How to get the most accurate results",
                                            "Learn more in the Understanding section"};
  int* links[3] = {m.needLink, m.accuracyLink, m.understandingLink};
  for (int i = 0; i < 3; ++i)
    *links[i] =
        FrameText(0, DY(25 * (i + 1)), DX(600), DY(25), kLinks[i], PageColour, LinkColour, 4, kClickable);
  FrameText(0, DY(174), DX(550), DY(50), m.descriptions[1], PageColour, kBlack, 38);
  FrameText(0, DY(328), DX(550), DY(50), m.descriptions[2], PageColour, kBlack, 38);
  pf::CloseGadgetList();
}

int CloseBox(const ModuleDescription& m, int x) {
  const int box = FrameText(DX(x), 0, DX(20), DY(15), "X", BlueGreyColour, kBlack, 5, kCentre | kClickable);
  if (m.registerHovers)
    RegisterHoverGadget(box, 1, int(kCloseHoverBack), int(kWhite), int(CalculatedColour), int(kBlack));
  return box;
}

// A report-style list without header or sunken edge; the captions above it stand in for the header.
int RecordList(int width, const char* firstColumn, int firstWidth) {
  const int list = pf::ListViewGadget(AutoNumber, 0, DY(20), DX(width), DY(410), firstColumn, firstWidth,
                                      kNoHeader | kAlwaysShowSelection);
  SetGadgetColours(list, BlueGreyColour, kBlack, 18);
  return list;
}

// The past and example panels both come from here, so they share one position and size. Both are
// hidden once built.
int Panel(int titleBottom) {
  const int panel =
      pf::ContainerGadget(AutoNumber, DX(400), SumY(titleBottom, 50), DX(600), DY(433), kBorder);
  pf::SetGadgetColour(panel, BackColourType, BlueGreyColour);
  return panel;
}

// Captions sit at design x 0, 110 and 280, with widths from captionWidths. At ScaleX 1 the first
// column is 109 - 5 = 104 pixels, then columns of DX(170) and DX(295) follow. The panel is hidden
// before fillList runs, and fillList is skipped when empty.
void BuildPastPanel(const ModuleDescription& m, int titleBottom) {
  *m.pastContainer = Panel(titleBottom);
  pf::OpenGadgetList(*m.pastContainer);
  static constexpr const char* kCaptions[3] = {" Analysis #", "Intervention Name",
                                               "Intervention Description"};
  static constexpr int kCaptionX[3] = {0, 110, 280};
  for (int i = 0; i < 3; ++i)
    FrameText(DX(kCaptionX[i]), 0, DX(m.captionWidths[i]), DY(17), kCaptions[i], BlueGreyColour, kBlack, 14,
              kVCentre);
  *m.pastCloseText = CloseBox(m, m.pastCloseX);
  *m.analysisList = RecordList(m.listWidth, "", RoundHalfEven(109 * ScaleX - 5));
  pf::AddListViewColumn(*m.analysisList, 1, "", DX(170));
  pf::AddListViewColumn(*m.analysisList, 2, "", DX(295));
  pf::CloseGadgetList();
  pf::HideGadget(*m.pastContainer, true);
  if (m.fillList) m.fillList();
}

// Must run after BuildPastPanel, because it resizes analysisList using the row height of its own
// single example item.
void BuildExamplePanel(const ModuleDescription& m, int titleBottom) {
  *m.exampleContainer = Panel(titleBottom);
  pf::OpenGadgetList(*m.exampleContainer);
  FrameText(0, 0, DX(600), DY(17), " Example Intervention Description", BlueGreyColour, kBlack, 14, kVCentre);
  *m.exampleCloseText = CloseBox(m, m.exampleCloseX);
  *m.exampleList = RecordList(m.listWidth, "", DX(595));
  pf::AddGadgetItem(*m.exampleList, -1, m.exampleItem);
  pf::CloseGadgetList();
  // The example list always holds its one row, so it gives the row height of both lists.
  const pf::Rect item = pf::GadgetItemRect(*m.exampleList, 0);
  // A zero or negative height leaves ListRowHeight as it was, but RecordListHeight still receives
  // item.h as measured, together with the height the analysis list was created with.
  if (item.h > 0) ListRowHeight = item.h;
  const int created = pf::GadgetHeight(*m.analysisList);
  pf::ResizeGadget(*m.analysisList, IgnoreValue, IgnoreValue, IgnoreValue,
                   RecordListHeight(item.h, ScaleY, created));
  pf::HideGadget(*m.exampleContainer, true);
}

// A null tip leaves the button without a tooltip; the next, previous and delete buttons are made
// that way.
int PictureButton(int x, int y, int w, int h, int picture, const char* tip) {
  const int b = pf::PictureButtonGadget(AutoNumber, x, y, w, h, picture);
  if (tip) pf::SetToolTip(b, tip);
  return b;
}

// One of step 8's three buttons stacked in the footer, from design y `top` to `bottom`: the stack is cut
// at the design's lines, so the buttons neither overlap after rounding nor run to the window's last row.
int StepEightButton(int top, int bottom, const char* text) {
  const int b = pf::ButtonGadget(AutoNumber, DX(750), DY(top), DX(220), DY(bottom) - DY(top), text,
                                 pf::button_style::kCentre | pf::button_style::kMultiLine);
  pf::SetGadgetFont(b, 5);
  SetButtonColours(b, kBlack, MidBlueColour);
  return b;
}

}  // namespace

// The page fills the root and is stored in slot 9 of pages. The title's bottom edge anchors the
// tiles and all three panels, and the past panel must come before the example panel.
void BuildStartPage(const ModuleDescription& m) {
  const int w = pf::GadgetWidth(*m.root), h = pf::GadgetHeight(*m.root);
  const int page = pf::ContainerGadget(AutoNumber, 0, 0, w, h);
  pf::SetGadgetColour(page, BackColourType, PageColour);
  (*m.pages)(9) = page;
  pf::OpenGadgetList(page);
  const int title = FrameText(0, 0, w, DY(35), pf::UpperCase(m.title), BlueColour, OrangeColour, TitleFont,
                              kCentre | kVCentre);
  const int titleBottom = GadgetBottom(title);
  BuildTiles(m, titleBottom);
  BuildInfoPanel(m, titleBottom);
  BuildPastPanel(m, titleBottom);
  BuildExamplePanel(m, titleBottom);
  pf::CloseGadgetList();
}

void BuildFooter(const ModuleDescription& m) {
  // The footer is f high but built f + 2 high from rootH - f, so its last two rows fall outside
  // the root.
  const int f = DY(52);
  const int rootW = pf::GadgetWidth(*m.root), rootH = pf::GadgetHeight(*m.root);
  *m.footer = pf::ContainerGadget(AutoNumber, 0, rootH - f, rootW, f + 2, kBorder);
  pf::SetGadgetColour(*m.footer, BackColourType, BlueColour);
  pf::OpenGadgetList(*m.footer);
  *m.stepText = FrameText(DX(440), 0, DX(145), f, "", BlueColour, OrangeColour, 4, kCentre | kVCentre);
  // buttonY centres a DM(35) button in the footer. nextX is the right edge of the step caption, so
  // next sits just right of it, and previous, DM(145) wide, ends exactly at captionX.
  const int captionX = pf::GadgetX(*m.stepText), buttonY = (f - DM(35)) / 2;
  const int nextX = captionX + pf::GadgetWidth(*m.stepText);
  // "FINISHED!" stands in the next-step button's place on step 8; page switching shows one or the other.
  *m.finishedText = FrameText(nextX, buttonY, DM(145), DM(35), "FINISHED!", BlueColour, OrangeColour, 4,
                              kCentre | kVCentre);
  *m.nextButton = PictureButton(nextX, buttonY, DM(145), DM(35), NextStepImage, nullptr);
  // The handler returned here is kept in a single shared variable, so each BuildFooter call
  // replaces the value from the call before.
  OldImageButtonProc = pf::AddGadgetHandler(*m.nextButton, ImageButtonProc);
  *m.previousButton = PictureButton(captionX - DM(145), buttonY, DM(145), DM(35), 16, nullptr);
  *m.saveAsNewButton = PictureButton(DM(148), buttonY, DM(44), DM(35), 27, "SAVE AS NEW");
  *m.saveButton = PictureButton(DM(104), buttonY, DM(44), DM(35), 25, "SAVE CURRENT");
  *m.printButton = PictureButton(DM(60), buttonY, DM(44), DM(35), 29, "PRINT REPORT");
  *m.deleteButton = PictureButton(DM(10), buttonY, DM(44), DM(35), 32, nullptr);
  // A 5-pixel bordered strip at DM(200), from y -3 to the footer's bottom, divides that left group
  // from the caption and step buttons.
  pf::ContainerGadget(AutoNumber, DM(200), -3, 5, pf::GadgetHeight(*m.footer) + 3, kBorder);
  // The footer's last row lies beyond the window; the stack ends a little above the window's edge.
  *m.saveAnotherButton = StepEightButton(0, 17, "Save and start another analysis");
  *m.saveReturnButton = StepEightButton(17, 33, "Save and return to menu");
  *m.printReportButton = StepEightButton(33, 49, "Print detailed report");
  pf::CloseGadgetList();
  // Without hover registration, the footer's controls keep just their created look.
  if (!m.registerHovers) return;
  const struct {
    int control, hover, normal;
  } pictures[] = {{*m.nextButton, 15, 14}, {*m.previousButton, 17, 16}, {*m.saveAsNewButton, 28, 27},
                  {*m.saveButton, 26, 25}, {*m.printButton, 30, 29},    {*m.deleteButton, 33, 32}};
  for (const auto& p : pictures) RegisterHoverGadget(p.control, 2, p.hover, p.normal, 0, 0);
  // The three text buttons register with kind 3 and zero for every colour and picture argument.
  for (int b : {*m.saveAnotherButton, *m.saveReturnButton, *m.printReportButton})
    RegisterHoverGadget(b, 3, 0, 0, 0, 0);
}
