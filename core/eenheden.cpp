#include "core/eenheden.h"

#include <cmath>

#include "core/algemeen.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/modeltypes.h"
#include "core/sessie.h"
#include "core/shell.h"

namespace {

/// x^k for an integer-valued x and k ≥ 0; exact as long as the result fits in 53 bits
/// (1000⁶ = 1e18 and 12⁶ do).
double Macht(double x, int k) {
  double r = 1;
  for (int i = 0; i < k; ++i) r *= x;
  return r;
}

struct Paar {
  double lengte;  // the length unit in a common base: mm (SI), in (imperial)
  double kracht;  // the force unit in a common base: N (SI), lb (imperial)
};

std::optional<Paar> PaarVan(const TEenheden& e) {
  if (e[0] == 1) {
    switch (e[1]) {
      case 1: return Paar{1000, 1000};  // kN, m
      case 2: return Paar{1, 1000};     // kN, mm
      case 3: return Paar{1000, 1};     // N, m
      case 4: return Paar{1, 1};        // N, mm
      default: return std::nullopt;
    }
  }
  if (e[0] == 0) {
    switch (e[1]) {
      case 1: return Paar{1, 1};   // lb, in
      case 2: return Paar{12, 1};  // lb, ft
      default: return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

double Omrekening::Factor(int p, int q) const {
  double teller = 1, noemer = 1;
  teller *= Macht(p >= 0 ? lengteTeller : lengteNoemer, std::abs(p));
  noemer *= Macht(p >= 0 ? lengteNoemer : lengteTeller, std::abs(p));
  teller *= Macht(q >= 0 ? krachtTeller : krachtNoemer, std::abs(q));
  noemer *= Macht(q >= 0 ? krachtNoemer : krachtTeller, std::abs(q));
  return teller / noemer;
}

double Omrekening::Schaal(double v, int p, int q) const {
  if (IsVrijeWaarde(std::fabs(v))) return v;  // the free-value sentinel, of either sign
  double teller = Macht(p >= 0 ? lengteTeller : lengteNoemer, std::abs(p)) *
                  Macht(q >= 0 ? krachtTeller : krachtNoemer, std::abs(q));
  double noemer = Macht(p >= 0 ? lengteNoemer : lengteTeller, std::abs(p)) *
                  Macht(q >= 0 ? krachtNoemer : krachtTeller, std::abs(q));
  // Multiply by the whole numerator and divide by the whole denominator: for the usual
  // powers of 1000 and 12 one of them is 1, so the result is rounded once.
  return v * teller / noemer;
}

std::optional<Omrekening> OmrekeningTussen(const TEenheden& oud, const TEenheden& nieuw) {
  if (oud[0] != nieuw[0] || oud[1] == nieuw[1]) return std::nullopt;
  const auto a = PaarVan(oud), b = PaarVan(nieuw);
  if (!a || !b) return std::nullopt;
  // A length of 1 old unit is a.lengte base units, that is a.lengte / b.lengte new units.
  Omrekening r;
  r.lengteTeller = a->lengte >= b->lengte ? a->lengte / b->lengte : 1;
  r.lengteNoemer = a->lengte >= b->lengte ? 1 : b->lengte / a->lengte;
  r.krachtTeller = a->kracht >= b->kracht ? a->kracht / b->kracht : 1;
  r.krachtNoemer = a->kracht >= b->kracht ? 1 : b->kracht / a->kracht;
  return r;
}

namespace {

/// Scales elements of a row of any container of doubles.
template <class Rij>
void SchaalElement(Rij& rij, std::size_t i, const Omrekening& r, int p, int q) {
  if (i < rij.size()) rij[i] = r.Schaal(rij[i], p, q);
}

template <class Rij>
void SchaalAlle(Rij& rij, const Omrekening& r, int p, int q) {
  for (auto& v : rij) v = r.Schaal(v, p, q);
}

template <class Tabel>
void SchaalKolommen(Tabel& tabel, std::initializer_list<std::size_t> kolommen, const Omrekening& r,
                    int p, int q) {
  for (auto& rij : tabel)
    for (std::size_t k : kolommen) SchaalElement(rij, k, r, p, q);
}

void SchaalStaafEigenschappen(Model& m, const Omrekening& r, bool is2D) {
  TStEig& s = m.StEig;
  if (is2D) {
    // E; area and moment of inertia of a prismatic bar, the two end heights of a tapered
    // one; the section moduli; the width.
    const auto n = std::min<std::size_t>(s.SE.size(), static_cast<std::size_t>(std::max(m.AantalStaven, 0)));
    for (std::size_t b = 0; b < n; ++b) {
      auto& rij = s.SE[b];
      const bool prismatisch = b + 1 < s.PrismatischeStaaf.size() && s.PrismatischeStaaf[b + 1];
      SchaalElement(rij, 0, r, -2, 1);
      SchaalElement(rij, 1, r, prismatisch ? 2 : 1, 0);
      SchaalElement(rij, 2, r, prismatisch ? 4 : 1, 0);
      SchaalElement(rij, 4, r, 3, 0);
      SchaalElement(rij, 5, r, 3, 0);
      SchaalElement(rij, 10, r, 1, 0);
    }
    // The concrete covers are lengths whatever the section (grades are stresses).
    SchaalKolommen(s.StaafGewapendbeton, {3, 4}, r, 1, 0);
    for (auto& p : s.PlastischeScharnieren2D) {
      p.MPI = r.Schaal(p.MPI, 1, 1);
      p.MPJ = r.Schaal(p.MPJ, 1, 1);
      p.NPI = r.Schaal(p.NPI, 0, 1);
      p.NPJ = r.Schaal(p.NPJ, 0, 1);
    }
  } else {
    SchaalKolommen(s.SE, {0, 1}, r, -2, 1);    // E, G
    SchaalKolommen(s.SE, {2}, r, 2, 0);        // area
    SchaalKolommen(s.SE, {3, 4, 5, 13}, r, 4, 0);  // torsion constant, Iy, Iz, polar moment
    SchaalKolommen(s.SE, {10}, r, 6, 0);       // warping constant
    // Width, covers and height of a concrete section (6 and 7 are strengths in N/mm²).
    SchaalKolommen(s.StaafGewapendbeton, {0, 1, 2, 3, 4, 5}, r, 1, 0);
  }
  for (auto& w : s.WeerstandsMom3D) SchaalAlle(w, r, 3, 0);

  TKnikEnKip2D& k = m.KnikEnKip2D;
  k.IMomUitvlak = r.Schaal(k.IMomUitvlak, 4, 0);
  SchaalAlle(k.TraagheidsMomentUitvlak, r, 4, 0);
  SchaalAlle(k.TorsieTraagheidsMoment2D, r, 4, 0);
  SchaalAlle(k.OntwerpOptieTraagheidsMomentUitvlak, r, 4, 0);
  SchaalAlle(k.OntwerpOptieTorsieTraagheidsMoment2D, r, 4, 0);

  // The design list: its sections replace the bars' own section values.
  for (auto& e : m.OntwerpOptie.Eigenschappen2D) {
    e[0] = r.Schaal(e[0], 2, 0);
    e[1] = r.Schaal(e[1], 4, 0);
    e[2] = r.Schaal(e[2], 3, 0);
    e[3] = r.Schaal(e[3], 3, 0);
    e[5] = r.Schaal(e[5], 4, 0);
  }
  for (auto& e : m.OntwerpOptie.Eigenschappen3D) {
    e[0] = r.Schaal(e[0], 2, 0);
    e[1] = r.Schaal(e[1], 4, 0);
    e[2] = r.Schaal(e[2], 6, 0);
    e[3] = r.Schaal(e[3], 4, 0);
    e[4] = r.Schaal(e[4], 4, 0);
    for (std::size_t i = 5; i <= 9; ++i) e[i] = r.Schaal(e[i], 3, 0);
  }
}

void SchaalBelastingen(Model& m, const Omrekening& r, bool is2D) {
  // Node loads: forces F, moments F·L; 3 (2D) or 6 (3D) values per node.
  const std::size_t perKnoop = is2D ? 3 : 6, krachten = is2D ? 2 : 3;
  const std::size_t gevallen =
      std::min<std::size_t>(m.KnoopBelastingen.size(), static_cast<std::size_t>(std::max(m.AantalBasisBelastingen, 0)));
  for (std::size_t g = 0; g < gevallen; ++g) {
    auto& rij = m.KnoopBelastingen[g];
    const std::size_t n = std::min(rij.size(), perKnoop * static_cast<std::size_t>(std::max(m.AantalKnopen, 0)));
    for (std::size_t k = 0; k < n; ++k)
      rij[k] = r.Schaal(rij[k], k % perKnoop < krachten ? 0 : 1, 1);
  }

  // 2D bar loads.
  for (auto& b : m.StaafVerdeeldeBelastingen) {
    SchaalAlle(b.Q1, r, -1, 1);
    SchaalAlle(b.Q2, r, -1, 1);
  }
  for (auto& b : m.StaafBlokBelastingen) {
    SchaalAlle(b.B1, r, 1, 0);
    SchaalAlle(b.B2, r, 1, 0);
    SchaalAlle(b.F1, r, -1, 1);
    SchaalAlle(b.F2, r, -1, 1);
  }
  for (auto& b : m.StaafDriehoekBelastingen) {
    SchaalAlle(b.XD, r, 1, 0);
    SchaalAlle(b.DF, r, -1, 1);
  }
  for (auto& b : m.StaafPuntBelastingen) {
    SchaalAlle(b.XF, r, 1, 0);
    SchaalAlle(b.FF, r, 0, 1);
  }
  for (auto& b : m.StaafMomentBelastingen) {
    SchaalAlle(b.MX, r, 1, 0);
    SchaalAlle(b.MM, r, 1, 1);
  }
  for (auto& geval : m.TemperatuurBelastingen2D.TempBelGrootte)
    for (auto& t : geval) t[1] = r.Schaal(t[1], -1, 0);  // gradient over the height
  for (auto& geval : m.WillekeurigeBelastingen2D.Belasting)
    for (auto& staaf : geval)
      for (std::size_t p = 2; p + 1 < staaf.size(); p += 2) {
        staaf[p] = r.Schaal(staaf[p], 1, 0);
        staaf[p + 1] = r.Schaal(staaf[p + 1], -1, 1);
      }

  // 3D bar loads (the shear-centre distances are lengths too).
  auto& v3 = m.VerdeeldeBelastingen3D;
  for (auto& geval : v3.staafbelX)
    for (auto& q : geval) q.QlinksX = r.Schaal(q.QlinksX, -1, 1), q.QRechtsX = r.Schaal(q.QRechtsX, -1, 1);
  for (auto& geval : v3.staafbelY)
    for (auto& q : geval) q.QlinksY = r.Schaal(q.QlinksY, -1, 1), q.QRechtsY = r.Schaal(q.QRechtsY, -1, 1);
  for (auto& geval : v3.staafbelZ)
    for (auto& q : geval) q.QlinksZ = r.Schaal(q.QlinksZ, -1, 1), q.QRechtsZ = r.Schaal(q.QRechtsZ, -1, 1);
  for (auto* dc : {&v3.staafbelDCX, &v3.staafbelDCY, &v3.staafbelDCZ})
    for (auto& geval : *dc) SchaalAlle(geval, r, 1, 0);
  for (auto& geval : m.Puntlasten3D)
    for (auto& richting : geval)
      for (auto& p : richting) {
        p.Plaats = r.Schaal(p.Plaats, 1, 0);
        p.Grootte = r.Schaal(p.Grootte, 0, 1);
        p.AfstDC = r.Schaal(p.AfstDC, 1, 0);
      }
  for (auto& geval : m.TemperatuurBelastingen3D)
    for (auto& t : geval) {
      t[1] = r.Schaal(t[1], -1, 0);
      t[2] = r.Schaal(t[2], -1, 0);
    }
  for (auto& geval : m.WillekeurigeBelastingen3D)
    for (auto* richting : {&geval.XRichting, &geval.YRichting, &geval.ZRichting})
      for (auto& w : *richting) {
        for (std::size_t p = 0; p + 1 < w.Belasting.size(); p += 2) {
          w.Belasting[p] = r.Schaal(w.Belasting[p], 1, 0);
          w.Belasting[p + 1] = r.Schaal(w.Belasting[p + 1], -1, 1);
        }
        w.AfstDC = r.Schaal(w.AfstDC, 1, 0);
      }
  m.Aardbeving.PiekVersnelling_agR = r.Schaal(m.Aardbeving.PiekVersnelling_agR, 1, 0);
}

void SchaalBijzondereElementen(Model& m, const Omrekening& r, bool is2D) {
  // Spring-supported nodes: translational springs F/L, rotational springs F·L.
  auto& v = m.VerendeKnopen;
  for (auto& k : v.Veerstijfh) {
    const std::size_t translaties = is2D ? 2 : 3, totaal = is2D ? 3 : 6;
    for (std::size_t i = 1; i <= totaal; ++i) k[i] = r.Schaal(k[i], i <= translaties ? -1 : 1, 1);
  }
  for (auto* grens : {&v.PlastischX, &v.PlastischY})
    for (auto& g : *grens) SchaalAlle(g, r, 0, 1);
  for (auto& g : v.PlastischRot) SchaalAlle(g, r, 1, 1);

  // Bedding modulus per unit length of bar: F/L².
  for (auto& rij : m.Bedding.BeddingGrootte)
    for (std::size_t i = 1; i < rij.size(); ++i) rij[i] = r.Schaal(rij[i], -2, 1);

  // Tied nodes: u_dep = T·u_ind + c with components x, y, rotation. The terms that turn a
  // rotation into a displacement are lengths, those that turn a displacement into a
  // rotation are per length; the offsets in x and y are lengths.
  for (auto& t : m.GekoppeldeKnopen) {
    for (int i = 0; i < 2; ++i) t.T[static_cast<std::size_t>(i)][2] = r.Schaal(t.T[static_cast<std::size_t>(i)][2], 1, 0);
    for (int j = 0; j < 2; ++j) t.T[2][static_cast<std::size_t>(j)] = r.Schaal(t.T[2][static_cast<std::size_t>(j)], -1, 0);
    for (std::size_t i = 0; i < 2; ++i) SchaalAlle(t.C[i], r, 1, 0);
  }

  // Node masses stay in kg (lb); their moments of inertia are kg·L².
  for (auto& rij : m.KnoopMassas)
    for (std::size_t i = 1; i < rij.size(); ++i) rij[i] = r.Schaal(rij[i], 2, 0);

  // Discs: thickness, modulus, the mesh points and the prescribed edge displacements.
  for (auto& e : m.SchijfEigenschappen) {
    e.Dikte = r.Schaal(e.Dikte, 1, 0);
    e.EMod = r.Schaal(e.EMod, -2, 1);
  }
  for (auto& net : m.SchijfNetten) {
    for (auto& p : net.PuntCoordinaten) SchaalAlle(p, r, 1, 0);
    for (auto& b : net.BorderConditions) SchaalAlle(b, r, 1, 0);
  }
  for (auto& p : m.SchijfKnoopCoordinaten) SchaalAlle(p, r, 1, 0);  // held by a calculation's copy only

  // Influence lines: the sections' places and the load train.
  SchaalAlle(m.Invloedslijnen.Plaats, r, 1, 0);
  for (auto& l : m.InvloedslijnLastStelsel) {
    l[1] = r.Schaal(l[1], 1, 0);
    l[2] = r.Schaal(l[2], 0, 1);
  }

  // The moving-load train kept with the model: places and values of its loads.
  for (auto& p : m.MobielLaststelsel.Trein) {
    p[0] = r.Schaal(p[0], 1, 0);
    p[1] = r.Schaal(p[1], 0, 1);
  }
}

}  // namespace

void SchaalModel(Model& m, const Omrekening& r) {
  const bool is2D = m.ProgrammaModus == "Kalvo2D";

  // Geometry.
  for (auto* tabel : {&m.KnoopCoordinaten, &m.Imperfecties, &m.Excentriciteiten})
    for (auto& rij : *tabel) SchaalAlle(rij, r, 1, 0);
  // Prescribed translations; rotations in radians stay. The sentinel stays free.
  if (is2D)
    SchaalKolommen(m.Opleggingen, {0, 1}, r, 1, 0);
  else
    SchaalKolommen(m.Opleggingen, {0, 1, 2}, r, 1, 0);
  for (auto& a : m.StaafAansluitingen) {
    auto& k = a.AanSluitStijfheid;
    k[0] = r.Schaal(k[0], 1, 1);   // flexural spring F·L/rad
    k[2] = r.Schaal(k[2], 1, 1);
    k[1] = r.Schaal(k[1], -1, 1);  // axial spring F/L
    k[3] = r.Schaal(k[3], -1, 1);
  }

  SchaalStaafEigenschappen(m, r, is2D);
  SchaalBelastingen(m, r, is2D);
  SchaalBijzondereElementen(m, r, is2D);

  // The 2D lattice and snap distance are lengths.
  for (double* v : {&m.MinXCoordRaster, &m.MaxXCoordRaster, &m.MinYCoordRaster,
                    &m.MaxYCoordRaster, &m.StepXRaster, &m.StepYRaster, &m.SnapGrootte})
    *v = r.Schaal(*v, 1, 0);
}

bool ConverterenEenheden(Model& m, TEenheden& onthouden, Sessie* sessie, Shell& shell,
                         int taalOffset) {
  bool gedaan = false;
  if (m.Eenheden[0] != onthouden[0]) {
    shell.Waarschuwing(TResourceLocalizer::Tekst(taalOffset, 3826));
  } else if (m.Eenheden[1] != onthouden[1]) {
    if (const auto r = OmrekeningTussen(onthouden, m.Eenheden)) {
      SchaalModel(m, *r);
      if (sessie) {
        sessie->Voorbeeld = false;  // a rescaled example must be saved like any model
        sessie->Weggeschreven = false;
        // The stored 3D view is rebuilt from the rescaled model the next time the 3D
        // window opens.
        sessie->Orientatie3DBewaard = false;
        sessie->Plot3DOpnieuwSchalen = true;
      }
      MeldenConversieUitgevoerd(shell, taalOffset);
      gedaan = true;
    } else {
      shell.Waarschuwing(EigenTekst(
          taalOffset, "De eenheden van het model zijn onbekend; er is niets omgerekend.",
          "The units of the model are not known; nothing has been converted.",
          "Die Einheiten des Modells sind unbekannt; es wurde nichts umgerechnet."));
    }
  }
  onthouden = m.Eenheden;
  return gedaan;
}

void MeldenConversieUitgevoerd(Shell& shell, int taalOffset) {
  shell.Informatie(TResourceLocalizer::Tekst(taalOffset, 3825));
}

double KrachtFactor(const TEenheden& e) {
  switch (e[1]) {
    case 1: case 2: return 1000;
    case 3: case 4: return 1;
    default: return 1;
  }
}

double LengteFactor(const TEenheden& e) {
  switch (e[1]) {
    case 1: case 3: return 1000;
    case 2: case 4: return 1;
    default: return 1;
  }
}

std::optional<double> LijnlastFactorUitKNPerM(const TEenheden& e) {
  constexpr double lb = 4.4482216152605, inch = 0.0254;  // N, m
  if (e[0] == 1) switch (e[1]) {
      case 1: return 1.0;
      case 2: return 0.001;
      case 3: return 1000.0;
      case 4: return 1.0;
      default: return std::nullopt;
    }
  switch (e[1]) {
    case 1: return 1000.0 / lb * inch;
    case 2: return 1000.0 / lb * 12 * inch;
    default: return std::nullopt;
  }
}

double EigenGewichtFactor(const TEenheden& e) {
  if (e[0] == 1) switch (e[1]) {
      case 1: return 0.001;  // kg/m³ · m² · m/s² = N/m, in kN/m
      case 2: return 1e-12;  // kg/m³ · mm² · m/s² = 1e-6 N/m, in kN/mm
      case 3: return 1.0;
      case 4: return 1e-9;   // 1e-6 N/m in N/mm
      default: return 0.0;
    }
  switch (e[1]) {
    case 1: case 4: return 1.0;     // lb/in³ · in² = lb/in
    case 2: case 5: return 1728.0;  // lb/in³ · ft² = 144 lb/in = 1728 lb/ft
    default: return 0.0;
  }
}

std::string LengteEenheidTekst(const TEenheden& e) {
  if (e[0] == 1) {
    if (e[1] == 1 || e[1] == 3) return "m";
    if (e[1] == 2 || e[1] == 4) return "mm";
  } else if (e[0] == 0) {
    if (e[1] == 1) return "in";
    if (e[1] == 2) return "ft";
  }
  return "";
}

std::string KrachtEenheidTekst(const TEenheden& e) {
  if (e[0] == 1) {
    if (e[1] == 1 || e[1] == 2) return "kN";
    if (e[1] == 3 || e[1] == 4) return "N";
  } else if (e[0] == 0 && (e[1] == 1 || e[1] == 2)) {
    return "lb";
  }
  return "";
}
