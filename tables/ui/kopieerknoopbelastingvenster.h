#pragma once
// TKopieerKnoopBelastingen: copies every load of one node (the three of a plane frame, the
// six of a space frame) to a list of nodes ("3,4,7-10,2") in the base case the node-load
// table shows, and the table shows the copies. One dialog for the node-load tables of both
// dimensions (loads2d/ui/knoopbelastingvenster2d.h, loads3d/ui/knoopbelastingvenster3d.h):
// it belongs to the table that opened it and goes when that table closes; the copy is an
// edit of the table, so the table's Cancel takes it back as well. A source node the model
// does not have is refused, and nothing is copied.

#include <functional>
#include <vector>

#include "windows/ui/kopieervenster.h"

class KopieerKnoopBelastingVenster : public KopieerVenster {
  Q_OBJECT
 public:
  /// What the dialog asks of the table it belongs to.
  struct Tabel {
    std::function<int()> aantalKnopen;
    std::function<int()> geval;  // the base case shown (from 1)
    /// The typed cells taken; false (with the refusal shown) when one cannot be read.
    std::function<bool()> cellenLeesbaar;
    /// Node `van`'s loads to the nodes of `naar` in the case shown, written in the model
    /// by the table's dimension; the table shows them.
    std::function<void(int van, const std::vector<int>& naar)> kopieer;
  };

  KopieerKnoopBelastingVenster(QWidget& tabel, Shell& shell, Tabel t);
  ~KopieerKnoopBelastingVenster() override;

  QLineEdit* Edit2 = nullptr;  // the target list
};
