#pragma once
// The frame of the four bar-load dialogs of the 3D plot window (distributed, point,
// temperature and polyline loads of the bar clicked in the bar-load input): the bar header
// (bar, length, end nodes, base case), "Delete beam load", the direction shown, OK, Cancel
// and Help, and for the distributed and temperature loads the copy to and removal from a
// bar list. The bar is fixed at opening; the base case and the direction are those the
// plot window shows: when it shows another, the dialog follows (Volg) and shows the values
// of the bar there, which OK, the copy and the removal then write. While the plot window
// shows all directions or the earthquake case the dialog cannot write and says where it is.

#include "plot3d/ui/klikdialoog3d.h"

class QCheckBox;
class QVBoxLayout;
class StringGrid;

class StaafLastDialoog3D : public KlikDialoog3D {
  Q_OBJECT
 public:
  ~StaafLastDialoog3D() override;
  int Staaf() const { return staaf_; }
  int Richting() const { return richting_; }
  /// The base case the dialog writes (from 0).
  int GevalGetoond() const { return geval_; }
  /// The plot window shows another case or direction: the header, the "Loads in …" line
  /// and the values follow it. All directions or the earthquake case leave the values and
  /// the buttons that write off.
  void Volg();

  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
         *Label6 = nullptr, *Header1 = nullptr, *Header2 = nullptr, *LabelEffect2 = nullptr;
  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  StringGrid* StringGrid1 = nullptr;
  // The copy over a bar list (distributed and temperature loads).
  QLabel *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr,
         *Label12 = nullptr;
  QLineEdit* MaskEdit1 = nullptr;
  QPushButton *BitBtn4 = nullptr, *BitBtn5 = nullptr;

 protected:
  /// `richting` 0 X, 1 Y, 2 Z (-1: no direction label, the temperature load).
  StaafLastDialoog3D(Document& document, GeometrieVenster3D* plot, Shell& shell, const char* naam, int staaf,
                     int richting);
  /// Adds the copy group (title text `kopieTitel`, 0 none) and the buttons.
  void Afmaken(int kopieTitel);
  /// A grid of `kolommen` × `rijen` with a fixed label column.
  StringGrid* MaakGrid(int kolommen, int rijen, int vasteRijen, int vasteKolommen);
  /// The cell's number: the stored value when the cell still shows it.
  bool LeesCel(int kol, int rij, const GetoondGetal3D& g, const std::string& veld, double& w);
  /// The bar's values in the case and direction of the dialog into the grid (and the
  /// global box): at opening and when the dialog follows the plot window.
  virtual void VulWaarden() = 0;

  QVBoxLayout* inhoud_ = nullptr;
  int staaf_, richting_, geval_;
};
