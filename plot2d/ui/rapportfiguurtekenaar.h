#pragma once
// The report pictures drawn by the plots' own drawing code: the 2D geometry window's
// drawing, the 2D loads and results window's plots (loads, whole-frame results,
// deformations, mode shapes, influence lines), the 3D plot's geometry, loads, results and
// mode shapes, and the pages of the per-bar and envelope windows. Each
// picture takes the case, result kind and envelope of its request as options of the
// drawing; the model, the session and the open windows are left as they are.

#include <QImage>
#include <QSize>

#include "report/rapportfiguren.h"

#include <functional>
#include <memory>

class Canvas;
class Model;
struct EigenResultaten;

/// The natural modes of the last calculation (null: none), for the 3D mode-shape pictures
/// (modes of a plane frame are not drawn by them); set by the main window.
extern std::function<std::shared_ptr<const EigenResultaten>()> EigenResultatenVoorRapport3D;

/// Whether this program draws pictures of this kind.
bool RapportFiguurBeschikbaar(FiguurSoort soort, bool drieD);

/// Draws the picture on a canvas of the picture's size. Throws when it cannot be drawn.
void TekenRapportFiguur(const Model& m, const FiguurOpdracht& o, Canvas& canvas);

/// The picture as an image of `grootte` × `dichtheid` pixels on white.
QImage RapportFiguurBeeld(const Model& m, const FiguurOpdracht& o, QSize grootte, double dichtheid);

/// Puts the drawing into the report editor's seam (report/ui/rapportfiguurhaak.h).
void InstallerenRapportFiguren();
