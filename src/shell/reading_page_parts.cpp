/*
 * Builds styled text controls for the reading pages: a plain coloured text, an upper-case page
 * title, and a bordered tile holding a centred text. Each returns what its caller needs to place
 * or handle the next control.
 */
#include "shell/design_grid.h"
#include "shell/reading_pages.h"
#include "shell/shell_globals.h"

int BuildText(int x, int y, int w, int h, const std::string& text, pf::Rgb front, pf::Rgb back, int font,
              unsigned flags) {
  const int g = pf::TextGadget(AutoNumber, x, y, w, h, text, flags);
  pf::SetGadgetColour(g, FrontColourType, front);
  pf::SetGadgetColour(g, BackColourType, back);
  pf::SetGadgetFont(g, font);
  return g;
}

int BuildPageTitle(int pageWidth, const std::string& text) {
  const int title = BuildText(0, 0, pageWidth, DY(35), pf::UpperCase(text), OrangeColour, BlueColour,
                              TitleFont, pf::flags::kCentre | pf::flags::kVCentre);
  // Returns the title's bottom edge, the y just below it.
  return pf::GadgetY(title) + pf::GadgetHeight(title);
}

int BuildTextTile(int x, int y, int w, int h, const std::string& caption, int font) {
  const int frame = pf::ContainerGadget(AutoNumber, x, y, w, h, pf::flags::kBorder);
  pf::OpenGadgetList(frame);
  // Returns the inner clickable text control, not the bordered frame around it.
  const int tile = BuildText(0, 0, w, h, caption, kBlack, BlueGreyColour, font,
                             pf::flags::kCentre | pf::flags::kVCentre | pf::flags::kClickable);
  pf::CloseGadgetList();
  return tile;
}
