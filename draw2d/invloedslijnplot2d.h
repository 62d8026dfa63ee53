#pragma once
// The influence lines of the 2D loads and results window (plot type 5): the frame as the
// engineer entered it, and along every entered bar the response of the section force of
// one influence line to the load train walked over it, drawn across the bar, one pass per
// adjacent pair of bars (the first in blue, the later ones in red), with its values at the
// bar ends and at the section, which a red dot marks.
//
// The ordinates come from the influence-line calculation (influencelines/
// invloedsordinaten2d.h: the cut bars joined through `InvloedslijnModel2D::segmenten`),
// the passes and their sums from influencelines/rijdendelast2d.h; the calculation's model
// is never swapped into the entered one. Shown case g (0-based) is line g/3 + 1 and the
// quantity g mod 3: 0 normal force, 1 shear force, 2 moment.
//
// Painting reads only; a problem is written on the plot once.

#include <array>
#include <string>
#include <vector>

#include "draw2d/modeltekening2d.h"
#include "draw2d/tekenaar2d.h"

struct InvloedslijnResultaten2D;
struct InvloedslijnModel2D;

/// One drawn pass: the entered bar, its pass number (1 the first) and the response at its
/// 1001 points [F, or F·L for a moment], positive along the bar's local y axis.
struct InvloedslijnPas2D {
  int staaf = 0;
  int pas = 1;
  std::vector<double> U;
};

/// The passes of shown case `getoond` (0-based; outside the cases of the lines: 0). Bars
/// whose parts cannot be joined are left out and put in `ongekoppeld`.
std::vector<InvloedslijnPas2D> InvloedslijnPassen2D(const InvloedslijnResultaten2D& r, int getoond,
                                                    std::vector<int>* ongekoppeld = nullptr);

/// Whether the parts of entered bar `staaf` (1-based) run as one chain from its node I to
/// its node J in the calculation's model.
bool SegmentenGekoppeld2D(const InvloedslijnModel2D& im, int staaf);

/// The heading of the quantity of shown case `getoond` (texts 2044, 2046, 2047) in the
/// model's units, followed by the bar, its node I and the place.
std::string InvloedslijnKop2D(const InvloedslijnResultaten2D& r, int getoond, int taalOffset);

struct InvloedslijnPlotOpties2D {
  int getoond = 0;            ///< the shown base case − 1
  double factor = 1.0;        ///< `SchaalFactorVervorming`
  std::string factorTekst = "1";
  bool waardenPlotten = true;
  bool emacht = false;
  bool gezoemd = false;
  int taalOffset = 20000;
};

struct InvloedslijnPlotUitkomst2D {
  TekenUitkomst2D frame;
  std::vector<std::string> meldingen;
};

/// The whole plot (`PlotInvloedslijnen2D`). Without results (`r` null) the entered model
/// `m` with a note.
InvloedslijnPlotUitkomst2D PlotInvloedslijnen2D(const Model& m, const InvloedslijnResultaten2D* r, Tekenaar2D& t,
                                                TekenOpties2D frame, const InvloedslijnPlotOpties2D& o);
