#pragma once
// StaafBelastingVenster: the frame of the 2D bar-load tables (distributed, block,
// triangular, point, moment and temperature loads). One row per load of the base case the
// bar-load chooser shows: position, node i, node j, the bar's length (filled from the bar
// number), the bar number, the kind's values and, for most kinds, whether its angle is
// global ("Y") or along the bar ("N").
//
// Every case is a list of its own in the model (loads2d/staafbelastinglijst.h), edited in
// place as in every input table; the copy taken at opening holds every case of the kind,
// so Cancel and the emergency close put back all of them. A case change (asked by the
// chooser for every open table) first makes sure the typed cells of the case left can be
// read and refuses otherwise, so no typed value is ever dropped. OK checks the bar number
// of every load of every case: a bar that the model does not have is refused with its case
// and position named, never moved to another bar. The count field, insert and delete of a
// position, "Gelijk ^" per column, the all-global and all-local buttons, undo and redo,
// the clipboard keys and row drag come from the table frame.
//
// The kinds' own windows derive from it: they add their columns' checks (LidFout), their
// buttons and their generators; the values a row held before a conversion are kept per
// load in Conversie().

#include <functional>
#include <string>
#include <vector>

#include "core/momentopname.h"
#include "core/ui/tabelvenster.h"
#include "loads2d/staafbelastinglijst.h"

class QLabel;
class QRadioButton;

/// A value column of a bar-load table.
struct StaafBelastingKolom {
  std::string kop;      // heading (row 0)
  std::string eenheid;  // unit (row 1), "  [kN/m]"
  bool hoek = false;    // written fixed with 2 decimals, not in exponent form
};

/// What distinguishes one bar-load table from another.
struct StaafBelastingOpmaak {
  StaafBelastingSoort soort = StaafBelastingSoort::Verdeeld;
  std::string vormNaam;   // section of the stored position, "Form26"
  std::string klasse;     // objectName, "TForm26"
  ModelDeel deel = ModelDeel::VerdeeldeBelastingen;
  int titel = 0;          // caption text
  int invoerHint = 0;     // hint over the value cells
  int help = 0;           // help topic
  bool metLengte = true;  // the bar's length column
  std::vector<StaafBelastingKolom> waarden;
};

/// The plain layout of kind `soort` (1 to 6) in the model's units: headings, units, texts.
StaafBelastingOpmaak StandaardOpmaak(StaafBelastingSoort soort);

class StaafBelastingVenster : public TabelVenster {
  Q_OBJECT
 public:
  StaafBelastingVenster(Shell& shell, StaafBelastingOpmaak opmaak, QWidget* parent = nullptr);
  ~StaafBelastingVenster() override;

  StaafBelastingSoort Soort() const { return opmaak_.soort; }
  const StaafBelastingLijst& Lijst() const { return *lijst_; }
  /// The base case shown (from 1).
  int Geval() const;
  /// The typed cells of the case shown all read; otherwise the first refusal is shown and
  /// its cell made current.
  bool CellenLeesbaar();
  /// Shows base case `geval` after CellenLeesbaar; false when that refused.
  bool KiesGeval(int geval);
  /// The values of each load of the case shown before a conversion.
  ConversieOpslag& Conversie() { return conversie_; }
  /// The window has closed (OK, Cancel or the emergency close).
  bool Gesloten() const { return gesloten_; }

  /// Sets every load of the case shown global (RadioButton1) or along its bar (RadioButton2).
  void AllesGlobaal(bool globaal);

  /// Called by an OK that passed, and when the window closes.
  std::function<void()> NaOK;
  std::function<void()> NaSluiten;

  QLabel* LabelGeval = nullptr;          // the base case
  QRadioButton* RadioButton1 = nullptr;  // all global
  QRadioButton* RadioButton2 = nullptr;  // all along the bars

  // The grid's columns.
  int KolomStaaf() const { return opmaak_.metLengte ? 4 : 3; }
  int KolomWaarde(int i) const { return KolomStaaf() + 1 + i; }
  /// The global column, -1 when the kind has none.
  int KolomGlobaal() const { return lijst_->HeeftGlobaal() ? KolomWaarde(lijst_->AantalWaarden()) : -1; }

 protected:
  /// The kind's own checks of base case `geval`, "" when it passes (a refusal names the
  /// case and the position).
  virtual std::string LidFout(int /*geval*/) const { return {}; }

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
  void BijSluiten() override;

 private:
  struct Rij {
    int staaf = 0;
    std::vector<double> waarden;
    bool globaal = true;
  };
  void VulRij(int p);
  void VulStaafCellen(int rij, int staaf);
  std::string Waar(int p) const;

  StaafBelastingOpmaak opmaak_;
  std::unique_ptr<StaafBelastingLijst> lijst_;
  ConversieOpslag conversie_;
  std::vector<Rij> vulKopie_;  // the loads of the case shown at the last fill
  bool gesloten_ = false;
};
