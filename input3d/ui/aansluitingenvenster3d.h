#pragma once
// TForm98: the table of the hinge codes at the bar ends of a space frame, one row per bar
// with its nodes beside the codes (read only). "All connections fixed", undo and redo, the
// clipboard keys, row drag and the generator AansluitingenGenerator3D. A cell that gives no code (empty,
// two codes) is refused by OK; Cancel and the emergency close put back every code held at
// opening.

#include "core/modelgeometrie.h"
#include "core/ui/tabelvenster.h"

class QGroupBox;
class QLabel;
class QPushButton;
class AansluitingenGenerator3D;

class AansluitingenVenster3D : public TabelVenster {
  Q_OBJECT
 public:

  explicit AansluitingenVenster3D(Shell& shell, QWidget* parent = nullptr);
  ~AansluitingenVenster3D() override;

  /// "All connections fixed".
  void AllesVastClick();
  /// Opens the generator (an open one is closed first).
  void GenereerClick();

  QPushButton* Button1 = nullptr;     // "All connections fixed"
  QPushButton* Generatie = nullptr;   // objectName "BitBtn3": "Generation" (Help is "BitBtn4" here)
  QLabel* Label9 = nullptr;           // "NON compulsory input"
  QGroupBox* GroupBox1 = nullptr;     // the legend of the codes
  AansluitingenGenerator3D* Generator = nullptr;

 protected:
  void Vullen() override;
  bool SchrijfCel(int kol, int rij, const std::string& tekst) override;
  void HerstelCel(int kol, int rij) override;
  std::string CelFout(int kol, int rij, const std::string& tekst) const override;
  void KopieerRij(int bron, int doel) override;
  bool OKUitvoeren() override { return true; }
  void NaAnnuleren() override;
  /// Ended with OK around an edit made elsewhere: Cancel puts back the codes from here on.
  void Heropend() override;
  void BijSluiten() override;
  void closeEvent(QCloseEvent* e) override;

 private:
  SC3DP SC3Vorig;  // the codes at opening, for Cancel and the emergency close
  SC3DP vulKopie_;  // the codes at the last fill
};
