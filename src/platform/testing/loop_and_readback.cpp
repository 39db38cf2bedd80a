// Driving the loop from a test, and reading back what the controls show.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include "platform/core.h"
#include "platform/gadget_widgets.h"
#include "platform/test_surface.h"

namespace pf::test {
namespace {

// The text of a line edit that its view shows, and where: the characters between the edges of `room`.
ShownLine VisiblePart(QLineEdit* edit, const QRect& room) {
  // Takes the caret positions at the room's left and right edges, on its middle line, as the first
  // and last characters shown.
  const int y = room.center().y();
  const int first = edit->cursorPositionAt(QPoint(room.left(), y));
  const int last = edit->cursorPositionAt(QPoint(room.right(), y));
  const QString text = edit->text(), part = text.mid(first, last - first);
  const int width = edit->fontMetrics().horizontalAdvance(part);
  // visualAlignment turns leading and trailing alignment into left or right for the layout
  // direction, so a right-to-left edit counts too.
  const bool right = QStyle::visualAlignment(edit->layoutDirection(), edit->alignment()) & Qt::AlignRight;
  // A part that fits stands at the aligned side; a longer one fills the room.
  int left = right ? room.right() + 1 - width : room.left();
  // A scrolled or cut text fills the room from its left edge. A text that fits and is aligned
  // right, 40 px wide in a room of 10..109, runs from 70 to 110.
  if (part != text) left = room.left();
  // The right end is clamped to the room width. The room's right is given exclusive, one past
  // QRect::right().
  return ShownLine{part.toStdString(),
                   QFontInfo(edit->font()).family().toStdString(),
                   QFontInfo(edit->font()).pixelSize(),
                   left,
                   left + std::min(width, room.width()),
                   room.left(),
                   room.right() + 1};
}

// Built from what the widget recorded when it drew the text fitted, measured in the font it
// recorded.
ShownLine Drawn(const detail::DrawnLine& d) {
  const int width = QFontMetrics(d.font).horizontalAdvance(d.text);
  return ShownLine{d.text.toStdString(),
                   QFontInfo(d.font).family().toStdString(),
                   QFontInfo(d.font).pixelSize(),
                   d.x,
                   d.x + width,
                   d.room.left(),
                   d.room.right() + 1};
}

// Only horizontal positions are kept, so only the widget's global x is added to each of them.
ShownLine OnScreen(ShownLine line, const QWidget* w) {
  const int dx = w->mapToGlobal(QPoint(0, 0)).x();
  for (int* x : {&line.left, &line.right, &line.roomLeft, &line.roomRight}) *x += dx;
  return line;
}

// Lets the toolkit deliver what is posted and applies the loop's decisions on held keys, so that
// everything the last turn caused is in the queue.
void Settle() {
  // The second flush covers input held while the toolkit's events were delivered after the first
  // one.
  detail::FlushHeldInput();
  detail::ProcessPendingQtEvents();
  detail::FlushHeldInput();
}

}  // namespace

// Settles before each read, so events the handler itself causes are delivered in the same call. It
// returns only once the queue is empty, and with no handle the events are simply discarded.
void Pump(const std::function<void(const Event&)>& handle) {
  for (;;) {
    Settle();
    Event e;
    if (!detail::NextQueuedEvent(e)) return;
    if (handle) handle(e);
  }
}

bool HasPendingEvents() {
  // Settling can add to the queue, so this call is not free of effects.
  Settle();
  return !detail::Core().queue.empty();
}

// The same loop as Pump, keeping each event in order instead of handling it.
std::vector<Event> DrainEvents() {
  std::vector<Event> out;
  for (;;) {
    Settle();
    Event e;
    if (!detail::NextQueuedEvent(e)) return out;
    out.push_back(std::move(e));
  }
}

std::string DisplayedText(int gadget) {
  // Only a static text shows something other than its text: "&&" as "&", "\r" as a line break.
  const detail::Gadget* g = detail::FindGadget(gadget);
  if (g && g->kind == Kind::Text) return static_cast<QLabel*>(g->widget.data())->text().toStdString();
  // Unknown gadgets also end up here.
  return GetGadgetText(gadget);
}

// Measures each line the label shows in the label's font, split at '\n' only, and returns the
// widest. Gadgets that are not static texts give 0.
int ShownTextWidth(int gadget) {
  const detail::Gadget* g = detail::FindGadget(gadget);
  if (!g || g->kind != Kind::Text) return 0;
  const auto* label = static_cast<QLabel*>(g->widget.data());
  int widest = 0;
  for (const QString& line : label->text().split(QLatin1Char('\n')))
    widest = std::max(widest, QFontMetrics(label->font()).horizontalAdvance(line));
  return widest;
}

// Reads the raw AlignRight flag of static texts and fields only; any other kind gives false.
bool AlignedRight(int gadget) {
  const detail::Gadget* g = detail::FindGadget(gadget);
  if (!g) return false;
  if (g->kind == Kind::Text) return static_cast<QLabel*>(g->widget.data())->alignment() & Qt::AlignRight;
  if (g->kind == Kind::Field) return static_cast<QLineEdit*>(g->widget.data())->alignment() & Qt::AlignRight;
  return false;
}

std::string ShownFieldText(int gadget) {
  const detail::Gadget* g = detail::FindGadget(gadget);
  if (!g || g->kind != Kind::Field) return {};
  auto* edit = static_cast<QLineEdit*>(g->widget.data());
  edit->grab();  // the view scrolls as the field paints
  // Like VisiblePart, the caret positions at the content edges mark the part shown.
  const QRect inside = edit->contentsRect();
  const int y = inside.center().y();
  const int first = edit->cursorPositionAt(QPoint(inside.left(), y));
  const int last = edit->cursorPositionAt(QPoint(inside.right(), y));
  return edit->text().mid(first, last - first).toStdString();
}

// Tried in order: a field, a clickable label, a non-editable combo, a date; anything else gives an
// empty line. When the widget drew its text fitted, its record is used; otherwise the line is
// measured from the toolkit's layout.
ShownLine ShownValueLine(int gadget) {
  detail::Gadget* g = detail::FindGadget(gadget);
  if (!g) return {};
  if (auto* field = dynamic_cast<detail::FieldEdit*>(g->widget.data())) {
    field->grab();  // as it paints now
    return OnScreen(field->Drawn().fitted ? Drawn(field->Drawn()) : VisiblePart(field, field->TextRoom()),
                    field);
  }
  if (auto* label = dynamic_cast<detail::ClickLabel*>(g->widget.data())) {
    label->grab();
    if (label->Drawn().fitted) return OnScreen(Drawn(label->Drawn()), label);
    const QRect room = label->TextRoom();
    const int width = label->fontMetrics().horizontalAdvance(label->text());
    const Qt::Alignment a = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    // With a room of 0..99 and a text 40 px wide, right alignment gives 60, centring gives 30 and
    // anything else gives 0.
    const int left = a & Qt::AlignRight     ? room.right() + 1 - width
                     : a & Qt::AlignHCenter ? room.left() + (room.width() - width) / 2
                                            : room.left();
    const QFontInfo font(label->font());
    return OnScreen(ShownLine{label->text().toStdString(), font.family().toStdString(), font.pixelSize(),
                              left, left + width, room.left(), room.right() + 1},
                    label);
  }
  if (auto* combo = dynamic_cast<detail::ComboWidget*>(g->widget.data()); combo && !combo->isEditable()) {
    // Across, where the letters really land: a choice cut at the field's edge has ink up to that edge.
    const QImage shot = combo->grab().toImage();
    ShownLine line = Drawn(combo->Drawn());
    const QRect room = combo->Drawn().room;
    int left = room.right() + 1, right = room.left() - 1;
    // Each column is scanned downward, and the first pixel darker than gray 100 marks the column
    // as ink, so left and right become the outermost dark columns.
    for (int x = room.left(); x <= room.right(); ++x)
      for (int y = room.top(); y <= room.bottom(); ++y)
        if (qGray(shot.pixel(x, y)) < 100) {
          left = std::min(left, x), right = std::max(right, x);
          break;
        }
    // With no dark pixel, the extent stays as the record gave it.
    if (right >= left) line.left = left, line.right = right + 1;
    return OnScreen(line, combo);
  }
  if (g->kind == Kind::Date) {
    QLineEdit* edit = g->widget->findChild<QLineEdit*>();
    if (!edit) return {};
    edit->grab();
    // The room is the edit's contents less its text margins and 2 px on each side.
    const QRect room = edit->contentsRect().marginsRemoved(edit->textMargins()).adjusted(2, 0, -2, 0);
    return OnScreen(VisiblePart(edit, room), edit);
  }
  return {};
}

namespace {
// Only scroll areas and editors count; for any other gadget the result is null, and callers return
// empty results.
QAbstractScrollArea* AreaOf(int gadget) {
  detail::Gadget* g = detail::FindGadget(gadget);
  const bool area = g && (g->kind == Kind::ScrollArea || g->kind == Kind::Editor);
  return area ? static_cast<QAbstractScrollArea*>(g->widget.data()) : nullptr;
}
Rect ScreenRect(const QWidget* w) {
  const QPoint p = w->mapToGlobal(QPoint(0, 0));
  return Rect{p.x(), p.y(), w->width(), w->height()};
}
}  // namespace

Rect VerticalBarRect(int area) {
  QAbstractScrollArea* a = AreaOf(area);
  // A hidden bar gives an empty Rect, not its last place.
  if (!a || !a->verticalScrollBar()->isVisible()) return {};
  return ScreenRect(a->verticalScrollBar());
}

Rect ScrollViewRect(int area) {
  QAbstractScrollArea* a = AreaOf(area);
  return a ? ScreenRect(a->viewport()) : Rect{};
}

// The editor's vertical scroll bar value is returned as the count.
int ScrolledLines(int editor) {
  const detail::Gadget* g = detail::FindGadget(editor);
  if (!g || g->kind != Kind::Editor) return 0;
  return static_cast<QAbstractScrollArea*>(g->widget.data())->verticalScrollBar()->value();
}

// Ids of 0 or below never count as focused, so 0 cannot match an active gadget of 0.
bool HasFocus(int gadget) { return gadget > 0 && GetActiveGadget() == gadget; }

std::string ComboEditText(int gadget) {
  detail::Gadget* g = detail::FindGadget(gadget);
  if (!g || g->kind != Kind::Combo) return {};
  QLineEdit* e = static_cast<QComboBox*>(g->widget.data())->lineEdit();
  return e ? e->text().toStdString() : std::string();
}

bool SaveScreenshot(const std::string& path) {
  QWidget* m = detail::MainWindowWidget();
  // grab() renders the widget itself, not what lies on the screen over it.
  return m && m->grab().save(QString::fromStdString(path), "PNG");
}

int GrabMainWindow() {
  QWidget* m = detail::MainWindowWidget();
  // The picture is stored under an automatic number, and that number is returned; with no main
  // window, 0 is returned.
  return m ? detail::StorePicture(kAutoNumber, m->grab().toImage()) : 0;
}

int GrabOpenPopup() {
  // Up to 50 rounds of event processing for a popup to become active before grabbing.
  for (int turn = 0; turn < 50 && !QApplication::activePopupWidget(); ++turn)
    QCoreApplication::processEvents();
  QWidget* popup = QApplication::activePopupWidget();
  return popup ? detail::StorePicture(kAutoNumber, popup->grab().toImage()) : 0;
}

int GrabMainWindowDevicePixels() {
  QWidget* m = detail::MainWindowWidget();
  if (!m) return 0;
  QImage shot = m->grab().toImage();
  // A ratio of 1 makes the image count its device pixels as its size, so at ratio 2 a 300 px wide
  // window gives an image 600 wide.
  shot.setDevicePixelRatio(1);
  return detail::StorePicture(kAutoNumber, std::move(shot));
}

// Without an application object, the ratio is 1.
double ScreenPixelRatio() { return qApp ? qApp->devicePixelRatio() : 1; }

bool HasBorder(int gadget) {
  const detail::Gadget* g = detail::FindGadget(gadget);
  return g && (g->flags & flags::kBorder);
}

int GrabMainWindowScreen() {
  QWidget* m = detail::MainWindowWidget();
  if (!m || !m->screen()) return 0;
  // Reads what the screen shows in the window's area. A null pixmap, when nothing can be grabbed,
  // gives 0.
  const QPixmap shot = m->screen()->grabWindow(m->winId(), 0, 0, m->width(), m->height());
  return shot.isNull() ? 0 : detail::StorePicture(kAutoNumber, shot.toImage());
}

// Counters kept in Core, read as they stand now.
int PaintCount() { return detail::Core().paints; }
int BeepCount() { return detail::Core().beeps; }

}  // namespace pf::test
