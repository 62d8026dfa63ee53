#pragma once
// The document the windows work on: the model in memory with its session state
// (windows/ui/invoerdocument.h) and the calculation road with the results of the last
// calculation. The main window owns one and hands it to every window it opens
// (mainwindow/ui/vensteropenen.h); a window reads and edits the model through the document
// it was given, and a plot reads the results there. A window test builds a document of
// its own. The engine keeps taking a Model& and a Shell&: the document hands its model on.
//
// Beside ModelGewijzigd, ResultatenGewijzigd is said after a calculation ended, with or
// without results: a result window shows the new ones or closes.

#include <memory>
#include <optional>

#include "calculation/berekeningsweg.h"
#include "results3d/numeriekeuitvoerkeuzes.h"
#include "windows/ui/invoerdocument.h"

struct AlgemeneMethode;

class Document : public InvoerDocument {
  Q_OBJECT
 public:
  using InvoerDocument::InvoerDocument;

  /// The calculation road: whether a calculation runs, its stop request, and the results
  /// of the last calculation that ended with results.
  Berekeningsweg& berekeningsweg() { return berekeningsweg_; }
  const RekenResultaten& Resultaten() const { return berekeningsweg_.Resultaten(); }

  /// Says that a calculation ended and the results may have changed (ResultatenGewijzigd).
  void MeldResultatenGewijzigd() { emit ResultatenGewijzigd(); }
  /// Results calculated outside the road (a test's own calculation through the solvers)
  /// become the document's, and ResultatenGewijzigd is said.
  void ZetResultaten(RekenResultaten r) {
    berekeningsweg_.ZetResultaten(std::move(r));
    MeldResultatenGewijzigd();
  }

  /// The choices of the last numeric report written and shown (in 3D with the critical
  /// load factors it was written with): the report editor places the per-bar and envelope
  /// pictures of those cases and bars. Empty until a report is written.
  const std::optional<NumeriekeUitvoerKeuzes>& RapportKeuzes() const { return rapportKeuzes_; }
  void ZetRapportKeuzes(NumeriekeUitvoerKeuzes k) { rapportKeuzes_ = std::move(k); }

  /// The critical load factors of the 3D static results of the last calculation (the
  /// buckling eigenvalues with a member buckling check), kept beside those results once a
  /// window worked them out (mainwindow/ui/uitvoervensters.cpp): null until then, and once
  /// a calculation gave other results.
  std::shared_ptr<const AlgemeneMethode> KnikFactoren3D() const {
    const auto& r = Resultaten().Statisch3D;
    return r && knikBron_.lock() == r ? knik_ : nullptr;
  }
  /// Keeps `knik` as the critical load factors of the present 3D static results.
  void ZetKnikFactoren3D(std::shared_ptr<const AlgemeneMethode> knik) {
    knikBron_ = Resultaten().Statisch3D;
    knik_ = std::move(knik);
  }

 signals:
  void ResultatenGewijzigd();

 private:
  Berekeningsweg berekeningsweg_;
  std::optional<NumeriekeUitvoerKeuzes> rapportKeuzes_;
  std::weak_ptr<const Resultaten3D> knikBron_;  // the results `knik_` was worked out from
  std::shared_ptr<const AlgemeneMethode> knik_;
};
