#include "calculation/aardbeving3d.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "calculation/eigenfrequentieweg.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "model/modeltabellen.h"
#include "model/tabellenopmaat.h"
#include "report/echo3d.h"
#include "report/rapport3d.h"
#include "report/rapportbestand.h"
#include "report/rapportschrijver.h"
#include "solver3d/berekening3d.h"
#include "solver3d/rekenmodel3d.h"
#include "solver3d/staafgeometrie3d.h"
#include "solver3d/staafstijfheid3d.h"
#include "texts/localizer.h"

namespace {

bool IsSteunKnoop(const Model& m, int n) {
  for (int d = 0; d < 6; ++d)
    if (IsVoorgeschreven(Oplegging(m, n, d))) return true;
  for (int k = 1; k <= m.AantalVerendeKnopen; ++k)
    if (m.VerendeKnopen.KnNr[static_cast<std::size_t>(k)] == n) return true;
  return false;
}

bool AlleRichtingenBereikt(const AardbevingResultaten& r) {
  for (std::size_t d = 0; d < 3; ++d)
    if (r.TotaleMassa[d] > 0 && r.SomMeff[d] < 0.9 * r.TotaleMassa[d]) return false;
  return true;
}

}  // namespace

namespace {

/// The local end forces of every element of `a` (the analysis model the modes were computed
/// on) for each mode shape ([mode][12(element − 1) + c]) and for the combined displacement
/// field ([element − 1]): the element stiffness, eccentric ends included, times the
/// displacements of its nodes. An element that takes no part keeps 0 and node pair (0, 0).
struct LedenKrachten {
  std::vector<std::vector<double>> modes;
  std::vector<std::array<double, 12>> plot;
  std::vector<std::array<int, 2>> knopen;
};

LedenKrachten KrachtenVanLeden(const RekenModel3D& a, const AardbevingResultaten& r) {
  const int S = a.AantalElementen();
  LedenKrachten f;
  f.modes.assign(static_cast<std::size_t>(r.AantalModes), std::vector<double>(12 * static_cast<std::size_t>(S), 0.0));
  f.plot.assign(static_cast<std::size_t>(S), {});
  f.knopen.assign(static_cast<std::size_t>(S), {0, 0});
  for (int b = 1; b <= S; ++b) {
    const RekenElement3D& el = a.Elementen()[static_cast<std::size_t>(b - 1)];
    if (!el.geldig) continue;  // a member without length takes no part
    const StaafStijfheid3D k = BouwStaafStijfheid3D(el.s);
    const StaafGeometrie3D& geo = el.g;
    const std::size_t i = static_cast<std::size_t>(b - 1);
    const Mat12 naarLokaal = Mul(RotatieMatrix12(geo.assen), k.Ke);
    f.knopen[i] = el.knopen;
    auto eindVerplaatsing = [&](auto waarde) {
      Vec12 u{};
      for (std::size_t c = 0; c < 6; ++c) {
        u[c] = waarde(f.knopen[i][0], c);
        u[6 + c] = waarde(f.knopen[i][1], c);
      }
      return u;
    };
    for (std::size_t j = 0; j < static_cast<std::size_t>(r.AantalModes); ++j) {
      const std::vector<double>& phi = r.Vormen[j];
      const Vec12 v = Mul(naarLokaal, eindVerplaatsing([&](int n, std::size_t c) {
        const std::size_t q = 6 * static_cast<std::size_t>(n - 1) + c;
        return q < phi.size() ? phi[q] : 0.0;
      }));
      std::copy(v.begin(), v.end(), f.modes[j].begin() + static_cast<std::ptrdiff_t>(12 * i));
    }
    const Vec12 p = Mul(naarLokaal, eindVerplaatsing([&](int n, std::size_t c) {
      const std::size_t q = static_cast<std::size_t>(n - 1);
      return q < r.UTotAardbeving.size() ? r.UTotAardbeving[q][c] : 0.0;
    }));
    std::copy(p.begin(), p.end(), f.plot[i].begin());
  }
  return f;
}

}  // namespace

void BerekenAardbevingStaafkrachten(const Model& m, AardbevingResultaten& r, const EigenDeling* deling,
                                    const RekenModel3D* ingevoerd) {
  const int S = m.AantalStaven;
  // The forces of the elements; a divided member takes its end I from its first element
  // and its end J from its last (one line, so one set of local axes): the inertia of the
  // member between its ends acts in them.
  std::unique_ptr<const RekenModel3D> eigen;
  if (!deling || !deling->reken) eigen = std::make_unique<RekenModel3D>(deling ? deling->model : m);
  const LedenKrachten f = KrachtenVanLeden(eigen ? *eigen : *deling->reken, r);
  r.AantalStaven = S;
  r.ModeKrachten.assign(static_cast<std::size_t>(r.AantalModes), std::vector<double>(12 * static_cast<std::size_t>(S), 0.0));
  r.PlotPB.assign(static_cast<std::size_t>(S), {});
  r.StaafKrachtenGlobaal.assign(static_cast<std::size_t>(S), {});
  std::vector<std::array<int, 2>> knopen(static_cast<std::size_t>(S), {0, 0});
  for (int b = 1; b <= S; ++b) {
    const std::size_t i = static_cast<std::size_t>(b - 1);
    const bool verdeeld = deling && i < deling->elementen.size() && !deling->elementen[i].empty();
    const std::size_t eI = verdeeld ? static_cast<std::size_t>(deling->elementen[i].front() - 1) : i;
    const std::size_t eJ = verdeeld ? static_cast<std::size_t>(deling->elementen[i].back() - 1) : i;
    if (f.knopen[eI][0] == 0 || f.knopen[eJ][0] == 0) continue;
    knopen[i] = StaafKnopenVan(m, b);
    for (std::size_t j = 0; j < f.modes.size(); ++j)
      for (std::size_t c = 0; c < 12; ++c) r.ModeKrachten[j][12 * i + c] = f.modes[j][12 * (c < 6 ? eI : eJ) + c];
    for (std::size_t c = 0; c < 12; ++c) r.PlotPB[i][c] = f.plot[c < 6 ? eI : eJ][c];
  }
  // The earthquake case at the user's nodes.
  r.AantalKnopen = m.AantalKnopen;
  r.UTotAardbeving.resize(static_cast<std::size_t>(m.AantalKnopen));
  CombineerStaafkrachten(r);
  // The earthquake case as a load case: local end forces (end I −, end J +) in global
  // axes, and the support forces they give.
  const bool exc = Excentriciteiten3DAanwezig(m);
  r.OplegReacties.assign(static_cast<std::size_t>(m.AantalKnopen), {});
  for (int b = 1; b <= S; ++b) {
    const std::size_t i = static_cast<std::size_t>(b - 1);
    if (knopen[i][0] == 0) continue;
    StaafGegevens3D g;
    g.nummer = b;
    if (const std::optional<StaafGegevens3D> s = StaafGegevensVan3D(m, ingevoerd, b, exc)) g = *s;
    const LokaleAssen3D assen = BepaalStaafGeometrie3D(g.knoopI, g.knoopJ, g.beta, g.excI, g.excJ, b).assen;
    const std::array<double, 12> l = r.GevalKrachten(b);
    for (std::size_t blok = 0; blok < 4; ++blok) {
      const Vec3 v = NaarGlobaal(assen, {l[3 * blok], l[3 * blok + 1], l[3 * blok + 2]});
      r.StaafKrachtenGlobaal[i][3 * blok] = v.x;
      r.StaafKrachtenGlobaal[i][3 * blok + 1] = v.y;
      r.StaafKrachtenGlobaal[i][3 * blok + 2] = v.z;
    }
    for (std::size_t e = 0; e < 2; ++e) {
      const int n = knopen[i][e];
      if (!IsSteunKnoop(m, n)) continue;
      for (std::size_t c = 0; c < 6; ++c) r.OplegReacties[static_cast<std::size_t>(n - 1)][c] += r.StaafKrachtenGlobaal[i][6 * e + c];
    }
  }
}

void VoegAardbevingAanCombinatiesToe(const Model& m, const AardbevingResultaten& a, Resultaten3D& s) {
  for (int k = 1; k <= s.AantalCombinaties; ++k) {
    double f = 0;
    for (const CombinatieLid& l : CombinatieLedenVan(m, k))
      if (l.geval == m.Aardbeving.Belastinggeval) f += l.factor;
    if (f == 0) continue;
    const std::size_t slot = static_cast<std::size_t>(s.AantalBasisBelastingen + k - 1);
    for (int n = 1; n <= s.AantalKnopen; ++n) {
      const std::size_t q = 6 * static_cast<std::size_t>(s.Nummering.Positie[n] - 1);
      for (std::size_t c = 0; c < 6; ++c) {
        s.Verplaatsingen3D[slot][q + c] += f * a.UTotAardbeving[static_cast<std::size_t>(n - 1)][c];
        s.OplegReacties3D[slot][static_cast<std::size_t>(n - 1)][c] += f * a.OplegReacties[static_cast<std::size_t>(n - 1)][c];
      }
    }
    for (int b = 1; b <= s.AantalStaven; ++b)
      for (std::size_t c = 0; c < 12; ++c) {
        const double v = f * a.StaafKrachtenGlobaal[static_cast<std::size_t>(b - 1)][c];
        s.StaafKrachten[slot][12 * static_cast<std::size_t>(b - 1) + c] += v;
        if (s.Excentriciteiten3DAanwezig) s.StaafKrachtenExc[slot][12 * static_cast<std::size_t>(b - 1) + c] += v;
      }
  }
}

std::string Aardbeving3D::NietBeschikbaar(const Model&, int) const { return {}; }

bool Aardbeving3D::Voorbereiden(const Model& m, const RekenKader& k) {
  auto T = [&](int n) { return TResourceLocalizer::Tekst(k.instellingen.TaalOffset, n); };
  if (m.Eenheden[0] == 0) {
    if (k.instellingen.GeluidBoodschap) k.shell.Speel(Geluid::Fout);
    k.shell.Fout(T(4814));
    return false;
  }
  if (m.OntwerpOptie.Ingeschakeld) {
    if (k.instellingen.GeluidBoodschap) k.shell.Speel(Geluid::Fout);
    k.shell.Fout(T(4668) + " " + T(4669));
    return false;
  }
  kopie_ = m;
  MaakTabellenOpMaat(kopie_);
  // The earthquake case follows the base cases.
  kopie_.Aardbeving.Belastinggeval = kopie_.AantalBasisBelastingen + 1;
  return SchrijfEchoInvoer3D(k.opdracht.UitvoerFile, kopie_, k.instellingen, k.shell, EchoDoel::Berekening,
                             k.opdracht.Tijdstip);
}

bool Aardbeving3D::Bereken(const RekenKader& k) {
  begin_ = std::chrono::steady_clock::now();
  const RekenOpties opties = OptiesVoor(k);
  const RekenMeldingen meld = RekenMeldingen::Voor(k.shell, opties);
  const Model& m = kopie_;
  eigen_.reset();
  aardbeving_.reset();
  resultaten_.reset();
  try {
    // 1. The natural frequencies: every mode of a frame that fits the dense solver, else
    //    more modes until 90 % of the mass moves in every direction. The bars are divided,
    //    so the modes are bounded by those of the finest division: a frame as entered
    //    without a free mass (a beam on two supports, its mass along it) has modes too,
    //    and one whose entered nodes carry fewer modes than 90 % of the mass needs gets
    //    more.
    const int ingevoerd = NEMaxfreq(m, m.GeconcentreerdeMassamatrix);
    const int maximum = NEMaxfreqVerdeeld(m, m.GeconcentreerdeMassamatrix);
    if (maximum < 1) {
      meld.Piep(Geluid::Fout);
      k.shell.Fout(meld.T(4343));
      return false;
    }
    // The modes, and the member forces of the modes, with the mean stiffness of timber
    // bars (E_0,mean); the ordinary run of step 4 keeps the design stiffness.
    const std::unique_ptr<Model> gemiddeld = StijfheidsModelEigenfrequenties(m);
    const Model& ms = gemiddeld ? *gemiddeld : m;
    int vrij = 0;
    for (int n = 1; n <= m.AantalKnopen; ++n)
      for (int d = 0; d < 6; ++d) vrij += IsVoorgeschreven(Oplegging(m, n, d)) ? 0 : 1;
    EigenOpdracht opdracht;
    opdracht.geconcentreerd = m.GeconcentreerdeMassamatrix;
    // A large frame: first the modes asked (at least 30), then, when 90 % is not reached,
    // at once as many as the limit allows (every round is a new Lanczos run).
    const int grens = std::min(maximum, std::max(kModeGrens, m.Aardbeving.AantalEigenModes));
    opdracht.aantal = static_cast<std::size_t>(vrij) <= opdracht.dichtTot
                          ? std::max(ingevoerd, std::min(grens, m.Aardbeving.AantalEigenModes))
                          : std::min(grens, std::max(m.Aardbeving.AantalEigenModes, 30));
    // The bars are divided until the modes asked for the report converge (the modes
    // beyond them carry the rest of the mass on the same division).
    const int convergeer = std::clamp(m.Aardbeving.AantalEigenModes, 1, maximum);
    EigenDeling deling;
    AardbevingResultaten respons;
    meld.Regel("");
    meld.Regel("*** " + meld.T(4672));
    for (;;) {
      std::unique_ptr<EigenResultaten> e =
          BerekenEigenfrequentiesVerdeeld(ms, opdracht, convergeer, opties, k.shell, &deling);
      if (!e) return false;  // stopped, or the renumbering refused the model
      eigen_ = std::shared_ptr<EigenResultaten>(std::move(e));
      // 2. The modal response, over the inner points of the divided bars too: they carry
      //    the bars' mass.
      ModaleInvoer in;
      in.AantalKnopen = eigen_->RekenKnopen;
      in.EigenWaarden = &eigen_->EigenWaarden;
      in.Vormen = &eigen_->Vormen;
      in.Massa = &eigen_->Massa;
      respons = BerekenModaleRespons(m.Aardbeving, in);
      if (AlleRichtingenBereikt(respons) || opdracht.aantal >= maximum || opdracht.aantal >= grens) break;
      opdracht.aantal = grens;
    }
    if (meld.Afgebroken()) return false;
    // Without mass that moves (none entered, or all of it on supported nodes) every force
    // of the earthquake case would be 0: that is no answer.
    if (!(respons.TotaleMassa[0] > 0 || respons.TotaleMassa[1] > 0 || respons.TotaleMassa[2] > 0)) {
      meld.Piep(Geluid::Fout);
      k.shell.Fout(meld.T(9280));
      eigen_.reset();
      return false;
    }
    // 3. The member forces of the modes and their combination.
    meld.Regel("*** " + meld.T(4673));
    aardbeving_ = std::make_shared<AardbevingResultaten>(std::move(respons));
    aardbeving_->Deling = {eigen_->grootsteDeling, eigen_->analyses, eigen_->geconvergeerd};
    // The frame as entered, once: the axes of the earthquake case and the ordinary run.
    const auto reken = std::make_shared<const RekenModel3D>(m);
    BerekenAardbevingStaafkrachten(ms, *aardbeving_, &deling, reken.get());
    meld.Regel("--- " + meld.T(4786));
    meld.Regel(" ");
    meld.Regel("*** " + meld.T(4787));
    if (meld.Afgebroken()) return false;
    // 4. The ordinary run of the base cases; the earthquake case joins the combinations.
    resultaten_ = std::make_shared<Resultaten3D>();
    if (!BerekenConstructie3D(m, reken, opties, k.shell, *resultaten_)) {
      resultaten_.reset();
      return false;
    }
    VoegAardbevingAanCombinatiesToe(m, *aardbeving_, *resultaten_);
    return true;
  } catch (const EigenFout& e) {
    k.shell.Fout(e.what());
  } catch (const std::invalid_argument& e) {
    k.shell.Fout(std::string("The earthquake data cannot be used: ") + e.what() + ".");
  } catch (const std::bad_alloc&) {
    k.shell.Fout(meld.T(563));
  }
  eigen_.reset();
  aardbeving_.reset();
  resultaten_.reset();
  return false;
}

bool Aardbeving3D::SchrijfRapport(const RekenKader& k) {
  const Instellingen& in = k.instellingen;
  const TAardbeving& a = kopie_.Aardbeving;
  std::string tekst = AardbevingEigenTekst(kopie_, *eigen_, in.RTFUitvoer, in.UitvoerEmachtFormaat, in.TaalOffset);
  if (a.UitgebreideUitvoer) {
    tekst += ModaleResponsTekst(kopie_, *aardbeving_, in.RTFUitvoer, in.UitvoerEmachtFormaat, in.TaalOffset);
  } else {
    // The concise report gives its remarks on their own, before the results they qualify:
    // how the modal analysis divided the bars, the modes the earthquake case combines, and
    // a mass short of 90 % (without a table of the effective masses to point to).
    RapportSchrijver w(in.RTFUitvoer, in.UitvoerEmachtFormaat);
    w.LegeRegel();
    SchrijfEigenDeling(w, *eigen_, in.TaalOffset);
    w.Regel(TNR(10), GecombineerdeModesRegel(kopie_, *aardbeving_, in.TaalOffset, false));
    for (const std::string& regel : MassaTekortRegels(*aardbeving_, in.TaalOffset, false))
      w.Regel(TNR(10).In(kleur::Rood), regel);
    w.LegeRegel();
    tekst += w.Inhoud();
  }
  tekst += Resultaten3DTekst(kopie_, *resultaten_, in, false, aardbeving_.get());
  RapportSchrijver w(in.RTFUitvoer, in.UitvoerEmachtFormaat);
  w.Regel(TNR(11).Vet(), "*** " + TResourceLocalizer::Tekst(in.TaalOffset, 4651));
  if (w.Rtf()) RTFAfsluiten(w.Stroom());
  tekst += w.Inhoud();
  if (!RapportBestandVrij(k.opdracht.UitvoerFile, in.ExterneEditor, in.TaalOffset, k.shell)) return false;
  VoegToeAanRapportBestand(k.opdracht.UitvoerFile, tekst);
  MeldEindeBerekening(k.shell, OptiesVoor(k),
                      std::chrono::duration<double>(std::chrono::steady_clock::now() - begin_).count());
  for (const std::string& regel : MassaTekortRegels(*aardbeving_, in.TaalOffset, false)) k.shell.Voortgang(regel);
  return true;
}

RekenResultaten Aardbeving3D::Resultaten() const {
  RekenResultaten r;
  r.Statisch3D = resultaten_;
  r.Eigen = eigen_;
  r.Aardbeving = aardbeving_;
  return r;
}
