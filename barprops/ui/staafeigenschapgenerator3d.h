#pragma once
// TForm103: the 3D bar-property generator. One complete set of 3D bar properties (material,
// section values, moduli, limit stresses, shear shape factors; typed, or a standard steel
// section from a library through the section picker SectieKiezer) written to every bar of a
// list (barprops/staafeigenschapgenerator.h); Beta, the limit stresses and the shape factors
// only when typed: left empty, each bar keeps its own. A generation first ends the open
// bar-property window with its OK (which checks the bars of the list as generated; a
// refusal refuses the generation), then writes the model and opens
// that window again (its Poisson's ratios then follow the generated bars), so that its
// Cancel never takes a generation back. This window closes when the bar-property window is
// closed by its own OK or Cancel. What it shares with the 2D generator is
// EigenschapGeneratorVenster's; the value fields are its own.
//
// The user-library and calculator buttons open the section windows of the sections folder
// (barprops/ui/sectieoverdracht.h), which hand their sections into the boxes.

#include <string>
#include <vector>

#include "barprops/staafeigenschapgenerator.h"
#include "barprops/ui/eigenschapgeneratorvenster.h"

class QLineEdit;
class QWidget;

class StaafEigenschapGenerator3D : public EigenschapGeneratorVenster {
  Q_OBJECT
 public:
  StaafEigenschapGenerator3D(InvoerDocument& document, Shell& shell, QWidget* eigenaar);
  ~StaafEigenschapGenerator3D() override;

  /// Closes an open generator and opens a new one, owned by the main window.
  static StaafEigenschapGenerator3D* Open(InvoerDocument& document, Shell& shell);

  /// The picker's choice: its values and the steel defaults into the fields.
  void NeemSectie(const BibliotheekKeuze& k) override;

  QLineEdit* Edit1 = nullptr;      // description
  QLineEdit* Edit3 = nullptr;      // mass per length (shown only)
  QLineEdit* MaskEdit3 = nullptr;  // specific mass
  QLineEdit* MaskEdit4 = nullptr;  // E
  QLineEdit* MaskEdit5 = nullptr;  // Poisson's ratio
  QLineEdit* MaskEdit10 = nullptr; // A
  QLineEdit* MaskEdit9 = nullptr;  // Ixx
  QLineEdit* MaskEdit8 = nullptr;  // Iyy
  QLineEdit* MaskEdit6 = nullptr;  // Izz
  QLineEdit* MaskEdit7 = nullptr;  // beta [degrees]
  QLineEdit* MaskEdit17 = nullptr; // warping constant H
  QLineEdit* MaskEdit13 = nullptr; // modulus Y above
  QLineEdit* MaskEdit14 = nullptr; // modulus Y under
  QLineEdit* MaskEdit15 = nullptr; // modulus Z above
  QLineEdit* MaskEdit16 = nullptr; // modulus Z under
  QLineEdit* MaskEdit18 = nullptr; // torsion modulus
  QLineEdit* MaskEdit19 = nullptr; // Wpl/Wel about Y
  QLineEdit* MaskEdit20 = nullptr; // Wpl/Wel about Z
  QLineEdit* MaskEdit2 = nullptr;  // max. tension
  QLineEdit* MaskEdit1 = nullptr;  // min. compression
  QLineEdit* MaskEdit11 = nullptr; // shape factor Y
  QLineEdit* MaskEdit12 = nullptr; // shape factor Z

 private:
  void ToonAfgeleid() override;  // the mass per length
  std::vector<std::string> LeesEnControleer(QLineEdit*& geenGetal) override;
  int Schrijf(Model& m, const std::vector<int>& nummers) override;

  Generatie3D generatie_;
};
