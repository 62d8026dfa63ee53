#pragma once
// The report pictures drawn by the plots' own drawing code: the 2D geometry window's
// drawing, the 2D loads and results window's plots (loads, whole-frame results,
// deformations, mode shapes, influence lines), the 3D plot's geometry, loads, results and
// mode shapes, and the pages of the per-bar and envelope windows, from the model, session
// and last results of a document. Each picture takes the case, result kind and envelope of
// its request as options of the drawing; the model, the session and the open windows are
// left as they are.

#include <QImage>
#include <QSize>

#include "report/rapportfiguren.h"

class Canvas;
class Document;

/// Whether this program draws pictures of this kind.
bool RapportFiguurBeschikbaar(FiguurSoort soort, bool drieD);

/// Draws the picture of document `d` on a canvas of the picture's size. Throws when it
/// cannot be drawn.
void TekenRapportFiguur(const Document& d, const FiguurOpdracht& o, Canvas& canvas);

/// The picture as an image of `grootte` × `dichtheid` pixels on white.
QImage RapportFiguurBeeld(const Document& d, const FiguurOpdracht& o, QSize grootte, double dichtheid);

/// Puts the drawing of the pictures of `d` into the report editor's seam of `d`
/// (report/ui/rapportfiguurhaak.h), which goes with the document.
void InstallerenRapportFiguren(Document& d);
