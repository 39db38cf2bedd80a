// Inside the layer: one-pixel frames drawn whole on a screen of any scale.
#pragma once

#include <QProxyStyle>

class QColor;
class QPainter;
class QRect;

namespace pf::detail {

// Fills the ring `width` pixels wide along the inside of `r` (in the painter's coordinates) with exactly
// the device pixels those pixels cover. The toolkit rounds each control's rectangle to device pixels the
// same way, so the ring is the part of a control that its own children never cover, and a line is as
// thick along all its length. On a screen scaled by 1.25 or 1.5 a line drawn in the usual way is a pixel
// and a half wide, and lands half inside the control, where a child painting over it cuts it.
void DrawWholeRing(QPainter& p, const QRect& r, const QColor& colour, int width = 1);

// The style the layer's controls are drawn with: the toolkit's own, but for the frames of one-pixel lines
// (bordered texts and containers, the frames of fields with several lines, lists and scroll areas), which
// are drawn whole.
class WholeLineStyle : public QProxyStyle {
 public:
  explicit WholeLineStyle(QStyle* base = nullptr) : QProxyStyle(base) {}
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
};

}  // namespace pf::detail
