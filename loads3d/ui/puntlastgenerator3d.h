#pragma once
// TKv2_3DPuntlastGeneratie: PuntlastGenerator3D, the generator of a run of 3D point loads.
// From a start position on, bars first to last get one point load each, all with the same
// place, size and global flag ("Y" or "J" global, else local), in the base case and
// direction the point-load table shows. Positions that held a load are overwritten (their
// distance to the shear centre stays), the others are appended: the count grows only by
// the positions past its end. The start proposed is the end of the list + 1, so a run
// appends; a start further on is refused.
//
// A generation first checks the table's edited cells as its OK does (a refusal refuses
// the generation), then writes the model and the table shows it (its Cancel takes the
// generation back); the 3D plot repaints. The fields are read strictly (a comma is the decimal point;
// a sign or a range in a position or bar field, or a text that is no number, is refused
// naming its field).

#include <string>
#include <vector>

#include "windows/ui/generatorvenster.h"

class InvoerDocument;
class QLabel;
class QLineEdit;
class PuntLastVenster3D;

class PuntlastGenerator3D : public GeneratorVenster {
  Q_OBJECT
 public:
  PuntlastGenerator3D(InvoerDocument& document, Shell& shell, PuntLastVenster3D* tabel);
  /// The case and direction shown, and the start proposed anew.
  void TabelGewijzigd() override;

  // MaskEdit1 (the base's field) is the start position.
  QLineEdit* MaskEdit2 = nullptr;  // first bar
  QLineEdit* MaskEdit3 = nullptr;  // last bar
  QLineEdit* MaskEdit4 = nullptr;  // place
  QLineEdit* MaskEdit5 = nullptr;  // size
  QLineEdit* MaskEdit6 = nullptr;  // global (Y/N)
  QLabel* Label10 = nullptr;       // the case
  QLabel* Label11 = nullptr;       // the direction

 protected:
  bool Genereer(const std::vector<int>& lijst) override;

 private:
  PuntLastVenster3D* tabel_;
  QLabel* labelPlaats_ = nullptr;
  QLabel* labelGrootte_ = nullptr;
};
