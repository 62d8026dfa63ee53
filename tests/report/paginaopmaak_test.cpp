// The page layout of the printed report: the column rules of the header and footer line,
// the macros, the margins against the printer's border, the unit change and the frame.
#include "report/paginaopmaak.h"

#include <gtest/gtest.h>

#include "support/testhulp.h"

namespace paginaopmaak_test {
namespace {

TEST(PaginaOpmaak, TabelFormaatAlsTabel) {
  struct Geval {
    const char* naam;
    const char* formaat;
    KolomUitlijning u;
    double breedte;
  } gevallen[] = {
      {"links", "<40", KolomUitlijning::Links, 40},
      {"rechts_met_blanken", ">  90", KolomUitlijning::Rechts, 90},
      {"midden", "^12.5", KolomUitlijning::Midden, 12.5},
      {"los_teken_krijgt_standaard", ">", KolomUitlijning::Rechts, 7},
      {"leeg_is_links_standaard", "", KolomUitlijning::Links, 7},
      {"ander_teken_blijft_en_is_geen_getal", "x30", KolomUitlijning::Links, 7},
      {"breedte_geen_getal", "<abc", KolomUitlijning::Links, 7},
      {"zonder_teken", "55", KolomUitlijning::Links, 55},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const std::vector<TabelKolom> k = LeesTabelFormaat(g.formaat, 7);
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].uitlijning, g.u);
    EXPECT_EQ(k[0].breedte, g.breedte);
  }
}

TEST(PaginaOpmaak, RegelOverDeKolommen) {
  // More items than columns: the extra one is dropped; fewer: the last column stays empty.
  const auto a = VerdeelTabelRegel("A|B|C", "<10|>20", 0);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].tekst, "A");
  EXPECT_EQ(a[1].tekst, "B");
  EXPECT_EQ(a[1].kolom.uitlijning, KolomUitlijning::Rechts);
  const auto b = VerdeelTabelRegel("A", "<10||^5", 0);
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[1].tekst, "");
  EXPECT_EQ(b[1].kolom.breedte, 0);  // an empty column layout: the default width
  EXPECT_EQ(b[2].tekst, "");
}

TEST(PaginaOpmaak, TekstIngekortTotDeKolom) {
  const auto tienPerTeken = [](int n) { return 10 * n; };
  EXPECT_EQ(LangsteDeel(6, 60, tienPerTeken), 6);
  EXPECT_EQ(LangsteDeel(6, 59, tienPerTeken), 5);
  EXPECT_EQ(LangsteDeel(6, 31, tienPerTeken), 3);
  // A width that is no number is 0: one character is still printed.
  EXPECT_EQ(LangsteDeel(6, 0, tienPerTeken), 1);
  EXPECT_EQ(LangsteDeel(0, 0, tienPerTeken), 0);
}

TEST(PaginaOpmaak, MacrosInHunVolgorde) {
  MacroWaarden w;
  w.regel = 4;
  w.pagina = 3;
  w.datum = "16-12-2026";
  w.tijd = "03:04:05";
  w.titel = "Hall B";
  EXPECT_EQ(VervangMacros("{$TITLE} {$PAGE}/{$PAGE} {$LINE} {$DATE} {$TIME}", w),
            "Hall B 3/3 4 16-12-2026 03:04:05");
  // The title is put in last: a page macro inside it stays as typed.
  w.titel = "Sheet {$PAGE}";
  EXPECT_EQ(VervangMacros("{$TITLE}", w), "Sheet {$PAGE}");
  // A title holding its own macro is not put in at all.
  w.titel = "A {$TITLE}";
  EXPECT_EQ(VervangMacros("x {$TITLE}", w), "x {$TITLE}");
  EXPECT_EQ(VervangMacros("Pagina {$PAGE}", w), "Pagina 3");
}

TEST(PaginaOpmaak, KolomOffsetMetInspringing) {
  // 600 dpi: 6 pixels inward when the text leaves room; 1200 dpi: 12.
  EXPECT_EQ(KolomOffset(KolomUitlijning::Rechts, 2126, 300, 600), 2126 - 300 - 6);
  EXPECT_EQ(KolomOffset(KolomUitlijning::Links, 2126, 300, 1200), 12);
  EXPECT_EQ(KolomOffset(KolomUitlijning::Midden, 101, 50, 600), 25);
  // A text that fills the column is not moved.
  EXPECT_EQ(KolomOffset(KolomUitlijning::Rechts, 100, 97, 600), 3);
  EXPECT_EQ(KolomOffset(KolomUitlijning::Links, 100, 97, 600), 0);
}

TEST(PaginaOpmaak, MargesTussenDeGoten) {
  PaginaOpmaak o;  // A4, border 6 mm left and top, 6 right, 7 bottom
  o.ZetMarginLeft(2);
  EXPECT_EQ(o.MarginLeft(), 6);
  o.ZetMarginTop(-5);
  EXPECT_EQ(o.MarginTop(), 6);
  ExpectRel(o.GutterBottom(), 297.0 - 284 - 6, 1e-12);
  o.ZetMarginBottom(1);
  ExpectRel(o.MarginBottom(), 7, 1e-12);
  o.ZetMarginRight(500);  // beyond the paper: the paper less the left border
  EXPECT_EQ(o.MarginRight(), 210 - 6);
  // A printer with a wider border raises the margins kept so far.
  o.ZetMarginLeft(8);
  PrinterMaten p;
  p.gootLinks = 10;
  p.bedrukbaarBreedte = 190;
  o.ZetPrinter(p);
  EXPECT_EQ(o.MarginLeft(), 10);
}

TEST(PaginaOpmaak, InchesZettenDeFormatenOm) {
  PaginaOpmaak o;
  o.HeaderFormat = ">  90";
  o.FooterFormat = "<25.4";
  o.ZetMarginLeft(25.4);
  o.ZetEenheid(MaatEenheid::Inches);
  EXPECT_EQ(o.HeaderFormat, ">   3.543");
  EXPECT_EQ(o.FooterFormat, ">   1.000");
  ExpectRel(o.MarginLeft(), 1.0, 1e-12);
  ExpectRel(o.BorderOffset, 2 / 25.4, 1e-12);
  EXPECT_EQ(o.PixelsX(1.0), 600);  // an inch at 600 dpi
  o.ZetEenheid(MaatEenheid::Millimeters);
  ExpectRel(o.MarginLeft(), 25.4, 1e-12);
}

TEST(PaginaOpmaak, TekstVlakEnKader) {
  // The report editor's margins on A4 without border at 600 dpi.
  PrinterMaten p;
  p.bedrukbaarBreedte = 210;
  p.bedrukbaarHoogte = 297;
  p.gootLinks = p.gootBoven = 0;
  PaginaOpmaak o;
  o.ZetPrinter(p);
  o.ZetMarginTop(30);
  o.ZetMarginBottom(15.9);
  o.ZetMarginLeft(25);
  o.ZetMarginRight(15);
  const TekstVlak v = o.Vlak(100);
  EXPECT_EQ(v.L, 591);   // 25 mm
  EXPECT_EQ(v.T, 709);   // 30 mm
  EXPECT_EQ(v.B, 376);   // 15.9 mm
  EXPECT_EQ(v.W, 4961 - 591 - 354);
  EXPECT_EQ(v.H, 7016 - 709 - 376);
  // A bottom margin narrower than a line is raised to the line.
  EXPECT_EQ(o.Vlak(400).B, 400);
  // The header line midway between the printable top and the text area.
  EXPECT_EQ(o.KopY(v, 100), 304);  // 304.5, the half to the even neighbour
  o.ZetAlleRanden(true);
  const auto lijnen = o.Randlijnen(v);
  ASSERT_EQ(lijnen.size(), 4u);
  const int b = 47;  // 2 mm
  EXPECT_EQ(lijnen[0].y1, v.T - b);                // above
  EXPECT_EQ(lijnen[1].y1, v.T + v.H + 2 * b);      // twice below
  EXPECT_EQ(lijnen[2].x1, v.L - b);                // left
  EXPECT_EQ(lijnen[3].x1, v.L + v.W + b);          // right
  EXPECT_EQ(lijnen[0].pen, 2);
  o.RandLinks = o.RandRechts = false;
  EXPECT_EQ(o.Randlijnen(v).size(), 2u);
}

}  // namespace
}  // namespace paginaopmaak_test
