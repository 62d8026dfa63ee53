#pragma once
// TForm51: "Plotting", the per-bar diagram window of a 2D model. It shows for one bar and one
// base case or combination the page of the chosen quantity tab (draw2d/staafdiagram2d.h):
// the forces, the stresses or the reinforcement, the unity checks. The bar box (typing
// allowed), the case tabs with their drop-down and the base/combination buttons choose
// what is shown; the bar is marked in the open geometry or loads and results window and
// the case tabs follow each other. Clipboard, print choices (TForm53) and drawing options
// (TForm52). For a 3D model the tabs are the moments, the forces, and the stresses and
// unity checks or the reinforcement and shear reinforcement (draw3d/staafdiagram3d.h);
// with the series window (TForm55) open a series of 3D bars (draw3d/stavenreeks3d.h).
//
// The window is opened on a document: every paint recomputes the page from the model and
// the results of its last calculation (after a non-linear run: the run's own model); nothing is kept between paints and nothing of the model
// is changed. A failure while drawing is written on the picture and shown in the error box
// after the paint, once.

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "draw2d/staafdiagram2d.h"
#include "plot2d/ui/plotuitvoer2d.h"
#include "plot2d/ui/staafprintbron.h"
#include "stability/knikfactor3d.h"
#include "windows/ui/gevalvolger.h"

class Canvas;
class Document;
class Model;
struct RekenResultaten;
struct Sessie;
class Resultaten2D;
class Shell;
struct VensterDiensten;
class QComboBox;
class QLabel;
class QMdiArea;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTabBar;
class QToolButton;
class QAction;
class StaafDiagramTekenVlak;
class StavenreeksVenster;
struct PlotToestand2D;
struct ResultaatStaafKlik3D;

class StaafDiagramVenster : public QWidget, public StaafPrintBron, public GevalVolger {
  Q_OBJECT
 public:
  /// A plot window chose a case: the window follows while its case tabs show (with `tab`
  /// -1 it only switches between base cases and combinations).
  void VolgGeval(int tab, bool basis) override;
  /// Closes an open window and opens a new one on `document` in `werkblad` (on its own
  /// without one). The main window hears through `diensten` that the window opened or
  /// closed (its per-bar menu items), and opens the bar-load plot beside it.
  static StaafDiagramVenster* Open(Document& document, const VensterDiensten& diensten, QMdiArea* werkblad,
                                   Shell& shell);
  /// A bar clicked in the 3D result plot: with graphical envelopes the envelope window
  /// (TForm75) shows it, else this window with the plot's base cases or combinations and
  /// case tab; each on the quantity tab of the plot's quantity, opened when not open, the
  /// other of the two closed.
  static void VanResultaatPlot3D(Document& document, const VensterDiensten& diensten, QMdiArea* werkblad,
                                 Shell& shell, const ResultaatStaafKlik3D& klik);

  StaafDiagramVenster(Document& document, const VensterDiensten& diensten, Shell& shell, QWidget* parent = nullptr);
  ~StaafDiagramVenster() override;

  /// The first showing: bar list, case tab, then the bar choice (`FormActivate`).
  void Activeer();
  /// The next paint draws the page again.
  void FormPaint() override;
  /// The bar box changed (`ComboBox1Change`): its digits give the bar, 1 when empty, kept
  /// within 1 .. the bar count; the bar is marked in the other plot windows.
  void ComboBox1Change();
  /// Shows bar `staaf` (a bar click in another window).
  void KiesStaaf(int staaf) override;
  /// Shows base cases or combinations and the case tab `index` when it exists (another
  /// window's choice).
  void KiesGeval(bool basis, int index);
  /// Chooses quantity tab `tab` when it exists.
  void KiesKwantiteit(int tab);
  /// A case tab was chosen (`TabSet1Click`), also by code.
  void TabSet1Click(int index);
  /// A quantity tab was chosen (`TabSet2Click`).
  void TabSet2Click(int index);
  void RadioButton1Click();
  void RadioButton2Click();
  void NaarKlembordClick();
  /// Opens the print choices (TForm53).
  void AfdrukkenClick();
  /// Opens the drawing options (TForm52).
  void TekenOptiesClick();

  // ---- state, for the dialogs and the tests ---------------------------------------------
  int StaafNr() const override { return staafNr_; }
  void ZetStaafNr(int staaf) override { staafNr_ = staaf; }
  bool Basis() const { return basis_; }
  /// The shown case or combination − 1.
  int Getoond() const;
  int Kwantiteit() const;
  /// What the window shows, as the window table names the parts of its help topic (its
  /// Help button and F1 open the part's): the series or the single bar, in 3D also the
  /// third quantity tab (stresses or reinforcement) apart.
  Q_INVOKABLE QString HelpOnderdeel() const;
  /// The general font size of the shown picture.
  int FontGrootte() const;
  /// The general font size of a picture `breedte` × `hoogte`: the fixed size, or one that
  /// follows the picture.
  static int FontGrootteVoorBeeld(int breedte, int hoogte);
  /// The size of the picture [px].
  QSize BeeldGrootte() const;
  /// Drawing goes to the printer.
  bool& Printen() override { return printen_; }
  /// Draws the window's page on a canvas whose plot state holds its size (also the printer
  /// and the tests). Throws what the page throws.
  StaafDiagramUitkomst2D TekenOp(Canvas& canvas, PlotToestand2D& plot);
  /// The options of a page as the window draws it: quantity tab `tab`, the base case
  /// (`basis`) or combination `getoond` + 1, the file name of session `s` and the
  /// program's drawing settings.
  static StaafDiagramOpties2D PaginaOpties(const Sessie& s, int tab, bool basis, int getoond, bool waarden = true);
  /// Draws the page of `o` for bar `staafNr` (kept within the bars), or of the bar series
  /// `reeks` when one is given, with the general font size `fontGrootte` and the critical
  /// load factors `alfa` (null: none): the window's paint and the report's pictures, from
  /// the model and the results of the last calculation of `document`. Throws what the page
  /// throws.
  static StaafDiagramUitkomst2D TekenPagina(const Document& document, Canvas& canvas, PlotToestand2D& plot, int staafNr, StaafDiagramOpties2D o,
                                            int fontGrootte, const AlgemeneMethode* alfa, const StavenreeksVenster* reeks);
  /// The critical load factors of the general method that the 3D unity and stress pages
  /// need, computed once when the model asks for them: into the open result chooser
  /// (TForm108), else into this window for the results of the last run. False when the
  /// analysis failed (its message shown); true when done or not asked.
  bool BepaalAlfaCr();
  /// The critical load factors the 3D pages draw with: the result chooser's when it has
  /// them, else this window's of the current results, else the chooser's partial set;
  /// null without either.
  const AlgemeneMethode* AlfaCr() const;
  /// The model is a 3D model.
  static bool DrieD(const Model& m);
  /// The window's model is a 3D model.
  bool DrieD() const;
  /// The results are those of a non-linear run (one base case).
  bool NietLineair() const;
  /// The document the window shows.
  Document& document() const { return document_; }
  /// The seams of printing; tests replace them.
  PrintSeams print = PrintSeams::Standaard();
  // The print choices' side of the window.
  QWidget* PrintEigenaar() override { return this; }
  const PrintSeams& PrintNaden() const override { return print; }
  void TekenPrintPagina(Canvas& canvas, PlotToestand2D& plot) override { TekenOp(canvas, plot); }
  const Model& PrintModel() const override { return model(); }

 signals:
  /// The window repainted (after every paint, for the tests).
  void Getekend();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  friend class StaafDiagramTekenVlak;
  // The steps of the constructor, in their order.
  void MaakMenu();
  void MaakWerkbalk();
  QWidget* MaakStaafKeuze();
  void MaakGevalKeuze();
  QWidget* MaakGevalEnKnoppen();
  void MaakTekenVlakEnTabs();
  void Indelen(QWidget* staafKeuze, QWidget* geval);
  void BeginKeuzes();
  void Render(QImage& beeld);
  void NaTekenen();
  void InstellenTabset(bool basis);
  void ZetLabel2();
  std::string T(int n) const;
  // The model and session of the window's document (an unqualified call in a member reads them).
  Model& model() const;
  Sessie& sessie() const;

  Document& document_;
  const VensterDiensten& diensten_;
  Shell& shell_;
  int staafNr_ = 1;
  bool basis_ = true;
  bool formBestaat_ = false;
  bool printen_ = false;
  bool belastingPlotOverslaan_ = true;
  bool waardenWeergeven_ = true;
  int plus1_ = 0;
  int zBelGevVastHouden_ = -1;
  int regenboogVorig_ = 3;
  AlgemeneMethode alfa_;    // the critical load factors computed here (no result chooser open)
  std::weak_ptr<const Resultaten3D> alfaBron_;  // the results they belong to
  std::string fout_;        // the failure of the last paint, shown once
  std::string getoondeFout_;

  QMenuBar* MainMenu1 = nullptr;
  QAction *NaarKlembord1 = nullptr, *tekenopties1 = nullptr, *NaarPrinter1 = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label4 = nullptr, *Image5 = nullptr;
  QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
  QWidget *Panel1 = nullptr, *DocPanel1 = nullptr;
  QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
  StaafDiagramTekenVlak* ScrollBox1 = nullptr;
  QTabBar *TabSet1 = nullptr, *TabSet2 = nullptr;
  QToolButton *SpeedButton3 = nullptr, *SpeedButton4 = nullptr, *SpeedButton5 = nullptr;
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;
};
