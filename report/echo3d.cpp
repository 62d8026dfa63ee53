/*
 * Writes the first part of the 3D input echo (opening, nodes, bars, material, sections) and drives
 * the whole of it. The public functions are layers over one another: the file version hands a
 * callback to echo2d::SchrijfEchoBestand, and both that callback and the string version run the
 * stream version. That one makes a single RapportSchrijver, wraps it with the model in an Echo3D
 * and passes this to each part in turn. The parts share the writer, and some leave a line or a
 * format for the next call to end, so the order of the calls fixes the layout as well as the
 * contents.
 */
#include "report/echo3d.h"

#include <cmath>
#include <ctime>
#include <numbers>
#include <sstream>

#include "core/algemeen.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "geometry/staafgeometrie.h"
#include "model/model.h"
#include "model/welvingzijde.h"
#include "report/echo2d_intern.h"
#include "report/echo3d_intern.h"
#include "report/rapportkoppen.h"
#include "texts/tekstgebruik.h"

namespace echo3d {

// Belongs under a table that showed one bar's values for all. KnopenEnStaven calls it only when
// the comparison with bar 1 held for each bar and there are at least two bars.
void NotaGelijkeStaven(Echo3D& e) {
  e.w.Regel(CN(10).In(kleur::Blauw).Vet().Cursief(), e.T(4588));
}

namespace {

// Radians to degrees: a Beta of pi/2 is printed by DoorsnedeRij as 90.000.
constexpr double kGraden = 180.0 / std::numbers::pi;

/// The kind of calculation, in Times New Roman 10 blue bold: what is and what is not
/// calculated. Each statement is a paragraph of its own, in rich and plain text alike.
void SoortBerekening(Echo3D& e) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  w.LegeRegel();
  const Opmaak blauw = TNR(10).In(kleur::Blauw).Vet();
  // Only the first statement sets the blue bold run. Later ones start a new paragraph and count on
  // that format still being in force.
  bool eerste = true;
  auto schrijf = [&](const std::string& t) {
    if (eerste) w.Run(blauw);
    else w.Alinea();
    eerste = false;
    w.Tekst(t).Eind();
  };
  // An earthquake takes precedence: with Aardbeving.Ingeschakeld set, the dynamic texts below are
  // written even when StatischeBerekening3D is also on.
  if (m.StatischeBerekening3D && !m.Aardbeving.Ingeschakeld) {
    if (!m.EigenGewichtBerekenen) {
      schrijf(e.T(2736));
      w.LegeRegel();
    }
    // Without a stress calculation the statements about checks have no meaning, so the list ends
    // here.
    if (!m.SpanningsBerekening3D) {
      schrijf(e.T(2737));
      return;
    }
    // The elastic and the EC5 statements can both appear. The last statement, 2741, is the
    // fallback for when both of those checks are off, and KnikControleEC3 only decides whether its
    // buckling part 2742 is added.
    if (m.SpanningsControleElastisch)
      schrijf(e.T(2875) + (m.KnikControleElastisch ? e.T(2739) : std::string()));
    if (m.SpanningsControleElastisch || m.SpanningsControleEC5) {
      if (m.SpanningsControleEC5) {
        w.LegeRegel();
        schrijf(e.T(2743) + (m.KnikControleEC5 ? e.T(2876) : std::string()));
      }
    } else {
      schrijf(e.T(2741) + (m.KnikControleEC3 ? e.T(2742) : std::string()));
    }
    return;
  }
  // Natural frequencies, or the modal response of an earthquake.
  if (m.Aardbeving.Ingeschakeld) {
    // Fewer than two base cases show as "1", three show as "1..3". The line after it gives the
    // number that follows them, so 4 in that last example.
    const int n = m.AantalBasisBelastingen;
    w.Regel(TNR(11).In(kleur::Blauw),
            ZonderSneltoets(e.T(54)) + " " + (n < 2 ? std::string("1") : "1.." + FmtI(n)) + e.T(4675));
    w.Regel(TNR(10).In(kleur::Blauw), e.T(1871) + " " + FmtI(n + 1) + " = " + e.T(4633));
    w.Regel(TNR(9).In(kleur::Blauw).Cursief(), "(" + e.T(4672) + ")");
  } else {
    w.Regel(TNR(11).In(kleur::Blauw), e.T(4332));
  }
  w.Regel(TNR(9).In(kleur::Blauw).Cursief(),
          "(" + e.T(m.GeconcentreerdeMassamatrix ? 4649 : 4648) + ")");
}

// --- Table heads --------------------------------------------------------------------------

void KopKnoopCoordinaten3D(Echo3D& e) {
  // In this and the following heads the spaces are laid out by hand for a fixed-pitch font. The
  // Blanco widths of the matching rows must change together with them, or the columns drift apart.
  e.w.Regel(CN(10).Vet(), e.T(2840));
  e.w.AlineaRegel(e.Kies4({"                    [m]                [m]                [m]",
                           "                    [mm]               [mm]               [mm]",
                           "                  [in]               [in]               [in]",
                           "                  [ft]               [ft]               [ft]"}));
  e.w.AlineaRegel("-----------+---------------------+------------------+--------------");
}

void KopImperfecties3D(Echo3D& e) {
  e.w.OpmaakRegel(CN(10).Vet());
  e.w.AlineaRegel(e.T(5235));
  e.w.AlineaRegel(e.Kies4({"                   [m]               [m]                [m]",
                           "                   [mm]              [mm]               [mm]",
                           "                  [in]              [in]                [in]",
                           "                  [ft]              [ft]                [ft]"}));
  e.w.AlineaRegel("-----------------------------------------------------------------");
}

void KopStaafBeschrijving3D(Echo3D& e) {
  e.w.OpmaakRegel(CN(10).Vet());
  e.w.AlineaRegel(e.T(2693) + e.Kies4({" [m]", " [mm]", " [in]", " [ft]"}) + Blanco(4) + e.T(737));
  e.w.AlineaRegel("--------+---------------+---------------");
}

// The six unit lines run kN with m and mm, N with m and mm, then lb with in and ft. Density stays
// in kg/m3 for the four metric sets and is in lb/in3 for both others.
void KopMateriaal3D(Echo3D& e) {
  e.w.OpmaakRegel(CN(10).Vet());
  e.w.AlineaRegel(e.T(2841));
  e.w.AlineaRegel(e.Kies6({"  [-]     [-]      [-]         [kg/m3]           [kN/m2]      [-]",
                           "  [-]     [-]      [-]         [kg/m3]           [kN/mm2]     [-]",
                           "  [-]     [-]      [-]         [kg/m3]           [N/m2]       [-]",
                           "  [-]     [-]      [-]         [kg/m3]           [N/mm2]      [-]",
                           "  [-]     [-]      [-]         [lb/in3]          [lb/in2]     [-]",
                           "  [-]     [-]      [-]         [lb/in3]          [lb/ft2]     [-]"}));
  e.w.AlineaRegel("-------+--------+-----------+-----------------+-------------+-------");
}

void KopDoorsneden3D(Echo3D& e) {
  // A dynamic calculation gets one more column, the polar moment, and a smaller font to make room
  // for it. DoorsnedeRij makes the same two choices, so head and row must be changed together.
  const bool statisch = e.Statisch();
  e.w.OpmaakRegel(CN(statisch ? 9 : 8).Vet());
  e.w.AlineaRegel(e.T(statisch ? 2842 : 4331));
  std::string eenheden =
      e.Kies4({"           [m2]        [m4]       [m6] (L,R,B)    [m4]         [m4]     ",
               "           [mm2]       [mm4]      [mm6](L,R,B)    [mm4]        [mm4]    ",
               "            [in2]      [in4]      [in6](L,R,B)    [in4]        [in4]    ",
               "            [ft2]      [ft4]      [ft6](L,R,B)    [ft4]        [ft4]    "});
  eenheden += e.T(534);
  if (!statisch) eenheden += e.Kies4({"    [m4]", "   [mm4]", "   [in4]", "   [ft4]"});
  e.w.AlineaRegel(eenheden);
  e.w.AlineaRegel(std::string("-------+-----------+------------+-------------+-------------+------------+-------") +
                  (statisch ? "" : "+----------"));
}

// --- Rows ---------------------------------------------------------------------------------

/// The warping side of bar b: where warping is restrained; a bar without one counts as
/// restrained at both ends ("B", model/welvingzijde.h).
char WelvingZijde(const Echo3D& e, int b) { return WelvingLetter(e.m.StEig.WelvingZijde[Idx(b)]); }

// Compares exactly, without a tolerance, so a difference too small to show in the printed decimals
// still makes the table list all bars in full.
bool MateriaalGelijk(const Echo3D& e, int b) {
  // Density, E and G; the Poisson ratio follows from E and G.
  return e.SE(b, SE3D::Dichtheid) == e.SE(1, SE3D::Dichtheid) && e.SE(b, SE3D::E) == e.SE(1, SE3D::E) && e.SE(b, SE3D::G) == e.SE(1, SE3D::G);
}

// Shared by the full material row and by the short row for bars equal to bar 1, which keeps the
// node columns of both under the same head.
std::string StaafEnKnopen(const Echo3D& e, int b) {
  return FmtI(b, 3) + Blanco(5) + FmtI(e.KnoopI(b), 3) + Blanco(6) + FmtI(e.KnoopJ(b), 3);
}

// Poisson's ratio is worked out from G = E / (2(1 + nu)): E = 210000 and G = 80769 give 210000 /
// 161538 - 1 = 0.300. The text " n.a." is five characters wide, as is the number it replaces.
void MateriaalRij(Echo3D& e, int b) {
  const double E = e.SE(b, SE3D::E), G = e.SE(b, SE3D::G), rho = e.SE(b, SE3D::Dichtheid);
  // A bar without shear modulus has no Poisson ratio to show.
  const std::string nu = G != 0 ? FmtF(E / (2 * G) - 1, 5, 3) : " n.a.";
  std::string r = StaafEnKnopen(e, b) + Blanco(10);
  if (e.w.Emacht()) r += FmtE(rho, 2) + Blanco(8) + FmtE(E, 3) + Blanco(5) + nu;
  else r += FmtF(rho, 8, 3) + Blanco(5) + FmtF(E, 13, 0) + Blanco(6) + nu;
  e.w.Regel(CN(10), r);
}

// Compares what DoorsnedeRij prints, again exactly. Ipolar counts only when its column is shown:
// in a static calculation, bars that differ in nothing else still share bar 1's row.
bool DoorsnedeGelijk(const Echo3D& e, int b) {
  for (SE3D k : {SE3D::A, SE3D::It, SE3D::Iw, SE3D::Iy, SE3D::Iz, SE3D::Beta})
    if (e.SE(b, k) != e.SE(1, k)) return false;
  if (!e.Statisch() && e.SE(b, SE3D::Ipolar) != e.SE(1, SE3D::Ipolar)) return false;
  return WelvingZijde(e, b) == WelvingZijde(e, 1);
}

void DoorsnedeRij(Echo3D& e, int b) {
  const std::string zijde = std::string(" (") + WelvingZijde(e, b) + ") ";
  const double beta = e.SE(b, SE3D::Beta) * kGraden;
  std::string r = FmtI(b, 3) + Blanco(4);
  if (e.w.Emacht()) {
    r += FmtE(e.SE(b, SE3D::A), 3) + Blanco(2) + FmtE(e.SE(b, SE3D::It), 3) + Blanco(3) + FmtE(e.SE(b, SE3D::Iw), 3) + zijde +
         FmtE(e.SE(b, SE3D::Iy), 3) + Blanco(4) + FmtE(e.SE(b, SE3D::Iz), 3) + Blanco(1) + FmtF(beta, 7, 3);
  } else {
    r += FmtF(e.SE(b, SE3D::A), 9, 5) + Blanco(2) + FmtF(e.SE(b, SE3D::It), 12, 9) + Blanco(2) + FmtF(e.SE(b, SE3D::Iw), 9, 6) +
         zijde + FmtF(e.SE(b, SE3D::Iy), 12, 9) + Blanco(2) + FmtF(e.SE(b, SE3D::Iz), 12, 9) + Blanco(1) + FmtF(beta, 7, 3);
  }
  if (!e.Statisch()) r += Blanco(2) + e.FE(e.SE(b, SE3D::Ipolar), 12, 9, 3);
  e.w.Regel(CN(e.Statisch() ? 9 : 8), r);
}

}  // namespace

void Opening(Echo3D& e, const std::string& pad, const std::string& tijdstip) {
  RapportSchrijver& w = e.w;
  // 1. The rich-text header and the first run: Courier New 10.
  if (w.Rtf()) {
    RTFKoptekst(w.Stroom());
    // The \pard written just before takes the place of the first four characters of the prefix,
    // which are cut off. A change to how Prefix begins must be followed here.
    w.Ruw("\\deflang1033\\pard").Ruw(w.Prefix(CN(10), false).substr(4));
  }
  w.Eind();
  // 2. Title, version, date, the job's heading text and the report's name.
  w.Run(MSS(14).In(kleur::Rood).Vet().Onder()) << e.T(2874);
  w.Eind();
  w.LegeRegel();
  w.Regel(TNR(10), e.T(387) + std::string(ProgrammaVersie));
  // The clock is read only for an empty tijdstip; a given text is printed as it stands, so a
  // caller can get the same echo twice from the same input.
  w.AlineaRegel(e.T(1761) + (tijdstip.empty() ? TijdNu("%Y-%m-%d %H:%M:%S") : tijdstip));
  w.LegeRegel();
  RTFSchrijfTekst(w.Stroom(), w.Rtf(), e.m.KopTekst);
  w.LegeRegel();
  if (!pad.empty()) w.Regel(TNR(10), e.T(1762) + pad);
  // 3. The kind of calculation.
  SoortBerekening(e);
  // 4. The heading by which the report editor finds the input data.
  w.LegeRegel();
  w.Regel(TNR(14).Vet().Onder(), RapportKop(e.taal, rapportkop::InvoerGegevens));
  w.OpmaakRegel(TNR(10));
  w.LegeRegel();
}

// Node and bar numbers run from 1, as the user sees them, and Idx turns each into the index of its
// table.
void KnopenEnStaven(Echo3D& e) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  const int S = m.AantalStaven;

  // 1. Node coordinates.
  w.Regel(TNR(12).Vet(), e.T(2753));
  KopKnoopCoordinaten3D(e);
  for (int n = 1; n <= m.AantalKnopen; ++n) {
    const auto c = m.KnoopCoordinaten[Idx(n)];
    auto x = [&](std::size_t k) { return c[k]; };
    // The two forms differ in their gaps as well as in their numbers, 9 spaces against 11, so the
    // whole row is chosen here instead of each number through e.FE.
    if (w.Emacht())
      w.Regel(CN(10), FmtI(n, 4) + Blanco(12) + FmtE(x(0), 3) + Blanco(9) + FmtE(x(1), 3) + Blanco(9) +
                          FmtE(x(2), 3));
    else
      w.Regel(CN(10), FmtI(n, 4) + Blanco(12) + FmtF(x(0), 8, 3) + Blanco(11) + FmtF(x(1), 8, 3) +
                          Blanco(11) + FmtF(x(2), 8, 3));
  }
  w.LegeRegel();
  w.LegeRegel();

  // 2. Initial deviations of a geometric non-linear calculation: the nodes that have one.
  if (m.GeometrischNietLineair3D && m.ImperfectieAangegeven) {
    w.Regel(TNR(12).Vet(), e.T(2754));
    KopImperfecties3D(e);
    for (int n = 1; n <= m.AantalKnopen; ++n) {
      const auto d = m.Imperfecties[Idx(n)];
      const double dx = d[0], dy = d[1], dz = d[2];
      // Only nodes with all three deviations exactly zero are left out. If that holds for every
      // node, the head stands without rows.
      if (dx == 0 && dy == 0 && dz == 0) continue;
      w.Regel(CN(10), Blanco(2) + FmtI(n, 3) + Blanco(12) + e.FE(dx, 8, 5, 2) + Blanco(10) +
                          e.FE(dy, 8, 5, 2) + Blanco(10) + e.FE(dz, 8, 5, 2));
    }
    w.LegeRegel();
    w.LegeRegel();
  }

  // 3. The bar heading; the first line of the next table head ends its line.
  w.Run(TNR(12).Vet()) << e.T(2758);

  // 4. Lengths and descriptions, when any bar has a description.
  bool omschrijving = false;
  // One description is enough to bring up the table. It then lists every bar, also those without a
  // description, because it gives the lengths too.
  for (int b = 1; b <= S; ++b) omschrijving = omschrijving || !m.StEig.STAAFTYPE[Idx(b)].empty();
  if (omschrijving) {
    KopStaafBeschrijving3D(e);
    for (int b = 1; b <= S; ++b)
      w.Regel(CN(10), FmtI(b, 3) + Blanco(5) + e.FE(StaafLengte3D(m, b), 10, 3, 3) + Blanco(9) +
                          m.StEig.STAAFTYPE[Idx(b)]);
  }

  // 5. Material. Bars that all share bar 1's values show bar 1's row only.
  KopMateriaal3D(e);
  // Comparing bars 2 to S with bar 1 is enough to show that all are equal. With a single bar the
  // loop does not run and gelijk stays true, which is why the note below also asks for S >= 2.
  bool gelijk = true;
  for (int b = 2; b <= S; ++b) gelijk = gelijk && MateriaalGelijk(e, b);
  for (int b = 1; b <= S; ++b) {
    // Equal bars keep a short row here, since this table is also where their end nodes are listed.
    // The section table leaves them out altogether.
    if (b == 1 || !gelijk) MateriaalRij(e, b);
    else w.Regel(CN(10), StaafEnKnopen(e, b));
  }
  if (gelijk && S >= 2) NotaGelijkeStaven(e);
  w.LegeRegel();

  // 6. Section properties; the polar moment only where the dynamic analysis needs it.
  KopDoorsneden3D(e);
  // Must be set again, or a difference in material would carry over. Bars of one steel but two
  // profiles get the short material table and the full section table.
  gelijk = true;
  for (int b = 2; b <= S; ++b) gelijk = gelijk && DoorsnedeGelijk(e, b);
  for (int b = 1; b <= S; ++b)
    if (b == 1 || !gelijk) DoorsnedeRij(e, b);
  if (gelijk && S >= 2) NotaGelijkeStaven(e);
}

}  // namespace echo3d

// EchoSlot must come last, as it closes the report. Belastingen may be called for any calculation:
// it writes nothing when the calculation is not static.
void EchoInvoer3DTekst(std::ostream& uit, const std::string& pad, const Model& m, const Instellingen& instellingen,
                       EchoDoel doel, const std::string& tijdstip) {
  RapportSchrijver w(instellingen.RTFUitvoer, instellingen.UitvoerEmachtFormaat, uit);
  echo3d::Echo3D e{{m, w, instellingen.TaalOffset}};
  echo3d::Opening(e, pad, tijdstip);
  echo3d::KnopenEnStaven(e);
  echo3d::OntwerpGegevens(e);
  echo3d::Randvoorwaarden(e);
  echo3d::Belastingen(e);
  echo2d::EchoSlot(w, e.taal, doel);
}

std::string EchoInvoer3DTekst(const std::string& pad, const Model& m, const Instellingen& instellingen,
                              EchoDoel doel, const std::string& tijdstip) {
  std::ostringstream uit;
  EchoInvoer3DTekst(uit, pad, m, instellingen, doel, tijdstip);
  return uit.str();
}

bool SchrijfEchoInvoer3D(const std::string& pad, const Model& m, const Instellingen& instellingen,
                         Shell& shell, EchoDoel doel, const std::string& tijdstip) {
  // The callback borrows all arguments by reference, so it may run only while this call lasts.
  return echo2d::SchrijfEchoBestand(pad, instellingen, shell, [&](std::ostream& uit) {
    EchoInvoer3DTekst(uit, pad, m, instellingen, doel, tijdstip);
  });
}
