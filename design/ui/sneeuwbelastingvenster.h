#pragma once
// TECSneeuwBelastingen: the snow-load calculator after EN 1991-1-3. The roof shape
// (monopitch, pitched with its three load cases, multi-span) with its angles gives the
// shape coefficients; the exposure and thermal coefficients, the effective width W and
// the ground snow load sk give the line loads S1, S2 and S3 in kN/m (s = μi·Ce·Ct·sk·W).
// sk follows from the climatic region, the national annex, the zone and the altitude
// (design/sneeuwbelasting.h). It writes nothing into the model; a load field is dragged
// onto a distributed-load table, which projects it onto the bar (design/ui/rekenlasten.h).
//
// The zone maps are not drawn: a region page names the region, the zone range and where
// the zone is read (EN 1991-1-3 annex C or the national annex), and shows a map picture
// only when one lies in the data folder under its file name ("Snow2.bmp"). A zone that the
// region's rule does not cover gives sk 0, shown in red: no load from another zone. A comma
// is the decimal point.

#include <QWidget>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "design/sneeuwbelasting.h"

class QCheckBox;
class InvoerDocument;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QVBoxLayout;
class RekenlastSleepBron;

class SneeuwBelastingVenster : public QWidget {
  Q_OBJECT
 public:
  SneeuwBelastingVenster(InvoerDocument& document, QWidget* eigenaar);
  ~SneeuwBelastingVenster() override;

  void Toon();
  /// The roof-type page (PageControl2): 0 monopitch, 1 pitched, 2 multi-span.
  void DakVormGekozen(int pagina);
  /// The region page (PageControl1): 0 the overview, region index + 1 otherwise.
  void RegioPaginaGekozen(int pagina);
  /// An annex box (CheckBox1 .. CheckBox13, `k` 1 to 13) checked or unchecked by the user.
  void BijlageGeklikt(int k, bool aan);
  /// What the window does at every activation: the Dutch annex's zone again, the fields
  /// on or off by the annex, and the roof page anew (a pitched roof back at case (i)).
  void Geactiveerd();

  int KlimaatRegio() const { return regio_; }
  const SneeuwBijlagen& Bijlagen() const { return bijlagen_; }

  std::string SneeuwLast;  ///< the text of the chosen load field [kN/m]

  QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10, *Edit11, *Edit12,
      *Edit13, *Edit14;
  QComboBox* ComboBox1 = nullptr;  // region
  QComboBox* ComboBox2 = nullptr;  // exposure
  QComboBox* ComboBox3 = nullptr;  // load case of the pitched roof
  QTabBar* PageControl1 = nullptr; // region pages
  QTabBar* PageControl2 = nullptr; // roof types
  QLabel* LabelZone = nullptr;     // the zone range
  QLabel* LabelRegio = nullptr;    // the region page: name, where the zone is read, picture
  QLabel* Kaart = nullptr;
  std::array<QCheckBox*, 14> CheckBox{};  // [1] .. [13]
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn3 = nullptr;
  RekenlastSleepBron* Sleepbron = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool event(QEvent* e) override;

 private:
  class DakTekening;
  // The steps of the constructor, in their order.
  void MaakVelden();
  void MaakKop(QVBoxLayout* r);
  QWidget* MaakDak();
  QWidget* MaakFactoren();
  QWidget* MaakRegio();
  QWidget* MaakBijlagen();
  QWidget* MaakLasten();
  QHBoxLayout* MaakKnoppen();
  void Verbind();
  void BeginStand();
  /// The rows of roof page `p` (0 monopitch, 1 pitched, 2 multi-span) shown, the others hidden.
  void PaginaZichtbaar(int p);
  /// The roof drawing follows the page, the case and the shape coefficients.
  void TekenDak();
  QLineEdit* MaakVeld(const char* naam, const char* tekst, int soort);
  void Gewijzigd(QLineEdit* e);
  void HoekenEnFactoren();
  void Lijnlasten();
  void BerekenSk();
  void ZoneGewijzigd();
  void HoogteGewijzigd();
  void ZetBijlage(int k);
  void VeldenAanUit();
  void ZetTekst(QLineEdit* e, const QString& t);

  double Alfa = 30, Alfa_ = 30, Mu1 = 0.8, Mu1_ = 0.8, Mu2 = 1.6, Ce = 1, Ct = 1, A = 0, Z = 1, Sk = 0,
         WerkendeBreedte = 1;
  bool geldigA_ = true, geldigZ_ = true;
  int regio_ = 0, pagina_ = 0, bijlage_ = 0;
  SneeuwBijlagen bijlagen_;
  bool bezig_ = false;
  InvoerDocument& document_;
  // What a roof page shows or hides: the label of the first angle, the rows (symbol, field,
  // unit, note) of the second angle, of μ1(α2), μ2, S2 and S3, and the load case (Panel2).
  DakTekening* tekening_ = nullptr;
  QLabel* labelAlfa1_ = nullptr;
  std::vector<QWidget*> rijAlfa2_, rijMu1b_, rijMu2_, rijS2_, rijS3_;
  QWidget* gevalPaneel_ = nullptr;
};
