// Fields of several lines that show whole lines without a scroll bar.
#include "platform/editor_lines.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace pf::detail {
namespace {

constexpr int kNarrowest = 1;  // pixels between the text and the frame

// The height of one line of the field's text, as its text layout lays one out.
int LineHeight(const QPlainTextEdit& e) {
  QTextLayout layout(QStringLiteral("X"), e.font(), e.viewport());
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLeadingIncluded(true);
  line.setLineWidth(1000);
  layout.endLayout();
  return int(std::ceil(line.height()));
}

// The widest margin, up to the one the field was made with, that leaves room for as many whole lines as
// the narrowest one does: lines, the margin above and below them and the toolkit's spare pixel.
int FittingMargin(int room, int line, int wanted) {
  if (line <= 0) return wanted;
  const int lines = (room - 2 * kNarrowest - 1) / line;
  if (lines < 1) return wanted;
  return std::clamp((room - 1 - lines * line) / 2, kNarrowest, wanted);
}

class LineKeeper : public QObject {
 public:
  explicit LineKeeper(QPlainTextEdit* editor)
      : QObject(editor), editor_(editor), wanted_(int(editor->document()->documentMargin())) {
    editor->installEventFilter(this);
    Fit();
  }

 protected:
  // The field handles its new size or font first (its text is laid out again), then its margin is fitted.
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != editor_ || handling_ || (e->type() != QEvent::Resize && e->type() != QEvent::FontChange))
      return false;
    handling_ = true;
    static_cast<QObject*>(editor_)->event(e);
    handling_ = false;
    Fit();
    return true;
  }

 private:
  void Fit() {
    QTextDocument* doc = editor_->document();
    const int margin = FittingMargin(editor_->contentsRect().height(), LineHeight(*editor_), wanted_);
    if (int(doc->documentMargin()) == margin) return;
    doc->setDocumentMargin(margin);
    // The toolkit weighs its bar again when its view changes size: as if it had, at the size it has.
    QWidget* view = editor_->viewport();
    QResizeEvent same(view->size(), view->size());
    QCoreApplication::sendEvent(view, &same);
  }

  QPlainTextEdit* editor_;
  int wanted_;
  bool handling_ = false;
};

}  // namespace

void KeepWholeLines(QPlainTextEdit* editor) {
  if (editor) new LineKeeper(editor);
}

}  // namespace pf::detail
