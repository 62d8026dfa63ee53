#pragma once
// The text search of the report editor's text control.

#include <QString>
#include <QTextDocument>

class QTextEdit;

/// Searches `tekst` from the selection of `edit`: forward from its end, backward (with
/// FindBackward) from its start, with the case and whole-word options of `opties`. Selects
/// the text found and returns true; returns false and leaves the selection as it was when
/// there is none. An empty text finds nothing.
bool ZoekTekstInEdit(QTextEdit* edit, const QString& tekst, QTextDocument::FindFlags opties);

/// The same search from a given position (forward: matches starting at or after it;
/// backward: matches starting before it).
bool ZoekTekstVanaf(QTextEdit* edit, const QString& tekst, int positie,
                    QTextDocument::FindFlags opties);
