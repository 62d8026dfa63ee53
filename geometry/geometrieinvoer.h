#pragma once
// What the graphical inputs of the plane and the space frame share (plot2d/geometrieinvoer2d.h,
// plot3d/geometrieinvoer3d.h), over a description `D` of what differs by dimension: the undo
// histories of the node, bar, support and hinge modes (and, where the dimension has load
// steps, of the node-load and bar-load modes per base case), undo and redo of a step, the
// steps that keep drawn or deleted nodes and bars in a copy of the model and put them back
// at their numbers, the support, hinge and load steps with the state before and after, a
// new node or bar with the rows it needs and the crossing check of a bar drawn, the Delete
// selection, the copy of bar properties, and the line begun.
//
// The description names:
//   Modus            the input modes: Knopen, Staven, Opleggingen, Scharnieren (and
//                    KnoopLasten, StaafLasten when kLastStappen)
//   Oplegging        a node's support as a step keeps it; ZetOplegging(m, knoop, t) puts it
//                    into the model
//   Scharnier        a bar's row of ScharnierRijen(m), the table a hinge step changes;
//                    ZetStijveEinden(m, staaf) makes the row of a new bar rigid at both ends
//   Lasten           the loads a load step keeps (kLastStappen), put back by
//                    ZetLasten(m, geval, l)
//   ZorgKnoopRijen(m, n), ZorgStaafRijen(m, n)  the rows a new node or bar needs (a bar's
//                    before it takes the properties of the bar numbered one below it)
//   ControleSnijden(m, vraag, shell)  the crossing check with the dimension's splits
//
// The members are defined in geometry/geometrieinvoerdef.h, which the file of each
// dimension includes to instantiate them.

#include <memory>
#include <string>
#include <vector>

#include "core/stappengeschiedenis.h"
#include "geometry/invoerselectie.h"

class Model;
class Shell;

template <class D>
class GeometrieInvoerBasis {
 public:
  using Modus = typename D::Modus;

  /// Forgets a line begun (mode switches, the right button).
  void LijnAfbreken() { eersteKnoop_ = 0; }
  bool LijnBezig() const { return eersteKnoop_ != 0; }
  int EersteKnoop() const { return eersteKnoop_; }

  const std::vector<int>& GeselecteerdeStaven() const { return selectie_.staven; }
  const std::vector<int>& GeselecteerdeKnopen() const { return selectie_.knopen; }
  void WisSelectie() { selectie_.Wis(); }

  /// Whether the mode has a step to undo or to redo; `geval` is the base case (from 0) of
  /// the load modes.
  bool KanUndo(Modus modus, int geval = 0) const;
  bool KanRedo(Modus modus, int geval = 0) const;
  /// The number of steps and the position of the mode (for the tests and the buttons).
  int Top(Modus modus, int geval = 0) const;
  int Positie(Modus modus, int geval = 0) const;

  /// Drag and drop of bar properties: bar `doel` gets every property row of bar `bron`; its
  /// nodes, loads, connections (the hinge table of the dimension) and offsets stay. False
  /// when either is no bar or they are the same.
  static bool KopieerStaafEigenschappen(Model& m, int bron, int doel);

 protected:
  enum class Soort { Knoop, Staaf, Oplegging, Scharnier, Lasten };
  struct Stap {
    Stap(Soort s, int n) : soort(s), nummer(n) {}
    /// A node or bar step: `n` drawn (a removal undoes it), or removed (`weg`: putting the
    /// items back undoes it).
    Stap(Soort s, int n, bool weg) : soort(s), nummer(n), verwijdering(weg) {
      if (n) nummers = {n};
    }
    Soort soort = Soort::Knoop;
    int nummer = 0;                      // the node or bar (supports, hinges, loads)
    bool verwijdering = false;           // node or bar steps: the step removed them
    std::vector<int> nummers;            // node or bar steps: the items, ascending
    std::shared_ptr<const Model> kopie;  // a model holding the items (set when removed)
    typename D::Oplegging oplegVoor{}, oplegNa{};
    typename D::Scharnier scharnierVoor{}, scharnierNa{};
    int geval = 0;                       // load steps: the base case, from 0
    typename D::Lasten lastVoor{}, lastNa{};
  };
  using Geschiedenis = StappenGeschiedenis<Stap>;

  /// The history of the mode (of base case `geval` in the load modes); null for a mode
  /// without one.
  Geschiedenis* Van(Modus modus, int geval = 0);
  const Geschiedenis* Van(Modus modus, int geval = 0) const;
  /// Undo and redo of the step at the position of `g` (null: none). False when nothing
  /// changed: no step, or its node or bar is gone; a drawn node that a bar uses stays, with
  /// the refusal text (522) in `fout`.
  bool Terug(Model& m, Geschiedenis* g, std::string& fout, int taalOffset);
  bool Vooruit(Model& m, Geschiedenis* g, std::string& fout, int taalOffset);
  /// Undo (`terug`) or redo of step `s`; false when it cannot be applied.
  bool PasToe(Model& m, Stap& s, bool terug, std::string& fout, int taalOffset);
  /// The items of a node or bar step removed (the copy taken first) or put back.
  bool Verwijder(Model& m, Stap& s, std::string& fout, int taalOffset);
  bool Herstel(Model& m, const Stap& s);

  /// A node at `coordinaten` with the rows it needs, recorded as a node step; its number.
  int NieuweKnoop(Model& m, std::vector<double> coordinaten);
  /// A bar from node `ki` to `kj` with the properties of the last bar (that one stays as it
  /// is), rigid ends and no offsets, recorded as a bar step; then the crossing check runs
  /// for it (a crossing or a resting end asks whether to connect). Its number.
  int NieuweStaaf(Model& m, int ki, int kj, Shell& shell, int taalOffset);
  /// A support step of node `knoop` from `voor` to `na`.
  void OplegStap(int knoop, typename D::Oplegging voor, typename D::Oplegging na);
  /// A hinge step: `wijzig` changes the hinge row of bar `staaf` (it exists).
  template <class Wijzig>
  void ScharnierStap(Model& m, int staaf, Wijzig&& wijzig) {
    auto& rij = D::ScharnierRijen(m)[static_cast<std::size_t>(staaf - 1)];
    Stap s(Soort::Scharnier, staaf);
    s.scharnierVoor = rij;
    wijzig(rij);
    s.scharnierNa = rij;
    scharnieren_.Voeg(std::move(s));
  }
  /// Delete: the selection of the mode (bars in bar input, loose nodes in node input)
  /// removed with every row, load and reference into the removal step `s` (its copy of the
  /// model holds them); the selection is cleared and the support or hinge steps, whose
  /// numbers moved, go. False when nothing was selected.
  bool VerwijderGeselecteerd(Model& m, Modus modus, Stap& s);

  Geschiedenis knopen_, staven_, opleggingen_, scharnieren_;
  std::vector<Geschiedenis> knoopLasten_, staafLasten_;  // per base case (load steps only)
  InvoerSelectie selectie_;
  int eersteKnoop_ = 0;  // the line's first node (0: no line)
};
