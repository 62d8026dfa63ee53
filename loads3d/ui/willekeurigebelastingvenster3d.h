#pragma once
// TForm3DWilBel: the arbitrary (polyline) loads on the bars of a 3D model, per base load
// case and per direction X, Y, Z (the page chosen by TabbedNotebook1): per bar whether the
// direction is global ("Y") or the bar's local axis ("N"), up to ten pairs of a place
// from node I and a value, and the distance to the shear centre. Every typed value goes
// into the model at once; Cancel and the emergency close give back every case and
// direction as they were at opening, with the presence flag.
//
// OK checks every bar of every case and direction (places not below 0, not beyond the
// bar, at least two, not going back); the refused bar is shown in its case and
// direction with every message of its load. The copy dialog
// KopieerWillekeurigeBelastingVenster3D (BitBtn24) copies one bar's load, in the case and
// direction shown, to other bars.

#include <QPointer>

#include <array>
#include <vector>

#include "loads3d/ui/lasttabel3d.h"

class KopieerWillekeurigeBelastingVenster3D;
class InvoerDocument;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabBar;

class WillekeurigeBelastingVenster3D : public LastTabel3D {
  Q_OBJECT
 public:

  WillekeurigeBelastingVenster3D(InvoerDocument& document, Shell& shell, QWidget* parent = nullptr);
  ~WillekeurigeBelastingVenster3D() override;

  /// The direction shown: 0 X, 1 Y, 2 Z.
  int Richting() const { return richting_; }
  bool KiesRichting(int d);
  void VolgRichting(int richting) override { KiesRichting(richting); }
  /// Every bar of the case and direction shown global (RadioButton6) or local.
  void AllesGlobaal(bool globaal);
  /// Shows the copy dialog (BitBtn24), made when it is not open.
  void KopieerClick();
  /// A wind load dragged from the wind calculator (design/ui/rekenlasten.h) onto a value
  /// of a bar's row: whether cell (kol, rij) takes it now, and the drop, typed into the
  /// row as an edit: in the bar's local axes, in the direction of the page shown, in the
  /// model's units. While the wind window is open no row can be dragged onto another.
  bool RekenlastWelkom(int kol, int rij) const;
  void RekenlastLaten(int kol, int rij);

  // The grid's columns (the bar is the row heading).
  static constexpr int KolomKnoopI = 1, KolomKnoopJ = 2, KolomLengte = 3, KolomGlobaal = 4, KolomAfstDC = 25;
  static constexpr int KolomPlaats(int k) { return 3 + 2 * k; }  // pair k = 1..10
  static constexpr int KolomWaarde(int k) { return 4 + 2 * k; }

  QTabBar* TabbedNotebook1 = nullptr;
  QLabel* Label12 = nullptr;
  QRadioButton* RadioButton6 = nullptr;  // all global
  QRadioButton* RadioButton5 = nullptr;  // all local
  QPushButton* BitBtn24 = nullptr;       // the copy dialog
  QPushButton* BitBtn6 = nullptr;        // wind loads
  QPointer<KopieerWillekeurigeBelastingVenster3D> KopieerWilBel3D;

 protected:
  void Vullen() override;
  bool IsWaardeKolom(int kol) const override { return kol >= KolomPlaats(1) && kol <= KolomAfstDC; }
  double Waarde(int kol, int rij) const override;
  void ZetWaarde(int kol, int rij, double w) override;
  bool SchrijfAndereCel(int kol, int rij, const std::string& tekst) override;
  void HerstelAndereCel(int kol, int rij) override;
  void KopieerWaarde(int kol, int bron, int doel) override;
  bool OKUitvoeren() override;
  void BijSluiten() override;

 private:
  void ZetRadioKnoppen();
  int richting_ = 0;
  std::vector<bool> globaalGevuld_;
};
