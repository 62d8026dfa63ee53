#pragma once
// TForm12: the 2D bar-property window. Seven pages of one row per bar: general (description,
// density, E, area and inertia or the two heights of a tapered bar, prismatic switch,
// width), stresses (section moduli, Wpl/Wel, limit stresses, with the stress switch and the
// check mode), the design option (OntwerpOptiePagina), shear deformation,
// reinforced concrete (with the reinforcement switches), plastic hinges (with their
// switches) and tension-only bars. Cells are written into the model as they are typed;
// OK checks every edited cell and then the model (barprops/staafeigenschappen2d.h) and
// stores what only OK stores; Cancel and the emergency close put back the bar data, the
// end connections and the switches as they were when the window opened.
//
// Its general tab's "Generation/library" button opens the bar-property generator
// StaafEigenschapGenerator2D; the generation buttons of the stresses, shear and concrete
// tabs open their range generator BereikGenerator2D. The copy window
// KopieerEigenschappenVenster is built.

#include <vector>

#include "barprops/staafeigenschappen2d.h"
#include "barprops/ui/eigenschappenvenster.h"

class EigenschappenGrid;
class KopieerPijl;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class InvoerDocument;
class Shell;
class StringGrid;

class StaafEigenschappenVenster2D : public EigenschappenVenster {
  Q_OBJECT
 public:

  StaafEigenschappenVenster2D(InvoerDocument& document, Shell& shell, QWidget* parent = nullptr);
  ~StaafEigenschappenVenster2D() override;

  /// Shows the window in `werkblad` (a top-level window when null) at its stored position,
  /// at least at its size hint, and turns its menu item off.
  QMdiSubWindow* Toon(QMdiArea* werkblad);

  void VernieuwClick() override;
  /// The page shown, as the window table names the parts of the window's help topic (its
  /// Help button and F1 open the page's): "" for the general page.
  Q_INVOKABLE QString HelpOnderdeel() const;
  /// The width column of the general table shows "n.a." for every bar (after a principal
  /// moment of a calculated section was handed on); the stored widths stay.
  void BreedteNietVanToepassing();

  // Controls (objectName = the member's name); the tabs, OK and Cancel are the base's.
  StringGrid* StringGrid1 = nullptr;  // general
  StringGrid* StringGrid2 = nullptr;  // stresses
  StringGrid* StringGrid3 = nullptr;  // shear deformation
  StringGrid* StringGrid5 = nullptr;  // plastic hinges
  StringGrid* StringGrid7 = nullptr;  // reinforced concrete
  StringGrid* StringGrid8 = nullptr;  // tension-only bars
  QCheckBox* CheckBox1 = nullptr;     // stresses calculated
  QGroupBox* RadioGroup1 = nullptr;   // check mode
  QCheckBox* CheckBox9 = nullptr;     // buckling check
  QLabel* Label30 = nullptr;          // beside the editor button
  QPushButton* BitBtn25 = nullptr;    // editor of the check mode (not built)
  QPushButton* BitBtn5 = nullptr;     // stresses generation (BereikGenerator2D)
  QLabel* Label822 = nullptr;         // "reinforcement prevails" note
  QCheckBox* CheckBox2 = nullptr;     // reinforcement calculated
  QCheckBox* CheckBox11 = nullptr;    // shifted moment lines
  QGroupBox* RadioGroup2 = nullptr;   // applied code
  QPushButton* BitBtn19 = nullptr;    // material factors (not built)
  QCheckBox* CheckBox4 = nullptr;     // plastic hinges
  QCheckBox* CheckBox5 = nullptr;     // normal-force dependence
  QCheckBox* CheckBox6 = nullptr;     // hinges at connections only
  QCheckBox* CheckBox3 = nullptr;     // self weight
  QLabel* Label1 = nullptr;           // "Angle of gravity"
  QLineEdit* Edit1 = nullptr;         // the angle
  QLabel* Label2 = nullptr;           // "[degrees]"
  QPushButton* BitBtn4 = nullptr;     // generation / library (StaafEigenschapGenerator2D)
  QPushButton* BitBtn24 = nullptr;    // copy data from bar to bars (KopieerEigenschappenVenster)
  QPushButton* Button17 = nullptr;    // "Equal ^" of the width
  KopieerPijl* UpDown4 = nullptr;  // the two section moduli
  KopieerPijl* UpDown2 = nullptr;  // the two normal forces of the plastic hinges
  QLabel* Label33 = nullptr;          // status line
  QLabel* Label34 = nullptr;
  QLabel* Label35 = nullptr;
  QComboBox* ComboBox1 = nullptr;     // choice list over a concrete cell
  QComboBox* ComboBox2 = nullptr;     // choice list over a stresses cell
  QPushButton* BitBtn3 = nullptr;     // Help

  /// The value table of a page's grid.
  EigenschappenGrid* Tabel(Tabel2D t) const;
  /// The check mode item shown (0 elastic, 1 EC3, 2 EC5, 3 prestressed).
  int RadioGroup1Item() const;
  void ZetRadioGroup1Item(int item);

 protected:
  void Koppen() override;
  void VulAlles() override;
  QStringList KeuzeItems(StringGrid* grid, int kol, int rij) override;
  void HerstelSchakelaars() override;
  bool OKUitvoeren() override;
  void NeemOpname() override;
  void NaSluiten() override;

 private:
  class OntwerpOptiePagina* ontwerpPagina_ = nullptr;
  void BouwAlgemeen();
  void BouwSpanningen();
  void BouwDwarskracht();
  void BouwWapening();
  void BouwScharnieren();
  void BouwDraad();
  EigenschappenGrid* MaakTabel(StringGrid* grid, Tabel2D t, const char* undo, const char* redo,
                               std::vector<QWidget*>& onder);
  QPushButton* GelijkKnop(const char* naam, Tabel2D t, int kol, std::vector<QWidget*>& onder);
  void VulDraad();
  void ZetTabs();
  void ZetStatusRegel();
  void ControleWijzeClick();             // the check mode chosen (RadioGroup1)
  void SpanningsBerekeningClick();       // stresses calculated on or off (CheckBox1)
  void KnikControleClick();              // the buckling check on or off (CheckBox9)
  void WapeningsBerekeningClick();       // reinforcement calculated on or off (CheckBox2)
  void PlastischeScharnierenClick();     // plastic hinges on or off (CheckBox4)
  void NormaalkrachtAfhankelijkClick();  // normal-force dependent hinges on or off (CheckBox5)
  void KnikKnopCaptions();
  /// A page was chosen: leaving the design list with the design option on refuses what the
  /// option cannot work with (888, 889, 890); entering it with the stresses off warns (891).
  void PaginaGekozen(int pagina);
  int vorigePagina_ = 0;

  Schakelaars2D schakelaars_{};
  EerdereStijfheden eerder_;
  QButtonGroup* modus_ = nullptr;
  QButtonGroup* voorschrift_ = nullptr;
};
