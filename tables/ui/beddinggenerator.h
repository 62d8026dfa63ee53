#pragma once
// TForm40 (2D) and TForm121 (3D): the generator of bedded bars: a row appended to the
// bedding table that owns it for every bar of a list, with the same constant (2D) or the
// same pair of constants about the local y- and z-axis (3D). One class over the
// description of its dimension (BeddingGeneratorSoort), which its table in the folder of
// that dimension gives; its objectName is the form name of that dimension. The table checks
// its edited cells as its OK does first and then shows the generation, which its Cancel
// takes back; a constant that cannot be taken is refused with its message and nothing is
// written.

#include <string>
#include <vector>

#include "windows/ui/generatorvenster.h"

class InvoerDocument;
class QLabel;
class QLineEdit;

/// What the bedding generator of a dimension has of its own.
struct BeddingGeneratorSoort {
  const char* naam;               // objectName: the form name
  const char* vormNaam;           // the section of the stored position
  int hint;                       // the window's tool tip (0: none)
  const char* lijstNaam;          // objectName of the list field (null: MaskEdit1)
  bool breedteNul;                // a constant starts as 0 in 10 characters (else as short as it goes)
  std::vector<int> constanten;    // the caption texts of the constants (MaskEdit4, MaskEdit5)
  /// Appends a row for every bar of `staven` with the constants as typed; the refusal of a
  /// constant ("" when written).
  std::string (*genereer)(Model& m, const std::vector<int>& staven, const std::vector<std::string>& constanten,
                          int taalOffset);
};

class BeddingGenerator : public GeneratorVenster {
  Q_OBJECT
 public:
  BeddingGenerator(InvoerDocument& document, Shell& shell, TabelVenster* eigenaar, const BeddingGeneratorSoort& soort);

  QLabel* Label4 = nullptr;        // "Spring constant [kN/m2]"; 3D: "Spring constant Y-axis [kN/m2]"
  QLineEdit* MaskEdit4 = nullptr;  // the constant; 3D: the constant about y
  QLabel* Label5 = nullptr;        // 3D: "Spring constant Z-axis [kN/m2]"
  QLineEdit* MaskEdit5 = nullptr;  // 3D: the constant about z

 protected:
  std::string ControleerWaarden() override;
  bool Genereer(const std::vector<int>& lijst) override;

 private:
  std::vector<std::string> Constanten() const;

  const BeddingGeneratorSoort& soort_;
  TabelVenster* eigenaar_;
  std::vector<QLineEdit*> velden_;  // MaskEdit4 (and MaskEdit5)
};
