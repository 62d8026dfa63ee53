#pragma once
// TStartBerekening: the start-calculation dialog. It shows the settings the calculation
// kind needs (node renumbering; for non-linear kinds the base load case, load factor and
// break-off error) and its OK runs the whole calculation road through the program's
// Berekeningsweg (calculation/berekeningsweg.h): the progress window, whose abort button
// sets the road's stop request, the echo, the solver and the result tables; then the
// report on screen, the recent output files and the fading notice (not after a stop, and
// only when the output menu has a window to offer). The road works on a copy of the model;
// the model in memory is never changed by a calculation.
//
// The dialog is a window of its own in front of the main window, not a child of the
// workspace: it opens at its size hint and is never maximised with a report. It is not
// modal, so that the input-error window with the checks' warnings can still be read.

#include <QDialog>
#include <functional>
#include <string>

#include "calculation/berekeningsweg.h"

class Document;
class QCheckBox;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;
class Shell;
struct VensterDiensten;

class StartBerekeningVenster : public QDialog {
  Q_OBJECT
 public:

  /// What the dialog needs of the main window.
  struct Omgeving {
    Shell* shell = nullptr;            ///< must outlive the dialog
    /// The document calculated: its model, session and calculation road (which runs the
    /// calculation and keeps its results and stop request). Must outlive the dialog.
    Document* document = nullptr;
    /// Where the report editor opens; its window is the dialog's and the progress window's
    /// owner (top-level windows of their own when null).
    QMdiArea* werkblad = nullptr;
    /// The window services: after a calculation that coupled disc meshes to the frame, an
    /// open geometry window shows that copy (OpenGeometrieMetKopie). May be null.
    const VensterDiensten* diensten = nullptr;
    std::string UitvoerFile;           ///< the output report the road writes
    /// Called after a calculation that ended with results (the menus of the result, the
    /// recent-file menu); the session then names the result: BerekeningUitgevoerdStatisch,
    /// or BerekeningUitgevoerdDynamisch after natural frequencies. May be empty.
    std::function<void()> naStatischeBerekening;
    /// Shows the report; by default OpenenUitvoerInTekstVerwerker.
    std::function<void(const std::string&)> toonRapport;
    /// Whether the output menu offers a window after this calculation: only then does the
    /// notice after it point there. Without it no notice is shown.
    std::function<bool()> uitvoerMenuBruikbaar;
  };

  /// Creates the dialog in front of the main window (the window of `omgeving.werkblad`) and
  /// shows it at its size hint, at its stored place when that is on the screen.
  static StartBerekeningVenster* Open(Omgeving omgeving);

  explicit StartBerekeningVenster(Omgeving omgeving, QWidget* parent = nullptr);
  ~StartBerekeningVenster() override;

  /// How the last confirmation ended (Mislukt before any).
  BerekeningsAfloop LaatsteAfloop() const { return afloop_; }

  /// OK: reads the non-linear fields into the model (a refusal is said and the dialog
  /// stays), then runs the road.
  void OKClick();
  /// "Calculate ultimate load": MaskEdit3 becomes the lower limit of the factor range and
  /// the upper limit (MaskEdit1) is enabled; unticked, MaskEdit3 is the load factor again.
  /// What was typed in either meaning of MaskEdit3 is kept.
  void BezwijkLastClick(bool aan);
  /// Cancel (also Escape): closes the dialog.
  void AnnulerenClick();
  void reject() override;

  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
  QCheckBox *CheckBox1, *CheckBox2;
  QComboBox* ComboBox1;
  QLineEdit *MaskEdit1, *MaskEdit2, *MaskEdit3, *MaskEdit4;
  QFrame *Bevel2, *Bevel3;
  QPushButton *BitBtn1, *BitBtn2, *BitBtn3;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  // The steps of the constructor, in their order.
  void MaakNietLineair();
  QHBoxLayout* MaakOntwerp();
  QHBoxLayout* MaakKnoppen();
  void Indelen(QHBoxLayout* ontwerp, QHBoxLayout* knoppen);
  void ZetBeginwaarden();
  void Sluit();
  /// The non-linear fields into the model; false (the message shown, the model untouched)
  /// when one is refused.
  bool LeesNietLineaireInvoer();
  Omgeving omgeving_;
  bool nietLineair_ = false;
  /// What the dialog put into its number fields, so that an untouched field keeps the
  /// model's value unrounded; and MaskEdit3's text in its other meaning.
  QString getoondFactor_, getoondOnder_, getoondBoven_, getoondAfbreek_;
  QString andereFactorTekst_;
  BerekeningsAfloop afloop_ = BerekeningsAfloop::Mislukt;
};
