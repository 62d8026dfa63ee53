/*
 * Chooses new sections for the marked members of a space frame and hands back the results of the
 * last calculation. Voer3DUit gives an Optimalisatie3D object to VoerOntwerpPassenUit; its Pas
 * adjusts members against a given set of results, and its Bereken solves the model with the
 * sections as they then stand. For the choice, MaxUnityStaaf3D reduces the load cases and
 * combinations of a member to one largest unity check, a code and two moments, which decide the
 * design list that KiesSectie searches. The chosen section is written straight into the model, so
 * each later check of that member reads the new values.
 */
#include "calculation/ontwerpoptie3d.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "calculation/ontwerpkeuze.h"
#include "core/shell.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "results3d/ec3controle3d.h"
#include "results3d/krachtsverdeling3d.h"
#include "results3d/momentenlijnvorm3d.h"
#include "results3d/spanningscontrole3d.h"
#include "solver3d/berekening3d.h"

namespace {

/// The divisions per member of the evaluation, as in the per-bar diagrams.
constexpr int kPunten = 200;

/// One optimisation of the members of `m`.
class Optimalisatie3D {
 public:
  // Keeps references to the model and the frame, so both must outlive this object. An empty maker
  // is replaced by StandaardPuntControle3D here, so Pas can call maker_ without testing it.
  Optimalisatie3D(Model& m, const OntwerpKader& k, bool herberekening, const PuntControleMaker3D& maker)
      : m_(m), k_(k), maker_(maker ? maker : PuntControleMaker3D(StandaardPuntControle3D)) {
    const TOntwerpOptie& o = m.OntwerpOptie;
    auto lijst = [&](std::size_t c) {
      return MaakOntwerpLijst(o, [&o, c](int e) { return o.Eigenschappen3D[static_cast<std::size_t>(e)][c]; });
    };
    // The columns must match what Pas reads as the current value: 0 is the area, while 5 and 7 are
    // the columns that GeefSectie stores as W[0] and W[2]. Shifting one without the other would
    // compare unlike quantities.
    lijstA_ = lijst(0);
    lijstWy_ = lijst(5);
    lijstWz_ = lijst(7);
    regels_.OokKleiner = o.OokKleiner;
    regels_.Herberekening = herberekening;
    regels_.VerzwakkingsGrens = VerzwakkingsGrens(o.Aantal, k.MaxIteraties);
    // One element more than there are members, because Pas indexes with the member number from 1;
    // element 0 stays unused. A negative member count is taken as 0.
    staat_.assign(static_cast<std::size_t>(std::max(m.AantalStaven, 0)) + 1, {});
    WisOntwerpVlaggen(m);
  }

  bool Gewijzigd() const { return gewijzigd_; }
  /// The model's check could not be made.
  bool GeenControle() const { return geenControle_; }

  // Returns true when at least one member got another section. The forces in `r` stay the same
  // during the whole pass, so a change to one member is not felt by the others until Bereken has
  // run.
  bool Pas(const Resultaten3D& r) {
    const std::unique_ptr<PuntControle3D> controle = maker_(m_, r);
    if (!controle) {
      geenControle_ = true;
      return false;
    }
    const PuntControleSoort soort = ControleSoort3D(m_);
    bool inPas = false;
    for (int b = 1; b <= m_.AantalStaven; ++b) {
      const auto i = static_cast<std::size_t>(b);
      if (!m_.StEig.AanTePassenBijOntwerpoptie[i]) continue;  // held at the bar's own number
      // Each round checks the member again with the section the previous round wrote, still under
      // the old forces, since the governing criterion may shift with the section. The limit ends
      // the rounds if the choice does not settle.
      for (int n = 0; n < MaxEvaluatiesPerStaaf; ++n) {
        const StaafUnity3D u = MaxUnityStaaf3D(m_, r, b, soort, *controle);
        if (!u.U) break;  // a member that cannot be checked keeps its section
        TOntwerpOptie& o = m_.OntwerpOptie;
        // The area is the starting criterion and stays so for codes 1 and 2; the block below
        // replaces list, current value and flag vectors together, as they must belong to the same
        // criterion.
        const OntwerpLijst* lijst = &lijstA_;
        double huidig = SE(m_, b, SE3D::A);
        std::vector<bool>*kleinste = &o.KleinsteProfielA, *grootste = &o.GrootsteProfielA;
        if (u.Code != 1 && u.Code != 2) {
          // WeerstandsMom3D counts members from 0, whereas the marks and staat_ are indexed from
          // 1, hence the i - 1.
          const std::array<double, 5> W = m_.StEig.WeerstandsMom3D[i - 1];
          // Equal moments fall to the z axis: 41 against 40 selects lijstWy_, 40 against 40
          // selects lijstWz_.
          if (u.MaxMy > u.MaxMz) {
            lijst = &lijstWy_, huidig = W[0], kleinste = &o.KleinsteProfielYAs, grootste = &o.GrootsteProfielYAs;
          } else {
            lijst = &lijstWz_, huidig = W[2], kleinste = &o.KleinsteProfielZAs, grootste = &o.GrootsteProfielZAs;
          }
        }
        // The state of the member is kept between rounds and passes, so it must not be reset here.
        // Sectie 0 means no other section, which ends the rounds for this member.
        const SectieKeuze keuze = KiesSectie(*u.U, *lijst, huidig, regels_, staat_[i]);
        if (keuze.Sectie == 0) break;
        ZetLijstVlaggen(keuze, *lijst, b, *kleinste, *grootste);
        GeefSectie(b, keuze.Sectie);
        inPas = gewijzigd_ = true;
      }
    }
    return inPas;
  }

  std::shared_ptr<Resultaten3D> Bereken() const {
    auto r = std::make_shared<Resultaten3D>();
    if (!BerekenConstructie3D(m_, k_.opties, k_.shell, *r)) return nullptr;
    return r;
  }

 private:
  /// Gives section e of the design list to member b with all its values.
  void GeefSectie(int b, int e) {
    const auto i = static_cast<std::size_t>(b - 1);
    const std::array<double, 12> w = m_.OntwerpOptie.Eigenschappen3D[static_cast<std::size_t>(e)];
    GeefOntwerpSectie(m_, b, e, AantalKolommenSE3D, [&](std::vector<double>& se) {
      auto zet = [&se](SE3D k, double x) { se[static_cast<std::size_t>(k)] = x; };
      zet(SE3D::A, w[0]);
      zet(SE3D::It, w[1]);
      zet(SE3D::Iw, w[2]);
      zet(SE3D::Iy, w[3]);
      zet(SE3D::Iz, w[4]);
      zet(SE3D::WpWeY, w[10]);
      zet(SE3D::WpWeZ, w[11]);
      // The polar moment is not a column of the design list but the sum of the two bending values:
      // 300 and 100 give 400.
      zet(SE3D::Ipolar, w[3] + w[4]);
      TStEig& st = m_.StEig;
      // The vector may be shorter than the member number; without growing it the assignment below
      // would write past its end.
      if (st.WeerstandsMom3D.size() <= i) st.WeerstandsMom3D.resize(i + 1);
      st.WeerstandsMom3D[i] = {w[5], w[6], w[7], w[8], w[9]};
    });
  }

  Model& m_;
  const OntwerpKader& k_;
  PuntControleMaker3D maker_;
  OntwerpLijst lijstA_, lijstWy_, lijstWz_;
  KeuzeRegels regels_;
  std::vector<StaafKeuzeStaat> staat_;
  bool gewijzigd_ = false, geenControle_ = false;
};

OntwerpUitkomst3D Voer3DUit(Model& m, const Resultaten3D& eerste, const OntwerpKader& k, bool herberekening,
                            const PuntControleMaker3D& controle) {
  OntwerpUitkomst3D uit;
  Optimalisatie3D opt(m, k, herberekening, controle);
  uit.Afloop = VoerOntwerpPassenUit(opt, eerste, k, herberekening, uit.Verslag, uit.Laatste);
  // Pas returns false both when nothing changed and when there was no check, so this separate flag
  // is needed to turn the second case into Mislukt.
  if (opt.GeenControle()) {
    if (k.opties.GeluidBoodschap) k.shell.Speel(Geluid::Fout);
    k.shell.Fout("The design optimisation cannot check the members: the section check that the model asks for is "
                 "not available.");
    uit.Afloop = OntwerpAfloop::Mislukt;
    uit.Laatste.reset();
  }
  return uit;
}

}  // namespace

PuntControleSoort ControleSoort3D(const Model& m) {
  return m.SpanningsControleElastisch || m.SpanningsControleEC5 ? PuntControleSoort::Elastisch
                                                                 : PuntControleSoort::Eurocode3;
}

std::unique_ptr<PuntControle3D> StandaardPuntControle3D(const Model& m, const Resultaten3D& r) {
  if (ControleSoort3D(m) == PuntControleSoort::Elastisch) return std::make_unique<ElastischeControle3D>(m, r);
  return std::make_unique<Eurocode3Controle3D>(m, r);
}

// Runs through the cases one by one and keeps a single running maximum in `u`. If a case throws
// halfway, what its earlier points already added to `u` remains and the next case goes on.
StaafUnity3D MaxUnityStaaf3D(const Model& m, const Resultaten3D& r, int staaf, PuntControleSoort soort,
                             const PuntControle3D& controle) {
  StaafUnity3D u;
  auto geval = [&](BelastingKeuze3D keuze) {
    try {
      const Krachtsverdeling3D v = KrachtsverdelingStaaf3D(m, r, staaf, keuze, kPunten);
      if (!v.Geldig) return;
      const int n = v.AantalPuntenPerStaaf;
      const MomentenlijnVorm3D vorm = BepaalMomentenlijnVorm3D(n, v.MomentYVerdeling, v.MomentZVerdeling, m.Eenheden);
      // The moments are taken before any point is checked, so a case without a usable unity check
      // still counts in the choice between the y and z axis.
      u.MaxMy = std::max(u.MaxMy, vorm.GrootsteMomentY);
      u.MaxMz = std::max(u.MaxMz, vorm.GrootsteMomentZ);
      // New for each case and passed along its points in order, then on to the places between
      // them; it must not be shared between cases.
      LopendePuntWaarden3D lopend;
      auto neem = [&](const PuntAntwoord3D& a) {
        // A NaN taken as the first maximum would stay there, since every later comparison with it
        // is false.
        if (!a.Unity || !std::isfinite(*a.Unity)) return;
        // Strictly larger, so the first of equal values keeps its code: with 0.80, 0.95 and 0.95
        // the second point governs.
        if (!u.U || *a.Unity > *u.U) {
          u.U = *a.Unity;
          // The Eurocode 3 check names the axial force by its cause 2 (cause 1 is bending).
          u.Code = soort == PuntControleSoort::Elastisch ? a.MaatgevendeControle : a.Code == 2 ? 2 : 3;
        }
      };
      for (int i = 0; i <= n; ++i) neem(BerekenWaardenInPunt(v, i, vorm.VormMy, vorm.VormMz, soort, controle, lopend));
      // The special places between the points: the peak under a point load is the bar's.
      for (const TussenAntwoord3D& t : BerekenWaardenInTussenPunten(v, vorm.VormMy, vorm.VormMz, soort, controle, lopend))
        neem(t.Antwoord);
    } catch (const std::exception&) {
      // The forces of this case cannot be formed: the case gives no value.
    }
  };
  for (int c = 1; c <= r.AantalBasisBelastingen; ++c) geval(BelastingKeuze3D::Basis(c));
  for (int c = 1; c <= r.AantalCombinaties; ++c) geval(BelastingKeuze3D::Combinatie(c));
  return u;
}

OntwerpUitkomst3D AanpassenStaven3D(Model& m, const Resultaten3D& eerste, const OntwerpKader& k,
                                    const PuntControleMaker3D& controle) {
  return Voer3DUit(m, eerste, k, false, controle);
}

OntwerpUitkomst3D OptimaliseerStaven3D(Model& m, const Resultaten3D& eerste, const OntwerpKader& k,
                                       const PuntControleMaker3D& controle) {
  return Voer3DUit(m, eerste, k, true, controle);
}
