#pragma once
// TForm1: the table of the node coordinates of a 2D frame: KnopenVenster (windows/ui) with the
// X and Y columns, the reversal of the Y-coordinates and the 2D geometry plot beside it. Its
// OK offers nodes with exactly the same coordinates for the merge and meshes the discs. Its
// Generation button opens the choice of the node generators (TForm3).

#include "windows/ui/knopenvenster.h"

class InvoerDocument;

class KnopenVenster2D : public KnopenVenster {
  Q_OBJECT
 public:
  KnopenVenster2D(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell, QWidget* parent = nullptr);
  ~KnopenVenster2D() override;

  QPushButton* BitBtn4 = nullptr;  // Generation: the choice of the node generator (TForm3)
};
