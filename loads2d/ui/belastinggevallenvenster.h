#pragma once
// TForm15: the base load cases. One row per case with its free description; the count
// field, insert and remove of a case (the loads and combination references of the later
// cases move with their number, loads2d/belastinggevallen.h), undo and redo, and the two
// template buttons. With earthquake loading on, one more case follows the entered ones
// (number n + 1): it has the last row and is counted in the count field, never in
// AantalBasisBelastingen.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "windows/ui/tabelvenster.h"

class InvoerDocument;
class QLabel;
class QPushButton;

class BelastingGevallenVenster : public TabelVenster {
  Q_OBJECT
 public:

  BelastingGevallenVenster(InvoerDocument& document, Shell& shell, QWidget* parent = nullptr);
  ~BelastingGevallenVenster() override;

  void SjabloonInlezenClick();    ///< Load template
  void SjabloonSchrijvenClick();  ///< Save template

  /// Called by an OK that passed: whether the combination command can be chosen (at
  /// least two cases, the earthquake case counted).
  std::function<void(bool)> CombinatiesMogelijk;

  QLabel* LabelEffect1 = nullptr;  // self weight in case 1 only
  QLabel* LabelEffect2 = nullptr;  // the earthquake case's number
  QPushButton* BitBtn5 = nullptr;
  QPushButton* BitBtn4 = nullptr;

 protected:
  void Vullen() override;
  bool SchrijfCel(int kol, int rij, const std::string& tekst) override;
  void HerstelCel(int kol, int rij) override;
  std::string CelFout(int, int, const std::string&) const override { return {}; }
  bool OKUitvoeren() override;
  int Aantal() const override;
  void ZetAantal(int n) override;
  void Invoegen(int k) override;
  void Verwijderen(int k) override;
  void NaAnnuleren() override;
  void BijSluiten() override;

 private:
  // The per-case data outside the loads that a case inserted or removed moves (the
  // load-duration classes of timber, the slack flags of tension-only bars, the prestress
  // cases); the window's copy holds the loads, these are put back by Cancel and the
  // emergency close as well.
  struct Buiten;
  std::shared_ptr<Buiten> buiten_;
  bool okGedaan_ = false;
  int Plus1() const;
  void MeldVerloren(const std::vector<int>& combinaties);
  std::vector<std::string> vulKopie_;  // the descriptions at the last fill
};
