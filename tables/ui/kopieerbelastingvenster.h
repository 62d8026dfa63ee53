#pragma once
// TKopieerBelastingen: copies every load that one bar carries in the current base case to
// a list of bars ("3,4,7-10,2"), in every open table that keeps one load per bar: the 2D
// arbitrary loads (loads2d/ui/willekeurigebelastingvenster2d.h), the 3D distributed loads
// and the 3D temperature loads (loads3d/ui). One Copy serves every one of them that is
// open: each first takes its typed cells, turns to the current case (the one the dialog
// names: the case last chosen in a load table) and then copies and shows the copies.
//
// At most one dialog is open. It belongs to the table that opened it and goes when that
// table closes. The copy is an edit of each table, so each table's Cancel takes its own
// part back, and one step of its undo list, so that its Undo does too. A source bar the
// model does not have is refused, and nothing is copied; a list with no bar other than the
// source says that nothing was copied. A bar too short for a load with places along the
// bar (the 2D arbitrary load) is left out in every table and named.

#include <vector>

#include "windows/ui/kopieervenster.h"

class StaafBelastingTabel;

/// A table with one load per bar that the dialog copies in.
class StaafKopieTabel {
 public:
  /// Bar `van`'s load of base case `geval` (from 1) to the bars of `naar`, in the model;
  /// the table turns to that case (refusing, with 0, while a typed cell cannot be read)
  /// and shows the copies. Returns the number of bars other than `van` written.
  virtual int KopieerStaafBelasting(int geval, int van, const std::vector<int>& naar) = 0;
  /// The bars of `naar` too short for bar `van`'s load of base case `geval`: a place of it
  /// lies beyond their end. The copy leaves them out in every table. None by default (a
  /// load along the whole bar).
  virtual std::vector<int> StavenTeKort(int /*geval*/, int /*van*/, const std::vector<int>& /*naar*/) const {
    return {};
  }

 protected:
  ~StaafKopieTabel() = default;
};

class KopieerBelastingVenster : public KopieerVenster {
  Q_OBJECT
 public:
  /// Shows the dialog: the open one brought to the front, else a new one that belongs to
  /// `tabel`.
  static KopieerBelastingVenster* Toon(StaafBelastingTabel& tabel, Shell& shell);
  /// The open dialog, or null.
  static KopieerBelastingVenster* Open();
  /// The open dialog names the current case again (after a switch in a load table).
  static void GevalGewisseld();
  /// Table `tabel` closes: the dialog goes along when it belongs to it.
  static void TabelSluit(StaafBelastingTabel& tabel);
  /// The open tables it copies in (a table that has closed is not among them).
  static std::vector<StaafBelastingTabel*> Tabellen();

  ~KopieerBelastingVenster() override;

  QLineEdit* Edit1 = nullptr;  // the target list

 protected:
  void changeEvent(QEvent* e) override;

 private:
  KopieerBelastingVenster(StaafBelastingTabel& tabel, Shell& shell);
};
