#pragma once
// TForm17 (2D) and TKV2_3DInlezenProfielen (3D): the section picker of the bar-property
// generators, one class over a description of what its dimension shows; its objectName is
// the form name of its dimension. One line per section of the standard library the
// generator read, the family picture, the mass per length and the dimensions of the chosen
// section; in 2D the axis (strong or weak), in 3D whether the library gives warping
// constants and a channel's Ys and Ym. OK hands the chosen library entry, by its index and
// at full precision, to the generator (Gekozen); Cancel only closes. It writes no bar.

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "barprops/sectiekeuze.h"
#include "tables/tweelingtabel.h"
#include "windows/ui/invoerdocument.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SectieVoorbeeldVenster;
class Shell;

/// What the section picker of one dimension shows.
struct KiezerBeschrijving {
  const char* objectNaam;  // the window's form name
  const char* vormNaam;    // the settings section of its place
  int kopTekst;            // the headings over the list lines
  std::string (*regel)(const Sectie& s);               // a list line
  std::string (*kopRegel)(const std::string& koppen);  // the headings laid over its columns
  std::string (*eenhedenRegel)(const TEenheden& e, int taalOffset);
  int zichtbaar;           // the lines the open list shows
  bool as;                 // the strong and weak axis to choose (2D)
  bool welving;            // whether the library gives warping constants, and a note (3D)
  bool YsYm;               // a channel's Ys and Ym among the dimension lines (3D)
  int maten;               // the dimension lines
  int eersteMaat;          // the number in the objectName of the first of them ("Label4")
};

/// The picker of dimension `d`.
const KiezerBeschrijving& KiezerBeschrijvingVan(Dimensie d);

class SectieKiezer : public QWidget {
  Q_OBJECT
 public:
  /// `bibliotheek` read into the model's units; `bestand` its file name (shown).
  SectieKiezer(InvoerDocument& document, Shell& shell, QWidget* eigenaar, Dimensie d, SectieBibliotheek bibliotheek,
               const std::string& bestand);
  ~SectieKiezer() override;

  /// OK: the chosen entry handed over, the window closed.
  void OKClick();
  /// The entry chosen in the list: picture, mass and dimensions.
  void Grootheden();

  /// Receives the chosen entry (its axis in `sterk`, in 3D always the strong one).
  std::function<void(const BibliotheekKeuze&)> Gekozen;

  QComboBox* ComboBox1 = nullptr;        // the sections
  QRadioButton* RadioButton1 = nullptr;  // strong axis (2D)
  QRadioButton* RadioButton2 = nullptr;  // weak axis (2D)
  QLabel* Label3 = nullptr;              // the library's file name
  QLabel* LabelEffect1 = nullptr;        // with or without Eurocode 3 support
  QLabel* Label6 = nullptr;              // warping constants available or not (3D)
  QLineEdit* Edit3 = nullptr;            // mass per length
  std::vector<QLabel*> Maten;            // the dimensions: Label4 to Label8, in 3D Label7 to Label13
  QPushButton* BitBtn1 = nullptr;        // OK
  QPushButton* BitBtn2 = nullptr;        // Cancel
  QPushButton* BitBtn3 = nullptr;        // Help

 private:
  std::string Tekst(int n) const;

  InvoerDocument& document_;
  Shell& shell_;
  const KiezerBeschrijving& beschrijving_;
  Model& model() const { return document_.model(); }
  SectieBibliotheek bibliotheek_;
  SectieVoorbeeldVenster* plaatje_ = nullptr;
};
