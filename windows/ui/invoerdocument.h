#pragma once
// The input half of the document the windows work on (calculation/ui/document.h adds the
// calculation road and its results): the model in memory and the session state that
// belongs to it (its file, whether it is saved, the case the windows show). The windows of
// the lower levels (the tables, generators and wizards of windows/ui) take this half; a
// Document is one.
//
// ModelGewijzigd is said after a window changed what other windows show of the model (an
// OK, a graphical edit); an open window that shows the model reads it again.
//
// A table that the 2D geometry window accompanies speaks to that window through the
// document it edits: it marks a node or bar of its chosen row and closes the window when
// the table closes. The 2D geometry window opened on the document hears these; without one
// open they do nothing.

#include <QObject>

#include <memory>

#include "model/model.h"
#include "model/sessie.h"

struct RapportFiguurHaak;

class InvoerDocument : public QObject {
  Q_OBJECT
 public:
  /// A document of its own: an empty model and a fresh session.
  InvoerDocument();
  ~InvoerDocument() override;
  InvoerDocument(const InvoerDocument&) = delete;
  InvoerDocument& operator=(const InvoerDocument&) = delete;

  Model& model() const { return *model_; }
  Sessie& sessie() const { return *sessie_; }

  /// Says that a window changed the model (ModelGewijzigd).
  void MeldModelGewijzigd() { emit ModelGewijzigd(); }

  /// One repaint of the open 2D geometry window with node `knoop` or bar `staaf`
  /// highlighted (0: none).
  void MarkeerInGeometrie2D(int knoop, int staaf) { emit GeometrieMarkering2D(knoop, staaf); }
  /// Closes the open 2D geometry window (with its frame).
  void SluitGeometrie2D() { emit GeometrieSluiten2D(); }

  /// The report editor's picture seam of this document (report/ui/rapportfiguurhaak.h:
  /// `FiguurHaak`, which makes it on first use); null until then.
  std::shared_ptr<RapportFiguurHaak>& RapportFiguren() { return rapportFiguren_; }

 signals:
  void ModelGewijzigd();
  void GeometrieMarkering2D(int knoop, int staaf);
  void GeometrieSluiten2D();

 private:
  std::unique_ptr<Model> model_;
  std::unique_ptr<Sessie> sessie_;
  std::shared_ptr<RapportFiguurHaak> rapportFiguren_;
};
