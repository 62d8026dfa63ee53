#pragma once
// The page layout of a printed report (TRichPrinter's measures): margins that keep clear of
// the printer's unprintable border, the text area in device pixels, the column rules of the
// header and footer line with their macros, and the place of the logo and the border lines.
// Pure arithmetic: the window that prints (report/ui/rapportprinter.h) measures the text
// with the device's font and draws; a test reaches every rule here without a printer.
//
// Lengths are in the layout's unit (millimetres or inches, `Eenheid`); device values are
// pixels of the printer at dpiX, dpiY. The program itself always works in millimetres.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class MaatEenheid { Millimeters, Inches };

/// What the printer reports of its paper, in millimetres, and its resolution. The
/// defaults are those used when no printer can be reached (A4, a 6 mm border, 600 dpi).
struct PrinterMaten {
  int dpiX = 600, dpiY = 600;
  double papierBreedte = 210, papierHoogte = 297;          // the paper [mm]
  double bedrukbaarBreedte = 198, bedrukbaarHoogte = 284;  // the printable area [mm]
  double gootLinks = 6, gootBoven = 6;                     // its offset on the paper [mm]
};

/// The text area in device pixels, measured from the printable area's top left corner:
/// L, T its left and top offset, R, B the right and bottom offset from the printable
/// area's right and bottom edge, W, H its size.
struct TekstVlak {
  int L = 0, R = 0, T = 0, B = 0, W = 0, H = 0;
};

enum class KolomUitlijning { Links, Rechts, Midden };

/// One column of a header or footer line: its alignment and width in the layout's unit.
struct TabelKolom {
  KolomUitlijning uitlijning = KolomUitlijning::Links;
  double breedte = 0;
};

/// Splits a line or a column layout at every "|" (an empty text gives one empty item).
std::vector<std::string> SplitsTabelRegel(std::string_view regel);

/// The columns of a layout text such as ">  90|<40|^": an empty item is "<" with
/// `standaardBreedte`; a first character "<", ">" or "^" gives the alignment and is
/// removed, any other first character means left and stays; the rest, blanks allowed, is
/// the width as a decimal number, `standaardBreedte` when it is no number.
std::vector<TabelKolom> LeesTabelFormaat(std::string_view formaat, double standaardBreedte);

/// A column of a header or footer line with the line's item for it.
struct KolomTekst {
  TabelKolom kolom;
  std::string tekst;  // empty when the line has fewer items than columns
};

/// The line's items laid into the columns of `formaat`, in order; items beyond the last
/// column are dropped.
std::vector<KolomTekst> VerdeelTabelRegel(std::string_view regel, std::string_view formaat,
                                          double standaardBreedte);

/// The longest leading part of a text of `n` characters whose width does not exceed
/// `wpx`, found by bisection over the number of characters; `breedteVan(k)` gives the
/// width of the first k characters. At least one character stays (0 for an empty text).
int LangsteDeel(int n, int wpx, const std::function<int(int)>& breedteVan);

/// The values of the macros of a header or footer line.
struct MacroWaarden {
  unsigned regel = 0;   // {$LINE}
  unsigned pagina = 0;  // {$PAGE}
  std::string datum;    // {$DATE}: today in the short date format
  std::string tijd;     // {$TIME}: the time in the long time format
  std::string titel;    // {$TITLE}
};

/// Replaces the macros in the order {$LINE}, {$PAGE}, {$DATE}, {$TIME}, {$TITLE}, every
/// occurrence; a macro whose replacement itself holds the macro stays as it is.
std::string VervangMacros(std::string tekst, const MacroWaarden& w);

/// The horizontal place of a column's text of `tekstBreedte` pixels in a column of `wpx`
/// pixels: right, centred (whole pixels) or left, moved `pad` = (dpiX div 600) × 6 pixels
/// inwards when the text is narrower than wpx − pad.
int KolomOffset(KolomUitlijning u, int wpx, int tekstBreedte, int dpiX);

/// The layout of the printed pages.
class PaginaOpmaak {
 public:
  PaginaOpmaak();

  // ---- the printer ---------------------------------------------------------------------
  /// Takes the printer's measures over and clamps the margins to them anew (Refresh).
  void ZetPrinter(const PrinterMaten& p);
  const PrinterMaten& Printer() const { return printer_; }

  // ---- units ---------------------------------------------------------------------------
  MaatEenheid Eenheid() const { return eenheid_; }
  /// Changes the unit: margins, border offset, default column width and logo values are
  /// converted, and the header and footer formats become ">" and the converted width with
  /// 3 decimals in 8 characters (">  90" in inches is ">   3.543").
  void ZetEenheid(MaatEenheid e);
  /// A length in the layout's unit as device pixels, horizontally and vertically.
  int PixelsX(double v) const;
  int PixelsY(double v) const;

  // ---- the printer's border, in the layout's unit ---------------------------------------
  double PapierBreedte() const;
  double PapierHoogte() const;
  double BedrukbaarBreedte() const;
  double BedrukbaarHoogte() const;
  double GutterLeft() const;
  double GutterTop() const;
  double GutterRight() const;
  double GutterBottom() const;

  // ---- margins: clamped between the gutter and the paper less the opposite gutter ------
  double MarginTop() const { return marginTop_; }
  double MarginBottom() const { return marginBottom_; }
  double MarginLeft() const { return marginLeft_; }
  double MarginRight() const { return marginRight_; }
  void ZetMarginTop(double v);
  void ZetMarginBottom(double v);
  void ZetMarginLeft(double v);
  void ZetMarginRight(double v);

  /// The text area for a header line of `regelHoogte` pixels (the bottom offset is at
  /// least one line, so that the footer fits).
  TekstVlak Vlak(int regelHoogte) const;

  // ---- header, footer, logo, borders -----------------------------------------------------
  std::string Header = "{$TITLE}";
  std::string Footer = "Page {$PAGE}";
  std::string HeaderFormat = ">100";
  std::string FooterFormat = ">100";
  double BorderOffset = 2;
  double DefaultColWidth = 0;
  double LogoTop = 0, LogoLeft = 0, LogoWidth = 25, LogoHeight = 20;
  bool RandBoven = false, RandOnder = false, RandLinks = false, RandRechts = false;
  void ZetAlleRanden(bool aan) { RandBoven = RandOnder = RandLinks = RandRechts = aan; }

  /// Top of the header line, from the printable area's top: (T − regelHoogte) / 2 rounded;
  /// the header's line of text starts there.
  int KopY(const TekstVlak& v, int regelHoogte) const;
  /// Top of the footer line: T + H + (B − regelHoogte) div 2.
  int VoetY(const TekstVlak& v, int regelHoogte) const;

  /// The logo's rectangle in device pixels from the printable area's top left corner: its
  /// origin one line below the header line's top at the text area's left edge, its lengths
  /// mapped at the scale of the text area to the paper.
  struct Rechthoek {
    int x = 0, y = 0, b = 0, h = 0;
  };
  Rechthoek LogoVlak(const TekstVlak& v, int regelHoogte) const;

  /// A border line from (x1, y1) to (x2, y2) with its pen width.
  struct Lijn {
    int x1, y1, x2, y2, pen;
  };
  /// The border lines chosen: BorderOffset above, left and right of the text area, twice it
  /// below; pen (dpi div 600) × 2.
  std::vector<Lijn> Randlijnen(const TekstVlak& v) const;

 private:
  double Naar(double mm) const;  // millimetres into the layout's unit
  PrinterMaten printer_;
  MaatEenheid eenheid_ = MaatEenheid::Millimeters;
  double marginTop_ = 30, marginBottom_ = 25, marginLeft_ = 25, marginRight_ = 15;
};
