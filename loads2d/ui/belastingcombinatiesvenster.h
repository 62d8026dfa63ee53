#pragma once
// TKVSBelastingCombinaties: the load combinations. One row per combination with its
// description and, per base load case (the earthquake case included), a check box that
// says whether the case takes part and its multiplication factor. A click on a check box
// cell switches the case in or out; the factor of a case that takes no part is shown grey
// and not stored. The count field, insert and remove of a combination, undo and redo of
// typed cells, and the two template buttons. OK refuses a combination without a case.

#include <string>
#include <vector>

#include "windows/ui/tabelvenster.h"

class InvoerDocument;
class QLabel;
class QPushButton;

class BelastingCombinatiesVenster : public TabelVenster {
  Q_OBJECT
 public:

  BelastingCombinatiesVenster(InvoerDocument& document, Shell& shell, QWidget* parent = nullptr);
  ~BelastingCombinatiesVenster() override;

  /// Case `j` of combination `c` in or out, as a click on its check box does.
  void WisselDeelname(int c, int j);

  void SjabloonInlezenClick();    ///< Load template
  void SjabloonSchrijvenClick();  ///< Save template

  QLabel* LabelEffect1 = nullptr;
  QLabel* LabelEffect2 = nullptr;  // the earthquake case's number
  QLabel* Label9 = nullptr;        // the number of base load cases
  QPushButton* BitBtn5 = nullptr;
  QPushButton* BitBtn4 = nullptr;

 protected:
  void Vullen() override;
  int EersteDataRij() const override { return 2; }
  bool SchrijfCel(int kol, int rij, const std::string& tekst) override;
  void HerstelCel(int kol, int rij) override;
  std::string CelFout(int kol, int rij, const std::string& tekst) const override;
  void KopieerWaarde(int kol, int bron, int doel) override;
  bool OKUitvoeren() override;
  int Aantal() const override;
  void ZetAantal(int n) override;
  void Invoegen(int c) override;
  void Verwijderen(int c) override;
  void NaAnnuleren() override;
  void BijSluiten() override;

 private:
  int AantalGevallen() const;
  void ToonDeelname(int c, int j);
  // The descriptions of the base cases, which a template read here may change; put back by
  // Cancel and the emergency close (the window's copy holds the combinations only).
  std::vector<std::string> basisTeksten_;
  bool okGedaan_ = false;
  std::vector<std::string> vulTeksten_;
  std::vector<std::vector<double>> vulFactoren_;  // [c − 1][j − 1] at the last fill
};
