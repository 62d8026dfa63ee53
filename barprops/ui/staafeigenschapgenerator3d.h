#pragma once
// TForm103: the 3D bar-property generator. One complete set of 3D bar properties (material,
// section values, moduli, limit stresses, shear shape factors; typed, or a standard steel
// section from a library through the section picker SectieKiezer) written to every bar of a list
// (barprops/staafeigenschapgenerator.h); Beta, the limit stresses and the shape factors
// only when typed: left empty, each bar keeps its own. A generation first ends the open
// bar-property window with its OK (which checks the bars of the list as generated; a
// refusal refuses the generation), then writes the model and opens
// that window again (its Poisson's ratios then follow the generated bars), so that its
// Cancel never takes a generation back. This window closes when the bar-property window is
// closed by its own OK or Cancel.
//
// The user-library and calculator buttons open the section windows of the sections folder
// (barprops/ui/sectieoverdracht.h), which hand their sections into the boxes.

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "barprops/sectiekeuze.h"
#include "windows/ui/invoerdocument.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class Shell;
class SectieKiezer;

class StaafEigenschapGenerator3D : public QWidget {
  Q_OBJECT
 public:
  StaafEigenschapGenerator3D(InvoerDocument& document, Shell& shell, QWidget* eigenaar);
  ~StaafEigenschapGenerator3D() override;

  /// Closes an open generator and opens a new one, owned by the main window.
  static StaafEigenschapGenerator3D* Open(InvoerDocument& document, Shell& shell);

  void GenereerClick();    ///< "&Generation" (BitBtn1)
  void BibliotheekClick(); ///< "&Standard steel sections" (BitBtn4): a library read into the section list
  void WebClick();         ///< "&Steel sections on the web" (BitBtn8)
  /// The picker's choice: its values and the steel defaults into the fields.
  void NeemSectie(const BibliotheekKeuze& k);
  /// The boxes were filled by a section window: no library section's Eurocode 3 data go
  /// with the generation.
  void VeldenVanElders();

  /// Called after a generation opened the bar-property window again (an editor that
  /// opened the generator opens itself again there).
  std::function<void()> NaHeropenen;

  QLineEdit* Edit2 = nullptr;      // the bar list
  QLabel* Label1 = nullptr;        // the number of bars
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
  QComboBox* ComboBox1 = nullptr;  // steel grades for the tension
  QComboBox* ComboBox2 = nullptr;  // steel grades for the compression
  QPushButton* BitBtn1 = nullptr;  // Generation
  QPushButton* BitBtn2 = nullptr;  // Close
  QPushButton* BitBtn3 = nullptr;  // Help
  QPushButton* BitBtn4 = nullptr;  // Standard steel sections
  QPushButton* BitBtn5 = nullptr;  // User database sections
  QPushButton* BitBtn6 = nullptr;  // Properties calculator
  QPushButton* BitBtn7 = nullptr;  // Arbitrary section
  QPushButton* BitBtn8 = nullptr;  // Steel sections on the web

  /// The section taken from the last library read, when the fields came from it.
  const std::optional<BibliotheekKeuze>& Staal() const { return staal_; }
  /// The picker opened by the last library read, when open.
  SectieKiezer* SectieLijst() const;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  std::string Tekst(int n) const;
  void Activeren();              // the mass per length, the steel-grade picks shown or hidden
  void VolgEigenschappenVenster(); // closes with the bar-property window's own OK or Cancel

  InvoerDocument& document_;
  Shell& shell_;
  Model& model() const { return document_.model(); }
  std::optional<BibliotheekKeuze> staal_;
  bool staalProfiel_ = false;
  QMetaObject::Connection volg_;  // to the bar-property window: this one closes with it
};
