#pragma once
// TForm59: the bar popup of the 2D geometry window, opened by a double click on a bar: the
// bar's section values, section moduli and allowable stresses, shear values, width and
// reinforcement, the prismatic switch, its removal, and the copy of its section to a list
// of bars.
//
// Nothing reaches the model before a validated OK (or copy): only edited fields are read,
// strictly (a text that is no number is refused with a message naming the field, and
// nothing changes), so an untouched value keeps its stored double. The prismatic switch
// only changes what the popup shows until then. Every write goes through the geometry
// window's SchrijfModel, which first ends the open tables and the bar-property window with
// their OK; a removal goes through model/nummering.h, so every table follows.

#include <QDialog>

#include <string>

#include "plot2d/staafgegevens2d.h"

class Shell;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class StringGrid;
class GeometrieVenster2D;

class Document;
class Model;

class StaafPopup2D : public QDialog {
  Q_OBJECT
 public:
  /// Closes an open node or bar popup and opens this one for bar `staaf` of the program's
  /// model.
  static StaafPopup2D* Open(Document& document, GeometrieVenster2D* venster, Shell& shell, int staaf);
  StaafPopup2D(Document& document, GeometrieVenster2D* venster, Shell& shell, int staaf);
  ~StaafPopup2D() override;

  void OKClick();
  /// Copies the popup's section (stored into this bar first) to the bars of MaskEdit10.
  void KopieerClick();
  /// The prismatic switch: the row labels, the width field and the tabs follow it.
  void PrismatischClick();
  int Staaf() const { return staaf_; }

  QLineEdit *MaskEdit1 = nullptr, *MaskEdit8 = nullptr, *MaskEdit9 = nullptr;
  QLabel* Label15 = nullptr;   // the section name
  QLabel* Label21 = nullptr;   // the bar number
  QTabWidget* TabbedNotebook1 = nullptr;
  StringGrid* StringGrid1 = nullptr;  // rows 0..3: E, area or height I, inertia or height J, density
  QLineEdit *MaskEdit2 = nullptr, *MaskEdit3 = nullptr;  // section moduli
  QLineEdit *MaskEdit6 = nullptr, *MaskEdit7 = nullptr;  // allowable stresses
  QLineEdit *MaskEdit4 = nullptr, *MaskEdit5 = nullptr;  // form factor, Poisson
  QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;  // concrete and steel grade
  QLineEdit *Edit2 = nullptr, *Edit3 = nullptr;          // covers
  QWidget* Panel1 = nullptr;
  QLineEdit* Edit1 = nullptr;  // width
  QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;  // delete, prismatic
  QLineEdit* MaskEdit10 = nullptr;  // the bar list of the copy
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn4 = nullptr;

 private:
  // The steps of the constructor, in their order.
  QGridLayout* MaakKop();
  void MaakDoorsnedeTab();
  void MaakModuliTab();
  void MaakAfschuivingTab();
  void MaakWapeningTab();
  void MaakSchakelaars();
  QWidget* MaakKopie();
  QHBoxLayout* MaakKnoppen();
  void Indelen(QGridLayout* kop, QWidget* kopie, QHBoxLayout* knoppen);
  void GridBreedte();
  void Verbind();
  Model& model() const;
  Document& document_;
  /// The values as shown, with every edited field read; false (a message shown) when one
  /// cannot be read.
  bool LeesVelden(StaafGegevens2D& g);
  void ZetRijLabels();
  void ZetTabs();
  std::string T(int n) const;

  GeometrieVenster2D* venster_;
  Shell& shell_;
  int staaf_;
  bool statisch_;
  StaafGegevens2D opgeslagen_;
  // What each field showed for the stored value; a field that still shows it is not read.
  std::string getoond_[4], toonWB_, toonWO_, toonTrek_, toonDruk_, toonVorm_, toonPoisson_, toonBeton_, toonStaal_,
      toonDekB_, toonDekO_, toonBreedte_;
};
