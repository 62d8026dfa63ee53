#pragma once
// TForm95: the table of the node coordinates of a space frame: KnopenVenster (windows/ui) with
// the X, Y and Z columns. Its OK refuses a bar end above the node count and offers nodes
// that coincide within the tolerances for the merge. Its Generation button opens the step
// scheme (TForm102).

#include "windows/ui/knopenvenster.h"

class InvoerDocument;

class KnopenVenster3D : public KnopenVenster {
  Q_OBJECT
 public:
  KnopenVenster3D(InvoerDocument& document, Shell& shell, QWidget* parent = nullptr);
  ~KnopenVenster3D() override;

  QPushButton* BitBtn4 = nullptr;  // Generation: the step scheme (TForm102)
};
