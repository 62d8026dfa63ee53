#pragma once
// TECWindbelasting: the wind-load calculator after EN 1991-1-4. From the fundamental basic
// wind velocity, the terrain category and a height it works down a chain of steps to the
// peak velocity pressure and three line loads on one bar in kN/m: Qtot, the net load of
// external minus internal pressure (each coefficient positive for pressure towards its
// face, the sign shown beside the fields), Qw from a force coefficient, Qfr from friction
// (along the bar). It
// writes nothing into the model; a result field is dragged onto a bar-load table
// (design/ui/rekenlasten.h).
//
// Every field can be typed into, the computed ones too; each step shows its result with
// three decimals and the next step reads that shown value back. A comma is the decimal
// point. An input for which a formula has no value (a height, z0 or zmin not positive,
// z = z0, a height above 200 m, c0 = 0) marks its fields red and leaves the results that
// depend on it empty: nothing to drag, no NaN. The structural factor cs·cd is typed in
// (at least 0.85 when the field is left) or computed by StructuurFactorVenster (SpeedButton2).

#include <QPointer>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class InvoerDocument;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class RekenlastSleepBron;
class StructuurFactorVenster;

class WindBelastingVenster : public QWidget {
  Q_OBJECT
 public:
  WindBelastingVenster(InvoerDocument& document, QWidget* eigenaar);
  ~WindBelastingVenster() override;

  /// Shows the window at its stored place, or centred over its owner.
  void Toon();
  /// Opens the structural-factor window, unless it is open.
  void CsCdClick();
  /// The structural-factor window closes: the cs·cd field is an input again.
  void CsCdGesloten();

  // Read by the tables at a drop.
  std::string Windlast;        ///< the text of the chosen result [kN/m]
  bool LoodrechtStaaf = true;  ///< the chosen load acts perpendicular to the bar (Qtot, Qw)
  // Read by the structural-factor window; empty when the field holds no value.
  std::optional<double> Z, Z0, Zmin, Vm, lv, Cf, RhoAir;

  QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10, *Edit11, *Edit12,
      *Edit13, *Edit14, *Edit15, *Edit16, *Edit17, *Edit18, *Edit19, *Edit20, *Edit21, *Edit22, *Edit23, *Edit24,
      *Edit25, *Edit26;
  QComboBox* ComboBox1 = nullptr;  // terrain category
  QComboBox* ComboBox2 = nullptr;  // surface for friction
  QToolButton* SpeedButton2 = nullptr;
  QLabel* LabelBuitenBereik = nullptr;  // the height lies above zmax
  QLabel* Label4294 = nullptr;          // "(acting parallel to beam axis)", 2D only
  QPushButton* BitBtn1 = nullptr;       // Close
  QPushButton* BitBtn3 = nullptr;       // Help
  RekenlastSleepBron* Sleepbron = nullptr;
  QPointer<StructuurFactorVenster> BepalingCsCd;

  /// Whether field `e` is marked red (an input without a value).
  bool IsRood(const QLineEdit* e) const;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // The steps of the constructor, in their order; a group goes into column `kolom`.
  void MaakVelden();
  void MaakKeuzes();
  void MaakBasisSnelheid(QVBoxLayout* kolom);
  void MaakGemiddeldeWind(QVBoxLayout* kolom);
  void MaakStuwdruk(QVBoxLayout* kolom);
  void MaakBouwwerkFactor(QVBoxLayout* kolom);
  void MaakNettoDruk(QVBoxLayout* kolom);
  void MaakKrachtFactor(QVBoxLayout* kolom);
  void MaakWrijving(QVBoxLayout* kolom);
  QHBoxLayout* MaakKnoppen();
  void Verbind();
  void BeginStand();
  QLineEdit* MaakVeld(const char* naam, const char* tekst, int soort);
  void Gewijzigd(QLineEdit* e);
  void Stap(int n);
  void Schrijf(QLineEdit* e, std::optional<double> w);
  void Kleuren();
  void TerreinGekozen(const QString& tekst);
  void OppervlakGekozen(int i);

  std::optional<double> Cdir, Cseason, Vb_0, Vb, Cr, C0, qp, K1, We, Wi, Cpe, Cpi, Fe, Fi, W, Ftot, CsCd, Fw, Cfr, Ffr;
  std::vector<QLineEdit*> velden_;  // Edit1 .. Edit26, not those of the cs·cd window
  bool hoogteRood_ = false, c0Rood_ = false;
  InvoerDocument& document_;
};
