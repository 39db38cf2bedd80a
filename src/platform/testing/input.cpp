// Test input through the real path: key events go to the focused widget as the window system would send
// them (so they meet the key pipeline), mouse events enter through the window.
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpontaneKeyEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>

#include "platform/core.h"
#include "platform/gadget_widgets.h"
#include "platform/test_surface.h"

namespace pf::test {
namespace {

using detail::Core;

// Keys go where the window system would send them: the open popup's focus widget, or the popup
// itself if nothing in it has focus. Otherwise it is the application focus widget, but only when
// WindowOfWidget finds a window for it. Failing both, it is the main window widget, which may be
// null; SendKey then drops the key.
QWidget* KeyReceiver() {
  // An open drop-down (a calendar, a list) has the keyboard, as the window system gives it.
  if (QWidget* popup = QApplication::activePopupWidget())
    return popup->focusWidget() ? popup->focusWidget() : popup;
  QWidget* f = QApplication::focusWidget();
  if (f && detail::WindowOfWidget(f)) return f;
  return detail::MainWindowWidget();
}

// The text a key carries when the caller gives none. Tab, Return, Backspace, Space and Escape get
// their usual characters, and every other key gets empty text, so an arrow key arrives with no
// text at all.
std::string DefaultText(int key) {
  switch (key) {
    case vk::kTab:
      return "\t";
    case vk::kReturn:
      return "\r";
    case vk::kBack:
      return "\b";
    case vk::kSpace:
      return " ";
    case vk::kEscape:
      return "\x1b";
    default:
      return {};
  }
}

// Builds one key event and hands it to QApplication::notify, so application event filters see it
// before the receiver does. The spontaneous mark makes it count as window-system input rather than
// as a synthetic event.
void SendKey(QEvent::Type type, int key, std::string text, unsigned modifiers, bool autoRepeat) {
  QWidget* receiver = KeyReceiver();
  if (!receiver) return;
  bool keypad = false;
  Qt::Key k = detail::QtKeyOf(key, &keypad);
  // Qt widgets move focus backwards on Key_Backtab, not on Tab with Shift, so Shift+Tab is
  // rewritten here; without it a backward tab would move forward.
  if (k == Qt::Key_Tab && (modifiers & mods::kShift)) k = Qt::Key_Backtab;
  Qt::KeyboardModifiers m = detail::QtModifiers(modifiers);
  // QtKeyOf reports through its out-parameter that the key is on the numeric keypad, and Qt
  // carries that as a modifier.
  if (keypad) m |= Qt::KeypadModifier;
  // This also fills in the text of releases, which KeyUpOnly sends with empty text.
  if (text.empty()) text = DefaultText(key);
  QKeyEvent e(type, k, m, QString::fromStdString(text), autoRepeat);
  QSpontaneKeyEvent::setSpontaneous(&e);
  qApp->notify(receiver, &e);
}

// The top-level window under a screen point: a shown popup before the main window.
QWidget* TopAt(QPoint global) {
  // A top-level widget's geometry is in screen coordinates, so it can be tested against the global
  // point directly. The first visible popup in the map's order that contains the point wins.
  for (auto& [n, p] : Core().popups)
    if (p->isVisible() && p->geometry().contains(global)) return p.get();
  return detail::MainWindowWidget();
}

// A negative offset means the centre on that axis. For a rect with x=100 and w=40, dx=-1 gives 120
// and dx=5 gives 105. Offsets count from the gadget's top-left corner on screen.
QPoint PointIn(int gadget, int dx, int dy) {
  const Rect r = GadgetScreenRect(gadget);
  return QPoint(r.x + (dx < 0 ? r.w / 2 : dx), r.y + (dy < 0 ? r.h / 2 : dy));
}

enum class MouseAction { Click, Press, Release, DoubleClick, Move };

// Enters through the top-level QWindow with local coordinates, so Qt itself finds the child under
// the point, as for real input. A top-level with no native window handle gets nothing.
void Mouse(MouseAction action, QPoint global, Qt::MouseButton button = Qt::LeftButton) {
  QWidget* top = TopAt(global);
  if (!top || !top->windowHandle()) return;
  QWindow* w = top->windowHandle();
  const QPoint local = top->mapFromGlobal(global);
  switch (action) {
    case MouseAction::Click:
      QTest::mouseClick(w, button, {}, local);
      break;
    case MouseAction::Press:
      QTest::mousePress(w, button, {}, local);
      break;
    case MouseAction::Release:
      QTest::mouseRelease(w, button, {}, local);
      break;
    case MouseAction::DoubleClick:
      QTest::mouseDClick(w, button, {}, local);
      break;
    case MouseAction::Move:
      QTest::mouseMove(w, local);
      break;
  }
}

// Processes events while polling pred, for up to 2000 ms. The result is dropped, so callers that
// must know the outcome check the state again afterwards.
template <typename Pred>
void WaitFor(Pred pred) {
  (void)QTest::qWaitFor(pred, 2000);
}

}  // namespace

// A full keystroke is a press followed by a release with the same text, neither of them marked as
// auto-repeat.
void KeyPress(int key, const std::string& text, unsigned modifiers) {
  SendKey(QEvent::KeyPress, key, text, modifiers, false);
  SendKey(QEvent::KeyRelease, key, text, modifiers, false);
}

// Splits the UTF-8 text into code points: a lead byte plus any following bytes whose top bits are
// 10. Each code point is one keystroke. Its key code comes from the first byte only: digits use
// their own code, lower-case letters use the upper-case key with the lower-case text kept,
// upper-case letters add Shift, and '.', '-' and space get their keys. Anything else, including
// every multibyte character, goes as key 0 carrying only its text, so a two-byte character makes
// one KeyPress(0, those two bytes).
void TypeText(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    std::size_t next = i + 1;
    while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
    const std::string s = text.substr(i, next - i);
    i = next;
    if (c >= '0' && c <= '9')
      KeyPress(c, s);
    else if (c >= 'a' && c <= 'z')
      KeyPress(c - 'a' + 'A', s);
    else if (c >= 'A' && c <= 'Z')
      KeyPress(c, s, mods::kShift);
    else if (c == '.')
      KeyPress(vk::kOemPeriod, s);
    else if (c == '-')
      KeyPress(vk::kOemMinus, s);
    else if (c == ' ')
      KeyPress(vk::kSpace, s);
    else
      KeyPress(0, s);
  }
}

// Backward only adds Shift; SendKey turns that into Key_Backtab.
void PressTab(bool backward) { KeyPress(vk::kTab, "\t", backward ? mods::kShift : 0); }
void PressEnter() { KeyPress(vk::kReturn, "\r"); }

// Sends a press with no release, for tests of held keys and auto-repeat.
void KeyDownOnly(int key, const std::string& text, unsigned modifiers, bool autoRepeat) {
  SendKey(QEvent::KeyPress, key, text, modifiers, autoRepeat);
}

// The empty text is replaced by DefaultText in SendKey.
void KeyUpOnly(int key, unsigned modifiers) { SendKey(QEvent::KeyRelease, key, "", modifiers, false); }

// The text reaches the receiver through the clipboard and a Ctrl+V keystroke, so it takes the
// widget's own paste handling rather than being set directly.
void Paste(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  KeyPress('V', "\x16", mods::kControl);
}

// The cursor position is recorded in Core even when no window lies under the point and the move
// itself is dropped.
void MoveMouse(Point screenPos) {
  Core().cursor = screenPos;
  Mouse(MouseAction::Move, QPoint(screenPos.x, screenPos.y));
}

void MoveMouseTo(int gadget, int dx, int dy) {
  const QPoint p = PointIn(gadget, dx, dy);
  MoveMouse(Point{p.x(), p.y()});
}

// The click goes to whatever top-level lies at that screen point, which may be a popup covering
// the gadget.
void Click(int gadget, int dx, int dy) { Mouse(MouseAction::Click, PointIn(gadget, dx, dy)); }
// Clicks a field so that the caret lands after the character at `index`. A date gadget's text sits
// in a line edit inside it; a field's widget is the line edit itself.
void ClickText(int gadget, int index) {
  detail::Gadget* g = detail::FindGadget(gadget);
  if (!g) return;
  QLineEdit* edit =
      g->kind == Kind::Date ? g->widget->findChild<QLineEdit*>() : qobject_cast<QLineEdit*>(g->widget.data());
  if (!edit) return;
  // The middle of the character: where a click puts the caret after it rather than before it.
  int x = 0;
  while (x < edit->width() && edit->cursorPositionAt(QPoint(x, edit->height() / 2)) <= index) ++x;
  Mouse(MouseAction::Click, edit->mapToGlobal(QPoint(x, edit->height() / 2)));
}

void ClickAt(Point screenPos) { Mouse(MouseAction::Click, QPoint(screenPos.x, screenPos.y)); }
// Same routing as Click, with the right button.
void RightClick(int gadget, int dx, int dy) {
  Mouse(MouseAction::Click, PointIn(gadget, dx, dy), Qt::RightButton);
}
void DoubleClick(int gadget, int dx, int dy) { Mouse(MouseAction::DoubleClick, PointIn(gadget, dx, dy)); }
// A press without a release; with LeftUp it lets a test drag or hold between the two.
void LeftDown(int gadget, int dx, int dy) { Mouse(MouseAction::Press, PointIn(gadget, dx, dy)); }
void LeftUp(int gadget, int dx, int dy) { Mouse(MouseAction::Release, PointIn(gadget, dx, dy)); }

// The wheel turned with the pointer at a screen point: the control under it takes the turn, as Wheel does
// at a control's centre.
void WheelAt(Point screenPos, int delta) {
  // Wheel events are not routed by a QWindow here. The deepest child under the point is found
  // directly, and the top-level takes the event when no child is there. The turn goes in the
  // vertical angle delta, with no pixel delta.
  const QPoint global(screenPos.x, screenPos.y);
  QWidget* top = TopAt(global);
  if (!top) return;
  QWidget* target = top->childAt(top->mapFromGlobal(global));
  if (!target) target = top;
  const QPointF local = target->mapFromGlobal(QPointF(global));
  QWheelEvent e(local, QPointF(global), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&e);
  qApp->notify(target, &e);
}

// The wheel turns at the gadget's centre, PointIn with -1 on both axes.
void Wheel(int gadget, int delta) {
  const QPoint at = PointIn(gadget, -1, -1);
  WheelAt(Point{at.x(), at.y()}, delta);
}

// Only sets the flag kept in Core; no mouse event is sent.
void SetLeftButtonDown(bool down) { Core().leftButtonDown = down; }

// Sizes the main window widget itself, so the numbers are its client size.
void ResizeMainWindow(int clientW, int clientH) {
  if (QWidget* m = detail::MainWindowWidget()) m->resize(clientW, clientH);
}

// Takes the activation from the main window by giving it to a 1x1 frameless top-level. The widget
// is made on the first call and kept in Core for later calls.
void ActivateOther() {
  auto& other = Core().otherWindow;
  if (!other) {
    other = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    other->setGeometry(0, 0, 1, 1);
  }
  // WaitFor gives up after two seconds, so the window may still not be active when this returns.
  other->show();
  other->activateWindow();
  WaitFor([&] { return QApplication::activeWindow() == other.get(); });
}

// The other window is hidden first, so it cannot keep or win back the activation.
void ActivateMain() {
  QWidget* m = detail::MainWindowWidget();
  if (!m) return;
  if (Core().otherWindow) Core().otherWindow->hide();
  m->activateWindow();
  WaitFor([m] { return QApplication::activeWindow() == m; });
}

// close() sends a close event, which the main window may refuse.
void RequestClose() {
  if (QWidget* m = detail::MainWindowWidget()) m->close();
}

namespace {
// Offscreen lets a drop-down take the activation, and nothing gives it back, unlike a window manager.
// The closed drop-down's own activation changes may still be queued, so the main window is activated
// again until it stays active once they are through.
void ReactivateMainWindow() {
  QWidget* main = detail::MainWindowWidget();
  // At most five rounds. Each round first delivers what is queued, and only activates again when
  // the main window is not active after that.
  for (int round = 0; round < 5; ++round) {
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() == main) break;
    main->activateWindow();
    WaitFor([main] { return QApplication::activeWindow() == main; });
  }
}

// Clicks the widget directly, without routing through its window. The events it causes are then
// processed, so the next step sees their results.
void ClickWidget(QWidget* w, QPoint local) {
  QTest::mouseClick(w, Qt::LeftButton, {}, local);
  QCoreApplication::processEvents();
}
}  // namespace

// The keyboard path: opens the list, makes the item current and commits it with Return, as a user
// choosing by keys does. Gadgets that are not combos, and items out of range, are ignored.
void ChooseComboItem(int gadget, int item) {
  detail::Gadget* g = detail::FindGadget(gadget);
  if (!g || g->kind != Kind::Combo) return;
  auto* c = static_cast<QComboBox*>(g->widget.data());
  if (item < 0 || item >= c->count()) return;
  c->showPopup();
  QAbstractItemView* view = c->view();
  WaitFor([view] { return view->isVisible(); });
  // The index uses the combo's model column, so a multi-column model is read in the column the
  // combo shows.
  view->setCurrentIndex(c->model()->index(item, c->modelColumn()));
  QTest::keyClick(view, Qt::Key_Return);
  WaitFor([view] { return !view->isVisible(); });
  // The closed list may have kept the activation, so the main window is made active again before
  // the test goes on.
  ReactivateMainWindow();
}

// The mouse path: a click on the combo opens the list, and a click on the item's cell chooses it.
void ClickComboItem(int gadget, int item) {
  detail::Gadget* g = detail::FindGadget(gadget);
  if (!g || g->kind != Kind::Combo) return;
  auto* c = static_cast<QComboBox*>(g->widget.data());
  if (item < 0 || item >= c->count()) return;
  Click(gadget);
  QAbstractItemView* view = c->view();
  WaitFor([view] { return view->isVisible(); });
  // The list ignores a release that comes sooner than a double click after it opened (the end of the
  // press that opened it), as a user's second click never does.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  const QModelIndex index = c->model()->index(item, c->modelColumn());
  // Scrolling first makes the item's visual rect lie inside the viewport, so the click lands on
  // it.
  view->scrollTo(index);
  // Moving first lets the list follow the pointer, as it does under a real mouse, before the
  // click.
  QTest::mouseMove(view->viewport(), view->visualRect(index).center());
  ClickWidget(view->viewport(), view->visualRect(index).center());
  WaitFor([view] { return !view->isVisible(); });
  ReactivateMainWindow();
}

void ChangeDate(int gadget, Date date) {
  detail::Gadget* g = detail::FindGadget(gadget);
  if (!g || g->kind != Kind::Date) return;
  // As the drop-down calendar does it.
  static_cast<QDateEdit*>(g->widget.data())->setDate(QDate(date.year, date.month, date.day));
}

// Opens the calendar by clicking the field's drop-down arrow, located with the style as for an
// editable combo box. The arrow's global centre becomes an offset inside the gadget: a centre at
// (250,40) with the gadget at (100,30) gives Click(gadget, 150, 10).
void PickCalendarDate(int gadget, Date date) {
  detail::Gadget* g = detail::FindGadget(gadget);
  if (!g || g->kind != Kind::Date) return;
  auto* field = static_cast<QDateEdit*>(g->widget.data());
  QStyleOptionComboBox opt;
  opt.initFrom(field);
  opt.editable = true;
  opt.subControls = QStyle::SC_All;
  const QRect arrow =
      field->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, field);
  const QPoint at = field->mapToGlobal(arrow.center());
  Click(gadget, at.x() - GadgetScreenRect(gadget).x, at.y() - GadgetScreenRect(gadget).y);
  QCalendarWidget* calendar = field->calendarWidget();
  QWidget* popup = calendar->window();
  WaitFor([popup] { return popup->isVisible(); });
  // The wait may have run out with the calendar still closed; nothing more is done then.
  if (!popup->isVisible()) return;
  // Turn the pages as the user does, with the month buttons.
  const int target = date.year * 12 + date.month;
  for (int guard = 0; guard < 1200; ++guard) {
    const int shown = calendar->yearShown() * 12 + calendar->monthShown();
    if (shown == target) break;
    auto* button =
        calendar->findChild<QToolButton*>(shown < target ? "qt_calendar_nextmonth" : "qt_calendar_prevmonth");
    // The buttons are found by the object names Qt gives them inside the calendar; if one is
    // missing, the pick stops.
    if (!button) return;
    ClickWidget(button, button->rect().center());
  }
  // The day's cell: the first "1" of the grid opens the month shown, after the last days of the one before.
  auto* view = calendar->findChild<QTableView*>("qt_calendar_calendarview");
  if (!view) return;
  QAbstractItemModel* model = view->model();
  // The model has a row of day names and a column of week numbers when those headers are shown,
  // and day cells start after them.
  const int firstRow = calendar->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
  const int firstColumn = calendar->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
  int dayOne = -1;
  // The grid has 6 rows of 7, 42 cells. If dayOne is 3, day 10 gives cell 12, that is row 1,
  // column 5, plus the header offsets.
  for (int i = 0; i < 42 && dayOne < 0; ++i)
    if (model->index(firstRow + i / 7, firstColumn + i % 7).data().toString() == QLatin1String("1"))
      dayOne = i;
  if (dayOne < 0) return;
  const int cell = dayOne + date.day - 1;
  const QModelIndex index = model->index(firstRow + cell / 7, firstColumn + cell % 7);
  ClickWidget(view->viewport(), view->visualRect(index).center());
  WaitFor([popup] { return !popup->isVisible(); });
  ReactivateMainWindow();
}

// The up-down arrow tool button is clicked directly, bypassing the window routing the other mouse
// calls use.
void StepUpDown(int gadget, bool up) {
  detail::Gadget* g = detail::FindGadget(gadget);
  if (!g || g->kind != Kind::UpDown) return;
  QToolButton* arrow = static_cast<detail::UpDownWidget*>(g->widget.data())->Arrow(up);
  QTest::mouseClick(arrow, Qt::LeftButton);
}

}  // namespace pf::test
