#pragma once
// TForm97: the 3D bar-property window. Six pages of one row per bar: material
// (description, density, E, Poisson's ratio, with self weight and the direction of
// gravity), geometry (A, Ixx, warping constant and its restrained ends, Iyy, Izz, Beta in
// degrees, and the polar moment with natural frequencies or earthquake loading), stresses
// (1) (section moduli, or the concrete section in the Eurocode 2 mode, with the stress
// switch and the check mode), stresses (2) (limit stresses and Wpl/Wel, or the concrete
// grades), the design list (OntwerpOptiePagina, with the ratio window VerhoudingenVenster3D
// beside it in the Eurocode modes) and shear deformation.
// Cells are written into the model as they are typed; OK checks every edited cell and then
// a copy of the model (barprops/staafeigenschappen3d.h), so that a refused OK writes
// nothing; Cancel and the emergency close put back the bar data and the switches as they
// were when the window opened.
//
// Its "Generation/library" buttons open the 3D bar-property generator, the limit-stress
// tab's generation button the limit-stress generator; both write into this window, whose
// Cancel takes their generations back. Windows this one opens that are not
// built yet (some check-mode editors, the torsion-stress data) are reached through buttons
// that stay disabled; the copy window KopieerEigenschappenVenster is built.

#include <set>
#include <vector>

#include "barprops/staafeigenschappen3d.h"
#include "barprops/ui/eigenschappenvenster.h"

class EigenschappenGrid;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QStackedWidget;
class InvoerDocument;
class Shell;
class StringGrid;

class StaafEigenschappenVenster3D : public EigenschappenVenster {
  Q_OBJECT
 public:

  StaafEigenschappenVenster3D(InvoerDocument& document, Shell& shell, QWidget* parent = nullptr);
  ~StaafEigenschappenVenster3D() override;

  /// Shows the window in `werkblad` (a top-level window when null) at its stored position,
  /// at least at its size hint, and turns its menu item off.
  QMdiSubWindow* Toon(QMdiArea* werkblad);

  void VernieuwClick() override;
  /// The page shown, as the window table names the parts of the window's help topic (the
  /// page's Help button and F1 open the page's): "" for the material page.
  Q_INVOKABLE QString HelpOnderdeel() const;
  void KopieerClick();      ///< opens the copy window (KopieerEigenschappenVenster)

  // Controls (objectName = the member's name); the tabs, OK and Cancel are the base's.
  StringGrid* StringGrid1 = nullptr;  // material
  StringGrid* StringGrid2 = nullptr;  // geometry
  StringGrid* StringGrid3 = nullptr;  // shear deformation
  StringGrid* StringGrid4 = nullptr;  // section moduli
  StringGrid* StringGrid5 = nullptr;  // limit stresses and Wpl/Wel
  StringGrid* StringGrid6 = nullptr;  // concrete section (Eurocode 2)
  StringGrid* StringGrid7 = nullptr;  // concrete grades (Eurocode 2)
  QCheckBox* CheckBox1 = nullptr;     // self weight
  QGroupBox* RadioGroup1 = nullptr;   // direction of gravity
  QCheckBox* CheckBox2 = nullptr;     // positive X
  QCheckBox* CheckBox3 = nullptr;     // positive Y
  QCheckBox* CheckBox4 = nullptr;     // positive Z
  QCheckBox* CheckBox5 = nullptr;     // stresses calculated
  QGroupBox* RadioGroup2 = nullptr;   // check mode
  QCheckBox* CheckBox9 = nullptr;     // buckling check
  QCheckBox* CheckBox6 = nullptr;     // shifted moment lines (Eurocode 2)
  QLabel* Label30 = nullptr;          // beside the editor button
  QPushButton* BitBtn25 = nullptr;    // editor of the check mode (not built)
  QLabel* LabelEffect20 = nullptr;    // the check mode on the stresses (2) page
  QLabel* Label8 = nullptr;           // status line
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;
  QComboBox* ComboBox1 = nullptr;     // choice list over a grade cell
  QComboBox* ComboBox2 = nullptr;     // choice list over a limit-stress cell
  QComboBox* ComboBox3 = nullptr;     // choice list over a warping cell
  QPushButton* BitBtn24 = nullptr;    // copy data from bar to bars

  /// The value table of a grid.
  EigenschappenGrid* Tabel(Tabel3D t) const;
  /// The check mode item shown (0 elastic, 1 Eurocode 2, 2 Eurocode 3, 3 Eurocode 5).
  int RadioGroup2Item() const;
  void ZetRadioGroup2Item(int item);
  /// The gravity axis item shown (0 X, 1 Y, 2 Z).
  int RadioGroup1Item() const;
  void ZetRadioGroup1Item(int item);
  /// The Poisson's ratios the material table shows.
  const PoissonRij& Poisson() const { return poisson_; }
  /// Another window wrote E and G of `staven` (the one-bar window of the 3D plot): their
  /// ratios are taken from the model, so that OK derives G from them and not from the
  /// ratios shown before. Call VernieuwClick after.
  void PoissonVanStaven(const std::vector<int>& staven);
  /// The limit-stress generator wrote the stresses of `staven`: the limit-stress table
  /// shows them as its fields held them, `trek` and `druk` exactly as typed ("235.0"); an
  /// empty field left each bar its own, shown as ever. The cells count as not edited.
  void ToonGrensspanningenAlsGetypt(const std::set<int>& staven, const QString& trek, const QString& druk);

 protected:
  void Koppen() override;
  void VulAlles() override;
  QStringList KeuzeItems(StringGrid* grid, int kol, int rij) override;
  void HerstelSchakelaars() override;
  bool OKUitvoeren() override;
  void NeemOpname() override;
  void WerkboekIngelezen() override;  // also the ratio window of the design list
  void StavenGekopieerd(int bron, const std::vector<int>& doelen) override;  // Poisson's ratio
  void NaGeneratie(const std::set<int>& staven) override;  // Poisson's ratio from the new E and G

 private:
  class OntwerpOptiePagina* ontwerpPagina_ = nullptr;
  QPushButton* GeneratorKnop(const char* naam, QWidget* ouder);  // opens the 3D generator
  QPushButton* HelpKnop(const char* naam, QWidget* ouder);  // a page's Help button
  void BouwMateriaal();
  void BouwGeometrie();
  void BouwSpanningen1();
  void BouwSpanningen2();
  void BouwDwarskracht();
  EigenschappenGrid* MaakTabel(StringGrid* grid, Tabel3D t, const char* undo, const char* redo,
                               std::vector<QWidget*>& onder);
  void GelijkKnoppen(Tabel3D t, const std::vector<const char*>& namen, std::vector<QWidget*>& onder);
  void ZetTabs();
  void ZetStatusRegel();
  void PaginaGekozen(int pagina);
  void ControleWijzeClick();        // the check mode chosen (RadioGroup2)
  void SpanningsBerekeningClick();  // stresses calculated on or off (CheckBox5)
  void KnikControleClick();         // the buckling check on or off (CheckBox9)
  void ZwaartekrachtKnoppen();

  Schakelaars3D schakelaars_{};
  PoissonRij poisson_;
  StaafEinden einden_;  // the bars the ratios belong to
  QButtonGroup* modus_ = nullptr;
  QButtonGroup* richting_ = nullptr;
  QStackedWidget* stapel1_ = nullptr;  // section moduli or concrete section
  QStackedWidget* stapel2_ = nullptr;  // limit stresses or grades
  QWidget* grensRij_ = nullptr;        // spreadsheet buttons of the limit stresses
  QWidget* sterkteRij_ = nullptr;      // spreadsheet buttons of the grades
  int vorigePagina_ = 0;
};
