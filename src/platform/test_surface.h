// The layer's test surface: used only by tests (and the screenshot tool) to fix the environment, drive
// input through the real path and read back state.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace pf::test {

// --- Environment (call before InitPlatform / OpenMainWindow) ---------------------------------------------
// The work area a maximised main window fills: its client area becomes exactly w x h pixels.
void SetWorkArea(int w, int h);
void SetScreenDpi(int dpiY);
void SetToday(Date local, Date utc);
// Virtual clock: Delay and the tick counter advance it at once (windows still repaint).
void UseVirtualClock(bool on);
void AdvanceClock(int ms);
// Called at each step of a Delay (every virtual millisecond batch) so a test can watch intermediate states
// or move the pointer at a given time.
void OnDelayStep(std::function<void(std::int64_t now)> hook);
// Whether a visual theme draws the controls (IsThemeActive); on unless set.
void SetThemeActive(bool on);
// The window colour of the desktop's colour scheme, which the program does not take (0 before
// InitPlatform).
Rgb DesktopWindowColour();

// --- Message boxes ---------------------------------------------------------------------------------------
// Answers given in order; a box with no answer left (or one it cannot give) fails the test by throwing
// std::logic_error with the box's title and text.
void ScriptMessageAnswers(std::vector<Answer> answers);
struct MessageRecord {
  std::string title, text;
  Buttons buttons;
  Answer answer;
};
std::vector<MessageRecord> TakeMessageLog();
int PendingMessageAnswers();
// Scripting is on by default under the offscreen platform (no test can block on a box) and off otherwise;
// off shows real boxes.
void ScriptMessageBoxes(bool on);

// --- Printing --------------------------------------------------------------------------------------------
// The next print dialogs are answered: cancel, or a recording printer of a page size in device pixels and
// dpi; with a PDF path the pages are also written to that file.
void ScriptPrintCancel();
void ScriptPrinter(int pageWidth, int pageHeight, int dpi, const std::string& pdfPath = "");
// What else the user may choose in the dialog for a recording printer: the pages from `fromPage` to
// `toPage` of the job as it prints whole (0: every page), and the queue of the desktop's print system the
// printer stands for, whose answers ScriptPrintSystem gives.
struct PrinterChoice {
  int fromPage = 0, toPage = 0;
  std::string queue = {};
};
void ScriptPrinter(int pageWidth, int pageHeight, int dpi, const std::string& pdfPath,
                   const PrinterChoice& choice);
// The dialog left as the user would leave it, on the toolkit's own printer (a letter page at its high
// resolution): a queue of the desktop's print system by name, or else a PDF file; a page range; copies,
// collated or not; the sheets in reverse order. The print service is asked first, as for the real dialog:
// when it does not answer, the dialog is not shown and the answer waits for the next one.
struct DialogChoice {
  std::string queue = {}, pdfFile = {};
  int fromPage = 0, toPage = 0;
  int copies = 1;
  bool collate = true;
  bool reverse = false;
};
void ScriptDialogChoice(const DialogChoice& choice);
// The print system's answers for the next job on a queue, in place of asking it: whether the queue takes
// the job before it starts, and whether it took it when it ended, each with the system's reason; or that
// the print service gave no answer in time, or answered too slowly to be waited for.
struct PrintSystemAnswer {
  bool takes = true;
  std::string reason = {};
  bool answered = true;
  bool tooSlow = false;  // with answered false: answers came, but too slowly
};
void ScriptPrintSystem(const PrintSystemAnswer& beforeJob, const PrintSystemAnswer& afterJob = {});
// The page-range controls the print dialog offers, by their names in the toolkit's dialog ("printRange",
// "from", "to" for one range; "pagesRadioButton", "pagesLineEdit" for the print system's list of ranges).
std::vector<std::string> OfferedPageRangeControls();
struct DrawOp {
  enum class Type { Text, Line, Box, Circle, Picture } type;
  int x = 0, y = 0, w = 0, h = 0;  // Text: its cell; Circle: w = radius; Line: x1,y1,x2,y2 as x,y,w,h
  std::string text;
  int font = 0;
  Rgb front = 0, back = 0;
  DrawMode mode = DrawMode::Default;
  int picture = 0;
};
struct PrintedPage {
  std::vector<DrawOp> ops;
};
struct PrintJob {
  std::string name;
  std::vector<PrintedPage> pages;
  bool ended = false;
};
std::vector<PrintJob> TakePrintJobs();
// Drawing on pictures can be recorded too (the same operations), for drawing tests.
void RecordPictureDrawing(bool on);
std::vector<DrawOp> TakePictureOps();

// --- Input through the real path --------------------------------------------------------------------------
// A key press and release on the focused control: queued for the loop first, its character delivered after
// the loop's turn. `text` is the character typed ("" for keys that type none).
void KeyPress(int key, const std::string& text = "", unsigned modifiers = 0);
// One KeyPress per character (code point); digits, A to Z, ".", "-" and " " with their keys, any other
// character (accented letters, other scripts, a combining mark) as the text of a key the layer does not know.
void TypeText(const std::string& text);
void PressTab(bool backward = false);
void PressEnter();
void KeyDownOnly(int key, const std::string& text = "", unsigned modifiers = 0, bool autoRepeat = false);
void KeyUpOnly(int key, unsigned modifiers = 0);
void Paste(const std::string& text);  // into the focused field, as Ctrl+V would
void MoveMouse(Point screenPos);
void MoveMouseTo(int gadget, int dx = -1, int dy = -1);  // -1: the control's centre
void Click(int gadget, int dx = -1, int dy = -1);
// Clicks a field's or date field's shown text on the character at `index`.
void ClickText(int gadget, int index);
void ClickAt(Point screenPos);
void RightClick(int gadget, int dx = -1, int dy = -1);
void DoubleClick(int gadget, int dx = -1, int dy = -1);
void LeftDown(int gadget, int dx = -1, int dy = -1);
void LeftUp(int gadget, int dx = -1, int dy = -1);
void Wheel(int gadget, int delta);
void SetLeftButtonDown(bool down);  // what IsLeftButtonDown reports (a border drag)
void ResizeMainWindow(int clientW, int clientH);
void ActivateOther();  // another program becomes active
void ActivateMain();
void RequestClose();
void ChooseComboItem(int gadget, int item);  // as the user picks it from the drop-down
void ChangeDate(int gadget, Date date);      // as the user edits it
// Opens the field's calendar with a click on its arrow, turns to the date's month with the calendar's
// month buttons and clicks the day.
void PickCalendarDate(int gadget, Date date);
// Opens the drop-down list with a click on the combo box and clicks the item.
void ClickComboItem(int gadget, int item);
void StepUpDown(int gadget, bool up);

// --- Driving the loop ---------------------------------------------------------------------------------
// Runs `handle` on every queued event until the queue is empty (events that handling raises included).
void Pump(const std::function<void(const Event&)>& handle);
bool HasPendingEvents();
std::vector<Event> DrainEvents();  // takes every queued event without handling it

// --- Read-back ---------------------------------------------------------------------------------------------
std::string DisplayedText(int gadget);  // what a static text, field or button shows
int ShownTextWidth(int gadget);         // a static text's widest line in its font, in pixels
bool AlignedRight(int gadget);          // a static text's or field's text stands at its right end
// The part of a field's text that its view shows, as the field paints now ("" for other controls).
std::string ShownFieldText(int gadget);
// What a field, date field or one-line static text shows of its text as it paints now: the characters
// (a figure fitted into too little room ends in a cut mark, "\u2026"), the font they are drawn in, the
// screen x range they take in that font, and the range the control lets text stand in.
struct ShownLine {
  std::string text;
  std::string family;
  int pixels = 0;
  int left = 0, right = 0;          // right: one past the last pixel
  int roomLeft = 0, roomRight = 0;  // the same
};
ShownLine ShownValueLine(int gadget);
// A scroll area's (or a multi-line field's) vertical bar on screen, where it shows one (w 0 otherwise),
// and the screen rectangle its view shows the canvas (or the text) in.
Rect VerticalBarRect(int area);
Rect ScrollViewRect(int area);
int ScrolledLines(int editor);  // how far a multi-line field's view is scrolled down, in lines
bool HasFocus(int gadget);
std::string ComboEditText(int gadget);
std::vector<std::string> ViewerVisibleText(int gadget);  // lines as shown (hidden text left out)
bool SaveScreenshot(const std::string& path);            // the main window as a PNG
int GrabMainWindow();  // the main window as it looks now, as a new picture (0: none)
// The same with one picture pixel per pixel of the screen's device, however the screen is scaled: the
// program's pixel (x, y) of the window covers the device pixels from round(x * ratio) up to, not
// including, round((x + 1) * ratio).
int GrabMainWindowDevicePixels();
double ScreenPixelRatio();
bool HasBorder(int gadget);  // made with flags::kBorder
// The main window's pixels as the window system holds them (what the program last painted there, stale
// parts included), as a new picture (0: none). GrabMainWindow paints the window afresh instead.
int GrabMainWindowScreen();
// Where a static text's letters land as it paints now (screen pixels; empty for blanks), the face and
// pixel size they are drawn in beside the text's own size, and the part of the text its containers let be
// seen.
struct ShownText {
  Rect ink;
  int pixels = 0, ownPixels = 0;
  Rect seen;
  std::string family;
};
ShownText ShownTextLines(int gadget);
// The items a list box or list view shows now: each one's text as painted, its width in the font it is
// drawn in, that font's pixel size beside the list's own, and the room the item gives it (screen pixels).
struct ShownItem {
  std::string text;
  int left = 0, right = 0, roomLeft = 0, roomRight = 0;
  int pixels = 0, ownPixels = 0;
};
std::vector<ShownItem> ShownItems(int gadget);
// The part of a picture control that is not its ground (the colour of its corner), screen pixels.
Rect PictureInkRect(int gadget);
// How wide a combo box's drop-down list opens.
int DropDownListWidth(int gadget);
// The drop-down list or calendar open now, as it looks, as a new picture (0: none opens).
int GrabOpenPopup();
int PaintCount();  // paint events the program's windows have had so far
int BeepCount();   // warning beeps so far (a refused paste)

// The wheel turned with the pointer at a screen point (over a step's rows rather than a list inside them).
void WheelAt(Point screenPos, int delta);

}  // namespace pf::test
