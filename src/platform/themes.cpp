// Visual styles and the program's colours, and the pointer: where it is, which control is under it, whether
// the left button is down.
#include <QApplication>
#include <QCursor>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>
#include <optional>

#include "platform/core.h"
#include "platform/test_surface.h"
#include "platform/whole_lines.h"

namespace pf::detail {

namespace {

// The light system colours the pages were designed on, as the toolkit hands them out where the desktop
// names none: every colour the program sets on a face or a text was chosen to stand beside these.
QPalette LightPalette() {
  struct Role {
    QPalette::ColorRole role;
    QRgb normal, disabled;
  };
  static const Role kRoles[] = {
    {QPalette::WindowText, 0xFF000000, 0xFFBEBEBE},
    {QPalette::Button, 0xFFEFEFEF, 0xFFEFEFEF},
    {QPalette::Light, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Midlight, 0xFFCACACA, 0xFFCACACA},
    {QPalette::Dark, 0xFF9F9F9F, 0xFFBEBEBE},
    {QPalette::Mid, 0xFFB8B8B8, 0xFFB8B8B8},
    {QPalette::Text, 0xFF000000, 0xFFBEBEBE},
    {QPalette::BrightText, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::ButtonText, 0xFF000000, 0xFFBEBEBE},
    {QPalette::Base, 0xFFFFFFFF, 0xFFEFEFEF},
    {QPalette::Window, 0xFFEFEFEF, 0xFFEFEFEF},
    {QPalette::Shadow, 0xFF767676, 0xFFB1B1B1},
    {QPalette::Highlight, 0xFF308CC6, 0xFF919191},
    {QPalette::HighlightedText, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Link, 0xFF0000FF, 0xFF0000FF},
    {QPalette::LinkVisited, 0xFFFF00FF, 0xFFFF00FF},
    {QPalette::AlternateBase, 0xFFF7F7F7, 0xFFF7F7F7},
    {QPalette::ToolTipBase, 0xFFFFFFDC, 0xFFFFFFDC},
    {QPalette::ToolTipText, 0xFF000000, 0xFF000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    {QPalette::Accent, 0xFF308CC6, 0xFF919191},
#endif
  };
  QPalette p;
  // Every role is set in every group, so none is filled in from the desktop's scheme.
  for (const Role& r : kRoles)
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      p.setColor(group, r.role, QColor::fromRgba(group == QPalette::Disabled ? r.disabled : r.normal));
  return p;
}

std::optional<QPalette>& DesktopPalette() {
  static std::optional<QPalette> palette;
  return palette;
}

}  // namespace

// A desktop's colour scheme (a dark one, say) would reach only the controls whose colours the program
// leaves to the system: figures light on the pale faces the program gives its fields, plain fields dark
// beside light ones. So the program keeps the light colours throughout, its message boxes and the print
// dialog included, whatever the desktop's scheme; the desktop still chooses the style.
void KeepLightColours() {
  DesktopPalette() = QGuiApplication::palette();
  QApplication::setPalette(LightPalette());
  QToolTip::setPalette(LightPalette());  // tool tips keep a palette of their own
}

// A control whose theme is off is drawn with a style that honours its palette, so its own colours show.
QStyle* UnthemedStyle() {
  static QPointer<QStyle> style;  // owned by the application object
  if (!style && qApp) {
    style = new WholeLineStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (style) style->setParent(qApp);
  }
  return style;
}

}  // namespace pf::detail

namespace pf {

bool IsThemeActive() { return detail::Core().themeActive.value_or(true); }

void DisableGadgetTheme(int gadget) {
  detail::Gadget* g = detail::FindGadget(gadget);
  if (!g || g->themeDisabled) return;
  g->themeDisabled = true;
  if (QStyle* s = detail::UnthemedStyle()) g->widget->setStyle(s);
  detail::ApplyColours(*g);
}

bool IsGadgetThemeDisabled(int gadget) {
  detail::Gadget* g = detail::FindGadget(gadget);
  return g && g->themeDisabled;
}

bool IsLeftButtonDown() {
  if (detail::Core().leftButtonDown) return *detail::Core().leftButtonDown;
  return QGuiApplication::mouseButtons() & Qt::LeftButton;
}

Point CursorPosition() {
  if (detail::Core().cursor) return *detail::Core().cursor;
  const QPoint p = QCursor::pos();
  return Point{p.x(), p.y()};
}

// The deepest visible control under a screen point. An inner part (a combo's edit, a scroll area's
// canvas) is no control of the program's.
int GadgetAtPoint(Point screenPos) {
  auto& c = detail::Core();
  std::vector<QWidget*> tops;
  for (auto& [n, p] : c.popups) tops.push_back(p.get());  // popups lie above the main window
  tops.push_back(c.mainWindow.get());
  const QPoint global(screenPos.x, screenPos.y);
  for (QWidget* top : tops) {
    if (!top || !top->isVisible() || !top->frameGeometry().contains(global)) continue;
    QWidget* w = top->childAt(top->mapFromGlobal(global));
    for (; w && w != top; w = w->parentWidget()) {
      detail::Gadget* g = detail::GadgetOfPart(w);
      if (!g) continue;
      if (w == g->widget) return g->number;
      const bool innerPart = w == g->inner && (g->kind == Kind::ScrollArea || detail::IsEditableCombo(*g));
      return innerPart ? kNotAControl : g->number;
    }
    return 0;
  }
  return 0;
}

namespace test {
void SetThemeActive(bool on) { detail::Core().themeActive = on; }

Rgb DesktopWindowColour() {
  const auto& desktop = detail::DesktopPalette();
  if (!desktop) return 0;
  const QColor c = desktop->color(QPalette::Active, QPalette::Window);
  return MakeRgb(c.red(), c.green(), c.blue());
}
}  // namespace test

}  // namespace pf
