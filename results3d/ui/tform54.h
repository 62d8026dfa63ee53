#pragma once
// TForm54: the numeric-output window. After a calculation the user chooses what the
// numeric result report (".kvs") holds: which base load cases and load combinations,
// which bars, how many sections per bar, and whether the displacements and (in 3D) the
// warping torsion along the bars are listed. "Apply" writes the report from the results
// in memory and shows it in the chosen editor.
//
// The window serves both programs. In 3D it writes the report of results3d; a plane frame
// is written by the writer the program hands in (Omgeving::schrijf2D); without one the
// window does not open in 2D. The envelopes, the unity quick scan and the picture of the
// buckling modes need parts of the program that are not there yet: their controls stay
// disabled or hidden (`OmhullendenBeschikbaar`, `BitBtn4`, `BitBtn5`).

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "core/modeltypes.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QProgressBar;
class QPushButton;
class Resultaten3D;
class Shell;

class TForm54 : public QWidget {
  Q_OBJECT
 public:
  /// The open window, or null while none is open.
  static TForm54* Form54;

  /// What the user chose, as the report writers read it (numbers 1-based, in the order
  /// typed).
  struct Keuzes {
    bool BasisBelastingenUitvoeren = false;
    bool CombinatiesUitvoeren = false;
    bool OmhullendeBasisUitvoeren = false;
    bool OmhullendeCombinatiesUitvoeren = false;
    bool VerplaatsingenUitvoeren = false;
    bool WelvingUitvoeren = false;
    TBereik UitvoerBasisBelastingen, UitvoerCombinaties, UitvoerOmhullendeBasis,
        UitvoerOmhullendeCombinaties, UitvoerStaven;
    int AantalSneden = 10;  ///< sections per bar asked (the writers hold it to 3 .. 200 or 400)
  };

  /// What a report writer reports while it works: the case being written and the running
  /// number of bars written.
  struct Voortgang {
    std::function<void(const std::string& melding)> Melding;
    std::function<void(int stavenGeschreven)> Staaf;
  };

  /// What the window needs of the main window.
  struct Omgeving {
    Shell* shell = nullptr;  ///< must outlive the window
    /// The 3D results of the last calculation (null when there are none).
    std::function<std::shared_ptr<const Resultaten3D>()> resultaten3D;
    /// Shows the report in the chosen editor.
    std::function<void(const std::string& pad)> toonRapport;
    /// The numeric report of a plane frame: writes `pad` for the choices; false when
    /// nothing was written (the writer told the user why). Empty: not available.
    std::function<bool(const Keuzes&, const std::string& pad, const Voortgang&)> schrijf2D;
  };

  /// Closes an open window and opens a new one in `werkblad` (top-level when null), at
  /// least at its size hint. In 2D without a 2D writer it tells the user that the report
  /// is not available and opens nothing (returns null).
  static TForm54* Open(Omgeving omgeving, QMdiArea* werkblad);

  explicit TForm54(Omgeving omgeving, QWidget* parent = nullptr);
  ~TForm54() override;

  // ---- handlers ----------------------------------------------------------------------
  void FormActivate();
  void BitBtn1Click();   ///< Apply
  void BitBtn2Click();   ///< Close
  void CheckBox1Click();
  void CheckBox2Click();
  void CheckBox3Click();
  void CheckBox4Click();
  void CheckBox5Click();

  /// The report's path: the model file with the extension ".kvs"; for a built-in example
  /// text 1624 ("Example.KVS") in the default folder (or the program's folder).
  std::string RapportPad() const;
  /// The largest number of sections per bar: 400 with displacements, else 200.
  int MaxSneden() const;

  // ---- fields ------------------------------------------------------------------------
  bool Fout = false;  ///< the last Apply failed (a range, the sections or a writer)
  int Plus1 = 0;      ///< 1 when the results hold an earthquake case after the base cases
  bool BelastingCombinatiesMogelijk = true;
  /// The envelope report exists (it does not yet: the envelope box stays disabled).
  bool OmhullendenBeschikbaar = false;
  /// The choices of the last Apply.
  Keuzes LaatsteKeuzes;

  /// The output choices that last while the program runs, from one use of the window to
  /// the next.
  static bool VerplaatsingenUitvoeren;
  static bool WelvingUitvoeren;
  static bool OmhullendeBasisUitvoeren;

  // ---- controls (named as the program's window names them) ---------------------------
  QGroupBox* GroupBox1;
  QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5;
  QWidget *PanelBasis, *PanelCombinaties, *PanelOmhullendeBasis, *PanelOmhullendeCombinaties, *PanelStaven,
      *PanelWelving;
  QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6;
  QLabel *LabelAantalBasis, *LabelAantalCombinaties, *LabelSneden, *LabelEffect1, *LabelMelding;
  QLabel *LabelMaxBasis, *LabelMaxCombinaties, *LabelMaxOmhullendeBasis, *LabelMaxOmhullendeCombinaties,
      *LabelMaxStaven;
  QProgressBar* ProgressBar1;
  QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void Panelen();
  void ZetSnedenLabel();
  bool Is3D() const;
  /// Reads a range field into `lijst`; false (Fout set, message shown) when it is wrong.
  bool LeesBereik(QLineEdit* veld, int hoogste, TBereik& lijst);
  Omgeving omgeving_;
  bool bezig_ = false;
};
