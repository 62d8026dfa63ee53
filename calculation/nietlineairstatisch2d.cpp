#include "calculation/nietlineairstatisch2d.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "bardiagrams/beddingstaaf2d.h"
#include "bardiagrams/krachtsverdeling2d.h"
#include "bardiagrams/staafbelastingen2d.h"
#include "bardiagrams/staafspanningen2d.h"
#include "bardiagrams/verplaatsingslijn2d.h"
#include "calculation/imperfecties.h"
#include "calculation/schijvenweg2d.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "geometry/draadstaaf.h"
#include "model/modeltabellen.h"
#include "model/tabellenopmaat.h"
#include "nonlinear/plastischescharnieren2d.h"
#include "report/echo2d.h"
#include "report/rapport2d.h"
#include "reportlines/tweedeordegrens.h"
#include "solver2d/berekening2d.h"
#include "texts/localizer.h"

namespace {

std::string Getal(const char* vorm, double x) {
  char t[64];
  std::snprintf(t, sizeof t, vorm, x);
  return t;
}

/// The passes of the iteration as runs of BerekenConstructie2D.
class SolverPassen2D : public PassRekenaar2D {
 public:
  SolverPassen2D(const RekenOpties& opties, Shell& shell, StelselHergebruik& hergebruik)
      : opties_(opties), shell_(shell) {
    stelsel_.hergebruik = &hergebruik;
  }

  bool Los(const Model& m, const PassVraag2D& v, PassUitkomst2D& uit) override {
    NietLineairePass2D pass;
    pass.NormNieuw = v.NormNieuw;
    pass.MzNieuw = v.MzNieuw;
    pass.StaafUit = v.StaafUit;
    pass.ExtraKnoopLasten = v.ExtraKnoopLasten;
    pass.Knikken = v.Knikken;
    RekenOpties o = opties_;
    o.Form42Tonen = opties_.Form42Tonen && v.Regels;
    auto r = std::make_shared<Resultaten2D>();
    if (!BerekenConstructie2D(m, o, shell_, *r, stelsel_, &pass)) {
      uit.Instabiel = pass.Instabiel;
      uit.Code = pass.InstabielCode;
      return false;
    }
    const int B = r->AantalBasisBelastingen;
    uit.U.assign(B, std::vector<std::array<double, 3>>(r->AantalKnopen));
    uit.F.assign(B, std::vector<std::array<double, 6>>(r->AantalStaven));
    for (int c = 0; c < B; ++c) {
      for (int n = 1; n <= r->AantalKnopen; ++n) uit.U[c][n - 1] = r->Verplaatsing(c, n);
      for (int b = 1; b <= r->AantalStaven; ++b) {
        const auto k = r->EindKrachtenLokaal(c, b);
        const double cs = r->Geometrie[b - 1].cosA, sn = r->Geometrie[b - 1].sinA;
        uit.F[c][b - 1] = {k.NI * cs - k.VI * sn, k.NI * sn + k.VI * cs, k.MI,
                           k.NJ * cs - k.VJ * sn, k.NJ * sn + k.VJ * cs, k.MJ};
      }
    }
    laatste_ = r;
    return true;
  }

  void BewaarGeval(int g) override {
    if (!laatste_) return;
    if (!samengesteld_) {
      samengesteld_ = std::make_shared<Resultaten2D>(*laatste_);
      return;
    }
    auto& s = *samengesteld_;
    const auto& l = *laatste_;
    s.KnoopVerplaatsingen[g] = l.KnoopVerplaatsingen[g];
    s.Staafkrachten[g] = l.Staafkrachten[g];
    s.Staafkrachten2[g] = l.Staafkrachten2[g];
    s.OplegReacties2D[g] = l.OplegReacties2D[g];
    s.VastgehoudenKnopen[g] = l.VastgehoudenKnopen[g];
  }

  std::vector<double> MomentLijn(const Model& m, int staaf, int geval) override {
    const Krachtsverdeling2D kv = KrachtsverdelingVanSlot2D(m, *laatste_, staaf, geval);
    return std::vector<double>(kv.MomentVerdeling.begin(), kv.MomentVerdeling.end());
  }

  std::optional<MomentVerloop2D> MomentVerloop(const Model& m, int staaf, int geval) override {
    if (!laatste_ || staaf < 1 || staaf > laatste_->AantalStaven || geval < 0 ||
        geval >= laatste_->AantalBasisBelastingen || BeddingModulus2D(m, staaf))
      return std::nullopt;
    const StaafGeometrie2D& g = laatste_->Geometrie[staaf - 1];
    const EindKrachten2D ek = laatste_->EindKrachtenLokaal(geval, staaf);
    MomentVerloop2D v;
    v.L = g.L, v.VJ = ek.VJ, v.MJ = ek.MJ;
    // The chord term of a geometric non-linear pass acts as a change of V_J.
    if (m.GeometrischNietLineair2D && g.L > 0) {
      const EindVerplaatsingen2D e = EindVerplaatsingenLokaal2D(m, *laatste_, staaf, geval);
      v.VJ -= ek.NJ * (e.vJ - e.vI) / g.L;
    }
    const StaafBelastingen2D b = VerzamelStaafBelastingen2D(m, staaf, geval, 1.0, g.L, g.hoek, false);
    if (b.GeheleStaafAanwezig) {
      const LijnLast2D& q = b.GeheleStaaf;
      v.Lijnen.push_back({q.x1, q.x2, q.t1, q.t2});
    }
    for (const auto& q : b.DeelLasten) v.Lijnen.push_back({q.x1, q.x2, q.t1, q.t2});
    for (const auto& p : b.PuntLasten) v.Punten.push_back({p.a, p.Pt});
    for (const auto& k : b.MomentLasten) v.Koppels.push_back({k.a, k.m});
    return v;
  }

  std::array<double, 2> EindRotaties(const Model& m, int staaf, int geval) override {
    const Krachtsverdeling2D kv = KrachtsverdelingVanSlot2D(m, *laatste_, staaf, geval);
    const Verplaatsingslijn2D lijn = VerplaatsingslijnStaaf2D(m, *laatste_, staaf, geval, kv);
    return {lijn.RotatieI, lijn.RotatieJ};
  }

  /// The results of the run: every case's own (tension-only bars alone; the combinations
  /// formed from them) or the last solve.
  std::shared_ptr<Resultaten2D> Resultaat(const Model& m) const {
    if (!samengesteld_) return laatste_;
    VormCombinaties2D(m, *samengesteld_);
    return samengesteld_;
  }

 private:
  RekenOpties opties_;
  Shell& shell_;
  StelselOpties stelsel_;  // the matrix of one pass is refactorised by the next
  std::shared_ptr<Resultaten2D> laatste_, samengesteld_;
};

bool PlastischeVeren(const Model& m) { return m.AantalVerendeKnopen > 0 && m.VerendeKnopen.PlastischeVeren; }

}  // namespace

std::string NietLineairStatisch2D::NietBeschikbaar(const Model& m, int taalOffset) const {
  if (m.AantalInvloedslijnen > 0) return TResourceLocalizer::Tekst(taalOffset, 9215);
  if (GekoppeldeKnopenAanwezig(m)) return TResourceLocalizer::Tekst(taalOffset, 9216);
  if (m.OntwerpOptie.Ingeschakeld && m.SpanningsBerekening2D) return TResourceLocalizer::Tekst(taalOffset, 9217);
  return {};
}

bool NietLineairStatisch2D::Voorbereiden(const Model& m, const RekenKader& k) {
  if (!SchijvenTeBerekenen(m, k)) return false;
  origineel_ = m;
  MaakTabellenOpMaat(origineel_);
  origineel_.AantalInvloedslijnen = 0;
  kopie_ = origineel_;
  if (!SchrijfEchoInvoer2D(k.opdracht.UitvoerFile, kopie_, k.instellingen, k.shell, EchoDoel::Berekening,
                           k.opdracht.Tijdstip))
    return false;
  // Every run starts from the coupled model: the discs as the linear road has them, and
  // the node deviations added after the echo, which shows the model as entered (the nodes
  // the coupling appended have no deviation).
  KoppelSchijven(origineel_, k);
  VoegImperfectiesToe(origineel_);
  return true;
}

RunAfloop NietLineairStatisch2D::Run(const RekenKader& k, double factor, bool regels) {
  // A fresh copy of the model as entered for every run.
  kopie_ = origineel_;
  kopie_.VermenigvuldigingsfactorNietLineair = factor;
  RekenOpties opties = OptiesVoor(k);
  opties.Form42Tonen = regels;
  const RekenMeldingen meld = RekenMeldingen::Voor(k.shell, opties);
  SolverPassen2D passen(opties, k.shell, hergebruik_);
  const IteratieAfloop a = BerekenIteratief2D(kopie_, passen, meld, staat_);
  const bool bezweken = a == IteratieAfloop::Bezweken ||
                        (a == IteratieAfloop::Klaar && staat_.BezwijkenBereikt && kopie_.BezwijkBerekeningNietLineair);
  if (bezweken) bezwijking_ = staat_.Bezwijking, bezwijkFactor_ = factor;
  if (a != IteratieAfloop::Klaar) {
    resultaten_.reset();
    return a == IteratieAfloop::Bezweken ? RunAfloop::Bezweken : RunAfloop::Fout;
  }
  resultaten_ = passen.Resultaat(kopie_);
  resultaten_->OorspronkelijkAantalKnopen = staat_.OorspronkelijkAantalKnopen;
  resultaten_->OorspronkelijkAantalStaven = staat_.OorspronkelijkAantalStaven;
  resultaten_->OpleggingenOrigineel = staat_.OpleggingenOrigineel;
  resultaten_->BezwijkenBereikt = staat_.BezwijkenBereikt;
  resultaten_->NietGeconvergeerd = staat_.NietGeconvergeerd;
  resultaten_->Iteratie = staat_.Verslag;
  resultaten_->ExtraKnoopLasten = staat_.ExtraKnoopLasten;
  // A yielded spring carries its limit: the pass took it as a load on the node, beside
  // the spring's stiffness of 0, and so the solve counted no support force there.
  resultaten_->VeerGevloeid = staat_.VeerGevloeid;
  resultaten_->VeerGrensLasten = staat_.VeerGrensLasten;
  for (std::size_t i = 0; i < staat_.VeerGevloeid.size(); ++i)
    if (staat_.VeerGevloeid[i])
      resultaten_->OplegReacties2D.at(static_cast<std::size_t>(staat_.NL)).at(i / 3)[i % 3] = staat_.VeerGrensLasten[i];
  // A support that took a hinge (its rotation freed) carries the hinge's plastic moment,
  // which acts on the bar end as a load and so is missing from the end-force sum.
  const auto oplegMomenten = PlastischeOplegMomenten(kopie_, staat_);
  resultaten_->PlastischOplegMoment.assign(oplegMomenten.size(), 0);
  for (std::size_t k = 0; k < oplegMomenten.size(); ++k) {
    if (!oplegMomenten[k]) continue;
    resultaten_->OplegReacties2D.at(static_cast<std::size_t>(staat_.NL)).at(k)[2] += *oplegMomenten[k];
    resultaten_->PlastischOplegMoment[k] = 1;
  }
  resultaten_->RekenModel = std::make_shared<const Model>(kopie_);
  return staat_.BezwijkenBereikt && kopie_.BezwijkBerekeningNietLineair ? RunAfloop::Bezweken
                                                                         : RunAfloop::Stabiel;
}

bool NietLineairStatisch2D::Bereken(const RekenKader& k) {
  begin_ = std::chrono::steady_clock::now();
  slotMelding_.clear();
  // The matrix the passes share is let go when the calculation ends, however it ends.
  struct LaatStelselLos {
    StelselHergebruik& h;
    ~LaatStelselLos() { h.Leeg(); }
  } laatLos{hergebruik_};
  const Model& m = origineel_;
  auto T = [&](int n) { return TResourceLocalizer::Tekst(k.instellingen.TaalOffset, n); };
  const bool nietLineair = m.GeometrischNietLineair2D || m.PlastischeScharnierenBerekenen || PlastischeVeren(m);
  // Tension-only bars alone: every base case at the entered factor, no search.
  if (!nietLineair) return Run(k, m.VermenigvuldigingsfactorNietLineair, true) == RunAfloop::Stabiel;

  k.shell.Voortgang(T(3873) + std::to_string(m.NietLineairBasisBelastingGeval));
  auto factorRegel = [&](double f) { k.shell.Voortgang(T(3874) + Getal("%9.6f", f)); };
  if (!m.BezwijkBerekeningNietLineair) {
    factorRegel(m.VermenigvuldigingsfactorNietLineair);
    if (Run(k, m.VermenigvuldigingsfactorNietLineair, true) != RunAfloop::Stabiel) return false;
    WeegTweedeOrde(k, false);
    return true;
  }
  // The ultimate-load search: only the first run shows the solvers' detailed lines.
  int runs = 0;
  bezwijking_ = NietLineairStaat2D::BezwijkSoort::Geen;
  bezwijkFactor_ = 0;
  const BezwijkZoekUitkomst z =
      ZoekBezwijkLast(m.OndergrensVermenigvuldiger, m.BovengrensVermenigvuldiger,
                      [&](double f, bool eindRun) {
                        factorRegel(f);
                        return Run(k, f, ++runs == 1 || eindRun);
                      });
  if (z.soort == BezwijkZoekUitkomst::Soort::InstabielBijOndergrens) {
    if (k.instellingen.GeluidBoodschap) k.shell.Speel(Geluid::Uitroep);
    k.shell.Waarschuwing(T(3875) + " (" + Getal("%8.3f", m.OndergrensVermenigvuldiger) + "); " + T(3876));
    return false;
  }
  if (z.soort != BezwijkZoekUitkomst::Soort::Klaar || resultaten_ == nullptr) return false;
  WeegTweedeOrde(k, true);
  return true;
}

void NietLineairStatisch2D::WeegTweedeOrde(const RekenKader& k, bool zoektocht) {
  if (!origineel_.GeometrischNietLineair2D || !resultaten_) return;
  const Model& m = kopie_;
  const Resultaten2D& r = *resultaten_;
  const int NL = staat_.NL;
  TweedeOrdeEinde2D e;
  e.factor = m.VermenigvuldigingsfactorNietLineair;
  const bool elastisch = !origineel_.PlastischeScharnierenBerekenen && !PlastischeVeren(origineel_) &&
                         !DraadStavenAanwezig(origineel_);
  // 1. How the search ended. Its factor is the elastic critical one when the material is
  //    elastic throughout (no plastic hinges or springs, no bars that go slack) and the
  //    run above it broke down in a stiffness matrix no longer positive.
  if (zoektocht) {
    using B = NietLineairStaat2D::BezwijkSoort;
    using O = TweedeOrdeEinde2D::Oorzaak;
    e.zoektocht = true;
    switch (bezwijking_) {
      case B::Geen: e.oorzaak = O::Geen; break;
      case B::Instabiel: e.oorzaak = O::Instabiel; break;
      case B::Onnauwkeurig: e.oorzaak = O::Onnauwkeurig; break;
      case B::Mechanisme: e.oorzaak = O::Mechanisme; break;
      case B::Draden: e.oorzaak = O::Draden; break;
      case B::Verplaatsing: e.oorzaak = O::Verplaatsing; break;
    }
    if (e.oorzaak != O::Geen) e.bezwijkFactor = bezwijkFactor_;
    e.elastischeGrens = elastisch && e.oorzaak == O::Instabiel;
  }
  // 2. The largest rotation of a bar's axis: its end sections and the slope of its
  //    deflection line between the division points.
  auto lijnVan = [&](const Model& model, const Resultaten2D& bron, int b) -> std::optional<Krachtsverdeling2D> {
    if (DraadStaafNietActief2D(model, b, NL) || !(bron.Geometrie[static_cast<std::size_t>(b - 1)].L > 0))
      return std::nullopt;
    try {
      return KrachtsverdelingVanSlot2D(model, bron, b, NL);
    } catch (const std::exception&) {
      return std::nullopt;  // a bar whose distribution cannot be formed is weighed by the others
    }
  };
  for (int b = 1; b <= r.AantalStaven; ++b) {
    const std::optional<Krachtsverdeling2D> kv = lijnVan(m, r, b);
    if (!kv) continue;
    Verplaatsingslijn2D lijn;
    try {
      lijn = VerplaatsingslijnStaaf2D(m, r, b, NL, *kv);
    } catch (const std::exception&) {
      continue;
    }
    double rot = std::max(std::fabs(lijn.RotatieI), std::fabs(lijn.RotatieJ));
    const TKrachtsverdeling& v = lijn.StaafVerdeling2D;
    for (std::size_t i = 1; i < v.size(); ++i) {
      const double dx = kv->Plaats(static_cast<int>(i)) - kv->Plaats(static_cast<int>(i) - 1);
      if (dx > 0) rot = std::max(rot, std::fabs(v[i] - v[i - 1]) / dx);
    }
    if (rot > e.rotatie) e.rotatie = rot, e.rotatieStaaf = b;
  }
  // 3. The stresses at the factor of a search against the allowable stresses, for bars
  //    without plastic hinges: those of the state shown, or, when none is, those of the
  //    first-order calculation at that factor, which the second-order stresses only
  //    exceed: a linear solve at factor 1 of the elastic structure, its stresses times the
  //    factor.
  e.eersteOrde = e.GeenToestand();
  if (zoektocht && !origineel_.PlastischeScharnierenBerekenen && !m.SpanningsControleEC5 &&
      (!e.eersteOrde || elastisch)) {
    const Model* sm = &m;
    const Resultaten2D* bron = &r;
    double schaal = 1;
    Model lineair;
    auto eersteOrde = std::make_shared<Resultaten2D>();
    if (e.eersteOrde) {
      lineair = m;
      lineair.GeometrischNietLineair2D = false;
      RekenOpties opties = OptiesVoor(k);
      opties.Form42Tonen = false;
      // A model that kept its own numbering in the run (the search for a small band
      // warned then) keeps it here without a second warning.
      const auto& pos = r.Nummering.Positie;
      bool eigen = true;
      for (std::size_t v = 1; v < pos.size(); ++v) eigen = eigen && pos[v] == static_cast<int>(v);
      if (eigen) opties.KnoopHernummeringGewenst = false;
      NietLineairePass2D leeg;  // a pass says nothing itself: quiet
      StelselOpties stelsel;
      bron = BerekenConstructie2D(lineair, opties, k.shell, *eersteOrde, stelsel, &leeg) ? eersteOrde.get() : nullptr;
      sm = &lineair;
      schaal = e.factor;
    }
    for (int b = 1; bron && b <= std::min(r.AantalStaven, bron->AantalStaven); ++b) {
      if (!SpanningenBerekenbaar(*sm, b)) continue;
      const std::optional<Krachtsverdeling2D> kv = lijnVan(*sm, *bron, b);
      if (!kv) continue;
      const SpanningsLijnen2D sp = VezelSpanningenLangsStaaf2D(*sm, *kv);
      VergelijkMetGrensSpanningen(b, schaal * std::max(sp.MaximumSpanning1, sp.MaximumSpanning2),
                                  schaal * std::min(sp.MinimumSpanning1, sp.MinimumSpanning2),
                                  SE(m, b, SE2D::MaxTrek), SE(m, b, SE2D::MaxDruk), e.spanningen);
    }
  }
  // 4. A result beyond the range shows no state: no tables, no result windows, and no
  //    iteration that converged on it.
  if (e.GeenToestand()) {
    resultaten_->BezwijkenBereikt = true;
    resultaten_->Iteratie = IteratieVerslag{};
  }
  resultaten_->TweedeOrdeEinde = e;
  std::vector<std::string> regels = TweedeOrdeEindeRegels2D(m, e, k.instellingen.TaalOffset);
  if (e.GeenToestand()) regels.push_back(GeenToestandRegel(k.instellingen.TaalOffset));
  for (const std::string& regel : regels) {
    k.shell.Voortgang(regel);
    slotMelding_ += (slotMelding_.empty() ? "" : "\n") + regel;
  }
}

bool NietLineairStatisch2D::SchrijfRapport(const RekenKader& k) {
  RapportRun2D run;
  run.UitvoerFile = k.opdracht.UitvoerFile;
  run.Begin = begin_;
  return SchrijfResultaten2D(kopie_, *resultaten_, k.instellingen, OptiesVoor(k), run, k.shell);
}

RekenResultaten NietLineairStatisch2D::Resultaten() const {
  RekenResultaten r;
  r.Statisch2D = resultaten_;
  r.SlotMelding = slotMelding_;
  return r;
}
