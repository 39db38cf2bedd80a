// Inside the layer: fields of several lines that show whole lines without a scroll bar.
#pragma once

class QPlainTextEdit;

namespace pf::detail {

// The toolkit shows a field's bar unless its lines fit with the text's margin kept free above them and
// below them and a pixel to spare, so a field a little short of the room for that shows a bar beside
// lines that all show, and can be scrolled off its first line. The field's margin narrows instead (to
// one pixel at the least) until the lines its height holds fit; it follows the field's size and font.
void KeepWholeLines(QPlainTextEdit* editor);

}  // namespace pf::detail
