// One-pixel frames drawn whole on a screen of any scale.
#include "platform/whole_lines.h"

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QStyleOptionFrame>
#include <map>
#include <optional>
#include <tuple>

namespace pf::detail {

void DrawWholeRing(QPainter& p, const QRect& r, const QColor& colour, int width) {
  if (r.isEmpty() || width <= 0) return;
  const QTransform toDevice = p.deviceTransform();
  if (toDevice.type() > QTransform::TxScale) {  // turned or sheared: no pixel grid to keep to
    const QRect inner = r.adjusted(width, width, -width, -width);
    p.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
    p.fillRect(QRect(r.left(), inner.bottom() + 1, r.width(), width), colour);
    p.fillRect(QRect(r.left(), inner.top(), width, inner.height()), colour);
    p.fillRect(QRect(inner.right() + 1, inner.top(), width, inner.height()), colour);
    return;
  }
  // Edges in device pixels, rounded as the toolkit rounds a control's rectangle onto its device.
  const auto x = [&](int at) { return qRound(toDevice.m11() * at + toDevice.dx()); };
  const auto y = [&](int at) { return qRound(toDevice.m22() * at + toDevice.dy()); };
  const int left = x(r.left()), innerLeft = x(r.left() + width);
  const int innerRight = x(r.right() + 1 - width), right = x(r.right() + 1);
  const int top = y(r.top()), innerTop = y(r.top() + width);
  const int innerBottom = y(r.bottom() + 1 - width), bottom = y(r.bottom() + 1);
  p.save();
  p.resetTransform();
  p.setWorldTransform(p.deviceTransform().inverted());  // one unit is one device pixel
  p.fillRect(QRect(left, top, right - left, innerTop - top), colour);
  p.fillRect(QRect(left, innerBottom, right - left, bottom - innerBottom), colour);
  p.fillRect(QRect(left, innerTop, innerLeft - left, innerBottom - innerTop), colour);
  p.fillRect(QRect(innerRight, innerTop, right - innerRight, innerBottom - innerTop), colour);
  p.restore();
}

namespace {

bool PlainBox(const QStyleOptionFrame& f) {
  return f.frameShape == QFrame::Box && !(f.state & (QStyle::State_Sunken | QStyle::State_Raised));
}

// The colour of the frame a style draws, when that frame is a plain ring of the frame's line width: the
// style draws it once at one device pixel per pixel, small, and the ring is read back. Other frames
// (shaded, rounded, of several colours) are left to the style.
std::optional<QColor> PlainRingColour(const QStyle* style, const QStyleOptionFrame& f, const QWidget* w) {
  constexpr int kSide = 8;
  const int width = f.lineWidth;
  if (width < 1 || width > 2 || f.midLineWidth != 0) return std::nullopt;
  QImage probe(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  probe.fill(Qt::transparent);
  QStyleOptionFrame small = f;
  small.rect = QRect(0, 0, kSide, kSide);
  {
    QPainter p(&probe);
    style->drawControl(QStyle::CE_ShapedFrame, &small, &p, w);
  }
  const QRgb ring = probe.pixel(kSide / 2, 0);
  if (qAlpha(ring) != 255) return std::nullopt;
  for (int py = 0; py < kSide; ++py)
    for (int px = 0; px < kSide; ++px) {
      const bool inRing = px < width || py < width || px >= kSide - width || py >= kSide - width;
      if (probe.pixel(px, py) != (inRing ? ring : QRgb(0))) return std::nullopt;
    }
  return QColor::fromRgb(ring);
}

std::optional<QColor> CachedRingColour(const QStyle* style, const QStyleOptionFrame& f, const QWidget* w) {
  using Key = std::tuple<const QStyle*, const char*, qint64, int, int, int, int>;
  static std::map<Key, std::optional<QColor>> known;
  const Key key{style,
                w ? w->metaObject()->className() : nullptr,
                f.palette.cacheKey(),
                int(f.state),
                int(f.frameShape),
                f.lineWidth,
                f.midLineWidth};
  if (auto it = known.find(key); it != known.end()) return it->second;
  if (known.size() > 4096) known.clear();  // palettes that came and went
  return known[key] = PlainRingColour(style, f, w);
}

}  // namespace

void WholeLineStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
  const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
  if (element != CE_ShapedFrame || !frame || !painter || frame->frameShape == QFrame::NoFrame) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  const std::optional<QColor> colour = PlainBox(*frame) && frame->midLineWidth == 0
                                           ? std::optional<QColor>(frame->palette.windowText().color())
                                           : CachedRingColour(baseStyle(), *frame, widget);
  if (!colour) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  DrawWholeRing(*painter, frame->rect, *colour, frame->lineWidth);
}

}  // namespace pf::detail
