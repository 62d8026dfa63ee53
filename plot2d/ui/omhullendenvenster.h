#pragma once
// TForm75: "Plot envelopes", the envelope window. For one bar it shows the envelopes (per
// division point the largest and smallest value over a list of base cases or combinations)
// of the quantity tab: in a 2D model the forces, the stresses or reinforcement and the unity
// checks (draw2d/omhullendestaaf2d.h); in a 3D model the moments, the forces, and the
// stresses and unity checks or the reinforcement of the four faces
// (draw3d/omhullendestaaf3d.h). The bar box (typing allowed, kept within the bars), the case
// choice (TForm76, OmhullendenKeuzeVenster), the clipboard (an SVG copy with the vector
// format), the print choices (TForm53, StaafDiagramPrintVenster: the bar shown or every bar)
// and the font (TFontOmhullenden, OmhullendenFontVenster).
//
// The case list is the window's own state (`NGELIJKOmhulling` with its text `TekstComb`);
// while the 3D result plots show graphical envelopes the 3D force pages take those lists
// instead, and leave the window's own alone. The window is opened on a document: every
// paint recomputes the envelopes from its model and the results of its last calculation,
// changes nothing of the model, the settings or the
// graphical envelope ranges, and writes a failure on the picture (the box follows after the
// paint, once). The critical load factors that the 3D unity checks need are computed when
// a stress or unity tab is chosen, never inside a paint; when that analysis fails the tab
// and the picture stay as they were.

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "draw2d/omhullendestaaf2d.h"
#include "plot2d/ui/plotuitvoer2d.h"
#include "plot2d/ui/staafprintbron.h"
#include "stability/knikfactor3d.h"

class Canvas;
class Tekenaar2D;
class QComboBox;
class QLabel;
class QMdiArea;
class QMenuBar;
class QPushButton;
class QTabBar;
class QToolButton;
class Shell;
struct VensterDiensten;
class Document;
class Model;
struct Sessie;
class OmhullendenTekenVlak;
struct PlotToestand2D;

class OmhullendenVenster : public QWidget, public StaafPrintBron {
  Q_OBJECT
 public:
  /// Closes an open window and opens a new one on `document` in `werkblad` (on its own
  /// without one). The main window hears through `diensten` that the window opened or
  /// closed (its envelope menu item).
  static OmhullendenVenster* Open(Document& document, const VensterDiensten& diensten, QMdiArea* werkblad,
                                  Shell& shell);

  OmhullendenVenster(Document& document, const VensterDiensten& diensten, Shell& shell, QWidget* parent = nullptr);
  ~OmhullendenVenster() override;

  /// The next paint draws the page again (`FormPaint`).
  void FormPaint() override;
  /// The bar box changed (`ComboBox1Change`): the item chosen, or the typed number (1 for
  /// an empty text), kept within 1 .. the bar count; the bar is marked in the geometry window.
  void ComboBox1Change();
  /// Shows bar `staaf` (a bar click in another window).
  void KiesStaaf(int staaf) override;
  /// Chooses quantity tab `tab` when it exists.
  void KiesKwantiteit(int tab);
  /// A quantity tab chosen (`TabSet2Click`): in 3D the stress and unity tabs first compute
  /// the critical load factors when the model asks for them and they are missing; when
  /// that fails the previous tab and picture stay.
  void TabSet2Click(int tab);
  /// Opens the font dialog (`SpeedButton4Click`).
  void SpeedButton4Click();
  /// Opens the case choice (`Button1Click`).
  void Button1Click();
  void NaarKlembordClick();
  /// Opens the print choices (TForm53): the bar shown or every bar, portrait or landscape.
  void AfdrukkenClick();

  /// Takes an accepted case list: base cases or combinations, the numbers, the text as typed.
  void ZetGevallen(bool basis, const std::vector<int>& gevallen, const std::string& tekst);

  // ---- state, for the dialogs and the tests ---------------------------------------------
  int StaafNr() const override { return staafNr_; }
  void ZetStaafNr(int staaf) override { staafNr_ = staaf; }
  bool& Printen() override { return printen_; }
  bool Basis() const { return keuzeOmhulling_ == 0; }
  const std::vector<int>& Gevallen() const { return gevallen_; }
  const std::string& TekstComb() const { return tekstComb_; }
  int Kwantiteit() const;
  /// The general font size of a picture `breedte` × `hoogte` on this screen: the fixed
  /// size, or round((w + h) × 9 / screen width), at least 10 (7 in a vector picture).
  static int FontGrootte(int breedte, int hoogte, bool vector = false);
  /// Draws the page on a canvas whose plot state holds its size (also the printer, the SVG
  /// copy (`vector`) and the tests). Throws what the page throws.
  OmhullendeUitkomst2D TekenOp(Canvas& canvas, PlotToestand2D& plot, bool vector = false);
  /// Draws the page of quantity tab `tab` for bar `staafNr` (kept within the bars): the
  /// envelope over `gevallen` (base cases when `basis`, else combinations) titled
  /// `tekstComb`, with the general font size `fontGrootte` and the critical load factors
  /// `alfa` (null: none); with `grafischeLijsten` the 3D force pages take the lists of the
  /// graphical envelopes while those are shown (the window's paint; the report's pictures
  /// keep their own list), from the model, session and results of `document`. Throws what
  /// the page throws.
  static OmhullendeUitkomst2D TekenPagina(const Document& document, Canvas& canvas, PlotToestand2D& plot, int staafNr, bool basis,
                                          const std::vector<int>& gevallen, const std::string& tekstComb, int tab,
                                          int fontGrootte, const AlgemeneMethode* alfa, bool grafischeLijsten);
  /// The critical load factors the 3D checks use.
  const AlgemeneMethode& AlfaCr() const { return alfa_; }
  /// The document the window shows.
  Document& document() const { return document_; }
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
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  friend class OmhullendenTekenVlak;
  void Render(QImage& beeld);
  std::string T(int n) const;
  bool DrieD() const;
  // The model and session of the window's document (an unqualified call in a member reads them).
  Model& model() const;
  Sessie& sessie() const;

  Document& document_;
  const VensterDiensten& diensten_;
  Shell& shell_;
  int staafNr_ = 1;
  int plus1_ = 0;
  int keuzeOmhulling_ = 0;
  std::vector<int> gevallen_;
  std::string tekstComb_;
  bool printen_ = false;
  std::string fout_, getoondeFout_;
  AlgemeneMethode alfa_;
  int getoondeTab_ = 0;

  QMenuBar* MainMenu1 = nullptr;
  QLabel *Label1 = nullptr, *Label4 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QPushButton *Button1 = nullptr, *BitBtn1 = nullptr, *BitBtn2 = nullptr;
  QWidget* DocPanel1 = nullptr;
  QToolButton *SpeedButton3 = nullptr, *SpeedButton4 = nullptr, *SpeedButton5 = nullptr;
  OmhullendenTekenVlak* ScrollBox1 = nullptr;
  QTabBar* TabSet2 = nullptr;
};
