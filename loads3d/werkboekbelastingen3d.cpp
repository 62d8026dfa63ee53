/*
 * Builds the workbook tables for five kinds of 3D bar and node loads, each as a pair of functions:
 * one lays out the model's loads as sheets, the other reads sheets back into the model. Both sides
 * get their sheet names from LastBladNamen with the same case count, so a sheet's place in the
 * list tells its case, and for arbitrary loads its direction too. The column numbers of writer and
 * reader are kept separately and must be changed together. Readers call the table's Open function
 * before they store anything, and pass the present value along with each number they read.
 */
#include "loads3d/werkboekbelastingen3d.h"

#include <array>
#include <limits>
#include <stdexcept>

#include "loads3d/belastingen3d.h"
#include "model/model.h"
#include "texts/localizer.h"

namespace {

// Stands for "no earlier value" when a point load is new. NaN is equal to no number, not even
// itself, so it cannot be taken for a value that was there.
constexpr double kWb3Geen = std::numeric_limits<double>::quiet_NaN();
// Number format of the load columns; the last temperature column has its own, with four decimals.
const std::string kWb3Formaat = "###0.000";

std::string Wb3Tekst(int taal, int positie) { return TResourceLocalizer::Tekst(taal, positie); }

// A model without base cases still gets the sheets of one case. Writer and reader both count this
// way, so their names agree.
int Wb3Gevallen(const Model& m) { return std::max(m.AantalBasisBelastingen, 1); }

// `blad` counts from 0, and without a callback the first sheet is the active one.
bool Wb3Actief(const ActiefBlad& actief, int blad) { return (actief ? actief() : 0) == blad; }

// One heading per column, in the order of the text numbers given.
std::vector<std::string> Wb3Koppen(int taal, std::initializer_list<int> teksten) {
  std::vector<std::string> k;
  for (int n : teksten) k.push_back(Wb3Tekst(taal, n));
  return k;
}

/// A table of one sheet per base case: `blad` lays out case g on the sheet named `naam`.
std::function<std::vector<Werkblad>(const Model&, int)> Wb3PerGeval(
    ActiefBlad actief, std::function<Werkblad(const Model&, int taal, int g, const std::string& naam, bool actief)> blad) {
  // Captures by copy, as the returned function is called after this one has ended. The list of
  // names sets the number of sheets; case g has name and sheet number g - 1, so case 3 is active
  // when the callback gives 2.
  return [actief, blad](const Model& m, int taal) {
    const std::vector<std::string> namen = LastBladNamen(Wb3Gevallen(m), false, taal);
    std::vector<Werkblad> bladen;
    for (int g = 1; g <= static_cast<int>(namen.size()); ++g)
      bladen.push_back(blad(m, taal, g, namen[static_cast<std::size_t>(g - 1)], Wb3Actief(actief, g - 1)));
    return bladen;
  };
}

}  // namespace

// ---- Node loads -------------------------------------------------------------------------------

WerkboekTabel KnoopBelastingWerkboek3D(ActiefBlad actief) {
  WerkboekTabel t;
  t.Titel = 1399;
  t.BestandTitel = 3238;
  t.UitvoerBladen = Wb3PerGeval(actief, [](const Model& m, int taal, int g, const std::string& naam, bool actief) {
    // Column A is the node and B to G are the six load components, which makes seven columns for
    // the seven headings.
    std::vector<WerkbladKolom> kolommen{{0, LastNummerKleur, true, ""}};
    for (int d = 0; d < 6; ++d) kolommen.push_back({14, DataKleur, false, kWb3Formaat});
    Werkblad b = MaakLastBlad(naam, std::move(kolommen), {Wb3Koppen(taal, {1303, 1388, 1389, 3239, 3240, 3241, 3242})}, actief);
    b.BevriesKolom = 1;  // frozen at B2: the node numbers stay in view
    for (int k = 1; k <= m.AantalKnopen; ++k) {
      std::vector<WerkboekWaarde> rij{WerkboekWaarde::Getal(k)};
      for (int d = 0; d < 6; ++d) rij.push_back(WerkboekWaarde::Getal(KnoopBelasting3D(m, g, k, d)));
      b.Rijen.push_back(std::move(rij));
    }
    return b;
  });
  t.InvoerBladen = [](Model& m, const std::vector<GelezenBlad>& werkboek, int taal) {
    // The sheets come back in the order of the names asked for, so index 0 is case 1 whatever the
    // order in the workbook.
    const auto bladen = ZoekLastBladen(werkboek, LastBladNamen(Wb3Gevallen(m), false, taal), taal);
    OpenKnoopBelastingen3D(m);
    for (std::size_t gi = 0; gi < bladen.size(); ++gi) {
      const GelezenBlad& blad = *bladen[gi];
      const int g = static_cast<int>(gi) + 1;
      // The row check comes before any value of this sheet is stored, as the loop below trusts
      // that row k + 1 is node k. The flag true goes with rows per node; the tables per bar pass
      // false.
      ControleerPerRijBlad(blad, m.AantalKnopen, true, taal);
      // Rows and columns count from 1 and row 1 is the heading: node 1, component 0 is B2; node 4,
      // component 5 is G5.
      for (int k = 1; k <= m.AantalKnopen; ++k)
        for (int d = 0; d < 6; ++d)
          ZetKnoopBelasting3D(m, g, k, d, LeesLastWaarde(blad, k + 1, 2 + d, taal, KnoopBelasting3D(m, g, k, d)));
    }
  };
  return t;
}

// ---- Distributed loads ------------------------------------------------------------------------

WerkboekTabel VerdeeldeBelastingWerkboek3D(ActiefBlad actief) {
  // Columns C-E and G-I: the loads at node I and at node J.
  static constexpr int kKolom[6] = {3, 4, 5, 7, 8, 9};
  // kKolom is static, so the two functions stored in t can read it without a capture, also after
  // this function has returned.
  WerkboekTabel t;
  t.Titel = 1399;
  t.BestandTitel = 3584;
  t.UitvoerBladen = Wb3PerGeval(actief, [](const Model& m, int taal, int g, const std::string& naam, bool actief) {
    // Ten columns: bar, node I, three loads, node J, three loads, flag. The second node column is
    // why the load columns are not one unbroken run and need kKolom.
    const WerkbladKolom knoop{7, LastKnoopKleur, true, ""}, last{11, DataKleur, false, kWb3Formaat};
    Werkblad b = MaakLastBlad(naam, {{9, LastNummerKleur, true, ""}, knoop, last, last, last, knoop, last, last, last, {7, DataKleur, false, ""}},
                              {Wb3Koppen(taal, {347, 864, 3577, 3578, 3579, 865, 3580, 3581, 3582, 484})}, actief);
    const std::string ja = "  " + Wb3Tekst(taal, 2892);
    for (int s = 1; s <= m.AantalStaven; ++s) {
      // at() throws when the model has fewer node pairs than bars, instead of writing numbers from
      // outside the list.
      const auto& ij = m.StaafKnopen.at(static_cast<std::size_t>(s - 1));
      std::vector<WerkboekWaarde> rij(10);
      rij[0] = WerkboekWaarde::Getal(s);
      rij[1] = WerkboekWaarde::Getal(ij[0]);
      rij[5] = WerkboekWaarde::Getal(ij[1]);
      // kKolom counts from 1 and the row from 0: value 3 belongs in column 7, which is rij[6]. The
      // loop ends at QJZ, so the distances to the shear centre are not in the sheet.
      for (int i = QIX; i <= QJZ; ++i) rij[static_cast<std::size_t>(kKolom[i] - 1)] = WerkboekWaarde::Getal(VerdeeldeWaarde3D(m, g, s, i));
      rij[9] = WerkboekWaarde::Tekst(VerdeeldGlobaal3D(m, g, s) ? ja : "  N");
      b.Rijen.push_back(std::move(rij));
    }
    return b;
  });
  t.InvoerBladen = [](Model& m, const std::vector<GelezenBlad>& werkboek, int taal) {
    const auto bladen = ZoekLastBladen(werkboek, LastBladNamen(Wb3Gevallen(m), false, taal), taal);
    OpenVerdeeldeBelastingen3D(m);
    for (std::size_t gi = 0; gi < bladen.size(); ++gi) {
      const GelezenBlad& blad = *bladen[gi];
      const int g = static_cast<int>(gi) + 1;
      ControleerPerRijBlad(blad, m.AantalStaven, false, taal);
      // Stores the six loads and the flag of bar s from row s + 1. The node numbers in columns 2
      // and 6 are not taken over, so an import does not reconnect bars, and the distances to the
      // shear centre stay as they are.
      for (int s = 1; s <= m.AantalStaven; ++s) {
        for (int i = QIX; i <= QJZ; ++i)
          ZetVerdeeldeWaarde3D(m, g, s, i, LeesLastWaarde(blad, s + 1, kKolom[i], taal, VerdeeldeWaarde3D(m, g, s, i)));
        ZetVerdeeldGlobaal3D(m, g, s, LeesGlobaalVlag(blad, s + 1, 10, taal));
      }
    }
  };
  return t;
}

// ---- Temperature loads ------------------------------------------------------------------------

WerkboekTabel TemperatuurBelastingWerkboek3D(ActiefBlad actief) {
  WerkboekTabel t;
  t.Titel = 1399;
  t.BestandTitel = 2624;
  t.UitvoerBladen = Wb3PerGeval(actief, [](const Model& m, int taal, int g, const std::string& naam, bool actief) {
    // The first three values share this column layout; the fourth is shown with one decimal more.
    const WerkbladKolom waarde{14, DataKleur, false, kWb3Formaat};
    Werkblad b = MaakLastBlad(naam, {{7, LastNummerKleur, true, ""}, waarde, waarde, waarde, {14, DataKleur, false, "###0.0000"}},
                              {Wb3Koppen(taal, {3079, 3601, 3216, 3217, 3602})}, actief);
    for (int s = 1; s <= m.AantalStaven; ++s) {
      std::vector<WerkboekWaarde> rij{WerkboekWaarde::Getal(s)};
      for (int i = 0; i < 4; ++i) rij.push_back(WerkboekWaarde::Getal(TemperatuurWaarde3D(m, g, s, i)));
      b.Rijen.push_back(std::move(rij));
    }
    return b;
  });
  t.InvoerBladen = [](Model& m, const std::vector<GelezenBlad>& werkboek, int taal) {
    const auto bladen = ZoekLastBladen(werkboek, LastBladNamen(Wb3Gevallen(m), false, taal), taal);
    OpenTemperatuurBelastingen3D(m);
    for (std::size_t gi = 0; gi < bladen.size(); ++gi) {
      const GelezenBlad& blad = *bladen[gi];
      const int g = static_cast<int>(gi) + 1;
      ControleerPerRijBlad(blad, m.AantalStaven, false, taal);
      // Value i is in column 2 + i, after the bar number: bar 3, value 3 is read from E4.
      for (int s = 1; s <= m.AantalStaven; ++s)
        for (int i = 0; i < 4; ++i)
          ZetTemperatuurWaarde3D(m, g, s, i, LeesLastWaarde(blad, s + 1, 2 + i, taal, TemperatuurWaarde3D(m, g, s, i)));
    }
    // Set once, after the last sheet, because it speaks for the loads of all cases together.
    m.TemperatuurBelasting3DAanwezig = TemperatuurAanwezig3D(m);
  };
  return t;
}

// ---- Point loads ------------------------------------------------------------------------------

WerkboekTabel PuntlastWerkboek3D(ActiefBlad actief) {
  WerkboekTabel t;
  t.Titel = 1399;
  t.BestandTitel = 3690;
  t.UitvoerBladen = Wb3PerGeval(actief, [](const Model& m, int taal, int g, const std::string& naam, bool actief) {
    // Block r in columns 5r + 1 to 5r + 5: position, bar, place, size, flag.
    const WerkbladKolom positie{9, LastNummerKleur, true, ""};
    // The three blocks hold the same five columns and differ in width alone, so the reader can use
    // one offset, 5r, for all of them.
    const std::vector<WerkbladKolom> blok[3] = {
        {positie, {10, DataKleur, false, ""}, {10, DataKleur, false, kWb3Formaat}, {10, DataKleur, false, kWb3Formaat}, {10, DataKleur, false, ""}},
        {positie, {10, DataKleur, false, ""}, {14, DataKleur, false, kWb3Formaat}, {14, DataKleur, false, kWb3Formaat}, {0, DataKleur, false, ""}},
        {positie, {10, DataKleur, false, ""}, {14, DataKleur, false, kWb3Formaat}, {14, DataKleur, false, kWb3Formaat}, {7, DataKleur, false, ""}}};
    std::vector<WerkbladKolom> kolommen;
    // Two heading rows: the direction above the first column of its block, with four blanks to
    // fill the block, and the column names below. The first load is therefore in row 3, where the
    // reader starts.
    std::vector<std::vector<std::string>> koppen(2);
    for (int r = 0; r < 3; ++r) {
      kolommen.insert(kolommen.end(), blok[r].begin(), blok[r].end());
      koppen[0].insert(koppen[0].end(), {Wb3Tekst(taal, 370 + r), "", "", "", ""});
      koppen[1].insert(koppen[1].end(), {Wb3Tekst(taal, 408), Wb3Tekst(taal, 2292), "Xp", "Fp", Wb3Tekst(taal, 484)});
    }
    Werkblad b = MaakLastBlad(naam, std::move(kolommen), std::move(koppen), actief);
    // The blocks stand side by side but each direction has its own number of loads, so the longest
    // one sets the number of rows.
    int rijen = 0;
    for (int r = 0; r < 3; ++r) rijen = std::max(rijen, AantalPuntlasten(m, g, r));
    for (int p = 1; p <= rijen; ++p) {
      // A row starts as 15 empty cells and a direction that has run out is skipped. With 2, 0 and
      // 3 loads there are three rows, and the third fills cells 11 to 15 only.
      std::vector<WerkboekWaarde> rij(15);
      for (int r = 0; r < 3; ++r) {
        if (p > AantalPuntlasten(m, g, r)) continue;
        const Puntlast3D& l = m.Puntlasten3D.at(static_cast<std::size_t>(g - 1))[static_cast<std::size_t>(r)].at(static_cast<std::size_t>(p - 1));
        const std::size_t k = static_cast<std::size_t>(5 * r);
        rij[k] = WerkboekWaarde::Getal(p);
        rij[k + 1] = WerkboekWaarde::Getal(l.StaafNr);
        rij[k + 2] = WerkboekWaarde::Getal(l.Plaats);
        rij[k + 3] = WerkboekWaarde::Getal(l.Grootte);
        rij[k + 4] = WerkboekWaarde::Tekst(Wb3Tekst(taal, l.Globaal ? 489 : 490));
      }
      b.Rijen.push_back(std::move(rij));
    }
    return b;
  });
  t.InvoerBladen = [](Model& m, const std::vector<GelezenBlad>& werkboek, int taal) {
    const auto bladen = ZoekLastBladen(werkboek, LastBladNamen(Wb3Gevallen(m), false, taal), taal);
    OpenPuntlasten3D(m);
    constexpr int eerste = 3;
    for (std::size_t gi = 0; gi < bladen.size(); ++gi) {
      const GelezenBlad& blad = *bladen[gi];
      const int g = static_cast<int>(gi) + 1;
      for (int r = 0; r < 3; ++r) {
        const int k = 5 * r;  // the block's columns k + 1 to k + 5
        // The length of a direction's list is taken from its bar column, separately for each
        // block, as the lists may differ in length.
        const int n = LijstRijen(blad, eerste, k + 2);
        // The message points at the first row too many: with a limit of 10, rows 3 to 12 are
        // allowed and row 13 is named.
        if (n > MaxPuntlasten3D)
          throw WerkboekInvoerFout(LastCelPlaats(blad, eerste + MaxPuntlasten3D, k + 2, taal) + Wb3Tekst(taal, 9921) +
                                   std::to_string(MaxPuntlasten3D) + ".");
        // Old count and old list are taken before the resize below, while the earlier loads can
        // still be looked up.
        const int oud = AantalPuntlasten(m, g, r);
        const auto& lijst = m.Puntlasten3D[gi][static_cast<std::size_t>(r)];
        // The new loads are gathered apart from the model, so an exception on a cell of this block
        // leaves the direction's list as it was.
        std::vector<Puntlast3D> lasten(static_cast<std::size_t>(n));
        for (int p = 1; p <= n; ++p) {
          const int rij = eerste + p - 1;
          Puntlast3D& l = lasten[static_cast<std::size_t>(p - 1)];
          // Old and new loads are matched by position, not by bar. With 2 old loads and 4 rows,
          // positions 3 and 4 have no predecessor and get NaN as earlier value and 0 as distance
          // to the shear centre.
          const Puntlast3D* was = p <= oud ? &lijst.at(static_cast<std::size_t>(p - 1)) : nullptr;
          // The bar number is read against the number of bars in the model.
          l.StaafNr = LeesWerkboekNummer(blad, rij, k + 2, m.AantalStaven, taal);
          l.Plaats = LeesLastWaarde(blad, rij, k + 3, taal, was ? was->Plaats : kWb3Geen);
          l.Grootte = LeesLastWaarde(blad, rij, k + 4, taal, was ? was->Grootte : kWb3Geen);
          l.Globaal = LeesGlobaalVlag(blad, rij, k + 5, taal);
          // The distance to the shear centre stays with its position.
          l.AfstDC = was ? was->AfstDC : 0.0;
        }
        ZetAantalPuntlasten(m, g, r, n);
        // The list is looked up again after the resize, so that nothing rests on the reference
        // taken before it.
        auto& doel = m.Puntlasten3D[gi][static_cast<std::size_t>(r)];
        for (int p = 1; p <= n; ++p) doel.at(static_cast<std::size_t>(p - 1)) = lasten[static_cast<std::size_t>(p - 1)];
      }
    }
  };
  return t;
}

// ---- Arbitrary loads --------------------------------------------------------------------------

WerkboekTabel WillekeurigeBelastingWerkboek3D(ActiefBlad actief) {
  WerkboekTabel t;
  t.Titel = 1399;
  t.BestandTitel = 3604;
  t.UitvoerBladen = [actief](const Model& m, int taal) {
    const std::vector<std::string> namen = LastBladNamen(Wb3Gevallen(m), true, taal);
    // Columns and headings are the same for all cases and directions, so they are made once and
    // copied into each sheet.
    std::vector<WerkbladKolom> kolommen{{0, LastNummerKleur, true, ""}, {7, DataKleur, false, ""}};
    std::vector<std::string> koppen{Wb3Tekst(taal, 2292), Wb3Tekst(taal, 484)};
    // Pair k fills columns 2k + 1 and 2k + 2, place then value: pair 1 is C and D, pair 10 is U
    // and V.
    for (int k = 1; k <= 10; ++k) {
      kolommen.push_back({11, DataKleur, false, kWb3Formaat});
      kolommen.push_back({11, DataKleur, false, kWb3Formaat});
      koppen.push_back("X-Coord. " + std::to_string(k));
      koppen.push_back(Wb3Tekst(taal, 3000) + std::to_string(k));
    }
    std::vector<Werkblad> bladen;
    for (std::size_t i = 0; i < namen.size(); ++i) {
      // Three sheets per case, in the order X, Y, Z: sheet index 4 is case 2, direction 1 (Y). The
      // reader splits the index in the same way, and the window's active sheet number 3(g - 1) + r
      // is its inverse.
      const int g = static_cast<int>(i / 3) + 1, r = static_cast<int>(i % 3);
      Werkblad b = MaakLastBlad(namen[i], kolommen, {koppen}, Wb3Actief(actief, static_cast<int>(i)));
      for (int s = 1; s <= m.AantalStaven; ++s) {
        // A bar without a record still gets a full row, local and with twenty zeros, so that row s
        // + 1 stays bar s.
        const WilStaafBelTypN3D* l = WillekeurigeLast3D(m, g, s, r);
        std::vector<WerkboekWaarde> rij{WerkboekWaarde::Getal(s), WerkboekWaarde::Tekst(Wb3Tekst(taal, l && l->Globaal ? 3001 : 3002))};
        for (int e = 0; e < 20; ++e) rij.push_back(WerkboekWaarde::Getal(l ? l->Belasting[static_cast<std::size_t>(e)] : 0.0));
        b.Rijen.push_back(std::move(rij));
      }
      bladen.push_back(std::move(b));
    }
    return bladen;
  };
  t.InvoerBladen = [](Model& m, const std::vector<GelezenBlad>& werkboek, int taal) {
    const auto bladen = ZoekLastBladen(werkboek, LastBladNamen(Wb3Gevallen(m), true, taal), taal);
    OpenWillekeurigeBelastingen3D(m);
    for (std::size_t i = 0; i < bladen.size(); ++i) {
      const GelezenBlad& blad = *bladen[i];
      const int g = static_cast<int>(i / 3) + 1, r = static_cast<int>(i % 3);
      ControleerPerRijBlad(blad, m.AantalStaven, false, taal);
      for (int s = 1; s <= m.AantalStaven; ++s) {
        WilStaafBelTypN3D* l = WillekeurigeLast3D(m, g, s, r);
        // The storage was opened above, so a missing record is an error in the program and not in
        // the workbook; hence logic_error and not WerkboekInvoerFout.
        if (!l) throw std::logic_error("WillekeurigeBelastingWerkboek3D");
        // The distance to the shear centre and element 20 stay.
        l->Globaal = LeesGlobaalVlag(blad, s + 1, 2, taal);
        // Element e is read from column 3 + e, so 0 to 19 cover C to V, with even elements places
        // and odd ones values. The reference serves both as the present value passed in and as the
        // target. The order and range of the places are not judged here; the window does that at
        // OK.
        for (int e = 0; e < 20; ++e) {
          auto& w = l->Belasting[static_cast<std::size_t>(e)];
          w = LeesLastWaarde(blad, s + 1, 3 + e, taal, w);
        }
      }
    }
    // Worked out over the whole model after the last sheet, as the window does at OK, since the
    // model file writes these loads by this flag.
    m.WillekeurigeBelasting3DAanwezig = WillekeurigAanwezig3D(m);
  };
  return t;
}
