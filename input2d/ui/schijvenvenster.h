#pragma once
// TFormSchijfNumeriekInvoer: the discs of a 2D frame by node numbers: the number of discs,
// per disc (a tab) its closed outline, its holes (a tab each), the mesh refinement and
// whether the bars are connected to its mesh. "generate mesh" checks and meshes the
// disc shown (a mesh that fails shows message 3681 with the reason); OK checks the
// polygons of all discs; Cancel restores every disc as the window found it (outlines,
// holes, refinements, bar flags, edge conditions and meshes).

#include <QWidget>

#include <vector>

#include "model/modelschijven.h"

class InvoerDocument;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QSlider;
class QTabBar;
class QVBoxLayout;
class Shell;
class SpinKnop;
class StringGrid;

class SchijvenVenster : public QWidget {
  Q_OBJECT
 public:

  SchijvenVenster(InvoerDocument& document, Shell& shell, QWidget* parent = nullptr);
  ~SchijvenVenster() override;
  QMdiSubWindow* Toon(QMdiArea* werkblad);

  int Schijf() const;  ///< the disc shown, from 1; 0 without discs
  int Gat() const;     ///< the hole shown, from 1; 0 without holes
  void ZetAantalSchijven(int n);
  void ZetAantalGaten(int n);
  void ZetAantalPunten(int n);      ///< outline entries of the disc shown (at least 2)
  void ZetAantalGatPunten(int n);   ///< entries of the hole shown
  /// "generate mesh": the disc shown checked and meshed; its edges become free.
  void GenereerNetClick();
  /// "remove all": the meshes are no longer in use.
  void NettenVerwijderenClick();
  /// OK: with the polygon check on, the outlines of all discs checked first.
  void OKClick();
  /// Cancel: every disc restored as the window found it.
  void AnnulerenClick();

  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
         *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Paneel = nullptr;
  QLineEdit *MaskEdit1 = nullptr, *MaskEdit2 = nullptr, *Edit1 = nullptr, *Edit2 = nullptr;
  SpinKnop *SpinButton1 = nullptr, *SpinButton2 = nullptr, *SpinButton3 = nullptr, *SpinButton4 = nullptr;
  QTabBar *TabSet1 = nullptr, *TabSet2 = nullptr;
  StringGrid *StringGrid1 = nullptr, *StringGrid2 = nullptr;
  QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;
  QSlider* TrackBar1 = nullptr;
  QPushButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr;
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  // The steps of the constructor, in their order.
  void MaakAantalSchijven(QVBoxLayout* buiten);
  void MaakOmtrekEnGaten(QVBoxLayout* buiten);
  void MaakNetEnKnoppen(QVBoxLayout* buiten);
  void Verbind();
  /// The disc lists of the model, for Cancel.
  struct Kopie {
    int AantalSchijven = 0;
    std::vector<TypeKnopenSchijven> SchijfKnopen;
    std::vector<std::vector<TypeKnopenSchijven>> SchijfGaten;
    std::vector<int> SchijfNetFijnheid;
    std::vector<bool> SchijfNetAanStaven;
    std::vector<TypePlotDriehoekenMesh> SchijfNetten;
    bool SchijfNetGegenereerd = false;
  };
  void MaakPassend();
  void ToonSchijf();
  void ToonGat();
  void VulGrid(StringGrid* g, const TypeKnopenSchijven& k);
  void LeesGrid(StringGrid* g, TypeKnopenSchijven& k);
  TypeKnopenSchijven* HuidigGat();
  /// The polygon check of disc d with its messages; true when it passes.
  bool Controleer(int d);
  InvoerDocument& document_;
  Shell& shell_;
  Kopie kopie_;
  bool vullen_ = false;
};
