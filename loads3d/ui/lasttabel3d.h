#pragma once
// LastTabel3D: what the 3D load tables share on top of the table frame. Each shows one
// base case of its own, chosen by its tabs or list (a switch first takes the typed cells
// of the case left and refuses while one cannot be read), so that the node-load table and
// a bar-load table open side by side never write into each other's case. Its value cells
// show the stored doubles; only a typed cell is read back (a comma is the decimal point,
// an empty cell 0), and a cell that is no number is refused with its row named. A switch
// of case is named in the open bar-load copy dialog (tables/ui/kopieerbelastingvenster.h),
// which copies in the case last chosen.

#include <QPointer>

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "windows/ui/gevalvolger.h"
#include "windows/ui/staafbelastingtabel.h"

class GevalKeuze;
class GeneratorVenster;
class QPushButton;

class LastTabel3D : public StaafBelastingTabel, public GevalVolger {
  Q_OBJECT
 public:
  /// A plot window chose base case `tab` (from 0): the table turns to it while its tabs
  /// show; it shows no combinations.
  void VolgGeval(int tab, bool basis) override;
  /// The base case shown (from 1).
  int GevalGetoond() const { return geval_; }
  bool KiesGeval(int geval) override;

  GevalKeuze* Gevallen = nullptr;
  /// The generation button and the open generator (one at a time; the button is off while
  /// it is open, and when the model has nothing to generate on).
  QPushButton* Generatie = nullptr;
  QPointer<GeneratorVenster> Generator;
  /// Generation: an open generator closed, a new one made and shown.
  void GeneratieClick();

 protected:
  using StaafBelastingTabel::StaafBelastingTabel;

  /// The tabs above the grid, the case label and list in the panel; shows case 1.
  void MaakGevalKeuze();
  /// After a switch of case, the grid refilled.
  virtual void GevalGewisseld() {}

  /// The generation button (objectName `naam`) in the panel; `maak` makes the generator,
  /// `kan` says whether the model has what it generates on.
  void MaakGeneratieKnop(const char* naam, std::function<GeneratorVenster*()> maak, std::function<bool()> kan);
  /// The button's state, and the open generator told what the table shows: call at every fill.
  void GeneratieBijwerken();
  void BijSluiten() override;

  // ---- value cells ----
  virtual bool IsWaardeKolom(int kol) const = 0;
  virtual double Waarde(int kol, int rij) const = 0;
  virtual void ZetWaarde(int kol, int rij, double w) = 0;
  virtual std::string WaardeTekst(int /*kol*/, double w) const;
  /// Writes the cell from the model and remembers the value for HerstelCel.
  void VulWaarde(int kol, int rij);
  /// The hints of the cells of load row `rij` on bar `staaf`: the number, node and length
  /// columns text 440, column `afstDC` (the distance to the shear centre) text 4914, the others
  /// `anders`; a bar of U section says where its shear centre lies (text 4916 with Ym) in its
  /// value cells, with `uOveral` in every cell.
  void ZetRijHints(int rij, int staaf, int afstDC, const std::string& anders, bool uOveral);
  /// A cell other than a value cell was typed into (a global flag, a bar number).
  virtual bool SchrijfAndereCel(int /*kol*/, int /*rij*/, const std::string& /*tekst*/) { return false; }
  virtual void HerstelAndereCel(int /*kol*/, int /*rij*/) {}
  /// The refusal of a cell other than a value cell ("" when it can be taken).
  virtual std::string AndereCelFout(int /*kol*/, int /*rij*/, const std::string& /*tekst*/) const { return {}; }
  /// How a refusal names the row: a node (true) or a bar, and its number.
  virtual bool KnoopRijen() const { return false; }
  virtual int RijNummer(int rij) const { return rij - EersteDataRij() + 1; }

  int EersteDataRij() const override { return 2; }
  bool SchrijfCel(int kol, int rij, const std::string& tekst) override;
  void HerstelCel(int kol, int rij) override;
  std::string CelFout(int kol, int rij, const std::string& tekst) const override;
  void KopieerWaarde(int kol, int bron, int doel) override;

  /// The base case shown, kept when the window is not in front.
  int geval_ = 1;

 private:
  std::map<std::pair<int, int>, double> gevuld_;  // (column, row): the value at the fill
  std::function<GeneratorVenster*()> maakGenerator_;
  std::function<bool()> kanGenereren_;
};
