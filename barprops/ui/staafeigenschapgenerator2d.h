#pragma once
// TForm14: the 2D bar-property generator. One set of section and material values (typed, or
// a standard steel section from a library through the section picker SectieKiezer)
// written to every bar of a list (barprops/staafeigenschapgenerator.h). A generation first
// ends the open bar-property window with its OK (a refusal refuses the generation), then
// writes the model and opens that window again, so that its Cancel never takes a generation
// back; this window keeps its fields and description across, and closes when the
// bar-property window is closed by its own OK or Cancel.
//
// The user-library and calculator buttons open the section windows of the sections folder
// (barprops/ui/sectieoverdracht.h), which hand their sections into the boxes.

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "barprops/sectiekeuze.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/veldrijen.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class Shell;
class SectieKiezer;

class StaafEigenschapGenerator2D : public QWidget {
  Q_OBJECT
 public:
  StaafEigenschapGenerator2D(InvoerDocument& document, Shell& shell, QWidget* eigenaar);
  ~StaafEigenschapGenerator2D() override;

  /// Closes an open generator and opens a new one, owned by the main window.
  static StaafEigenschapGenerator2D* Open(InvoerDocument& document, Shell& shell);

  void GenereerClick();    ///< "&Generation" (BitBtn1)
  void BibliotheekClick(); ///< "&Standard steel sections" (BitBtn4): a library read into the section list
  void WebClick();         ///< "&Steel sections on the web" (BitBtn8)
  /// The section list's choice: its values into the fields (moduli, ratio and description
  /// only in a static calculation).
  void NeemSectie(const BibliotheekKeuze& k);
  /// The boxes were filled by a section window: no library section's Eurocode 3 data go
  /// with the generation; `IMomUitvlak` above 0 becomes the second moment out of the plane.
  void VeldenVanElders(double IMomUitvlak = 0);

  /// Called after a generation opened the bar-property window again (an editor that
  /// opened the generator opens itself again there).
  std::function<void()> NaHeropenen;

  QLineEdit* Edit2 = nullptr;      // the bar list
  QLabel* Label20 = nullptr;       // the number of bars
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
  QComboBox* ComboBox1 = nullptr;  // steel grades for the tension
  QComboBox* ComboBox2 = nullptr;  // steel grades for the compression
  QWidget* Panel1 = nullptr;       // explanation of Vi and Vj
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
  /// The section list opened by the last library read, when open.
  SectieKiezer* SectieLijst() const;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  std::string Tekst(int n) const;
  void Activeren();              // the steel-grade picks shown or hidden
  void VolgEigenschappenVenster(); // closes with the bar-property window's own OK or Cancel

  InvoerDocument& document_;
  Shell& shell_;
  VeldRijen rijen_;
  Model& model() const { return document_.model(); }
  std::optional<BibliotheekKeuze> staal_;
  double IMomUitvlak_ = 0;
  bool staalProfiel_ = false;
  QMetaObject::Connection volg_;  // to the bar-property window: this one closes with it
};
