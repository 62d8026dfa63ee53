/*
 * Turns a DXF drawing into the nodes and bars of a frame model. The drawing is first reduced to a
 * plain list of points and point pairs; then a scale factor is settled with the user and every
 * scaled coordinate is checked. Only after that is a copy of the model filled, sized and merged,
 * and the copy replaces the caller's model in the last step, so a refusal on the way leaves model
 * and settings alone. The range check is shared with the functions that scale the coordinates of
 * an existing model.
 */
#include "modelfiles/dxfimport.h"

#include <cmath>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "core/bezigecursor.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "files/textfile.h"
#include "model/model.h"
#include "model/nummering.h"
#include "model/tabellenopmaat.h"
#include "modelfiles/dxftekening.h"
#include "numbers/format.h"
#include "numbers/invoergrens.h"
#include "texts/foutbox.h"
#include "texts/localizer.h"

namespace {
using tekstkort::T;

// Node number i is `knopen[i - 1]`. Points are not shared here: two lines that meet give two nodes
// at the same place, which stay apart until SamenvoegenKnopen runs on the filled model.
struct DxfGeometrie {
  std::vector<DxfPunt> knopen;
  std::vector<std::array<int, 2>> staven;  // 1-based
};

// 1. Nodes and bars in the order lines, plane polylines, 3D polylines.
DxfGeometrie DxfNaarGeometrie(const DxfTekening& t) {
  DxfGeometrie g;
  auto knoop = [&](const DxfPunt& p) {
    g.knopen.push_back(p);
    // The size after the push is the new node's number, counted from 1.
    return static_cast<int>(g.knopen.size());
  };
  for (const DxfLijn& l : t.Lijnen) {
    // The declarators run left to right, so Begin gets the lower number: the first line becomes
    // bar {1, 2}, the second {3, 4}.
    const int i = knoop(l.Begin), j = knoop(l.Eind);
    g.staven.push_back({i, j});
  }
  auto polylijn = [&](const DxfPolylijn& p) {
    // Leaving before the first `knoop` call keeps a single vertex from becoming a node without a
    // bar.
    if (p.Punten.size() < 2) return;
    const int eerste = knoop(p.Punten[0]);
    int vorige = eerste;
    for (size_t v = 1; v < p.Punten.size(); ++v) {
      // Each further vertex adds one node and one bar. Four vertices in an empty list give bars
      // {1, 2}, {2, 3} and {3, 4}, and {4, 1} as well when the polyline is closed.
      const int k = knoop(p.Punten[v]);
      g.staven.push_back({vorige, k});
      vorige = k;
    }
    // Two vertices closed would give the same bar twice.
    if (p.Gesloten && p.Punten.size() > 2) g.staven.push_back({vorige, eerste});
  };
  for (const DxfPolylijn& p : t.Polylijnen2D) polylijn(p);
  for (const DxfPolylijn& p : t.Polylijnen3D) polylijn(p);
  return g;
}

// One conversion that can be offered: a drawing coordinate times `factor` is the model coordinate,
// and `tekst` is the number of the question put to the user.
struct DxfOmrekening {
  bool SI;
  int eenheid1, eenheid2;  // the model's unit numbers the row applies to
  int dxf;                 // $INSUNITS
  int tekst;
  double factor;
};

// No two rows match the same model unit and drawing code, so their order is free. With the first
// row a coordinate of 2500 becomes 2.5.
constexpr DxfOmrekening DxfOmrekeningen[] = {
    {true, 1, 3, 4, 1433, 0.001},      {true, 2, 4, 6, 1434, 1000.0},
    {false, 1, 4, 2, 1435, 12.0},      {false, 2, 5, 1, 1436, 1.0 / 12.0},
    {false, 3, 6, 1, 1437, 1.0 / 36.0}, {false, 1, 4, 10, 1438, 36.0},
    {false, 2, 5, 10, 1439, 3.0},      {false, 3, 6, 2, 1440, 1.0 / 3.0},
};

// 2. The drawing's unit against the model's: messages, and the factor the user accepted.
double DxfEenheidFactor(int u, const Model& m, const Instellingen& in, Shell& shell) {
  const int taal = in.TaalOffset;
  // A unit with a name here has no conversion: the user is warned and the numbers are taken one to
  // one.
  if (!DxfEenheidNaam(u).empty()) {
    shell.Box(BoxSoort::Waarschuwing, T(taal, 1429) + DxfEenheidNaam(u) + T(taal, 1430));
    return 1.0;
  }
  if (u <= 0) return 1.0;
  const bool SI = m.Eenheden[0] == 1;
  const int nr = m.Eenheden[1];
  // A notice with a single button: OK.
  if ((u == 4 || u == 6) && !SI) shell.Box(BoxSoort::Waarschuwing, T(taal, 1431));
  // After either of these notices the loop below finds no row, since no row pairs the two systems,
  // and the factor stays 1.0.
  if ((u == 1 || u == 2 || u == 10) && SI) shell.Box(BoxSoort::Waarschuwing, T(taal, 1432));
  // Answering no keeps the drawing's numbers as they are.
  for (const DxfOmrekening& r : DxfOmrekeningen)
    if (r.SI == SI && (nr == r.eenheid1 || nr == r.eenheid2) && u == r.dxf)
      return shell.VraagJaNee(T(taal, r.tekst), BoxSoort::Waarschuwing) ? r.factor : 1.0;
  return 1.0;
}

// 3. The geometry into `t`. `behouden`: keep every other table by number.
void DxfZetGeometrie(Model& t, const DxfGeometrie& g, bool drieD, bool behouden) {
  const int n = static_cast<int>(g.knopen.size());
  const int b = static_cast<int>(g.staven.size());
  // Values per node in the support and node load tables: six in space, three in the plane.
  const size_t p = drieD ? 6 : 3;
  if (behouden) {
    // Grow, set the bars (every node they name exists now), then shrink: each step
    // through model/nummering.h, so every table keeps its rows in step.
    while (t.AantalKnopen < n) TussenVoegenKnoop(t, t.AantalKnopen + 1);
    while (t.AantalStaven < b) {
      TussenVoegenStaaf(t, t.AantalStaven + 1);
      // A new bar names node 1 for the moment, so that it refers to a node that exists until the
      // real ends are set below.
      t.StaafKnopen[static_cast<size_t>(t.AantalStaven) - 1] = {1, 1};
    }
    while (t.AantalStaven > b) VerwijderenStaaf(t, t.AantalStaven);
    // This must come before the surplus nodes go: by now no bar names a node above n, so removing
    // those nodes takes no bar of the drawing along.
    for (int s = 0; s < b; ++s) t.StaafKnopen[static_cast<size_t>(s)] = g.staven[static_cast<size_t>(s)];
    while (t.AantalKnopen > n) VerwijderenKnoop(t, t.AantalKnopen);
  } else {
    t.AantalKnopen = n;
    t.AantalStaven = b;
    t.StaafKnopen.assign(g.staven.begin(), g.staven.end());
    // Tables numbered from 1 get n + 1 rows, with row 0 unused; those numbered from 0 get n. For
    // four nodes that is five rows here and four in KnoopMassas.
    t.Opleggingen.assign(static_cast<size_t>(n) + 1, std::vector<double>(p, VrijeWaarde));
    t.RolOplegging.assign(static_cast<size_t>(n) + 1, false);
    t.RolHoek.assign(static_cast<size_t>(n) + 1, VrijeWaarde);
    t.Data3Dplot.DoorkoppelenKnoop.assign(static_cast<size_t>(n) + 1, false);
    t.KnoopMassas.assign(static_cast<size_t>(n), std::vector<double>(drieD ? 4 : 2, 0.0));
    // There is at least one load case row, even when the count is 0. A case holds its nodes one
    // after another in a flat row: four nodes in the plane take 12 values.
    t.KnoopBelastingen.assign(static_cast<size_t>(std::max(t.AantalBasisBelastingen, 1)),
                              std::vector<double>(p * static_cast<size_t>(n), 0.0));
    t.KnoopBelastingAanwezig.assign(t.KnoopBelastingen.size(), std::vector<bool>(p * static_cast<size_t>(n), false));
    TStaafAansluitingen star;
    star.AanSluitStijfheid.fill(VrijeWaarde);
    // The index base of SE and Excentriciteiten depends on the mode: from 0 in space, from 1 in
    // the plane. Three bars give three rows in space and four in the plane, with other widths too.
    if (drieD) {
      t.Scharniercodes3D.assign(static_cast<size_t>(b) + 1, SC3DPR{'V', 'V'});
      t.StEig.SE.assign(static_cast<size_t>(b), std::vector<double>(14, 0.0));
      t.Excentriciteiten.assign(static_cast<size_t>(b), std::vector<double>(6, 0.0));
    } else {
      t.StaafAansluitingen.assign(static_cast<size_t>(b) + 1, star);
      t.StEig.SE.assign(static_cast<size_t>(b) + 1, std::vector<double>(12, 0.0));
      t.Excentriciteiten.assign(static_cast<size_t>(b) + 1, std::vector<double>(4, 0.0));
    }
    t.StEig.PrismatischeStaaf.assign(static_cast<size_t>(b) + 1, true);
    t.StEig.STAAFTYPE.assign(static_cast<size_t>(b) + 1, std::string());
  }
  // Coordinates: the plane model's Y axis points the other way than the drawing's.
  t.KnoopCoordinaten.assign(static_cast<size_t>(n), {});
  for (int k = 0; k < n; ++k) {
    const DxfPunt& q = g.knopen[static_cast<size_t>(k)];
    // Negating a Y of zero would store -0.0, hence the test. A Y of 2.5 becomes -2.5 in the plane,
    // while a space model takes all three values unchanged.
    t.KnoopCoordinaten[static_cast<size_t>(k)] =
        drieD ? std::vector<double>{q.X, q.Y, q.Z} : std::vector<double>{q.X, q.Y == 0 ? 0.0 : -q.Y};
  }
}

}  // namespace

// Names only the units that the import does not convert. An empty result is what lets
// DxfEenheidFactor go on to its table, so giving a name to code 1, 2, 4, 6 or 10 would switch off
// its conversion.
std::string DxfEenheidNaam(int u) {
  switch (u) {
    case 3: return "Miles";
    case 5: return "Centimeters";
    case 7: return "Kilometers";
    case 8: return "Microinches";
    case 9: return "Mils";
    case 11: return "Angstroms";
    case 12: return "Nanometers";
    case 13: return "Microns";
    case 14: return "Decimeters";
    case 15: return "Decameters";
    case 16: return "Hectometers";
    case 17: return "Gigameters";
    case 18: return "Astronomical units";
    case 19: return "Light years";
    case 20: return "Parsecs";
    default: return "";
  }
}

namespace {

// The coordinate `waarde` times `factor` when the product leaves the range a coordinate
// may have; `knoop` from 1, `as` 0 to 2.
std::optional<CoordinaatBuitenBereik> DxfProductBuitenBereik(double waarde, double factor, int knoop, int as) {
  const double product = waarde * factor;
  // The negated comparison also catches a product that is NaN, which a plain `>` would let
  // through.
  if (!(std::fabs(product) <= GrootsteInvoerWaarde))
    return CoordinaatBuitenBereik{knoop, "XYZ"[as], waarde, factor, product};
  return std::nullopt;
}

}  // namespace

std::optional<CoordinaatBuitenBereik> ZoekCoordinaatBuitenBereik(const Model& m, double factor) {
  const int assen = m.ProgrammaModus == "Kalvo2D" ? 2 : 3;
  // Bounded by the count and by the table, because a table may hold rows beyond its count or be
  // shorter than it.
  for (int k = 0; k < m.AantalKnopen && k < static_cast<int>(m.KnoopCoordinaten.size()); ++k) {
    const auto& r = m.KnoopCoordinaten[static_cast<size_t>(k)];
    for (int a = 0; a < assen && a < static_cast<int>(r.size()); ++a)
      if (auto c = DxfProductBuitenBereik(r[static_cast<size_t>(a)], factor, k + 1, a)) return c;
  }
  return std::nullopt;
}

// The text pieces are joined in a fixed order around the axis, node, product, value, factor and
// limit, so every language has to fit that order.
std::string CoordinaatBuitenBereikTekst(const CoordinaatBuitenBereik& c, int taal) {
  return T(taal, 9648) + std::string(1, c.As) + T(taal, 9649) + std::to_string(c.Knoop) + T(taal, 9650) +
         FloatToStr(c.Product) + T(taal, 9651) + FloatToStr(c.Waarde) + T(taal, 9652) + FloatToStr(c.Factor) +
         T(taal, 9653) + FloatToStr(GrootsteInvoerWaarde) + T(taal, 9654);
}

bool VermenigvuldigCoordinaten(Model& m, double factor) {
  // Written as `!(factor > 0)` so that NaN is refused along with zero and negative factors;
  // infinity falls to the second test.
  if (!(factor > 0) || !std::isfinite(factor)) return false;
  if (m.AantalKnopen < 2) return true;
  // All products are checked before the first one is stored, so a refusal never leaves the model
  // half scaled.
  if (ZoekCoordinaatBuitenBereik(m, factor)) return false;
  const size_t assen = m.ProgrammaModus == "Kalvo2D" ? 2 : 3;
  for (int k = 0; k < m.AantalKnopen && k < static_cast<int>(m.KnoopCoordinaten.size()); ++k) {
    auto& r = m.KnoopCoordinaten[static_cast<size_t>(k)];
    for (size_t a = 0; a < assen && a < r.size(); ++a) r[a] *= factor;
  }
  return true;
}

DxfImportUitkomst LeesDXFGeometrie(Model& m, Instellingen& in, const std::string& pad, bool alleGegevensInitialiseren,
                                   Shell& shell) {
  DxfImportUitkomst uit;
  const int taal = in.TaalOffset;
  const BezigeCursor bezig(shell);
  try {
    // 1. The drawing, read and checked whole.
    DxfTekening tekening;
    // The inner handlers give reading errors their own messages; other standard exceptions go to
    // the outer handler.
    try {
      tekening = LeesDxfTekening(pad);
    } catch (const FileError&) {
      shell.Box(BoxSoort::Fout, T(taal, 1428));
      return uit;
    } catch (const DxfFout& f) {
      std::string tekst = T(taal, f.TekstNummer());
      // The line number is added only when the error carries one.
      if (f.Regel() > 0) tekst += std::to_string(f.Regel());
      if (in.GeluidBoodschap) shell.Speel(Geluid::Fout);
      shell.Box(BoxSoort::Fout, tekst);
      return uit;
    }

    // 2. Nodes and bars; a drawing without line work changes nothing.
    DxfGeometrie g = DxfNaarGeometrie(tekening);
    if (g.staven.empty() || g.knopen.size() < 2) {
      shell.Box(BoxSoort::Waarschuwing, T(taal, 1441));
      return uit;
    }
    // One node with a Z other than exactly zero makes the whole drawing a space frame; there is no
    // tolerance.
    bool drieD = false;
    for (const DxfPunt& p : g.knopen)
      if (p.Z != 0) drieD = true;

    // 3. The unit. Every coordinate, converted or not, within the size a coordinate may
    //    have: else the drawing is refused, the model left as it was.
    const double factor = DxfEenheidFactor(tekening.EenheidGegeven ? tekening.Eenheid : 0, m, in, shell);
    for (size_t k = 0; k < g.knopen.size(); ++k) {
      const DxfPunt& p = g.knopen[k];
      const double xyz[] = {p.X, p.Y, p.Z};
      for (int a = 0; a < 3; ++a)
        if (const auto c = DxfProductBuitenBereik(xyz[a], factor, static_cast<int>(k) + 1, a)) {
          if (in.GeluidBoodschap) shell.Speel(Geluid::Fout);
          shell.Box(BoxSoort::Fout, CoordinaatBuitenBereikTekst(*c, taal));
          return uit;
        }
    }
    if (factor != 1.0)
      for (DxfPunt& p : g.knopen) p.X *= factor, p.Y *= factor, p.Z *= factor;

    // 4. Into a copy: a new problem, or the model kept by number when its mode matches.
    Model t = m;
    // The settings are copied too, since starting a new problem takes them along with the model
    // and both must change together or not at all.
    Instellingen inT = in;
    const std::string modus = drieD ? "Kalvo3D" : "Kalvo2D";
    // Existing data is kept only when the caller asks for it and the mode stays the same, because
    // table widths and index bases differ between plane and space.
    const bool behouden = !alleGegevensInitialiseren && t.ProgrammaModus == modus;
    if (!behouden) NieuwProbleemGegevens(t, inT);
    t.ProgrammaModus = modus;
    DxfZetGeometrie(t, g, drieD, behouden);
    // Needs the mode and counts set just above: they decide which tables are sized and how long
    // they become before nodes are merged.
    MaakTabellenOpMaat(t);

    // 5. Coinciding nodes merge, with everything on them.
    SamenvoegenKnopen(t);

    // 6. The copy becomes the model.
    m = std::move(t);
    in = std::move(inT);
    uit.Ingelezen = true;
    uit.DrieD = drieD;
    // Set when the drawing gave no unit, so that no conversion could be offered here.
    uit.SchaalVragen = !tekening.EenheidGegeven || tekening.Eenheid == 0;
  } catch (const std::exception& e) {
    if (in.GeluidBoodschap) shell.Speel(Geluid::Fout);
    shell.Box(BoxSoort::Fout, FoutBoxTekst(e, taal, FoutEinde::Geen()));
    uit = {};
  }
  return uit;
}
