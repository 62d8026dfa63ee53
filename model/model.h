#pragma once
// The one model: every table, count, record and model-level switch, under their domain
// names, grouped by topic: geometry (model/modelgeometrie.h), bar properties
// (model/modeleigenschappen.h), loads (model/modelbelastingen.h), springs, bedding, ties and
// masses (model/modelkoppelingen.h), discs (model/modelschijven.h), prestress
// (model/modelvoorspanning.h), and the calculation choice with its settings
// (model/modelberekening.h). The shared small types and constants are in model/modeltypes.h;
// typed access to the most-read tables in model/modeltabellen.h.
//
// Engine functions take a Model by reference; a window reaches the model it edits through
// the document it was given (calculation/ui/document.h, windows/ui/invoerdocument.h): there is
// no program-wide instance. The default member initialisers are the values at program start:
// every count 0, every table empty, and the typed initial values listed there.
// NieuwProbleemGegevens resets a model to an empty problem; InitialiseerGegevens is the
// reset plus the start-up extras, run once by the main window.
//
// Index comments (see model/modeltypes.h): "[node−1]" row = number − 1; "[node]" row = the
// number, row 0 never read; "[case−1]" base-case number − 1; "len" the length the model-file
// readers set (n = AantalKnopen, m = AantalStaven, c = AantalBasisBelastingen). A reader of a
// table relies only on rows 0..count−1 (or 1..count); an input window may add a spare row.
//
// Only model data live here. The results of a calculation (end forces, displacements,
// reactions, renumbering, support statistics) belong to the calculation's own object;
// a window's working state to that window; the main window's session state, including the
// case shown and the view flags, to Sessie (model/sessie.h); the user's settings to
// Instellingen (core/instellingen.h). A flag that follows from the tables (eccentric
// connections present, masses present, ...) is a function below, never a stored copy.

#include <cstdint>

#include "core/instellingen.h"
#include "model/modelbelastingen.h"
#include "model/modelberekening.h"
#include "model/modeleigenschappen.h"
#include "model/modelgeometrie.h"
#include "model/modelkoppelingen.h"
#include "model/modelschijven.h"
#include "model/modeltypes.h"
#include "model/modelvoorspanning.h"
#include "model/sessie.h"

/// The machine epsilon of double precision by repeated halving: 2^−52.
double MachineEpsilon();

/// Values below it count as zero in diagrams, checks and reports: the machine epsilon.
inline double NulTolerantie() { return MachineEpsilon(); }

class Model : public ModelGeometrie,
              public ModelEigenschappen,
              public ModelBelastingen,
              public ModelKoppelingen,
              public ModelSchijven,
              public ModelVoorspanning,
              public ModelBerekening {
 public:
  // Defined in model.cpp: making, copying and destroying a model touches every table, and
  // compiled inline in each file that does so it cost seconds of build time per file. The
  // default constructor value-initialises each part, so `Model m;` and `Model{}` are alike.
  Model();
  Model(const Model&);
  Model(Model&&) noexcept;
  Model& operator=(const Model&);
  Model& operator=(Model&&) noexcept;
  ~Model();

  /// Which model this is: a number that no other model of this run of the program had,
  /// given to every new Model and by every reset to a new problem (so by every file read
  /// and example too); a copy keeps it. A window that edits the model in memory keeps the
  /// number it opened on, and so knows when that model was replaced.
  std::uint64_t Identiteit;
};

// Flags that follow from the tables (those of the geometry alone: model/modelgeometrie.h).

/// Some node has a concentrated mass or mass moment of inertia that is not 0.
bool MassasAanwezig(const Model& m);
/// Some bar is tension-only (`StEig.Draad[b].DraadVormigeStaaf`).
bool DraadStavenAanwezig(const Model& m);
/// Some base case holds a 3D point load.
bool Puntlasten3DAanwezig(const Model& m);

/// The trimmed description of base case (`basis`) or combination `nummer` (from 1), as the
/// case tabs of the plot windows show it in their hint; empty when there is none.
std::string GevalOmschrijving(const Model& m, bool basis, int nummer);

/// Resets the model to an empty problem: counts, texts, every table
/// emptied, options and flags to their reset values; also the few user settings
/// the reset sets (KnopenPlotten, StavenPlotten, WaardenPlotten, Beeldvullend,
/// NormaleRichtingAssen, SnapStaaf). Keeps ProgrammaModus, Eenheden, AfbreekCriterium,
/// the material factors and every other value the reset does not name. Step 1 (freeing
/// calculation results) belongs to the calculation's object and step 6 (safety-copy
/// counter, main-window flags) to the caller.
void NieuwProbleemGegevens(Model& m, Instellingen& s);

/// NieuwProbleemGegevens, then the start-up extras: the non-linear factor 1.0
/// and one-element tables so that windows can index case 1 of an empty model. The caller
/// also clears Sessie::OmhullendenAangeklikt and the deviation generator's inputs.
void InitialiseerGegevens(Model& m, Instellingen& s);

/// The program's settings, for windows (engine code takes them as arguments). The model
/// and the session belong to a document (windows/ui/invoerdocument.h).
Instellingen& instellingen();
