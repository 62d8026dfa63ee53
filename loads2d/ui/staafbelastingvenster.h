#pragma once
// StaafBelastingVenster: the frame of the 2D bar-load tables (distributed, block,
// triangular, point, moment and temperature loads). One row per load of the base case the
// bar-load chooser shows: position, node i, node j, the bar's length (filled from the bar
// number), the bar number, the kind's values and, for most kinds, whether its angle is
// global ("Y") or along the bar ("N").
//
// Every case is a list of its own in the model (loads2d/staafbelastinglijst.h), edited in
// place as in every input table; the copy taken at opening holds every case of the kind,
// so Cancel and the emergency close put back all of them, the order of the loads included
// (the case shown at opening is sorted by bar number for the table, after that copy). A
// case change (asked by the chooser for every open table) first makes sure the typed cells
// of the case left can be read and refuses otherwise, so no typed value is ever dropped.
// OK checks every load of every case: a bar that the model does not have is refused with
// its case and position named, never moved to another bar; then the kind's own rules
// (loads2d/staafbelastingcontrole.h). The count field, insert and delete of a position,
// "Gelijk ^" per column, the all-global and all-local buttons, undo and redo, the
// clipboard keys and row drag come from the table frame.
//
// The distributed, block and triangular tables have the projection conversion: with the
// option on, a row's "hor. proj." or "vert. proj." cell turns the values typed into the row
// (taken per length of the bar's horizontal or vertical projection) into a load per length
// of bar along global Y or X; pressed again it gives back what was typed.

#include <string>
#include <vector>

#include "loads2d/staafbelastinglijst.h"
#include "model/momentopname.h"
#include "windows/ui/staafbelastingtabel.h"

class InvoerDocument;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class StaafBelastingGenerator2D;

/// A value column of a bar-load table.
struct StaafBelastingKolom {
  std::string kop;      // heading (row 0)
  std::string eenheid;  // unit (row 1), "  [kN/m]"
  bool hoek = false;    // written fixed with 2 decimals, not in exponent form
};

/// What distinguishes one bar-load table from another.
struct StaafBelastingOpmaak {
  StaafLastSoort2D soort = StaafLastSoort2D::Verdeeld;
  std::string vormNaam;   // section of the stored position, "Form26"
  std::string klasse;     // objectName, "TForm26"
  ModelDeel deel = ModelDeel::VerdeeldeBelastingen;
  int titel = 0;          // caption text
  int invoerHint = 0;     // hint over the value cells
  bool metLengte = true;  // the bar's length column
  int staafKop = 2292;    // heading of the bar column
  std::vector<StaafBelastingKolom> waarden;
  int telLabel = 1613;    // the count field's label and hint
  int telHint = 1613;
  int globaalKnop = 528;  // the all-global and all-local buttons
  int lokaalKnop = 529;
  int assen = 0;          // kinds without a global column: the axes their values are in
  bool conversie = false; // the projection conversion
};

/// The layout of kind `soort` (1 to 6) in the units of `m`: headings, units, texts.
StaafBelastingOpmaak StandaardOpmaak(const Model& m, StaafLastSoort2D soort);

class StaafBelastingVenster : public StaafBelastingTabel {
  Q_OBJECT
 public:
  StaafBelastingVenster(InvoerDocument& document, Shell& shell, StaafBelastingOpmaak opmaak, QWidget* parent = nullptr);
  ~StaafBelastingVenster() override;

  StaafLastSoort2D Soort() const { return opmaak_.soort; }
  const StaafBelastingLijst& Lijst() const { return *lijst_; }
  bool KiesGeval(int geval) override;
  /// The values of each load of the case shown before a conversion.
  ConversieOpslag& Conversie() { return conversie_; }

  /// Sets every load of the case shown global (RadioButton1) or along its bar (RadioButton2).
  void AllesGlobaal(bool globaal);
  /// The conversion option (CheckBox1); after a calculator drop it stays off.
  void ZetConversie(bool aan);
  /// A press on the "hor. proj." (`horizontaal`) or "vert. proj." cell of position p.
  void ConversieKnop(int p, bool horizontaal);
  /// A double click in the global cell of grid row `rij`: "  Y" becomes "  N" and back (an
  /// edit like a typed one), and neither all-global nor all-local is checked any more.
  void KeerGlobaalOm(int rij);

  /// A load dragged from the wind or snow calculator (design/ui/rekenlasten.h): whether
  /// cell (kol, rij) takes it now, and the drop itself, typed into the row as an edit. The
  /// distributed loads take snow (per horizontal length, projected onto the bar: global,
  /// angle 90) and wind on Qi and Qj, the block loads wind on Qi and Qj; wind is local, at
  /// angle 90 across the bar or 0 along it (friction). The load is in the model's units.
  /// A drop switches the conversion option off for the rest of the window's life. While
  /// the table's calculator is open (distributed: snow or wind; block: wind) no row can be
  /// dragged onto another.
  bool RekenlastWelkom(int kol, int rij) const;
  void RekenlastLaten(int kol, int rij);

  /// Opens the generator of the kind (BitBtn4), closing an open one first; the button is
  /// off while it is open.
  void GeneratorClick();

  QPushButton* BitBtn4 = nullptr;        // Generation
  QPushButton* BitBtn5 = nullptr;        // snow loads (distributed loads)
  QPushButton* BitBtn6 = nullptr;        // wind loads (distributed and block loads)
  StaafBelastingGenerator2D* Generator = nullptr;
  QRadioButton* RadioButton1 = nullptr;  // all global
  QRadioButton* RadioButton2 = nullptr;  // all along the bars
  QCheckBox* CheckBox1 = nullptr;        // the conversion option
  QLabel* Label10 = nullptr;             // the axes of a kind without a global column

  // The grid's columns.
  int KolomStaaf() const { return opmaak_.metLengte ? 4 : 3; }
  int KolomWaarde(int i) const { return KolomStaaf() + 1 + i; }
  /// The global column, -1 when the kind has none.
  int KolomGlobaal() const { return lijst_->HeeftGlobaal() ? KolomWaarde(lijst_->AantalWaarden()) : -1; }
  /// The "hor. proj." and "vert. proj." columns, -1 without the conversion.
  int KolomHorizontaal() const { return opmaak_.conversie ? KolomGlobaal() + 1 : -1; }
  int KolomVerticaal() const { return opmaak_.conversie ? KolomGlobaal() + 2 : -1; }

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
  void Invoegen(int p) override;
  void Verwijderen(int p) override;
  void Heropend() override;
  void WerkboekIngelezen() override { Heropend(); }
  void BijSluiten() override;
  bool eventFilter(QObject* o, QEvent* e) override;
  std::string ExacteTekst(int kol, int rij) const override;

 private:
  void GeneratorKnopBijwerken();
  struct Rij {
    int staaf = 0;
    std::vector<double> waarden;
    bool globaal = true;
  };
  void VulRij(int p);
  void VulStaafCellen(int rij, int staaf);
  void VulConversieCellen(int p);
  std::string Waar(int p) const;
  /// The most loads a case may hold: a temperature load per bar at most.
  int MaxAantal() const;
  void MeldMaxAantal();

  StaafBelastingOpmaak opmaak_;
  std::unique_ptr<StaafBelastingLijst> lijst_;
  ConversieOpslag conversie_;
  std::vector<Rij> vulKopie_;  // the loads of the case shown at the last fill
  bool conversieAan_ = false;
  bool conversieVergrendeld_ = false;  // a calculator load was dropped
};
