#pragma once
// TForm4 (2D) and TForm102 (3D): the step scheme of the node coordinates: node b + k gets,
// in the chosen direction (X or Y; X, Y or Z), the start coordinate plus k steps. One class
// over the description of its dimension (StapKnoopSoort), which whoever opens it gives (the
// 2D generation choice TForm3, the 3D node table); its objectName is the form name of that
// dimension. The node table, when open, checks its edited cells as its OK does before the
// coordinates are written and then shows them; its Cancel takes them back. The window
// closes after a generation.

#include <vector>

#include "geometry/generatieuitkomst.h"
#include "windows/ui/generatorvenster.h"

class InvoerDocument;
class QButtonGroup;
class QLineEdit;

/// What the step scheme of a dimension has of its own.
struct StapKnoopSoort {
  const char* naam;               // objectName: the form name
  const char* vormNaam;           // the section of the stored position
  std::vector<int> richtingen;    // the texts of the directions: X, Y (and Z)
  std::vector<int> meldingen;     // the confirmation of a generation, per direction
  /// Writes the scheme into the model (the range rules of the dimension).
  GeneratieUitkomst (*genereer)(Model& m, const StapVelden& v, int taalOffset);
  /// The node table of the dimension when it is open, else null.
  TabelVenster* (*knopenTabel)();
};

class StapKnoopGenerator : public GeneratorVenster {
  Q_OBJECT
 public:
  StapKnoopGenerator(InvoerDocument& document, Shell& shell, QWidget* eigenaar, const StapKnoopSoort& soort);

  // MaskEdit1 (of GeneratorVenster) is the BEGIN node.
  QLineEdit* MaskEdit3 = nullptr;    // END node
  QLineEdit* MaskEdit2 = nullptr;    // START coordinate
  QLineEdit* MaskEdit4 = nullptr;    // step
  QButtonGroup* Richting = nullptr;  // RadioButton1, RadioButton2 (, RadioButton3): X, Y (, Z)

 protected:
  bool Genereer(const std::vector<int>& lijst) override;

 private:
  const StapKnoopSoort& soort_;
};
