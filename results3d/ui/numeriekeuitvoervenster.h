#pragma once
// TForm54: the numeric-output window. After a calculation the user chooses what the
// numeric result report (".kvs") holds: which base load cases and load combinations,
// which bars, how many sections per bar, and whether the displacements and (in 3D) the
// warping torsion along the bars are listed. "Apply" writes the report from the results
// in memory and shows it in the chosen editor.
//
// The window serves both programs. In 3D it writes the report of results3d, with its
// envelopes when they are chosen, and the unity quick scan ("Unity quick scan", `BitBtn4`,
// shown when stresses are calculated without reinforcement), which writes the summary
// "UnityQuickScan.OUT" into the default output folder. With the earthquake results of the
// run (Omgeving::aardbeving3D) the earthquake case is one more base case (`Plus1`). A
// plane frame is written by the writers the program hands in (Omgeving::schrijf2D for the
// report with its envelopes, Omgeving::quickScan2D for the quick scan); without the
// report writer the window does not open in 2D. "Grafische instabiliteit" (`BitBtn5`)
// shows once the critical load factors of the run are computed, and opens the buckling
// modes in the 3D plot window (Omgeving::toonKnikvormen).
//
// The window never changes the model: while envelopes are checked in 2D the report is
// written with the stresses calculated (Keuzes::SpanningsBerekening2D), whatever the
// model's own switch says.

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/modeltypes.h"
#include "results3d/numeriekeuitvoerkeuzes.h"

class InvoerDocument;
class Model;
class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMdiArea;
class QProgressBar;
class QPushButton;
class Resultaten3D;
class Sessie;
class Shell;
struct AardbevingResultaten;
struct AlgemeneMethode;

class NumeriekeUitvoerVenster : public QWidget {
  Q_OBJECT
 public:

  /// What the user chose, as the report writers read it (results3d/numeriekeuitvoerkeuzes.h).
  using Keuzes = NumeriekeUitvoerKeuzes;

  /// What a report writer reports while it works: the case being written and the running
  /// number of bars written.
  struct Voortgang {
    std::function<void(const std::string& melding)> Melding;
    std::function<void(int stavenGeschreven)> Staaf;
    /// The case being written holds the earthquake case: the patience line shows.
    std::function<void(bool aardbeving)> Geduld;
  };

  /// What the window needs of the main window.
  struct Omgeving {
    Shell* shell = nullptr;  ///< must outlive the window
    /// The 3D results of the last calculation (null when there are none).
    std::function<std::shared_ptr<const Resultaten3D>()> resultaten3D;
    /// The earthquake results of the same calculation (null when there are none).
    std::function<std::shared_ptr<const AardbevingResultaten>()> aardbeving3D;
    /// Shows the report in the chosen editor.
    std::function<void(const std::string& pad)> toonRapport;
    /// A report was written and is shown, for choices `k` (in 3D with the critical load
    /// factors it was written with): the report editor places the per-bar and envelope
    /// pictures of those cases and bars (Document::RapportKeuzes).
    std::function<void(const Keuzes& k)> rapportGeschreven;
    /// The numeric report of a plane frame: writes `pad` for the choices; false when
    /// nothing was written (the writer told the user why). Empty: not available.
    std::function<bool(const Keuzes&, const std::string& pad, const Voortgang&)> schrijf2D;
    /// The unity quick scan of a plane frame: runs the report of the choices in memory and
    /// writes its summary to `pad`; false when nothing was written (the user was told
    /// why). Empty: the quick scan is not offered.
    std::function<bool(const Keuzes&, const std::string& pad, const Voortgang&)> quickScan2D;
    /// The critical load factors and buckling modes of the same calculation (null when
    /// they were not computed).
    std::function<std::shared_ptr<const AlgemeneMethode>()> knikFactoren3D;
    /// Shows the buckling modes of `knik` in the 3D plot window.
    std::function<void(std::shared_ptr<const AlgemeneMethode> knik)> toonKnikvormen;
  };

  /// Closes an open window and opens a new one on `document` in `werkblad` (top-level when
  /// null), at least at its size hint. In 2D without a 2D writer it tells the user that the
  /// report is not available and opens nothing (returns null).
  static NumeriekeUitvoerVenster* Open(InvoerDocument& document, Omgeving omgeving, QMdiArea* werkblad);

  NumeriekeUitvoerVenster(InvoerDocument& document, Omgeving omgeving, QWidget* parent = nullptr);
  ~NumeriekeUitvoerVenster() override;

  // ---- handlers ----------------------------------------------------------------------
  void FormActivate();
  /// Apply: writes the report of the choices and shows it.
  void ToepassenClick();
  /// Close (the workspace's sub-window when there is one).
  void SluitenClick();
  /// Unity quick scan: the report without displacements and envelopes, its summary shown.
  void QuickScanClick();
  /// "Grafische instabiliteit": the buckling modes of the base cases in the 3D plot window.
  void KnikvormenClick();
  /// The check boxes of the base cases, the envelopes and the combinations show the range
  /// fields that belong to the choice; the envelope choice lasts while the program runs.
  void BasisBelastingenClick();
  void OmhullendenClick();
  void CombinatiesClick();
  /// Displacements in the report (a warning when switched on; up to 400 sections then).
  void VerplaatsingenClick();
  /// The warping torsion in the report.
  void WelvingClick();

  /// The report's path: the model file with the extension ".kvs"; for a built-in example
  /// its own name (a 3D example file's) with ".KVS", or text 1624 ("Example.KVS"), in the
  /// default folder (or the program's folder).
  std::string RapportPad() const;
  /// The unity quick scan's summary: the model's name less its extension followed by
  /// "_UnityQuickScan.OUT", beside the model (in the user's folder when the model's folder
  /// may not be written); for a built-in example its own name followed by
  /// "_UnityQuickScan.OUT", or "UnityQuickScan.OUT" (also for a model without a file), in
  /// the default output folder.
  std::string QuickScanPad() const;
  /// The largest number of sections per bar: 400 with displacements, else 200.
  int MaxSneden() const;

  // ---- fields ------------------------------------------------------------------------
  bool Fout = false;  ///< the last Apply failed (a range, the sections or a writer)
  int Plus1 = 0;      ///< 1 when the results hold an earthquake case after the base cases
  bool BelastingCombinatiesMogelijk = true;
  /// The envelope report exists: in 3D, and in 2D with its writer.
  bool OmhullendenBeschikbaar = false;
  /// The choices of the last Apply.
  Keuzes LaatsteKeuzes;


  // ---- controls (named as the program's window names them) ---------------------------
  QGroupBox* GroupBox1;
  QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5;
  QWidget *PanelBasis, *PanelCombinaties, *PanelOmhullendeBasis, *PanelOmhullendeCombinaties, *PanelStaven,
      *PanelWelving;
  QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6;
  QLabel *LabelAantalBasis, *LabelAantalCombinaties, *LabelSneden, *LabelEffect1, *LabelMelding, *LabelGeduld;
  QLabel *LabelMaxBasis, *LabelMaxCombinaties, *LabelMaxOmhullendeBasis, *LabelMaxOmhullendeCombinaties,
      *LabelMaxStaven;
  QProgressBar* ProgressBar1;
  QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  // The steps of the constructor, in their order.
  void MaakUitvoerKeuze();
  int MaakBereikPanelen();
  QHBoxLayout* MaakSneden(int kopBreedte);
  void MaakMeldingen();
  QHBoxLayout* MaakKnoppen();
  void Indelen(QHBoxLayout* sneden, QHBoxLayout* knoppen);
  void Verbind();
  void VulBeginwaarden();
  void Panelen();
  void ZetSnedenLabel();
  /// The counts of the model beside the fields and as their largest numbers; a range field
  /// that offered the whole range of the counts shown before offers the whole range now.
  void ToonAantallen();
  bool Is3D() const;
  /// Reads a range field into `lijst`; false (Fout set, message shown) when it is wrong.
  bool LeesBereik(QLineEdit* veld, int hoogste, TBereik& lijst);
  /// The choices of the window as the writers read them; false (Fout set, the user told
  /// why) when they cannot be read.
  bool LeesKeuzes(Keuzes& k);
  /// Writes with `schrijver` (a 2D writer) or the 3D report, with the progress shown;
  /// true when the file was written. A report written goes to `rapportGeschreven`, in 3D
  /// with the critical load factors it was written with.
  /// `quickScan`: in 3D the unity quick scan instead of the report.
  bool Schrijf(const Keuzes& k, const std::string& pad,
               const std::function<bool(const Keuzes&, const std::string&, const Voortgang&)>& schrijver,
               bool quickScan = false);
  /// The earthquake case is offered: earthquake loading on and its results in memory.
  bool AardbevingAanwezig() const;
  /// The envelope box cannot be used: in 3D with earthquake loading on and reinforcement
  /// data.
  bool OmhullendenGeblokkeerd() const;
  // The model and session of the window's document (an unqualified call in a member reads them).
  Model& model() const;
  Sessie& sessie() const;

  InvoerDocument& document_;
  Omgeving omgeving_;
  // The counts shown (base cases with the earthquake case, combinations, bars).
  struct Aantallen {
    int basis, combinaties, staven;
  };
  std::optional<Aantallen> getoond_;
  std::shared_ptr<const AardbevingResultaten> aardbeving_;
  bool bezig_ = false;
};
