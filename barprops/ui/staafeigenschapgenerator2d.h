#pragma once
// TForm14: the 2D bar-property generator. One set of section and material values (typed, or
// a standard steel section from a library through the section picker SectieKiezer) written
// to every bar of a list (barprops/staafeigenschapgenerator.h). A generation first ends the
// open bar-property window with its OK (a refusal refuses the generation), then writes the
// model and opens that window again, so that its Cancel never takes a generation back; this
// window keeps its fields and description across, and closes when the bar-property window
// is closed by its own OK or Cancel. What it shares with the 3D generator is
// EigenschapGeneratorVenster's; the value fields are its own.
//
// The user-library and calculator buttons open the section windows of the sections folder
// (barprops/ui/sectieoverdracht.h), which hand their sections into the boxes.

#include <string>
#include <vector>

#include "barprops/staafeigenschapgenerator.h"
#include "barprops/ui/eigenschapgeneratorvenster.h"
#include "windows/ui/veldrijen.h"

class QLabel;
class QLineEdit;
class QWidget;

class StaafEigenschapGenerator2D : public EigenschapGeneratorVenster {
  Q_OBJECT
 public:
  StaafEigenschapGenerator2D(InvoerDocument& document, Shell& shell, QWidget* eigenaar);
  ~StaafEigenschapGenerator2D() override;

  /// Closes an open generator and opens a new one, owned by the main window.
  static StaafEigenschapGenerator2D* Open(InvoerDocument& document, Shell& shell);

  /// The section list's choice: its values into the fields (moduli, ratio and description
  /// only in a static calculation).
  void NeemSectie(const BibliotheekKeuze& k) override;

  QLineEdit* Edit1 = nullptr;      // description
  QLineEdit* MaskEdit3 = nullptr;  // density
  QLineEdit* MaskEdit4 = nullptr;  // E
  QLineEdit* MaskEdit5 = nullptr;  // Vi: area
  QLineEdit* MaskEdit6 = nullptr;  // Vj: second moment
  QLineEdit* MaskEdit7 = nullptr;  // modulus above
  QLineEdit* MaskEdit8 = nullptr;  // modulus under
  QLineEdit* MaskEdit11 = nullptr; // Wpl/Wel
  QLineEdit* MaskEdit9 = nullptr;  // max. tension
  QLineEdit* MaskEdit10 = nullptr; // min. compression
  QWidget* Panel1 = nullptr;       // explanation of Vi and Vj

 private:
  void BibliotheekGelezen() override;  // steel's E into its field, the grades hidden
  static std::string Eenheid(const TEenheden& e, int macht);
  std::vector<std::string> LeesEnControleer(QLineEdit*& geenGetal) override;
  int Schrijf(Model& m, const std::vector<int>& nummers) override;

  VeldRijen rijen_;
  Generatie2D generatie_;
};
