#pragma once
// TForm5: nodes of a 2D frame on a circular arc: a range of nodes, the radius and centre,
// the start and end angle. Opened by the generation choice (TForm3); the node table, when
// open, checks its edited cells as its OK does before the coordinates are written and then
// shows them; its Cancel takes them back. The window closes after a generation.

#include <vector>

#include "windows/ui/generatorvenster.h"

class InvoerDocument;
class QLineEdit;

class CirkelKnoopGenerator : public GeneratorVenster {
  Q_OBJECT
 public:
  CirkelKnoopGenerator(InvoerDocument& document, Shell& shell, QWidget* eigenaar);

  // MaskEdit1 (of GeneratorVenster) is the BEGIN node.
  QLineEdit* MaskEdit2 = nullptr;  // END node
  QLineEdit* MaskEdit3 = nullptr;  // radius
  QLineEdit* MaskEdit4 = nullptr;  // X of the centre
  QLineEdit* MaskEdit5 = nullptr;  // Y of the centre
  QLineEdit* MaskEdit7 = nullptr;  // start angle [degrees]
  QLineEdit* MaskEdit6 = nullptr;  // end angle [degrees]

 protected:
  bool Genereer(const std::vector<int>& lijst) override;
};
