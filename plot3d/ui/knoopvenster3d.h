#pragma once
// TForm110: "Change of the nodal coordinate", opened by a double click on a node in the
// geometry input of the 3D plot window. It shows the node's X, Y and Z and stores typed
// ones (OK), or removes the node when "Delete node" is ticked and no bar uses it: the
// removal renumbers every table (supports, loads, springs, masses) and the new-node button
// proposes the next number. A node still on a bar is refused (522) and nothing changes.

#include <array>

#include "plot3d/ui/klikdialoog3d.h"

class QCheckBox;

class KnoopVenster3D : public KlikDialoog3D {
  Q_OBJECT
 public:
  /// Closes an open dialog and opens one for node `knoop` (from 1).
  static KnoopVenster3D* Open(Document& document, GeometrieVenster3D* plot, Shell& shell, int knoop);
  KnoopVenster3D(Document& document, GeometrieVenster3D* plot, Shell& shell, int knoop);
  ~KnoopVenster3D() override;

  int Knoop() const { return knoop_; }
  /// OK: the coordinates stored, or the node removed; the dialog closes (it stays open
  /// when a coordinate cannot be read or a table refused).
  void OKClick();

  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
  QCheckBox* CheckBox1 = nullptr;

 private:
  int knoop_;
  std::array<GetoondGetal3D, 3> getoond_;
};
