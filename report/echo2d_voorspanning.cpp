// The prestress blocks of the 2D load echo: the prestressing systems and cable geometry
// before the load cases, a note in the two prestress load cases, and the normal forces
// that the prestress produces along the cables.
#include <algorithm>
#include <cmath>

#include "numbers/eenheden.h"
#include "report/echo2d_intern.h"
#include "report/rapportkoppen.h"

namespace echo2d {

namespace {

constexpr RGBKleur kKastanje = kleur::Kastanjebruin;

// Bars are numbered from 1 and shifted to a zero-based position, while the slot s is used as it
// stands. Callers here pass slots 1 to 4.
bool Voorgespannen(const Model& m, int b, int s) {
  return m.VoorgespannenStaven[b - 1][static_cast<std::size_t>(s)];
}

bool StaafVoorgespannen(const Model& m, int b) {
  for (int s = 1; s <= 4; ++s)
    if (Voorgespannen(m, b, s)) return true;
  return false;
}

/// The cables of slot s of bar b (an empty set when the bar has none).
const TVoorspanningKabelType& Kabels(const Model& m, int b, int s) {
  // Returns a reference into the model, not a copy, so it may be used only as long as the model's
  // cable data stays in place.
  return m.VoorspanKabels[b - 1][static_cast<std::size_t>(s)];
}

// Writes the dimensions of one cable and the system it belongs to. The units are fixed at mm and
// m, whatever the model uses.
void KabelGeometrie(Echo& e, const TVoorspanKabel& k, int s) {
  RapportSchrijver& w = e.w;
  const std::string ex = e.T(4987), x = e.T(4988), p = e.T(4989), r = e.T(4991), kn = e.T(4992);
  auto v = [](double a) { return FmtF(a, 8, 3); };
  const std::string em = ex + " m: " + v(k.Em) + " [mm]", en = ex + " n: " + v(k.En) + " [mm]";
  const std::string xp = x + v(k.Xp) + " [m]", ep = p + " Xp:      " + v(k.Ep) + " [mm]";
  const std::string rm = r + " m:         " + v(k.Rm) + " [m]", rn = r + " n:         " + v(k.Rn) + " [m]";
  const std::string pm = p + kn + " m: " + v(k.Em) + " [mm]", pn = p + kn + " n: " + v(k.En) + " [mm]";
  std::vector<std::string> regels;
  // The slot decides which dimensions are shown and in what order. Slot 1 has no radii, slot 2 has
  // one at m and one at n, slot 3 only at m and slot 4 only at n.
  switch (s) {
    case 1: regels = {em, xp, ep, en}; break;
    case 2: regels = {em, rm, xp, ep, en, rn}; break;
    case 3: regels = {em, rm, xp, ep, pn}; break;
    default: regels = {pm, xp, ep, pn, rn}; break;
  }
  for (std::size_t i = 0; i < regels.size(); ++i) {
    // The first line opens a run with the letter format; the others only start a new paragraph and
    // name no format.
    if (i == 0) w.Run(CN(9));
    else w.Alinea();
    w.Tekst(regels[i]).Eind();
  }
  w.Alinea() << e.T(4964) + Blanco(7);
  // This number refers to the cable types that VoorspanGegevens lists earlier under the same text
  // and in the same colour.
  w.RunVerder(CN(12).Vet().In(kKastanje)) << FmtI(k.SysteemNr);
  w.Eind();
  w.Regel(CN(9), e.T(4994) + Blanco(6) + FmtI(k.AantalSysteemNr));
}

}  // namespace

// None of the functions below makes this test itself, so it is up to their caller.
bool VoorspanningAanwezig(const Model& m) { return VoorspanningBeschikbaar && m.VoorspanningAanwezig; }

void VoorspanGegevens(Echo& e) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  const auto& v = m.EigenschappenVoorsp;
  const auto& kr = m.KrimpRelaxatie;
  // 1. The prestressing systems (fixed notation throughout).
  w.Regel(TNR(12).Vet(), e.T(4963));
  w.Regel(CN(9), e.T(5128) + FmtF(kr.RelaxatieTijd, 8, 0));
  w.LegeRegel();
  // 2. Every system cable type.
  for (int i = 1; i <= v.Aantal && i <= 15; ++i) {
    // At most 15 types are printed, even if Aantal is higher. The arrays are read from index 1.
    const auto ii = static_cast<std::size_t>(i);
    w.Run(CN(9).Vet().In(kKastanje)) << e.T(4964);
    w.RunVerder(CN(12).Vet().In(kKastanje)) << FmtI(i);
    w.Eind();
    if (!v.KabelOmschrijving[ii].empty()) w.Regel(CN(9), e.T(4965) + v.KabelOmschrijving[ii]);
    w.Regel(CN(9), e.T(4966) + FmtF(v.Mu_wrijving[ii], 8, 4));
    w.AlineaRegel(e.T(4967) + FmtF(v.K_wobble[ii], 8, 4));
    w.AlineaRegel(e.T(4968) + " m:      " + FmtF(v.Del_m_Slip[ii], 8, 3) + " [mm]");
    w.AlineaRegel(e.T(4968) + " n:      " + FmtF(v.Del_n_Slip[ii], 8, 3) + " [mm]");
    w.AlineaRegel(e.T(4969) + FmtI(v.Klasse[ii]));
    w.AlineaRegel(e.T(4970) + FmtF(v.Rho_1000[ii], 6, 2) + " [%]");
    w.AlineaRegel(e.T(4971) + FmtF(v.fpk[ii], 6, 0) + " [N/mm2]");
    w.AlineaRegel(e.T(4972) + FmtF(v.Fp[ii], 8, 3) + " [kN]");
    w.AlineaRegel(e.T(4973) + FmtF(v.Ap[ii], 8, 3) + " [mm2]");
    w.LegeRegel();
  }
  // 3. The two prestress load cases.
  w.Regel(TNR(12).Vet(), e.T(4982));
  w.Run(TNR(10)) << e.T(4983);
  w.RunVerder(TNR(12).Vet().In(kleur::Rood)) << FmtI(kr.VoorspanBasisBelBijSpannen);
  w.RunVerder(TNR(10)) << e.T(4984);
  w.Eind();
  w.Alinea() << e.T(4983);
  w.RunVerder(TNR(12).Vet().In(kleur::Rood)) << FmtI(kr.VoorspanBasisBelNaSpannen);
  w.RunVerder(TNR(10)) << e.T(4985);
  w.Eind();
  w.LegeRegel();
  w.Regel(TNR(11), e.T(4986));
  // 4. The cable geometry of every bar.
  for (int b = 1; b <= m.AantalStaven; ++b) {
    if (StaafVoorgespannen(m, b)) {
      w.Regel(TNR(11).In(kleur::Blauw), RapportKop(e.taal, rapportkop::StaafNummer) + FmtI(b));
      for (int s = 1; s <= 4; ++s) {
        const auto& k = Kabels(m, b, s);
        // A slot needs both the mark and at least one cable; otherwise it gets no heading.
        if (!Voorgespannen(m, b, s) || k.Aantalkabels <= 0) continue;
        w.Regel(TNR(11).In(kleur::Groen), RapportKop(e.taal, rapportkop::KabelGeometrie) + FmtI(s, 3));
        w.OpmaakRegel(CN(1));
        // No more than five cables per slot are shown here, and they are numbered from 1 while
        // stored from 0. The cable number is printed only if there are several.
        for (int c = 1; c <= k.Aantalkabels && c <= 5; ++c) {
          if (k.Aantalkabels > 1) w.Regel(CN(9).In(kleur::Rood), e.T(4979) + FmtI(c));
          KabelGeometrie(e, Elem(k.Kabels, static_cast<std::size_t>(c - 1)), s);
        }
      }
    }
    w.LegeRegel();
  }
  // 5. Losses of the concrete.
  w.Regel(TNR(10).Vet(), e.T(5040));
  w.Regel(CN(9), e.T(5022) + " eps_cs: " + e.FE(kr.KrimpBeton, 8, 6, 2));
  w.AlineaRegel(e.T(5023) + " phi(t,to):   " + FmtF(kr.KruipfactorBeton, 5, 3));
  // 6. Partial factors.
  w.Regel(TNR(10).Vet(), e.T(5131) + " (ULS)");
  w.Regel(CN(9), e.T(5127) + " (gamma_P,fav): " + FmtF(v.γP_fav, 5, 3));
  w.AlineaRegel(e.T(5127) + e.T(5129) + " (gamma_ps): " + FmtF(v.γsp, 5, 3));
  w.AlineaRegel(e.T(5127) + e.T(5130) + " (gamma_c): " + FmtF(v.γc, 5, 3));
}

void VoorspanNotitie(Echo& e, int geval) {
  const auto& kr = e.m.KrimpRelaxatie;
  // geval counts from 0 and the stored load case numbers from 1: geval 2 is the case stored as 3.
  if (geval + 1 != kr.VoorspanBasisBelBijSpannen && geval + 1 != kr.VoorspanBasisBelNaSpannen) return;
  e.w.OpmaakRegel(TNR(1).Cursief());
  e.w.Regel(TNR(9).Cursief(), e.T(5133));
}

void VoorspanNormaalKrachten(Echo& e, int geval) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  const auto& kr = m.KrimpRelaxatie;
  int t = 0;
  // t selects the series of forces to read, 1 at tensioning and 2 after it. If both numbers name
  // the same load case, 1 wins; for any other load case nothing is written.
  if (geval + 1 == kr.VoorspanBasisBelBijSpannen) t = 1;
  else if (geval + 1 == kr.VoorspanBasisBelNaSpannen) t = 2;
  if (t == 0) return;
  w.LegeRegel();
  w.Regel(TNR(13).Vet().Cursief(), "*** " + e.T(4974) + " ***");
  bool iets = false;
  for (int b = 1; b <= m.AantalStaven; ++b) iets = iets || StaafVoorgespannen(m, b);
  if (!iets) {
    w.Regel(TNR(12).Cursief().In(kleur::Rood), e.T(4975));
    return;
  }
  // The prestress forces are held in N and their places in mm; they are shown in the
  // model's units: kN or N with m or mm, lb with in or ft.
  static constexpr double kNPerLb = 4.4482216152605, kMmPerIn = 25.4;
  double krachtFactor = KrachtFactor(m.Eenheden), lengteFactor = LengteFactor(m.Eenheden);
  if (e.Imperiaal()) {
    krachtFactor = kNPerLb;
    // The places are divided by this factor. For feet it is 12 × 25.4 = 304.8, so a place of 3048
    // mm is shown as 10.000.
    lengteFactor = e.Lengte() == 3 ? 12 * kMmPerIn : kMmPerIn;
  }
  const char* eenheden = e.Kies6({"        [m]       [kN]        [kN]         [kN]",
                                  "        [mm]      [kN]        [kN]         [kN]",
                                  "        [m]       [N]         [N]          [N]",
                                  "        [mm]      [N]         [N]          [N]",
                                  "        [in]      [lb]        [lb]         [lb]",
                                  "        [ft]      [lb]        [lb]         [lb]"});
  for (int b = 1; b <= m.AantalStaven; ++b) {
    // The list of forces may be shorter than the number of bars; the first bar beyond its end
    // stops the whole loop.
    if (static_cast<std::size_t>(b - 1) >= m.VoorspanNormaalKracht.size()) break;
    const auto& nk = m.VoorspanNormaalKracht[static_cast<std::size_t>(b - 1)];
    for (int s = 1; s <= 4; ++s) {
      if (!Voorgespannen(m, b, s)) continue;
      w.Run(CN(11).Vet().In(kleur::Blauw)) << RapportKop(e.taal, rapportkop::StaafNummer) + FmtI(b, 3);
      w.RunVerder(CN(9).Vet().In(kleur::Blauw)) << ";  " + e.T(t == 1 ? 4976 : 4977) + " " + e.T(4978);
      w.Eind();
      const auto& k = Kabels(m, b, s);
      for (int c = 1; c <= k.Aantalkabels && c <= 10; ++c) {
        const auto& reeks = nk.Punten(s, c, t);
        const std::size_t gebruikt = std::min<std::size_t>(reeks.size(), MaxVoorspanPunten);
        std::size_t punten = 0;
        // Only points with a force above zero count. The rows below take the first punten entries
        // of the series, so the used points must stand together at its front.
        for (std::size_t p = 0; p < gebruikt; ++p)
          if (reeks[p].Grootte > 0) ++punten;
        if (punten == 0) continue;
        w.Run(CN(9).In(kleur::Rood)) << e.T(4979) + FmtI(c);
        w.RunVerder(CN(9).In(kleur::Groen)) << ";  " + RapportKop(e.taal, rapportkop::KabelGeometrie) + FmtI(s, 3);
        w.RunVerder(CN(1)).Eind();
        w.Regel(CN(9), RapportKop(e.taal, rapportkop::VoorspanKrachtKop));
        w.AlineaRegel(eenheden);
        w.AlineaRegel("-----+----------+-----------+------------+------------+--------------");
        for (std::size_t p = 1; p <= punten; ++p) {
          const TVoorspanPunt& pt = reeks[p - 1];
          // G is positive, and the minus sign shows it as compression. The columns are the full
          // force, its component along the bar and the size of the transverse one, with the angle
          // in radians. For G = 1000000 N, an angle of 0.1 and a force factor of 1000 they read
          // -1000.000, -995.004 and 99.833.
          const double G = pt.Grootte, hoek = pt.Hoek;
          w.AlineaRegel(FmtI(static_cast<long long>(p), 3) + Blanco(2) +
                        FmtF(pt.Plaats / lengteFactor, 8, 3) + Blanco(4) +
                        FmtF(-G / krachtFactor, 8, 3) + Blanco(3) +
                        FmtF(-G * std::cos(hoek) / krachtFactor, 8, 3) + Blanco(4) +
                        FmtF(G * std::sin(std::fabs(hoek)) / krachtFactor, 8, 3) + Blanco(5) +
                        pt.Toelichting);
        }
        w.LegeRegel();
      }
    }
  }
}

}  // namespace echo2d
