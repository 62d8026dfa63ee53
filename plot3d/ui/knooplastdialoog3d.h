#pragma once
// TKv2_3DGRafischPuntlasten: "Input nodal forces 3D", opened by a click on a node in the
// nodal-load input of the 3D plot window. It shows the node, the base case, the kind of
// load chosen in the plot window and its present value; OK stores a typed value as one
// undo step of the plot window and closes. "Copy to nodes" sets the component on a node
// list, "Remove from nodes" sets it to 0 there; both stay open. The component is taken
// from the plot window's kind buttons at each press, the case from the case shown.
// A node removed meanwhile is refused (text 9560), never written past the table.

#include "plot3d/ui/klikdialoog3d.h"

class KnoopLastDialoog3D : public KlikDialoog3D {
  Q_OBJECT
 public:
  /// Closes an open dialog and opens one for node `knoop` and component `k` (0..5).
  static KnoopLastDialoog3D* Open(Document& document, GeometrieVenster3D* plot, Shell& shell, int knoop, int k);
  KnoopLastDialoog3D(Document& document, GeometrieVenster3D* plot, Shell& shell, int knoop, int k);
  ~KnoopLastDialoog3D() override;

  int Knoop() const { return knoop_; }
  void OKClick();
  void KopieerClick();
  void VerwijderClick();
  /// The plot window showed another base case: Label13 follows.
  void GevalGewijzigd();

  QLabel *Label1 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr,
         *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label12 = nullptr,
         *Label13 = nullptr, *LabelEffect1 = nullptr;
  QLineEdit *Edit1 = nullptr, *MaskEdit1 = nullptr;
  QPushButton *BitBtn4 = nullptr, *BitBtn5 = nullptr;

 private:
  int Component() const;
  bool LeesWaarde(double& w);
  int knoop_, k_;
  GetoondGetal3D getoond_;
};
