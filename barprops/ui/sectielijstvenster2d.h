#pragma once
// TForm17: the section list of the 2D bar-property generator. One line per section of the
// standard library the generator read, the axis (strong or weak), the family picture, the
// mass per length and the main dimensions of the chosen section. OK hands the chosen library
// entry, by its index and at full precision, to the generator (Gekozen); Cancel only closes.
// It writes no bar.

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "barprops/sectiekeuze.h"
#include "windows/ui/invoerdocument.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SectieVoorbeeldVenster;
class Shell;

class SectieLijstVenster2D : public QWidget {
  Q_OBJECT
 public:
  /// `bibliotheek` read into the model's units; `bestand` its file name (shown).
  SectieLijstVenster2D(InvoerDocument& document, Shell& shell, QWidget* eigenaar, SectieBibliotheek bibliotheek, const std::string& bestand);
  ~SectieLijstVenster2D() override;

  /// OK: the chosen entry handed over, the window closed.
  void OKClick();
  /// The entry chosen in the list: picture, mass and dimensions.
  void Grootheden();

  /// Receives the chosen entry (its axis in `sterk`).
  std::function<void(const BibliotheekKeuze&)> Gekozen;

  QComboBox* ComboBox1 = nullptr;     // the sections
  QRadioButton* RadioButton1 = nullptr;  // strong axis
  QRadioButton* RadioButton2 = nullptr;  // weak axis
  QLabel* Label3 = nullptr;           // the library's file name
  QLabel* LabelEffect1 = nullptr;     // with or without Eurocode 3 support
  QLineEdit* Edit3 = nullptr;         // mass per length
  std::vector<QLabel*> Maten;         // Label4 to Label8: the dimensions
  QPushButton* BitBtn1 = nullptr;     // OK
  QPushButton* BitBtn2 = nullptr;     // Cancel
  QPushButton* BitBtn3 = nullptr;     // Help

 private:
  std::string Tekst(int n) const;

  InvoerDocument& document_;
  Shell& shell_;
  Model& model() const { return document_.model(); }
  SectieBibliotheek bibliotheek_;
  SectieVoorbeeldVenster* plaatje_ = nullptr;
};
