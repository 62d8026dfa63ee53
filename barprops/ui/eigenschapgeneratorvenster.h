#pragma once
// What the 2D and the 3D bar-property generator windows (staafeigenschapgenerator2d.h,
// staafeigenschapgenerator3d.h) are alike in, over a description of what differs by
// dimension: the bar list with its count, the tools (the standard sections read into the
// section picker, the sections on the web, the section windows of the sections folder),
// Generation, Close and Help; the steel grades offered for the limit stresses once the
// fields hold a steel section; the generation, written through the open bar-property
// window (its OK checks the generated rows, a refusal refuses the generation, and its
// Cancel takes the generation back with the typing); the window closing with the
// bar-property window's own OK or Cancel; and the section and field texts kept
// for its next opening on the same model. Each dimension lays out and reads its own value
// fields.

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "barprops/sectiekeuze.h"
#include "barprops/ui/generatorhulp.h"
#include "tables/tweelingtabel.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class SectieKiezer;
class Shell;

/// What the generator of one dimension has of its own beside its value fields.
struct GeneratorBeschrijving {
  Dimensie dimensie;
  const char* objectNaam;    // the window's form name
  const char* vormNaam;      // the settings section of its place
  int titel;                 // its title text
  int bibliotheekTitel;      // the title of the open dialog of a standard library
  const char* aantalNaam;    // the objectName of the number of bars
  /// 2D: the groups named (Panel2, LabelEffect1), the list over two grid columns, the
  /// explanations of Generation and of the user-library button.
  bool groepenBenoemd;
  const char* rekenhulpTip;  // what stands before the calculator button's explanation
};

class EigenschapGeneratorVenster : public QWidget {
  Q_OBJECT
 public:
  ~EigenschapGeneratorVenster() override;

  void GenereerClick();    ///< "&Generation" (BitBtn1)
  void BibliotheekClick(); ///< "&Standard steel sections" (BitBtn4): a library read into the section picker
  void WebClick();         ///< "&Steel sections on the web" (BitBtn8)
  /// The picker's choice into the fields.
  virtual void NeemSectie(const BibliotheekKeuze& k) = 0;
  /// The boxes were filled by a section window: no library section's Eurocode 3 data go
  /// with the generation; `IMomUitvlak` above 0 becomes the second moment out of the plane
  /// (2D).
  void VeldenVanElders(double IMomUitvlak = 0);

  QLineEdit* Edit2 = nullptr;       // the bar list
  QLabel* AantalStaven = nullptr;   // the number of bars
  QComboBox* ComboBox1 = nullptr;   // steel grades for the tension
  QComboBox* ComboBox2 = nullptr;   // steel grades for the compression
  QPushButton* BitBtn1 = nullptr;   // Generation
  QPushButton* BitBtn2 = nullptr;   // Close
  QPushButton* BitBtn3 = nullptr;   // Help
  QPushButton* BitBtn4 = nullptr;   // Standard steel sections
  QPushButton* BitBtn5 = nullptr;   // User database sections
  QPushButton* BitBtn6 = nullptr;   // Properties calculator
  QPushButton* BitBtn7 = nullptr;   // Arbitrary section
  QPushButton* BitBtn8 = nullptr;   // Steel sections on the web

  /// The section taken from the last library read, when the fields came from it.
  const std::optional<BibliotheekKeuze>& Staal() const { return staal_; }
  /// The picker opened by the last library read, when open.
  SectieKiezer* SectieLijst() const;

 protected:
  EigenschapGeneratorVenster(const GeneratorBeschrijving& beschrijving, InvoerDocument& document, Shell& shell,
                             QWidget* eigenaar);

  /// Closes an open generator of class G and opens a new one, owned by the main window.
  template <class G>
  static G* OpenNieuw(InvoerDocument& document, Shell& shell);

  // The parts each dimension places, made in the order it places them.
  QGroupBox* MaakLijst();        // the bar list and the number of bars
  QGroupBox* MaakGereedschap();  // the tools
  QHBoxLayout* MaakKnoppen();    // Generation, Close, Help
  QComboBox* MaakStaalSoorten(const char* naam, QWidget* ouder);
  /// The bar list filtered as typed, the number fields `getallen` too (`afgeleid` also
  /// update what follows from them), the grades into the limit stresses `trek` and `druk`,
  /// the buttons.
  void Verbind(std::initializer_list<QLineEdit*> getallen, std::initializer_list<QLineEdit*> afgeleid,
               QLineEdit* trek, QLineEdit* druk);
  /// The choice kept from the last closing taken back, the grades shown or hidden, the
  /// window following the bar-property window, the section windows' buttons, its size
  /// and place.
  void Afronden();

  /// What follows from the fields shown, then the steel-grade picks shown or hidden.
  void Activeren();
  /// What the fields show that follows from others (3D: the mass per length).
  virtual void ToonAfgeleid() {}
  /// A standard library was read, before its picker opens.
  virtual void BibliotheekGelezen() {}
  /// The fields read into the generation and checked, every message in the list;
  /// `geenGetal` the first field that is no number.
  virtual std::vector<std::string> LeesEnControleer(QLineEdit*& geenGetal) = 0;
  /// The generation written to bars `nummers` of `m`; the number of bars written.
  virtual int Schrijf(Model& m, const std::vector<int>& nummers) = 0;

  /// A number field of the generation: its value into `doel`; or, for a field left empty
  /// to leave each bar its own, into `gegeven` only when it holds a text.
  struct GetalVeld {
    QLineEdit* veld;
    double* doel;
    std::optional<double>* gegeven = nullptr;
  };
  /// Reads `velden`; a text that is no number is refused with the field's caption.
  std::vector<std::string> LeesGetallen(std::initializer_list<GetalVeld> velden, QLineEdit*& geenGetal) const;

  std::string Tekst(int n) const;
  Model& model() const { return document_.model(); }
  /// The length unit of the model's pair: "m", "mm", "ft" or "in".
  static std::string LengteEenheid(const TEenheden& e);
  /// The unit of the modulus of elasticity: "[kN/m2]" … "[lb/in2]".
  static std::string EModulusEenheid(const TEenheden& e);

  InvoerDocument& document_;
  Shell& shell_;
  std::optional<BibliotheekKeuze> staal_;
  bool staalProfiel_ = false;
  double IMomUitvlak_ = 0;  // the second moment out of the plane (2D)

  void closeEvent(QCloseEvent* e) override;

 private:
  void VolgEigenschappenVenster();  // closes with the bar-property window's own OK or Cancel
  bool Statisch() const;            // the model's calculation kind is static

  const GeneratorBeschrijving& beschrijving_;
  QMetaObject::Connection volg_;  // to the bar-property window: this one closes with it
};

template <class G>
G* EigenschapGeneratorVenster::OpenNieuw(InvoerDocument& document, Shell& shell) {
  SluitOpenVenster<G>();
  auto* g = new G(document, shell, HoofdVensterWidget());
  ToonGenerator(g, static_cast<EigenschapGeneratorVenster*>(g)->beschrijving_.dimensie == Dimensie::DrieD);
  return g;
}
