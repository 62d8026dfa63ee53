/*
 * Searches a text control by moving its cursor onto the match, so that the selection left by one
 * search is the start of the next; nothing wraps round at either end.
 */
#include "report/ui/zoektekstinedit.h"

#include <QTextCursor>
#include <QTextEdit>

bool ZoekTekstVanaf(QTextEdit* edit, const QString& tekst, int positie,
                    QTextDocument::FindFlags opties) {
  if (tekst.isEmpty()) return false;
  const bool terug = opties.testFlag(QTextDocument::FindBackward);
  if (terug && positie <= 0) return false;  // nothing lies before the start
  const QTextCursor gevonden = edit->document()->find(tekst, positie, opties);
  if (gevonden.isNull()) return false;
  edit->setTextCursor(gevonden);
  return true;
}

bool ZoekTekstInEdit(QTextEdit* edit, const QString& tekst, QTextDocument::FindFlags opties) {
  const QTextCursor c = edit->textCursor();
  const bool terug = opties.testFlag(QTextDocument::FindBackward);
  // With positions 3 to 6 selected, forward starts at 6 and backward at 3, so a repeated search
  // leaves the current match behind.
  return ZoekTekstVanaf(edit, tekst, terug ? c.selectionStart() : c.selectionEnd(), opties);
}
