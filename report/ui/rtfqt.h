#pragma once
// Conversion between the editor's RtfDocument (report/rtfdocument.h) and the Qt text
// document that QTextEdit shows. Sizes: half points <-> points; indents: twips <-> the
// document's pixels at 96 per inch (15 twips a pixel, 4/3 pixels a point). A line break
// within a paragraph ('\n') is Qt's line separator U+2028; embedded objects (U+FFFC) have
// no place in the document and are left out.

#include <QTextCharFormat>

#include "report/rtfdocument.h"

class QTextDocument;

/// Replaces the content of `doc` by `rtf`; the undo history is cleared.
void ZetInQtDocument(const RtfDocument& rtf, QTextDocument& doc);

/// The paragraphs, runs and formats of `doc`.
RtfDocument UitQtDocument(const QTextDocument& doc);

/// A character format as Qt's.
QTextCharFormat NaarQtOpmaak(const RtfTekenOpmaak& o);

/// A Qt character format; what it leaves unset comes from `standaard` (the document's
/// default font; black).
RtfTekenOpmaak UitQtOpmaak(const QTextCharFormat& f, const QFont& standaard);
