// The widget behind multi-line fields.
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

#include "platform/gadget_widgets.h"
#include "platform/unicode_text.h"

namespace pf::detail {

// Pasted and dropped text alike.
void EditorEdit::insertFromMimeData(const QMimeData* source) {
  if (!source || !source->hasText()) return QPlainTextEdit::insertFromMimeData(source);
  QMimeData tidy;
  tidy.setText(MultiLineText(source->text()));
  QPlainTextEdit::insertFromMimeData(&tidy);
}

// An input tool can send several characters as one key; keys whose own character is a control character
// (Enter, Tab, Escape, Backspace) stay the toolkit's.
void EditorEdit::keyPressEvent(QKeyEvent* e) {
  const QString typed = e->text();
  if (typed.isEmpty() || typed.at(0).category() == QChar::Other_Control)
    return QPlainTextEdit::keyPressEvent(e);
  const QString tidy = MultiLineText(typed);
  if (tidy == typed) return QPlainTextEdit::keyPressEvent(e);
  QKeyEvent tidied(e->type(), e->key(), e->modifiers(), tidy, e->isAutoRepeat(), e->count());
  QPlainTextEdit::keyPressEvent(&tidied);
  e->setAccepted(tidied.isAccepted());
}

void EditorEdit::inputMethodEvent(QInputMethodEvent* e) {
  const QString tidy = MultiLineText(e->commitString());
  if (tidy == e->commitString()) return QPlainTextEdit::inputMethodEvent(e);
  QInputMethodEvent tidied(e->preeditString(), e->attributes());
  tidied.setCommitString(tidy, e->replacementStart(), e->replacementLength());
  QPlainTextEdit::inputMethodEvent(&tidied);
  e->setAccepted(tidied.isAccepted());
}

}  // namespace pf::detail
