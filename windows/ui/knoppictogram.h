#pragma once
// The small pictures on the tool buttons of the plot windows and the report editor: what
// the button does, drawn, so that its face needs no words in any language. The button's
// hint (a numbered text) says it in words.

#include <QIcon>

class QToolButton;

enum class Pictogram {
  Klembord,      ///< copy the picture to the clipboard
  Opties,        ///< drawing options
  Afdrukken,     ///< print
  Meetlint,      ///< the tape measure
  Knippen,       ///< cut
  Kopieren,      ///< copy
  Plakken,       ///< paste
  PaginaInstellen,  ///< page set-up
  Inklemming,    ///< fixed support
  Scharnier,     ///< pinned support
  RolX,          ///< roller moving along X
  RolY,          ///< roller moving along Y
  RolHoek,       ///< roller at an angle
  Bolscharnier,  ///< spherical (3D pinned) support
  Koppeling,     ///< coupled nodes
};

/// The picture of `soort`, 24 by 24 pixels, in the palette's text colour.
QIcon KnopPictogram(Pictogram soort);

/// Shows the picture of `soort` on `knop` in place of a text; the button's text becomes its
/// hint, so that a style that shows texts beside pictures shows it in the user's language.
void ZetPictogram(QToolButton* knop, Pictogram soort);

/// The pictures of a plot window's copy, options and print buttons (a null button is left
/// out).
void ZetPlotPictogrammen(QToolButton* klembord, QToolButton* opties, QToolButton* afdrukken);
