#pragma once
// TForm23: the node loads of a 2D frame, per base load case: per node the force along
// global X, along global Y (downwards) and the moment (clockwise). The case is chosen by
// its tab or from the list; a case change first takes the typed cells of the case left and
// refuses while one of them cannot be read. OK counts the loads of every case and warns,
// once per case, node and direction, of a load on a supported direction (the load stays).
// The copy dialog (tables/ui/kopieerknoopbelastingvenster.h) copies one node's loads to
// other nodes of the current case.

#include <QPointer>

#include <functional>
#include <vector>

#include "windows/ui/tabelvenster.h"

class Document;
class GevalKeuze;
class QPushButton;
class KopieerKnoopBelastingVenster;
class KnoopBelastingGenerator2D;

class KnoopBelastingVenster2D : public TabelVenster {
  Q_OBJECT
 public:

  KnoopBelastingVenster2D(Document& document, Shell& shell, QWidget* parent = nullptr);
  ~KnoopBelastingVenster2D() override;

  /// Shows base case `geval` (from 1) after the typed cells of the case shown were taken;
  /// false (with the refusal shown) when one of them cannot be read.
  bool KiesGeval(int geval);
  /// The typed cells of the case shown all read; otherwise the first refusal is shown and
  /// its cell made current.
  bool CellenLeesbaar();
  /// The base case shown (from 1).
  int Geval() const;
  /// The model the table edits (its document's), for the copy dialog over it.
  Model& TabelModel() const { return model(); }

  /// Shows the copy dialog (BitBtn24: one node's loads to other nodes), made when it is not
  /// open.
  void KopieerClick();

  /// Opens the generator (BitBtn4), closing an open one first; the button is off while it
  /// is open.
  void GeneratorClick();

  /// Called by an OK that passed: the node-load plot commands.
  std::function<void()> NaOK;

  GevalKeuze* Gevallen = nullptr;
  QPushButton* Button22 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* BitBtn24 = nullptr;
  QPushButton* BitBtn4 = nullptr;  // Generation
  KnoopBelastingGenerator2D* Generator = nullptr;
  QPointer<KopieerKnoopBelastingVenster> KopieerKnoopBelastingen;

 protected:
  void Vullen() override;
  int EersteDataRij() const override { return 2; }
  bool SchrijfCel(int kol, int rij, const std::string& tekst) override;
  void HerstelCel(int kol, int rij) override;
  std::string CelFout(int kol, int rij, const std::string& tekst) const override;
  void KopieerWaarde(int kol, int bron, int doel) override;
  bool OKUitvoeren() override;
  void BijSluiten() override;
  std::string ExacteTekst(int kol, int rij) const override;

 private:
  void GeneratorKnopBijwerken();
  std::vector<double> vulKopie_;  // the loads of the case shown at the last fill
};
