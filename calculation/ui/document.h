#pragma once
// The document the windows work on: the model in memory, the session state that belongs
// to it (its file, whether it is saved, the case the windows show) and the calculation
// road with the results of the last calculation. The main window owns one and hands it to
// every window it opens (mainwindow/ui/vensteropenen.h); a window reads and edits the
// model through the document it was given, and a plot reads the results there. A window
// test builds a document of its own.
//
// Two signals tie the open windows together: ModelGewijzigd after a window changed what
// other windows show of the model (they read it again), ResultatenGewijzigd after a
// calculation ended, with or without results (a result window shows the new ones or
// closes). The engine keeps taking a Model& and a Shell&: the document hands its model on.

#include <QObject>

#include <memory>

#include "calculation/berekeningsweg.h"
#include "core/model.h"
#include "core/sessie.h"

class Document : public QObject {
  Q_OBJECT
 public:
  /// A document of its own: an empty model and a fresh session.
  Document();
  /// A document on a model and session held elsewhere, which must outlive it.
  Document(Model& model, Sessie& sessie);
  ~Document() override;
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  Model& model() { return *model_; }
  const Model& model() const { return *model_; }
  Sessie& sessie() { return *sessie_; }
  const Sessie& sessie() const { return *sessie_; }

  /// The calculation road: whether a calculation runs, its stop request, and the results
  /// of the last calculation that ended with results.
  Berekeningsweg& berekeningsweg() { return berekeningsweg_; }
  const RekenResultaten& Resultaten() const { return berekeningsweg_.Resultaten(); }

  /// Says that a window changed the model (ModelGewijzigd).
  void MeldModelGewijzigd() { emit ModelGewijzigd(); }
  /// Says that a calculation ended and the results may have changed (ResultatenGewijzigd).
  void MeldResultatenGewijzigd() { emit ResultatenGewijzigd(); }

 signals:
  void ModelGewijzigd();
  void ResultatenGewijzigd();

 private:
  std::unique_ptr<Model> eigenModel_;
  std::unique_ptr<Sessie> eigenSessie_;
  Model* model_;
  Sessie* sessie_;
  Berekeningsweg berekeningsweg_;
};
