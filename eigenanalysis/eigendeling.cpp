#include "eigenanalysis/eigendeling.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "dynamics/vormopdeling.h"
#include "eigenanalysis/eigendeling_intern.h"
#include "eigenanalysis/rekenmodeldeling.h"
#include "geometry/staafgeometrie.h"
#include "model/modelgeometrie.h"
#include "model/modeltabellen.h"
#include "solver2d/berekening2d.h"
#include "solver3d/berekening3d.h"
#include "solver3d/eigenstelsel3d.h"

namespace {

/// The most elements into which one bar is divided.
constexpr int kMaxDelen = 256;

bool IsDrieD(const Model& m) { return m.ProgrammaModus != "Kalvo2D"; }

/// Whether bar b's bending error falls with the fourth power of its element length: a
/// cubic element with consistent mass, no shear deformation and (2D) a prismatic section.
bool BuigtAlsKubisch(const Model& m, int b, bool geconcentreerd) {
  if (geconcentreerd) return false;
  if (IsDrieD(m))
    return !(m.DwarskrachtVervorming3D && (SE(m, b, SE3D::KappaY) > 0 || SE(m, b, SE3D::KappaZ) > 0));
  return IsPrismatisch(m, b) && !(SE(m, b, SE2D::Vormfactor) > 0);
}

/// The length of bar b between its end points as a split measures it.
double DeelLengte(const Model& m, int b) {
  if (IsDrieD(m)) return StaafEindenEnLengte3D(m, b, Excentriciteit::Met).Lengte;
  return StaafEindenEnLengte2D(m, b, Excentriciteiten2DAanwezig(m) ? Excentriciteit::Met : Excentriciteit::Zonder)
      .Lengte;
}

/// The wave numbers times the length of bar b at ω [rad/s]: bending of the weaker plane
/// ((ω²·ρA·L⁴/EI)^¼; the thinner end of a tapered 2D bar), axial (ω·L·√(ρ/E)) and, in 3D
/// with a polar moment and consistent mass, twisting (ω·L·√(ρ·Ip/(G·It)));
/// 0 where the bar has no mass or no stiffness for it.
struct GolfGetallen {
  double buiging = 0, axiaal = 0, torsie = 0;
};
GolfGetallen GolfGetallenVan(const Model& m, int b, double omega, bool geconcentreerd, const DynamicaEenheden& eh) {
  GolfGetallen k;
  const bool drieD = IsDrieD(m);
  const double E = drieD ? SE(m, b, SE3D::E) : SE(m, b, SE2D::E);
  const double rho = drieD ? SE(m, b, SE3D::Dichtheid) : SE(m, b, SE2D::Dichtheid);
  const double L = DeelLengte(m, b);
  if (!(E > 0) || !(rho > 0) || !(L > 0)) return k;
  double AdoorI;
  if (drieD) {
    const double A = SE(m, b, SE3D::A), I = std::min(SE(m, b, SE3D::Iy), SE(m, b, SE3D::Iz));
    AdoorI = I > 0 ? A / I : 0.0;
  } else if (IsPrismatisch(m, b)) {
    const double A = SE(m, b, SE2D::A), I = SE(m, b, SE2D::I);
    AdoorI = I > 0 ? A / I : 0.0;
  } else {
    const double h = std::min(SE(m, b, SE2D::HoogteI), SE(m, b, SE2D::HoogteJ));
    AdoorI = h > 0 ? 12 / (h * h) : 0.0;
  }
  // ρ in the model's mass figure over the stiffness in F/L²: (L·lengte)⁴/(kracht·massaDeler).
  const double f = std::pow(eh.lengte, 4) / (eh.massaDeler * eh.kracht);
  const double w2 = omega * omega;
  if (AdoorI > 0) k.buiging = std::pow(w2 * rho * AdoorI * std::pow(L, 4) * f / E, 0.25);
  k.axiaal = std::sqrt(w2 * rho * L * L * f / E);
  if (drieD && !geconcentreerd) {
    const double G = SE(m, b, SE3D::G), It = SE(m, b, SE3D::It), Ip = SE(m, b, SE3D::Ipolar);
    if (G > 0 && It > 0 && Ip > 0) k.torsie = std::sqrt(w2 * rho * Ip * L * L * f / (G * It));
  }
  return k;
}

}  // namespace

std::unique_ptr<StijfheidsStelsel> StelselVanDeling(const Model& m, const RekenOpties& opties, Shell& shell) {
  return IsDrieD(m) ? BouwStijfheidsStelsel3D(m, opties, shell) : BouwStijfheidsStelsel2D(m, opties, shell);
}

EigenDeling DeelStavenEigen(const RekenModel3D& ingevoerd, const std::vector<int>& delen) {
  EigenDeling d;
  d.AantalKnopen = ingevoerd.GebruikersKnopen();
  d.AantalStaven = ingevoerd.GebruikersStaven();
  d.reken = DeelRekenModel3D(ingevoerd, delen, d.elementen, d.punten);
  return d;
}

EigenDeling DeelStavenEigen(const RekenModel2D& ingevoerd, const std::vector<int>& delen) {
  EigenDeling d;
  d.AantalKnopen = ingevoerd.GebruikersKnopen();
  d.AantalStaven = ingevoerd.GebruikersStaven();
  d.reken2D = DeelRekenModel2D(ingevoerd, delen, d.elementen, d.punten);
  return d;
}

std::unique_ptr<StijfheidsStelsel> StelselVanDeling(const EigenDeling& d, const Model& m, const RekenOpties& opties,
                                                    Shell& shell) {
  if (d.reken) return BouwStijfheidsStelsel3D(*d.reken, m, opties, shell);
  if (d.reken2D) return BouwStijfheidsStelsel2D(*d.reken2D, m, opties, shell);
  return StelselVanDeling(d.model, opties, shell);
}

std::vector<int> MinsteDeling(const Model& m, double omega, bool geconcentreerd) {
  const DynamicaEenheden eh = DynamicaEenhedenVan(m);
  // The largest k·h within the margin's error: (k·h)⁴/1440 for a cubic element bending,
  // (k·h)²/24 for a linear one stretching or twisting.
  const double marge = EigenDelingDoelen(geconcentreerd).marge;
  const double kBuiging = std::pow(1440 * marge, 0.25), kLineair = std::sqrt(24 * marge);
  std::vector<int> delen(static_cast<std::size_t>(std::max(m.AantalStaven, 0)), 1);
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const GolfGetallen k = GolfGetallenVan(m, b, omega, geconcentreerd, eh);
    const double n = std::max({k.buiging / kBuiging, k.axiaal / kLineair, k.torsie / kLineair});
    if (n > 1) delen[static_cast<std::size_t>(b - 1)] = static_cast<int>(std::min<double>(kMaxDelen, std::ceil(n)));
  }
  return delen;
}

int NEMaxfreqVerdeeld(const Model& m, bool geconcentreerd) {
  const bool drieD = IsDrieD(m);
  long long aantal = NEMaxfreq(m, geconcentreerd);
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const double rho = drieD ? SE(m, b, SE3D::Dichtheid) : SE(m, b, SE2D::Dichtheid);
    if (!(rho > 0) || !(DeelLengte(m, b) > 0)) continue;
    const int perPunt = !drieD ? (geconcentreerd ? 2 : 3)
                               : geconcentreerd ? 3 : SE(m, b, SE3D::Ipolar) > 0 ? 6 : 5;
    aantal += static_cast<long long>(kMaxDelen - 1) * perPunt;
  }
  return static_cast<int>(std::min<long long>(aantal, std::numeric_limits<int>::max()));
}

namespace {

/// The natural frequencies on a division of the bars, as the adaptive loop drives them
/// (eigenanalysis/adaptievedeling.h): the pencil (K, M) of each division, the estimate of
/// SchatEigenFout, the elements short enough of MinsteDeling, the Sturm count of an
/// analysis made without its check. One group of modes: those asked (the lowest
/// `convergeer` with mass) and those of the margin above the highest of them.
class FrequentieDeling : public DelingsProbleem {
 public:
  FrequentieDeling(const Model& m, const EigenOpdracht& opdracht, int convergeer, const RekenOpties& opties,
                   Shell& shell, const DelingsDoelen& doelen)
      : m_(m), opdracht_(opdracht), convergeer_(convergeer), opties_(opties), shell_(shell),
        meld_(RekenMeldingen::Voor(shell, opties)), doelen_(doelen),
        S_(static_cast<std::size_t>(std::max(m.AantalStaven, 0))),
        delen_(S_, 1), buigtKubisch_(S_) {
    // The margin above the highest mode asked, when that is the one that converges; modes
    // asked beyond it (the earthquake road) mostly reach past its margin already.
    metMarge_ = opdracht;
    metMarge_.marge = convergeer >= opdracht.aantal ? doelen.marge : 0.0;
    for (std::size_t b = 0; b < S_; ++b)
      buigtKubisch_[b] = BuigtAlsKubisch(m, static_cast<int>(b) + 1, opdracht.geconcentreerd);
    // The bars are read once, into the analysis model that every division divides.
    if (IsDrieD(m))
      ingevoerd3D_ = std::make_unique<RekenModel3D>(m);
    else
      ingevoerd2D_ = std::make_unique<RekenModel2D>(m);
  }

  DelingsStap Begin(std::vector<int>& delen) override {
    // 1. One element per bar. A model whose entered nodes carry no mass on their free
    //    components has no mode to start from: its bars with mass are first divided in two.
    if (!Analyse()) return DelingsStap::Gestopt;
    if (GevraagdMetMassa() == 0) {
      bool gedeeld = false;
      for (int b = 1; b <= m_.AantalStaven; ++b)
        if (IsDrieD(m_) ? SE(m_, b, SE3D::Dichtheid) > 0 : SE(m_, b, SE2D::Dichtheid) > 0)
          delen_[static_cast<std::size_t>(b - 1)] = 2, gedeeld = true;
      if (gedeeld && !Analyse()) return DelingsStap::Gestopt;
    }
    delen = delen_;
    return MetMarge() ? DelingsStap::Gelukt : DelingsStap::Gestopt;
  }

  DelingsStap Los(const std::vector<int>& delen, bool gepland) override {
    // Planned from modes that must all have been found: the division's own count at this
    // analysis's check shift σ shows that none was missed. Its eigenvalues lie at or below
    // these one by one (its elements can take every shape of these), so as many below σ
    // as this analysis found means that it missed none; more, and its own estimate decides.
    gepland_ = gepland;
    if (gepland) {
      grofAantal_ = r_->sturmAantal;
      grofControle_ = r_->controleOmega;
      grofIngevoerd_ = deling_.RekenKnopen() <= m_.AantalKnopen && !r_->gecontroleerd;
      metMarge_.controleVanaf = r_->controleOmega * r_->controleOmega;
    }
    delen_ = delen;
    const bool gelukt = Analyse();
    metMarge_.controleVanaf = 0;
    if (!gelukt) return DelingsStap::Gestopt;
    return MetMarge() ? DelingsStap::Gelukt : DelingsStap::Gestopt;
  }

  std::vector<int> Heeft() const override {
    std::vector<int> heeft(S_);
    for (std::size_t b = 0; b < S_; ++b) heeft[b] = static_cast<int>(deling_.elementen[b].size());
    return heeft;
  }

  std::vector<DelingsModus> Modes() const override {
    std::vector<DelingsModus> modes;
    const int k = GevraagdMetMassa();
    for (const int j : ModeNummers()) modes.push_back({r_->Omega(j), 0, j <= k});
    return modes;
  }
  std::size_t Groepen() const override { return 1; }

  DelingsStap Schat(const std::vector<DelingsModus>& modes, DelingsSchatting& uit) override {
    ++schattingen_;
    const std::vector<int> nummers = ModeNummers();
    const std::unique_ptr<EigenFoutSchatting> s =
        SchatEigenFout(m_, deling_, *stelsel_, *r_, nummers, opties_, shell_, doelen_.restFactor);
    if (!s) return DelingsStap::Gestopt;
    uit.fout = s->fout;
    uit.perStaaf = s->perStaaf;
    // Bending's part falls with the fourth power where the bar bends as a cubic element,
    // the rest (the linear shapes, and bending otherwise) with the square.
    uit.traag.assign(modes.size(), std::vector<double>(S_, 0.0));
    for (std::size_t q = 0; q < modes.size(); ++q)
      for (std::size_t b = 0; b < S_; ++b) {
        const double deel = s->perStaaf[q][b];
        uit.traag[q][b] = buigtKubisch_[b] ? std::min(s->perStaafLineair[q][b], deel) : deel;
      }
    return DelingsStap::Gelukt;
  }

  std::vector<int> MinsteDeling(const std::vector<double>& waarde, bool verhoogd) const override {
    const double omega = waarde.empty() ? 0.0 : waarde.front();
    return ::MinsteDeling(m_, omega * (1 + (verhoogd ? 2 : 1) * doelen_.marge), opdracht_.geconcentreerd);
  }

  bool StaatZonderSchatting() override {
    if (!gepland_) return false;
    if (r_->sturmAantal == grofAantal_) return true;
    // More modes below the check shift of the analysis the division was planned from than
    // that one found: modes that came down from above it, or one that it missed. Where that
    // was the frame as entered, whose analysis went without its count, its count there
    // tells: it missed none where it counts as many as it found, and the modes that came
    // down stand above this division's margin (its modes asked and of its margin are then
    // those that were estimated, one by one).
    const int k = GevraagdMetMassa();
    if (!grofIngevoerd_ || !ingevoerd_ || !ingevoerd_->stelsel || k == 0 || r_->sturmAantal < grofAantal_) return false;
    const double top = r_->Omega(k) * (1 + doelen_.marge);
    for (std::size_t j = grofAantal_; j < r_->EigenWaarden.size(); ++j)
      if (r_->EigenWaarden[j] > 0 && r_->Omega(static_cast<int>(j) + 1) < top) return false;
    const auto telling = AantallenOnder(MassaModel(ingevoerd_->deling, m_), *ingevoerd_->stelsel, opdracht_.geconcentreerd,
                                        {grofControle_}, meld_, Gehouden());
    return telling && (*telling)[0] == grofAantal_;
  }

  /// The Sturm check of an analysis made without it: the count of K − σ·M at its check
  /// shift against the modes found below it. On a difference (a mode missed) the analysis
  /// runs again with its check.
  Bevestiging Bevestig() override {
    if (!r_ || r_->gecontroleerd || r_->controleOmega <= 0) return Bevestiging::Klopt;
    const auto telling = AantallenOnder(MassaModel(deling_, m_), *stelsel_, opdracht_.geconcentreerd,
                                        {r_->controleOmega}, meld_,
                                        ingevoerd_ && stelsel_ == ingevoerd_->stelsel ? Gehouden() : GehoudenFactor{});
    if (!telling) return Bevestiging::Gestopt;
    if ((*telling)[0] == r_->sturmAantal) {
      r_->gecontroleerd = true;
      return Bevestiging::Klopt;
    }
    const std::size_t verwacht = std::max((*telling)[0], r_->sturmAantal);
    r_.reset();
    stelsel_.reset();
    deling_ = Deel();
    metMarge_.sturmControle = true;
    metMarge_.verwacht = verwacht;
    Reken();
    ++analyses_;
    if (!r_) return Bevestiging::Gestopt;
    r_->grootsteDeling = Grootste();
    gepland_ = false;
    return Bevestiging::Opnieuw;
  }

  int Analyses() const override { return analyses_; }

  /// The results of the division solved last: the modes asked (those of the margin let
  /// go), at the user's nodes, the inner points after them; null when stopped.
  std::unique_ptr<EigenResultaten> Resultaat(const DelingsVerloop& v, EigenDeling* uitDeling) {
    if (v.stap != DelingsStap::Gelukt) return nullptr;
    // Every way out of the loop takes a checked analysis; one without modes with mass has
    // nothing to check.
    if (Bevestig() == Bevestiging::Gestopt) return nullptr;
    if (!v.geconvergeerd) r_->geconvergeerd = false;
    const std::size_t aantal = static_cast<std::size_t>(std::max(opdracht_.aantal, 0));
    if (r_->EigenWaarden.size() > aantal) r_->EigenWaarden.resize(aantal), r_->Vormen.resize(aantal);
    r_->analyses = analyses_;
    r_->schattingen = schattingen_;
    r_->AantalKnopen = m_.AantalKnopen;
    r_->RekenKnopen = deling_.RekenKnopen();
    r_->SchaalVormen();
    r_->EigenVormen.Delingen = deling_.punten;
    if (uitDeling) *uitDeling = std::move(deling_);
    return std::move(r_);
  }

 private:
  /// The frame as entered, its system and the sparse factor of its K, kept for the
  /// analyses of its divisions (DelingsFactor). Its system may refer to its model, so both
  /// stay where they are until the end.
  struct Ingevoerd {
    EigenDeling deling;
    std::shared_ptr<StijfheidsStelsel> stelsel;
    std::unique_ptr<StelselMatrix> factor;
    std::vector<double> waarden;  // K's values beside the factor, for a Sturm count on it
  };

  /// The factor kept of the frame as entered, for a Sturm count of its system without a
  /// factorisation of its own.
  GehoudenFactor Gehouden() const {
    if (!ingevoerd_ || !ingevoerd_->factor || ingevoerd_->waarden.empty()) return {};
    return {ingevoerd_->factor.get(), &ingevoerd_->waarden};
  }

  int Grootste() const { return delen_.empty() ? 1 : *std::max_element(delen_.begin(), delen_.end()); }

  /// The division `delen_` of the frame's analysis model.
  EigenDeling Deel() const {
    return ingevoerd3D_ ? DeelStavenEigen(*ingevoerd3D_, delen_) : DeelStavenEigen(*ingevoerd2D_, delen_);
  }

  /// The modes to estimate (1-based): every mode asked (a lower mode may live in bars that
  /// the highest hardly moves), then those of the margin above the highest of them.
  std::vector<int> ModeNummers() const {
    std::vector<int> nummers;
    const int k = GevraagdMetMassa();
    if (k == 0) return nummers;
    const double omega = r_->Omega(k);
    for (int j = 1; j <= k; ++j) nummers.push_back(j);
    for (int j = k + 1; j <= static_cast<int>(r_->EigenWaarden.size()); ++j)
      if (r_->EigenWaarden[static_cast<std::size_t>(j - 1)] > 0 && r_->Omega(j) <= omega * (1 + doelen_.marge))
        nummers.push_back(j);
    return nummers;
  }

  /// The highest of the lowest `convergeer` modes with mass (they come first).
  int GevraagdMetMassa() const {
    const int gevraagd = std::min<int>({convergeer_, opdracht_.aantal, static_cast<int>(r_->EigenWaarden.size())});
    int k = 0;
    while (k < gevraagd && r_->EigenWaarden[static_cast<std::size_t>(k)] > 0) ++k;
    return k;
  }

  /// The analysis of `deling_` with `metMarge_`: of the frame as entered keeping its
  /// factor, of a division on that factor where it can.
  void Reken() {
    EigenOpdracht o = metMarge_;
    DelingsFactor overname;
    if (deling_.RekenKnopen() <= m_.AantalKnopen) {
      if (!ingevoerd_) {
        ingevoerd_ = std::make_unique<Ingevoerd>();
        ingevoerd_->deling = deling_;
        ingevoerd_->stelsel = StelselVanDeling(ingevoerd_->deling, m_, opties_, shell_);
      }
      ingevoerd_->factor.reset();
      ingevoerd_->waarden.clear();
      stelsel_ = ingevoerd_->stelsel;
      o.bewaarFactor = &ingevoerd_->factor;
      o.bewaarWaarden = &ingevoerd_->waarden;
    } else {
      stelsel_ = StelselVanDeling(deling_, m_, opties_, shell_);
      if (ingevoerd_ && ingevoerd_->factor) {
        overname = {ingevoerd_->stelsel.get(), &ingevoerd_->factor, &deling_.elementen, &deling_.punten};
        o.deling = &overname;
      }
    }
    r_ = stelsel_ ? BerekenEigenfrequenties(MassaModel(deling_, m_), *stelsel_, o, meld_) : nullptr;
  }

  /// The analysis of the division `delen_`, its search started from the modes of the one
  /// before carried over to its nodes.
  bool Analyse() {
    // The modes of the margin the last analysis counted lie there again on a finer division.
    metMarge_.verwacht = r_ && metMarge_.marge > 0 ? r_->sturmAantal : 0;
    // The first analysis without its Sturm check: its modes mostly only plan the division,
    // whose own analysis is checked and estimated (Bevestig where they are taken further).
    metMarge_.sturmControle = analyses_ > 0;
    std::vector<std::vector<double>> oudeVormen;
    const int vrijheden = r_ ? r_->vrijheden : 0;
    for (std::size_t j = 0; r_ && j < r_->EigenWaarden.size() && j < r_->Vormen.size(); ++j)
      if (r_->EigenWaarden[j] > 0) oudeVormen.push_back(std::move(r_->Vormen[j]));
    const std::vector<StaafDeling> oudePunten = std::move(deling_.punten);
    r_.reset();
    stelsel_.reset();
    deling_ = Deel();
    startVormen_.clear();
    for (const std::vector<double>& v : oudeVormen)
      startVormen_.push_back(VormOpDeling(m_, oudePunten, v, deling_.punten, deling_.RekenKnopen(), vrijheden));
    metMarge_.begin = startVormen_.empty() ? nullptr : &startVormen_;
    const int grootste = Grootste();
    if (grootste > 1) meld_.Regel(meld_.T(9040) + std::to_string(grootste));
    Reken();
    ++analyses_;
    if (r_) r_->grootsteDeling = grootste;
    return r_ != nullptr;
  }

  /// When the modes found do not reach past the margin (an analysis asked for more modes
  /// than converge), the analysis again with it; false when stopped.
  bool MetMarge() {
    const int k = GevraagdMetMassa();
    if (k == 0 || metMarge_.marge != 0) return true;
    const int laatste = static_cast<int>(r_->EigenWaarden.size());
    if (!(r_->EigenWaarden.back() > 0 && r_->Omega(laatste) < r_->Omega(k) * (1 + doelen_.marge))) return true;
    metMarge_.marge = doelen_.marge;
    gepland_ = false;
    return Analyse();
  }

  const Model& m_;
  const EigenOpdracht opdracht_;
  const int convergeer_;
  const RekenOpties& opties_;
  Shell& shell_;
  const RekenMeldingen meld_;
  const DelingsDoelen doelen_;
  const std::size_t S_;
  EigenOpdracht metMarge_;
  std::unique_ptr<const RekenModel3D> ingevoerd3D_;  // a space frame as entered
  std::unique_ptr<const RekenModel2D> ingevoerd2D_;  // a plane frame as entered
  std::unique_ptr<Ingevoerd> ingevoerd_;
  EigenDeling deling_;
  std::shared_ptr<StijfheidsStelsel> stelsel_;  // after `ingevoerd_`, whose system it may share
  std::unique_ptr<EigenResultaten> r_;
  std::vector<int> delen_;
  std::vector<std::vector<double>> startVormen_;  // the search's start on the division
  int analyses_ = 0, schattingen_ = 0;
  bool gepland_ = false;
  // The analysis a planned division came from: the modes it found below its check shift
  // (grofControle_, rad/s), and whether it was the frame as entered without its count.
  std::size_t grofAantal_ = 0;
  double grofControle_ = 0;
  bool grofIngevoerd_ = false;
  std::vector<char> buigtKubisch_;
};

}  // namespace

DelingsDoelen EigenDelingDoelen(bool geconcentreerd) {
  DelingsDoelen d;
  // Each frequency asked within 10⁻⁴ of its converged value. With consistent mass the
  // estimate covers the error (a bending element's error falls sixteenfold when it is
  // halved, and the estimate takes 4/3 of that step: 1.25 times the error; a linear shape's
  // falls fourfold: the error itself), so the division stops where it says 10⁻⁴: the
  // regular frames of 2.4 k, 18 k and 55 k equations come within 3.5·10⁻⁵, 4.5·10⁻⁵ and
  // 5.4·10⁻⁵ of their converged ten (about 2·10⁻⁵ where the estimate stopped at half of it). With
  // lumped mass the bars err both ways, each at its own rate, and the estimate covers at
  // least half the error: it stops at half of 10⁻⁴.
  d.tolerantie = geconcentreerd ? 5e-5 : 1e-4;
  // A division that is not predicted (below) is planned to half the tolerance: at 18 k
  // equations the fourth power predicts the estimates within 2 %, at 2.4 k one of 4·10⁻³
  // came out a third above its prediction (with 0.85 of the tolerance that frame needed
  // another round).
  d.planFractie = 0.5;
  d.marge = 0.05;
  d.maxDelen = kMaxDelen;
  d.maxAnalyses = 6;
  // The power of the element length with which a bar's error falls in the plan: bending
  // falls with the fourth ((k·h)⁴/1440), axial and twisting motion with the second. The
  // plan is estimated again unless its estimate allows the slowest fall, so a mode that
  // falls slower than planned gets another round. Planned with the third power, the
  // regular frames of 2.4 k and 18 k equations (one element per bar estimated at
  // 4·10⁻³–8·10⁻³ and 10⁻⁴–1.5·10⁻³) were divided into up to 14 and 7 elements and came out
  // at 3·10⁻⁶ and 6·10⁻⁶, where 2.5·10⁻⁵ was planned; with the fourth at 1.2·10⁻⁵ and
  // 1.7·10⁻⁵ on 7 and 4 elements (half the equations). Each mode is held to the aim on its
  // own (PlanDelingPerMode): the largest error of each bar over the modes, summed, put those
  // frames at 1.2·10⁻⁵ and 1.7·10⁻⁵; mode by mode they come out at 3.3·10⁻⁵ and 2.5·10⁻⁵ on
  // three quarters and four fifths of the equations. Lumped mass errs with the square of
  // the element length (what it takes from the consistent mass); from an estimate beyond
  // where errors fall as powers (one element a bar may err by tens of per cents) it is
  // planned with the fourth as well, lest a bar be taken to its limit at once.
  d.planMacht = 4;
  d.planMachtNabij = geconcentreerd ? 2 : 4;
  d.planPerMode = true;
  // A division planned stands without an estimate of its own where the estimate it came
  // from predicts it, its parts each falling at their own rate: the linear shapes' with the
  // square of the element length (from a coarser element faster: the terms beyond
  // (k·h)²/24 are of the same sign), bending's with the fourth (a cubic element with
  // consistent mass; a bar that bends otherwise with the square too) times a safety factor
  // by the largest estimate of a mode: 1.5 up to 5·10⁻³, 2.5 up to 10⁻². Beams of cubic
  // elements (hinged, clamped, cantilevered, with an end mass and spring; modes 1 to 8; 1
  // to 10 elements halved, then divided 2 to 6 times more finely) showed the error of the
  // finer division at most 1.32 times the fourth power's prediction from an estimate within
  // 5·10⁻³ (the worst a cantilever of one element with an end mass and spring), 1.48 times
  // it from 5.7·10⁻³ (a plain cantilever of one element), and up to 2.1 and 2.7 times it
  // from estimates up to 10⁻² and 2·10⁻². The plan then aims at what the prediction allows,
  // so that the division planned is the last (the regular frame of 2.4 k equations, one
  // element a bar estimated up to 8.2·10⁻³, divided once). A division with lumped mass is
  // always estimated on its own: what the lumped mass takes from the consistent falls with
  // the square only once the elements are short (a ramp whose stringers span 9, 0.6 and
  // 0.6 m, every bar in 8, has a mode 5.4·10⁻⁴ off under an estimate of 3.0·10⁻⁴, in 16 it
  // is 7.6·10⁻⁴ off and in 32 still 2.2·10⁻⁴, where the square from 8 would have taken 28
  // for 2.5·10⁻⁵); with lumped mass 5·10⁻³ is where the plan takes the square.
  d.voorspellen = !geconcentreerd;
  d.planMachtNabijTot = 5e-3;
  d.voorspelling = {{5e-3, 1.5}, {1e-2, 2.5}};
  d.traagsteMacht = 2;
  d.voorspelMacht = 4;
  d.planNaarVoorspelling = true;
  // At least a fourfold fall (linear axial and twist shapes) leaves a third of the step.
  d.restFactor = 4.0 / 3.0;
  // Whether the division is done is judged by each part of the estimate at its own fall:
  // the linear shapes' part falls fourfold (what is left is a third of the step, 4/3 as
  // above), bending's of a cubic element with consistent mass sixteenfold (1/15 of the
  // step), whose fall is trusted to 1/1.2 of it (a step 1.081 times). From one element to
  // two the bending modes of the grid frames of bench/raamwerken.h (Rooster3D) fell 14.6
  // (2.4 k equations, ω₁₀), 15.05 (18 k, ω₉) and 15.8 times (55 k, ω₉), the step the splits
  // estimate within 0.1 % of the true one: judged at 4/3 of the step, the 55 k frame, 9.8·10⁻⁵
  // off as entered, was estimated at 1.22·10⁻⁴ and divided once more; at its own fall at
  // 9.9·10⁻⁵. With lumped mass the estimate is judged as it stands.
  d.valZekerheid = geconcentreerd ? 0 : 1.2;
  return d;
}

std::unique_ptr<EigenResultaten> BerekenEigenfrequentiesVerdeeld(const Model& m, const EigenOpdracht& opdracht,
                                                                 int convergeer, const RekenOpties& opties,
                                                                 Shell& shell, EigenDeling* uitDeling) {
  const DelingsDoelen doelen = EigenDelingDoelen(opdracht.geconcentreerd);
  FrequentieDeling p(m, opdracht, convergeer, opties, shell, doelen);
  const DelingsVerloop v = VerdeelAdaptief(p, doelen);
  return p.Resultaat(v, uitDeling);
}
