#pragma once
// TForm89: the arbitrary (polyline) bar loads of a 2D model. One row per bar of the base
// case the bar-load chooser shows: the bar's nodes and length, whether the angle is global
// ("Y") or along the bar ("N"), the angle, and up to ten pairs of a place along the bar and
// a value (loads2d/staafbelastinglijst.h). There is no count, insertion or deletion: every
// bar has its row.
//
// Like every table it edits the model in place and keeps the copy taken at opening, every
// case of the arbitrary loads, for Cancel and the emergency close. Whether a case holds
// arbitrary loads (the flag the model file writes them by) follows every change, the
// copy dialog's and Cancel's included. OK checks every bar of every case
// (loads2d/staafbelastingcontrole.h). The copy dialog KopieerBelastingVenster
// (tables/ui/kopieerbelastingvenster.h) copies one bar's load to other bars in the case
// shown, as an edit of this table.

#include <QPointer>

#include <array>
#include <string>
#include <vector>

#include "tables/ui/kopieerbelastingvenster.h"
#include "windows/ui/staafbelastingtabel.h"

class InvoerDocument;
class QPushButton;
class QRadioButton;

class WillekeurigeBelastingVenster2D : public StaafBelastingTabel, public StaafKopieTabel {
  Q_OBJECT
 public:
  WillekeurigeBelastingVenster2D(InvoerDocument& document, Shell& shell, QWidget* parent = nullptr);
  ~WillekeurigeBelastingVenster2D() override;

  bool KiesGeval(int geval) override;
  /// Sets every bar of the case shown global (RadioButton1) or along its bar (RadioButton2).
  void AllesGlobaal(bool globaal);
  /// Shows the copy dialog (BitBtn24: one bar's arbitrary load to other bars), made when it
  /// is not open.
  void KopieerClick();
  int KopieerStaafBelasting(int geval, int van, const std::vector<int>& naar) override;
  std::vector<int> StavenTeKort(int geval, int van, const std::vector<int>& naar) const override;
  /// A wind load dragged from the wind calculator (design/ui/rekenlasten.h) onto a value
  /// of a bar's row: whether cell (kol, rij) takes it now, and the drop, typed into the
  /// row as an edit: local, at angle 90 across the bar or 0 along it (friction), in the
  /// model's units. While the wind window is open no row can be dragged onto another.
  bool RekenlastWelkom(int kol, int rij) const;
  void RekenlastLaten(int kol, int rij);
  /// A double-click on the global cell of bar row `rij`: "Y" becomes "N" and anything else
  /// "Y" (an edit of the cell), red for global and green along the bar; both "all"
  /// buttons are cleared.
  void WisselGlobaal(int rij);

  // The grid's columns: 0 bar, 1 node I, 2 node J, 3 length, 4 global, 5 angle, then the
  // place and the value of pair k (1 to 10).
  static constexpr int KolomGlobaal = 4;
  static constexpr int KolomHoek = 5;
  static constexpr int KolomPlaats(int k) { return 2 * k + 4; }
  static constexpr int KolomWaarde(int k) { return 2 * k + 5; }

  QRadioButton* RadioButton1 = nullptr;  // all global
  QRadioButton* RadioButton2 = nullptr;  // all along the bars
  QPushButton* BitBtn24 = nullptr;       // copy from bar to bars
  QPushButton* BitBtn6 = nullptr;        // wind loads
  QPointer<KopieerBelastingVenster> KopieerBelastingen;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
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
  // What a bar's row showed at the last fill: its flag, angle and pairs.
  struct Rij {
    bool globaal = false;
    std::array<double, 21> waarden{};  // [0] angle, [2k − 1] place k, [2k] value k
  };
  /// The stored value behind a value column (angle, place or value) of bar `staaf`.
  double Waarde(int staaf, int kol) const;
  void ZetWaarde(int staaf, int kol, double w);

  std::vector<Rij> vulKopie_;
};
