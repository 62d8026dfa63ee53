/*
 * Turns the results of a 3D run into lines along single bars for plotting. A question names a
 * quantity, a case or a list of cases, and a division count. The constructor of PlotBerekening3D
 * filters the cases and builds the check or the bar chains once. Staaf then works out one bar at a
 * time, either handing over the line of the single case or folding each case into a running
 * minimum and maximum. Messages and failure flags gather in the object from bar to bar, so they
 * are complete only after the last bar was asked.
 */
#include "results3d/plotlijnen3d.h"

#include <algorithm>
#include <cmath>

#include "model/model.h"
#include "results3d/ec3controle3d.h"
#include "results3d/krachtsverdeling3d.h"
#include "results3d/omhullenden3d.h"
#include "results3d/spanningscontrole3d.h"
#include "results3d/verplaatsingslijn3d.h"
#include "results3d/wapening3d.h"
#include "solver3d/berekening3d.h"

// The steps keep the whole plot at 10 000 divisions or fewer up to 500 bars: 50 bars give 50 ×
// 200, 120 bars give 120 × 50 = 6000. Above that the total grows by 10 per bar.
int AantalPuntenPerStaafPlot3D(int aantalStaven) {
  if (aantalStaven <= 50) return 200;
  if (aantalStaven <= 100) return 100;
  if (aantalStaven <= 150) return 50;
  if (aantalStaven <= 250) return 25;
  if (aantalStaven <= 350) return 15;
  if (aantalStaven <= 500) return 12;
  return 10;
}

// The earthquake case is numbered just after the base cases: with 4 of them it is base case 5.
// Combination 5 keeps the ordinary count.
int AantalPuntenPlot3D(const Model& m, PlotGrootheid3D g, bool basis, int nummer) {
  if (g == PlotGrootheid3D::Unity && basis && m.Aardbeving.Ingeschakeld && nummer == m.AantalBasisBelastingen + 1)
    return 10;
  return AantalPuntenPerStaafPlot3D(m.AantalStaven);
}

PlotGrootheid3D PlotGrootheidVanItem3D(int item, bool wapening) {
  using G = PlotGrootheid3D;
  switch (item) {
    case 0: return G::N;
    case 1: return G::Vy;
    case 2: return G::Vz;
    case 3: return G::Mx;
    case 4: return G::My;
    case 5: return wapening ? G::WapeningY : G::Mz;
    case 6: return wapening ? G::Mz : G::Reacties;
    case 7: return wapening ? G::WapeningZ : G::Unity;
    case 8: return wapening ? G::Reacties : G::Mz;
    default: return G::Mz;
  }
}

// Searches the forward mapping, so a change in the item order there carries over here. Unity has
// no item when there is reinforcement data, and so falls back to item 6, Mz.
int ItemVanPlotGrootheid3D(PlotGrootheid3D g, bool wapening) {
  for (int item = 0; item <= (wapening ? 8 : 7); ++item)
    if (PlotGrootheidVanItem3D(item, wapening) == g) return item;
  return wapening ? 6 : 5;
}

PlotGrootheid3D GrootsteBuigMoment3D(const Model& m, const Resultaten3D& r, const AardbevingResultaten* aardbeving) {
  // The envelope over every base case holds each bar's largest and smallest moment.
  const auto grootste = [&](PlotGrootheid3D g) {
    PlotVraag3D v;
    v.grootheid = g;
    v.omhullend = true;
    v.n = 10;
    for (int c = 1; c <= m.AantalBasisBelastingen; ++c) v.lijst.push_back(c);
    PlotBerekening3D b(m, r, aardbeving, v);
    double M = 0;
    for (int s = 1; s <= m.AantalStaven && s <= static_cast<int>(m.StaafKnopen.size()); ++s) {
      const StaafPlotLijnen3D l = b.Staaf(s);
      // A bar that failed still carries min and max filled with start values or a partial
      // envelope, so they may not be read without this test.
      if (!l.geldig) continue;
      for (const auto* lijn : {&l.min, &l.max})
        for (double w : *lijn)
          if (std::fabs(w) < 1e27) M = std::max(M, std::fabs(w));
    }
    return M;
  };
  return grootste(PlotGrootheid3D::My) > grootste(PlotGrootheid3D::Mz) ? PlotGrootheid3D::My : PlotGrootheid3D::Mz;
}

namespace {

std::array<double, 3> Arr(const Vec3& v) {
  return {v.x, v.y, v.z};
}

// The reference points into v, which must outlive it. Staaf handles the unity check and the
// reinforcement before it comes here.
const TKrachtsverdeling& LijnVanPlotlijnen3d(const Krachtsverdeling3D& v, PlotGrootheid3D g) {
  switch (g) {
    case PlotGrootheid3D::N: return v.NormaalKrachtVerdeling;
    case PlotGrootheid3D::Vy: return v.DwarsKrachtYVerdeling;
    case PlotGrootheid3D::Vz: return v.DwarsKrachtZVerdeling;
    case PlotGrootheid3D::Mx: return v.MomentVerdeling;
    case PlotGrootheid3D::My: return v.MomentYVerdeling;
    default: return v.MomentZVerdeling;
  }
}

// Both tests run for each value, without an else, because the first case has to replace both start
// values: 3 and then -5 leave a minimum of -5 and a maximum of 3.
void NeemMinMax(std::vector<double>& mn, std::vector<double>& mx, const std::vector<double>& w) {
  for (std::size_t i = 0; i < w.size() && i < mn.size(); ++i) {
    if (w[i] < mn[i]) mn[i] = w[i];
    if (w[i] > mx[i]) mx[i] = w[i];
  }
}

}  // namespace

// Working data built once in the constructor. The check exists only for the unity quantity; the
// chain and points are filled only for reinforcement or for design lines.
struct PlotBerekening3D::Staat {
  std::unique_ptr<PuntControle3D> controle;
  PuntControleSoort soort = PuntControleSoort::Eurocode3;
  std::vector<int> keten;
  std::vector<int> punten;  // 0..n, the design's printed points
};

// Only references and the earthquake pointer are kept, so the model and results must outlive this
// object.
PlotBerekening3D::PlotBerekening3D(const Model& m, const Resultaten3D& r, const AardbevingResultaten* aardbeving,
                                   PlotVraag3D vraag)
    : m_(m), r_(r), aardbeving_(aardbeving), vraag_(std::move(vraag)), s_(std::make_unique<Staat>()) {
  // At least one division, so that each line has a point at both bar ends.
  vraag_.n = std::max(1, vraag_.n);
  // 1. The cases: the shown one, or the valid entries of the envelope list.
  if (vraag_.omhullend) {
    // With 3 base cases and no earthquake, the list 1, 7, 2 gives the cases 1, 2 and the skipped
    // entry 7. A repeated number stays in: it costs time but leaves the envelope unchanged.
    for (int g : vraag_.lijst) {
      if (Bestaat(vraag_.basis, g)) gevallen_.push_back(g);
      else overgeslagen_.push_back(g);
    }
  } else if (Bestaat(vraag_.basis, vraag_.nummer)) {
    gevallen_.push_back(vraag_.nummer);
  } else {
    overgeslagen_.push_back(vraag_.nummer);
  }
  // 2. The check of points (unity) or the chains of the design (reinforcement), once.
  if (vraag_.grootheid == PlotGrootheid3D::Unity) {
    s_->soort = OmhullendeControleSoort3D(m);
    if (s_->soort == PuntControleSoort::Elastisch)
      s_->controle = std::make_unique<ElastischeControle3D>(m, r, vraag_.alfaCr, vraag_.alfaCrComb);
    else
      s_->controle = std::make_unique<Eurocode3Controle3D>(m, r, vraag_.alfaCr, vraag_.alfaCrComb);
    s_->controle->ZetAardbeving(aardbeving);
  }
  // This condition must cover the branches of Staaf that pass on the chain, or they would work
  // with an empty one.
  if (vraag_.grootheid == PlotGrootheid3D::WapeningY || vraag_.grootheid == PlotGrootheid3D::WapeningZ ||
      OntwerpLijnenGetoond()) {
    s_->keten = KetenStaven3D(m);
    for (int i = 0; i <= vraag_.n; ++i) s_->punten.push_back(i);
  }
}

// Defined here because the unique_ptr can only delete Staat where that type is complete.
PlotBerekening3D::~PlotBerekening3D() = default;

bool PlotBerekening3D::OntwerpLijnenGetoond() const {
  const PlotGrootheid3D g = vraag_.grootheid;
  return !vraag_.omhullend && m_.Wapening3DAanwezig && MomentVerschuivingAan3D(m_) &&
         (g == PlotGrootheid3D::Vy || g == PlotGrootheid3D::Vz || g == PlotGrootheid3D::My ||
          g == PlotGrootheid3D::Mz);
}

bool PlotBerekening3D::Bestaat(bool basis, int nummer) const {
  const int aantal = basis ? m_.AantalBasisBelastingen + (m_.Aardbeving.Ingeschakeld ? 1 : 0) : m_.AantalCombinaties;
  return nummer >= 1 && nummer <= aantal;
}

// The same message can come back for each point, case and bar, hence the search before adding.
void PlotBerekening3D::Fout(const std::string& f) {
  if (!f.empty() && std::find(fouten_.begin(), fouten_.end(), f) == fouten_.end()) fouten_.push_back(f);
}

// Each early return leaves geldig false. In an envelope one failing case therefore drops the whole
// bar, rather than showing extremes over only part of the cases.
StaafPlotLijnen3D PlotBerekening3D::Staaf(int staaf) {
  StaafPlotLijnen3D u;
  u.staaf = staaf;
  const int n = vraag_.n;
  const std::size_t np = static_cast<std::size_t>(n) + 1;
  const PlotGrootheid3D g = vraag_.grootheid;
  const bool wapening = g == PlotGrootheid3D::WapeningY || g == PlotGrootheid3D::WapeningZ;
  if (vraag_.omhullend) {
    u.min.assign(np, OmhullendeStartMin), u.max.assign(np, OmhullendeStartMax);
    if (wapening) u.min2.assign(np, OmhullendeStartMin), u.max2.assign(np, OmhullendeStartMax);
  }
  bool eerste = true;
  for (int geval : gevallen_) {
    // 1. The distributions of this case, once: a combination is the factored sum of its
    // base cases, the earthquake case with its straight lines.
    const BelastingKeuze3D keuze = vraag_.basis ? BelastingKeuze3D::Basis(geval) : BelastingKeuze3D::Combinatie(geval);
    const Krachtsverdeling3D v = KrachtsverdelingStaaf3D(m_, r_, staaf, keuze, n, aardbeving_);
    // The geometry is taken from the first case, before the validity test, so the ends and axes
    // are also filled in for a bar without lines.
    if (eerste) {
      u.I = Arr(v.Geometrie.eindI), u.J = Arr(v.Geometrie.eindJ);
      u.y = Arr(v.Geometrie.assen.y), u.z = Arr(v.Geometrie.assen.z);
      eerste = false;
    }
    if (!v.Geldig) {  // the bar has no lines
      if (v.Reden == OngeldigeVerdeling3D::BeddingOnoplosbaar) beddingMislukt_ = true;
      return u;
    }
    // 2. The quantity's line (and second face) of this case.
    std::vector<double> lijn, lijn2;
    if (g == PlotGrootheid3D::Unity) {
      // Made anew for each case, so that nothing it holds passes from one case to the next.
      LopendePuntWaarden3D lopend;
      const std::vector<PuntWaarde3D> w = PuntwaardenLangsStaaf3D(m_, v, s_->soort, *s_->controle, lopend).Punten;
      lijn.assign(np, 0.0);
      for (std::size_t i = 0; i < np && i < w.size(); ++i) {
        Fout(w[i].Fout);
        // A point without a unity check stays at 0, and that 0 also takes part in the envelope.
        if (w[i].UnityBeschikbaar) lijn[i] = w[i].Unity;
      }
    } else if (wapening) {
      std::vector<WapeningPunt3D> w;
      try {
        w = WapeningBijAfdrukPunten3D(m_, r_, aardbeving_, v, s_->punten, &s_->keten);
      } catch (const std::exception& e) {
        Fout(e.what());
        return u;
      }
      lijn.assign(np, 0.0), lijn2.assign(np, 0.0);
      const bool y = g == PlotGrootheid3D::WapeningY;
      for (std::size_t i = 0; i < np && i < w.size(); ++i) {
        const int melding = y ? w[i].MeldingY : w[i].MeldingZ;
        if (OntwerpMislukt3D(melding)) {
          ontwerpMislukt_ = true;
          // Both faces keep 0 at this point; the flag tells the caller that this is not a computed
          // area.
          continue;  // no area where the design could not be made
        }
        lijn[i] = y ? w[i].Y1 : w[i].Z1;
        lijn2[i] = y ? w[i].Y2 : w[i].Z2;
      }
    } else {
      lijn = LijnVanPlotlijnen3d(v, g);
      if (OntwerpLijnenGetoond()) {
        // The lines the design takes for this bending plane: My with Vz (plane Y), Mz with Vy
        // (plane Z), over the bar's chain.
        const int richting = g == PlotGrootheid3D::My || g == PlotGrootheid3D::Vz ? RichtingY : RichtingZ;
        try {
          // Supplies the other bars of the chain for this same case and division count. It is
          // built inside the case loop because it depends on keuze.
          const AndereStaafVerdeling3D andere = MetGeheugen3D(
              [&](int b) { return KrachtsverdelingStaaf3D(m_, r_, b, keuze, n, aardbeving_); });
          const WapeningsLijnen3D w =
              OntwerpLijnen3D(m_, v, richting, KetenVoorOntwerp3D(m_, staaf, &s_->keten), andere);
          if (g == PlotGrootheid3D::Vy || g == PlotGrootheid3D::Vz) u.ontwerpLijnen = {w.Dwarskracht};
          else u.ontwerpLijnen = {w.Positief, w.Negatief};
        } catch (const std::exception& e) {
          // Only the extra design lines are lost here: the bar keeps its own line and stays valid,
          // unlike a failure in the reinforcement branch.
          Fout(e.what());
        }
      }
    }
    // 3. One case: the lines themselves; an envelope folds them in.
    if (!vraag_.omhullend) {
      u.lijn = std::move(lijn), u.lijn2 = std::move(lijn2);
    } else {
      NeemMinMax(u.min, u.max, lijn);
      if (wapening) NeemMinMax(u.min2, u.max2, lijn2);
    }
  }
  // Reached only when no case failed; without any valid case the bar has no lines.
  u.geldig = !gevallen_.empty();
  return u;
}

// Uses the first valid case, also when the question is an envelope. The node points and bar ends
// are filled before the validity tests, so the undeformed bar is known even when geldig stays
// false.
StaafVerplaatsing3D PlotBerekening3D::Verplaatsing(int staaf) const {
  StaafVerplaatsing3D u;
  u.staaf = staaf;
  if (gevallen_.empty()) return u;
  const BelastingKeuze3D keuze =
      vraag_.basis ? BelastingKeuze3D::Basis(gevallen_.front()) : BelastingKeuze3D::Combinatie(gevallen_.front());
  const Krachtsverdeling3D v = KrachtsverdelingStaaf3D(m_, r_, staaf, keuze, vraag_.n, aardbeving_);
  const auto& sk = m_.StaafKnopen[static_cast<std::size_t>(staaf - 1)];
  const auto knoop = [&](int k) {
    const auto& c = m_.KnoopCoordinaten[static_cast<std::size_t>(k - 1)];
    return std::array<double, 3>{c[0], c[1], c[2]};
  };
  u.knoopI = knoop(sk[0]), u.knoopJ = knoop(sk[1]);
  u.eindI = Arr(v.Geometrie.eindI), u.eindJ = Arr(v.Geometrie.eindJ);
  if (!v.Geldig) return u;
  const Verplaatsingslijn3D l = VerplaatsingslijnStaaf(m_, r_, v);
  if (!l.Geldig) return u;
  // D(i) = u X + v Y + w Z with X, Y, Z the bar's local axes.
  const LokaleAssen3D& a = v.Geometrie.assen;
  const std::size_t np = static_cast<std::size_t>(vraag_.n) + 1;
  u.D.resize(np);
  for (std::size_t i = 0; i < np; ++i) {
    const double ux = l.StaafVerdeling3D[i], vy = l.VerplaatsingYVerdeling[i], wz = l.VerplaatsingZVerdeling[i];
    // With X = (0,0,1) and Y = (0,1,0), local displacements 2 along X and 3 along Y give D =
    // (0,3,2).
    u.D[i] = {ux * a.x.x + vy * a.y.x + wz * a.z.x, ux * a.x.y + vy * a.y.y + wz * a.z.y,
              ux * a.x.z + vy * a.y.z + wz * a.z.z};
  }
  // The node translations: the end translation less the arm's share θ × e.
  const auto knoopDeel = [](const std::array<double, 3>& d, const double* t, const std::array<double, 3>& e) {
    // For small rotations the bar end moves by the node translation plus θ × e. With θ =
    // (0,0,0.01) and e = (2,0,0) the arm adds 0.02 in y, so an end moving 0.05 in y belongs to a
    // node moving 0.03.
    const std::array<double, 3> txe = {t[1] * e[2] - t[2] * e[1], t[2] * e[0] - t[0] * e[2], t[0] * e[1] - t[1] * e[0]};
    return std::array<double, 3>{d[0] - txe[0], d[1] - txe[1], d[2] - txe[2]};
  };
  const std::array<double, 3> eI = {u.eindI[0] - u.knoopI[0], u.eindI[1] - u.knoopI[1], u.eindI[2] - u.knoopI[2]};
  const std::array<double, 3> eJ = {u.eindJ[0] - u.knoopJ[0], u.eindJ[1] - u.knoopJ[1], u.eindJ[2] - u.knoopJ[2]};
  // The first three rotations belong to end I, the next three to end J, matching the first and
  // last points of D.
  u.knoopVerplaatsingI = knoopDeel(u.D.front(), &l.Rotaties[0], eI);
  u.knoopVerplaatsingJ = knoopDeel(u.D.back(), &l.Rotaties[3], eJ);
  u.geldig = true;
  return u;
}

std::array<double, 6> PlotBerekening3D::Reactie(bool basis, int nummer, int knoop) const {
  // The combinations are stored after the base cases of the run: with 4 base cases, combination 2
  // is at index 5.
  const int slot = basis ? nummer - 1 : r_.AantalBasisBelastingen + nummer - 1;
  if (slot < 0 || slot >= static_cast<int>(r_.OplegReacties3D.size())) return {};
  const auto& rij = r_.OplegReacties3D[static_cast<std::size_t>(slot)];
  if (knoop < 1 || knoop > static_cast<int>(rij.size())) return {};
  return rij[static_cast<std::size_t>(knoop - 1)];
}
