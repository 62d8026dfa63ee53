#pragma once
// WizardVenster: what the beam wizards (a continuous beam, a beam on a subgrade, a beam
// grillage) share: their buttons to the windows they open (through the main window's menu
// commands), OK, Help, the clipboard note, and the emergency close. OK checks the spans
// first: a length (or subgrade stiffness) not above zero is refused with a message naming
// the span, and the window stays as it is. Any other close asks text 4430; No keeps the
// window, Yes keeps the last build made from spans that were all above zero (the model was
// cleared when the wizard opened).

#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class InvoerDocument;
class Model;
class Shell;
struct Sessie;
struct VensterDiensten;

class WizardVenster : public QWidget {
  Q_OBJECT
 public:
  ~WizardVenster() override;


  /// OK: the spans checked, the model built, the three geometry items checked, closed.
  void OKClick();

  /// The kinds of picture beside the span tables.
  enum class Plaatje { DoorgaandeLigger, VerendeLigger, Balkrooster };

  bool EmergencyClose = true;
  QPushButton* BitBtn1 = nullptr;  // OK
  QPushButton* BitBtn3 = nullptr;  // Help
  QLabel* KlembordNoot = nullptr;  // "Copy (Ctrl-C); Paste (Ctrl-V); Undo (Ctrl-Z)"; the first made

 protected:
  /// `diensten`: the main window's commands and check marks (and the beam grid's windows).
  /// Its help topic is the window table's for its form name `objectNaam`.
  WizardVenster(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell, const char* objectNaam,
                int titel);
  /// Runs the main-window command of menu item `item` (a window of loads or properties).
  void Opdracht(const std::string& item);
  /// Sets the check mark of menu item `item`.
  void ZetVink(const std::string& item);

  Shell& shell() { return shell_; }
  /// The window services it was made with.
  const VensterDiensten& diensten() const { return diensten_; }
  /// The model the wizard writes and its session (those of its document).
  InvoerDocument& document() const { return document_; }
  Model& model() const;
  Sessie& sessie() const;
  std::string Tekst(int positie) const;
  /// The area of the wizard's own controls, above the OK row.
  QGridLayout* Inhoud() { return inhoud_; }
  /// A button named `naam` with text `tekst` that runs `actie`.
  QPushButton* Knop(const char* naam, int tekst, const std::function<void()>& actie);
  /// A clipboard note, named `naam` (help topic 4022 on a click); one under each span
  /// table.
  QLabel* MaakKlembordNoot(const char* naam);
  /// An arrow `tekst` ("<----" or "---->") named `naam` that blinks yellow to point at a
  /// table.
  QLabel* MaakPijl(const char* naam, const char* tekst);
  /// Puts `tabel` in `g` at (`rij`, `kolom`) over `rijen` rows and one blinking arrow beside
  /// it on each side pointing at it: `links` ("---->") in the column before, `rechts`
  /// ("<----") in the column after the table's two.
  void PlaatsMetPijlen(QGridLayout* g, QWidget* tabel, QLabel* links, QLabel* rechts, int rij, int kolom, int rijen);
  /// The load column beside the span table, in columns 4 and 5 of `g`: the base-case
  /// button and its count (row 0), the combination button and its count (row 1), the
  /// bar-load case with its caption (row 2), and two buttons across both columns (rows 3, 4).
  void PlaatsBelastingKolom(QGridLayout* g, QWidget* gevallen, QWidget* gevallenAantal, QWidget* combinaties,
                            QWidget* combinatiesAantal, QWidget* gevalKop, QWidget* geval, QWidget* knop1,
                            QWidget* knop2);
  /// The picture `soort`, named "Image1".
  QWidget* MaakPlaatje(Plaatje soort);
  /// The counts of base load cases and combinations as the model now holds them (the load
  /// windows change them while the wizard is open); run with every blink.
  virtual void VernieuwAantallen() {}
  /// The counts into `gevallen` and `combinaties`; when the number of base load cases
  /// changed, `keuze` (when given) holds the cases 1 to that number again, each right-aligned
  /// in 3 characters, showing the first.
  void ZetAantallen(QLabel* gevallen, QLabel* combinaties, QComboBox* keuze);

  /// The refusal of the spans ("" when they can be taken).
  virtual std::string SpanFout() const = 0;
  /// Builds the model from the spans.
  virtual void Bouw() = 0;
  /// Builds the model again from the last spans that were all above zero.
  virtual void HerstelLaatsteBouw() = 0;

  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Knipper();
  std::vector<QLabel*> pijlen_;
  std::vector<QObject*> klembordNoten_;
  bool geel_ = false;
  InvoerDocument& document_;
  const VensterDiensten& diensten_;
  Shell& shell_;
  QGridLayout* inhoud_ = nullptr;
  std::uint64_t modelIdentiteit_ = 0;  // the model the wizard builds in
};
