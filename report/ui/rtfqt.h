#pragma once
// Conversion between the editor's RtfDocument (report/rtfdocument.h) and the Qt text
// document that QTextEdit shows. Sizes: half points <-> points; indents: twips <-> the
// document's pixels at 96 per inch (15 twips a pixel, 4/3 pixels a point). A line break
// within a paragraph ('\n') is Qt's line separator U+2028; a picture is an image of the
// document (an object character U+FFFC with an image format whose resource holds it);
// other embedded objects have no place in the document and are left out.

#include <QSize>
#include <QTextCharFormat>
#include <QTextImageFormat>

#include "report/dibafbeelding.h"
#include "report/rtfdocument.h"

class QImage;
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

/// A bitmap as a Qt image (RGB32).
QImage NaarQImage(const DibAfbeelding& a);
/// A picture run's bytes (PNG or bitmap) as a Qt image; a null image for other bytes.
QImage AfbeeldingUitBytes(const std::vector<std::uint8_t>& bytes);
/// An image reduced to at most 256 colours, in grey tones when `grijs` is set.
DibAfbeelding UitQImage(const QImage& beeld, bool grijs);
/// The image resource of a document for a picture run, under a name of its own; the
/// format that places it at `weergave` pixels (empty: the image's size) and keeps the
/// picture bytes `dib` (PNG or bitmap, when given) for saving.
QTextImageFormat AfbeeldingOpmaak(QTextDocument& doc, const QImage& beeld, const std::vector<std::uint8_t>& dib = {},
                                  QSize weergave = {});
