#include "calculation/nietlineairstatisch3d.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "calculation/imperfecties.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "model/tabellenopmaat.h"
#include "report/echo3d.h"
#include "report/rapport3d.h"
#include "reportlines/tweedeordegrens.h"
#include "results3d/krachtsverdeling3d.h"
#include "results3d/spanningscontrole3d.h"
#include "solver3d/berekening3d.h"
#include "solver3d/geometrischestijfheid3d.h"
#include "solver3d/rekenmodel3d.h"
#include "texts/localizer.h"

namespace {

std::string Getal3D(const char* vorm, double x) {
  char t[64];
  std::snprintf(t, sizeof t, vorm, x);
  return t;
}

/// The passes of the iteration as runs of BerekenConstructie3D.
class SolverPassen3D : public PassRekenaar3D {
 public:
  SolverPassen3D(const RekenOpties& opties, Shell& shell, StelselHergebruik& hergebruik,
                 std::shared_ptr<const RekenModel3D> rekenModel)
      : opties_(opties), shell_(shell), rekenModel_(std::move(rekenModel)) {
    stelsel_.hergebruik = &hergebruik;
  }

  bool Los(const Model& m, const PassVraag3D& v, PassUitkomst3D& uit) override {
    NietLineairePass3D pass;
    for (std::size_t b = 0; b < v.NormNieuw.size(); ++b) {
      GeometrischeKrachten3D k;
      k.N = (v.NormNieuw[b][0] + v.NormNieuw[b][1]) / 2;
      k.TI = v.MxNieuw[b][0], k.TJ = v.MxNieuw[b][1], k.T = (k.TI + k.TJ) / 2;
      k.MyI = v.MyNieuw[b][0], k.MyJ = v.MyNieuw[b][1];
      k.MzI = v.MzNieuw[b][0], k.MzJ = v.MzNieuw[b][1];
      if (b < v.PhiNieuw.size()) k.PhiI = v.PhiNieuw[b][0], k.PhiJ = v.PhiNieuw[b][1];
      pass.Krachten.push_back(k);
    }
    RekenOpties o = opties_;
    o.Form42Tonen = opties_.Form42Tonen && v.Regels;
    auto r = std::make_shared<Resultaten3D>();
    if (!BerekenConstructie3D(m, rekenModel_, o, shell_, *r, stelsel_, &pass)) {
      uit.Instabiel = pass.Instabiel;
      uit.Code = pass.InstabielCode;
      uit.InstabielKnoop = pass.InstabielKnoop, uit.InstabielRichting = pass.InstabielRichting;
      return false;
    }
    // The search for a small band warns once a run: a model that keeps its own numbering
    // (its bars not one frame) keeps it in the later passes without asking again.
    if (!eerstePas_) {
      eerstePas_ = true;
      const auto& pos = r->Nummering.Positie;
      bool eigen = true;
      for (std::size_t v = 1; v < pos.size(); ++v) eigen = eigen && pos[v] == static_cast<int>(v);
      if (eigen) opties_.KnoopHernummeringGewenst = false;
    }
    const int NL = m.NietLineairBasisBelastingGeval - 1;
    uit.F.assign(static_cast<std::size_t>(r->AantalStaven), {});
    uit.Phi.assign(static_cast<std::size_t>(r->AantalStaven), {0, 0});
    for (int b = 1; b <= r->AantalStaven; ++b) {
      if (!(r->Geometrie[b - 1].L > 0)) continue;
      const Vec12 l = r->EindKrachtenLokaal(NL, b);
      std::copy(l.begin(), l.end(), uit.F[b - 1].begin());
      uit.LangsteStaaf = std::max(uit.LangsteStaaf, r->Geometrie[b - 1].L);
      const RekenElement3D& e = rekenModel_->Elementen()[static_cast<std::size_t>(b - 1)];
      Vec12 u{};
      for (int k = 0; k < 2; ++k) {
        const auto d = r->Verplaatsing(NL, e.knopen[static_cast<std::size_t>(k)]);
        std::copy(d.begin(), d.end(), u.begin() + 6 * k);
      }
      const Vec12 eigen = EigenEindVerplaatsingen3D(e.s, u);
      uit.Phi[b - 1] = {eigen[RX], eigen[6 + RX]};
    }
    const GrootsteWaarde3D t = BepaalGrootsteVerplaatsingen3D(m, *r, NL).translatie;
    uit.GrootsteVerplaatsing = t.waarde;
    uit.GrootsteVerplaatsingKnoop = t.plaats, uit.GrootsteVerplaatsingRichting = t.component;
    laatste_ = r;
    return true;
  }

  std::shared_ptr<Resultaten3D> Resultaat() const { return laatste_; }

 private:
  RekenOpties opties_;
  Shell& shell_;
  std::shared_ptr<const RekenModel3D> rekenModel_;  // of the road's model, shared by every pass
  StelselOpties stelsel_;  // the matrix of one pass is refactorised by the next
  std::shared_ptr<Resultaten3D> laatste_;
  bool eerstePas_ = false;
};

}  // namespace

std::string NietLineairStatisch3D::NietBeschikbaar(const Model& m, int taalOffset) const {
  if (m.OntwerpOptie.Ingeschakeld) return TResourceLocalizer::Tekst(taalOffset, 9217);
  return {};
}

bool NietLineairStatisch3D::Voorbereiden(const Model& m, const RekenKader& k) {
  kopie_ = m;
  MaakTabellenOpMaat(kopie_);
  if (!SchrijfEchoInvoer3D(k.opdracht.UitvoerFile, kopie_, k.instellingen, k.shell, EchoDoel::Berekening,
                           k.opdracht.Tijdstip))
    return false;
  // The deviations enter the calculation's copy after the echo, which shows the model as
  // entered.
  VoegImperfectiesToe(kopie_);
  return true;
}

RunAfloop NietLineairStatisch3D::Run(const RekenKader& k, double factor, bool regels) {
  kopie_.VermenigvuldigingsfactorNietLineair = factor;
  RekenOpties opties = OptiesVoor(k);
  opties.Form42Tonen = opties.Form42Tonen && regels;
  const RekenMeldingen meld = RekenMeldingen::Voor(k.shell, opties);
  SolverPassen3D passen(opties, k.shell, hergebruik_, rekenModel_);
  const IteratieAfloop a = BerekenIteratief3D(kopie_, passen, meld, staat_);
  if (a != IteratieAfloop::Klaar) {
    if (a == IteratieAfloop::Bezweken) bezwijking_ = staat_.Bezwijking, bezwijkFactor_ = factor;
    resultaten_.reset();
    return a == IteratieAfloop::Bezweken ? RunAfloop::Bezweken : RunAfloop::Fout;
  }
  resultaten_ = passen.Resultaat();
  // Not converged within the passes (in the search): the structure is near collapse.
  resultaten_->BezwijkenBereikt = staat_.BezwijkenBereikt || !staat_.Geconvergeerd;
  resultaten_->Iteratie = staat_.Verslag;
  return RunAfloop::Stabiel;
}

bool NietLineairStatisch3D::Bereken(const RekenKader& k) {
  begin_ = std::chrono::steady_clock::now();
  slotMelding_.clear();
  // The matrix the passes share is let go when the calculation ends, however it ends.
  struct LaatStelselLos {
    StelselHergebruik& h;
    ~LaatStelselLos() { h.Leeg(); }
  } laatLos{hergebruik_};
  auto T = [&](int n) { return TResourceLocalizer::Tekst(k.instellingen.TaalOffset, n); };
  const Model& m = kopie_;
  if (m.NietLineairBasisBelastingGeval < 1 || m.NietLineairBasisBelastingGeval > m.AantalBasisBelastingen) {
    k.shell.Fout(T(2457) + std::to_string(m.NietLineairBasisBelastingGeval) + ": " +
                 "there is no such base load case.");
    return false;
  }
  // The members' data do not change with the load factor: one analysis model serves every
  // pass of every run.
  rekenModel_ = std::make_shared<const RekenModel3D>(m);
  k.shell.Voortgang(T(3873) + std::to_string(m.NietLineairBasisBelastingGeval));
  auto factorRegel = [&](double f) { k.shell.Voortgang(T(3874) + Getal3D("%9.6f", f)); };
  if (!m.BezwijkBerekeningNietLineair) {
    factorRegel(m.VermenigvuldigingsfactorNietLineair);
    return Run(k, m.VermenigvuldigingsfactorNietLineair, true) == RunAfloop::Stabiel;
  }
  // The ultimate-load search: only the first run shows the solvers' detailed lines.
  const double onder = m.OndergrensVermenigvuldiger, boven = m.BovengrensVermenigvuldiger;
  int runs = 0;
  bezwijking_ = {};
  const BezwijkZoekUitkomst z = ZoekBezwijkLast(onder, boven, [&](double f, bool eindRun) {
    factorRegel(f);
    return Run(k, f, ++runs == 1 || eindRun);
  });
  if (z.soort == BezwijkZoekUitkomst::Soort::InstabielBijOndergrens) {
    if (k.instellingen.GeluidBoodschap) k.shell.Speel(Geluid::Uitroep);
    k.shell.Waarschuwing(T(3875) + " (" + Getal3D("%8.3f", onder) + "); " + T(3876));
    return false;
  }
  if (z.soort != BezwijkZoekUitkomst::Soort::Klaar || resultaten_ == nullptr) return false;
  // 3. What ended the search, in the report and in the closing lines: the factor alone
  //    reads like a buckling factor, while a twist or a sway may have ended it.
  ZoekEinde3D e;
  e.factor = z.factor;
  using B = Bezwijking3D::Soort;
  using O = ZoekEinde3D::Oorzaak;
  switch (bezwijking_.soort) {
    case B::Geen: e.oorzaak = O::Geen; break;
    case B::Instabiel: e.oorzaak = O::Instabiel; break;
    case B::Onnauwkeurig: e.oorzaak = O::Onnauwkeurig; break;
    case B::Verplaatsing: e.oorzaak = O::Verplaatsing; break;
  }
  if (e.oorzaak != O::Geen) {
    e.bezwijkFactor = bezwijkFactor_;
    e.knoop = bezwijking_.knoop, e.richting = bezwijking_.richting;
    e.waarde = bezwijking_.waarde, e.grens = bezwijking_.grens;
  }
  e.grootste = BepaalGrootsteVerplaatsingen3D(m, *resultaten_, m.NietLineairBasisBelastingGeval - 1);
  // The factor is the elastic critical one where the system above it stopped being
  // positive (a solution out of equilibrium bounds it less surely); a final run whose
  // rotations passed the range of the theory, or that lies at that limit, is no converged
  // state: no tables, no result windows, no iteration of it.
  e.elastischeGrens = e.oorzaak == O::Instabiel;
  e.eersteOrde = e.GeenToestand();
  e.spanningen = SpanningenBijZoekEinde3D(k, e.eersteOrde);
  if (e.GeenToestand()) {
    resultaten_->BezwijkenBereikt = true;
    resultaten_->Iteratie = IteratieVerslag{};
  }
  resultaten_->Zoektocht = e;
  std::vector<std::string> regels = ZoekEindeRegels3D(m, e, k.instellingen.TaalOffset);
  if (e.GeenToestand()) regels.push_back(GeenToestandRegel(k.instellingen.TaalOffset));
  slotMelding_.clear();
  for (const std::string& regel : regels) {
    k.shell.Voortgang(regel);
    slotMelding_ += (slotMelding_.empty() ? "" : "\n") + regel;
  }
  return true;
}

std::vector<SpanningBovenGrens> NietLineairStatisch3D::SpanningenBijZoekEinde3D(const RekenKader& k, bool eersteOrde) {
  std::vector<SpanningBovenGrens> uit;
  const Model& m = kopie_;
  if (m.SpanningsControleEC5 || !resultaten_) return uit;  // the timber limits are strengths of another check
  // The state of the final run, or the first-order solve at its factor: a pass without
  // the forces of a solve before, quiet.
  std::shared_ptr<const Resultaten3D> bron = resultaten_;
  if (eersteOrde) {
    RekenOpties opties = OptiesVoor(k);
    opties.Form42Tonen = false;
    // A model that kept its own numbering in the run (the search for a small band warned
    // then) keeps it here without a second warning.
    const auto& pos = resultaten_->Nummering.Positie;
    bool eigen = true;
    for (std::size_t v = 1; v < pos.size(); ++v) eigen = eigen && pos[v] == static_cast<int>(v);
    if (eigen) opties.KnoopHernummeringGewenst = false;
    NietLineairePass3D eerste;
    auto r = std::make_shared<Resultaten3D>();
    if (!BerekenConstructie3D(m, rekenModel_, opties, k.shell, *r, StelselOpties{}, &eerste)) return uit;
    bron = r;
  }
  constexpr int kDelingen = 50;
  const BelastingKeuze3D geval = BelastingKeuze3D::Basis(m.NietLineairBasisBelastingGeval);
  for (int b = 1; b <= bron->AantalStaven; ++b) {
    const auto& grens = m.StEig.MaxMinSpanningen3D[static_cast<std::size_t>(b - 1)];
    if (!(grens[0] > 0) && !(grens[1] < 0)) continue;
    double hoogste = -std::numeric_limits<double>::infinity(), laagste = std::numeric_limits<double>::infinity();
    try {
      const Krachtsverdeling3D v = KrachtsverdelingStaaf3D(m, *bron, b, geval, kDelingen);
      if (!v.Geldig) continue;
      for (int i = 0; i <= kDelingen; ++i) {
        const SpanningsControle3DUitkomst p = SpanningsControleInPunt3D(m, v, i, {});
        for (double s : p.Vezels) hoogste = std::max(hoogste, s), laagste = std::min(laagste, s);
      }
    } catch (const std::exception&) {
      continue;  // a bar whose distribution cannot be formed is left to the others
    }
    VergelijkMetGrensSpanningen(b, hoogste, laagste, grens[0], grens[1], uit);
  }
  return uit;
}

bool NietLineairStatisch3D::SchrijfRapport(const RekenKader& k) {
  RapportRun3D run;
  run.UitvoerFile = k.opdracht.UitvoerFile;
  run.Begin = begin_;
  return SchrijfResultaten3D(kopie_, *resultaten_, k.instellingen, OptiesVoor(k), run, k.shell);
}

RekenResultaten NietLineairStatisch3D::Resultaten() const {
  RekenResultaten r;
  r.Statisch3D = resultaten_;
  r.SlotMelding = slotMelding_;
  return r;
}
