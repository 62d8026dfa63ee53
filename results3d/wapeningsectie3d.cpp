#include "results3d/wapeningsectie3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "design/beton/wapening.h"
#include "earthquake/modaal.h"
#include "earthquake/spectrum.h"
#include "model/model.h"
#include "numbers/format.h"
#include "results3d/wapening3d.h"
#include "solver3d/berekening3d.h"

namespace {

constexpr int kLetterGrootte = 8;  // the report's base font size
constexpr int kMeldingen = 17;

constexpr const char* kAardbevingEenheidMeter =
    "       [m]   |     [mm2]         |   [mm2]                 [-]        [mm2/m']";
constexpr const char* kAardbevingEenheidMillimeter =
    "       [mm]  |     [mm2]         |   [mm2]                 [-]        [mm2/mm']";
constexpr const char* kAardbevingStreep =
    "-------------+------------------+---------------------+-------------+------------";

std::string Procent(double p) { return "(" + rapport::F(p, 5, 3) + "%)"; }

/// The shear reinforcement as the tables write it: scientific, or 10 wide (per m without
/// decimals, per mm with them).
std::string Asw(const nr3d::Regels& w, bool meter, double v) { return w.Emacht() ? rapport::E3(v) : rapport::F(v, 10, meter ? 0 : 8); }

/// The reinforcement of one printed point in one direction, as the table writes it.
struct RijWapeningsectie3d {
  double x = 0;                      // [L]
  double As1 = 0, As2 = 0;           // [mm²]
  double Procent1 = 0, Procent2 = 0;
  double Zone1 = 0, Zone2 = 0;       // [mm]
  double Factor = 1;
  bool DwarskrachtNodig = false;
  double Asw = 0;
  int Melding = 0;
};

struct Sectie {
  nr3d::Regels& w;
  const nr3d::RapportKader3D& k;
  const Krachtsverdeling3D& v;
  const Model& m;
  bool meter;
  BetonGegevens3D beton;
  StaafKeten keten;

  Sectie(nr3d::Regels& w_, const nr3d::RapportKader3D& k_, const Krachtsverdeling3D& v_, const std::vector<int>* ketenStaven)
      : w(w_), k(k_), v(v_), m(k_.m), meter(WapeningInMeter3D(k_.m)), beton(LeesBetonGegevens3D(k_.m, v_.Staaf)),
        keten(KetenVoorOntwerp3D(k_.m, v_.Staaf, ketenStaven)) {}

  double Plaats(int i) const { return i * v.StapLengte; }

  // ---- The ordinary path ------------------------------------------------------------------

  void Gewoon() {
    const int n = v.AantalPuntenPerStaaf;
    // 1. The other bars of a chain, each evaluated once.
    const AndereStaafVerdeling3D andere = MetGeheugen3D(
        [&](int b) { return KrachtsverdelingStaaf3D(m, k.r, b, v.Keuze, n, k.Aardbeving); });
    // 2. The biaxial factor at every point; the factored lines.
    const GefactoreerdeLijnen3DBeide l = OntwerpLijnenBeide3D(m, beton, v, keten, andere);
    // 3. - 9. A table per direction.
    for (int richting : {RichtingY, RichtingZ}) {
      const WapeningsLijnen3D& lijnen = richting == RichtingY ? l.Y : l.Z;
      std::vector<RijWapeningsectie3d> rijen;
      for (int i : k.punten) {
        const WapeningInPunt3D q = OntwerpRichting3D(m, beton, v, lijnen, richting, i);
        rijen.push_back({Plaats(i), q.AsZijde1, q.AsZijde2, q.Percentage1, q.Percentage2, q.XPositief, q.XNegatief,
                         l.Factoren[static_cast<std::size_t>(i)], q.DwarskrachtNodig, q.Asw, q.MeldingCode});
      }
      Tabel(richting, rijen);
    }
  }

  void Tabel(int richting, const std::vector<RijWapeningsectie3d>& rijen) {
    // 3. Empty when no printed point needs bending reinforcement and every design could
    //    be made.
    const bool leeg = std::none_of(rijen.begin(), rijen.end(),
                                   [](const RijWapeningsectie3d& q) { return q.As1 > 0 || q.As2 > 0 || OntwerpMislukt3D(q.Melding); });
    // 4. The heading and the rows.
    if (richting == RichtingY) KopWapeningY3D(w, k, leeg);
    else KopWapeningZ3D(w, k, leeg);
    std::array<bool, kMeldingen + 1> gezien{};
    double grootsteAsw = 0;
    if (!leeg)
      for (const RijWapeningsectie3d& q : rijen) {
        w.Regel(rapport::CN(kLetterGrootte), RijTekst(richting, q, grootsteAsw));
        if (q.Melding >= 1 && q.Melding <= kMeldingen) gezien[static_cast<std::size_t>(q.Melding)] = true;
      }
    // 5. Practical reinforcement.
    w.Regel(rapport::TNR(8).Cursief(), k.T(4843));
    // 6. The meaning of the messages met, each once.
    Legenda(richting, gezien);
    // 7. The largest shear reinforcement of the table.
    if (grootsteAsw > 0)
      w.Regel(rapport::TNR(8).Vet(), k.T(4193) + Asw(w, meter, grootsteAsw) + (meter ? " [mm2/m']" : " [mm2/mm']"));
    // 8. A paragraph line.
    w.LegeRegel();
  }

  /// "Meaning of the messages:" and the text of every message met, in ascending order, in
  /// the words of the direction's faces; nothing when none was met.
  void Legenda(int richting, const std::array<bool, kMeldingen + 1>& gezien) {
    if (std::none_of(gezien.begin(), gezien.end(), [](bool g) { return g; })) return;
    w.Regel(rapport::TNR(8).Vet(), k.T(1730));
    for (int c = 1; c <= kMeldingen; ++c)
      if (gezien[static_cast<std::size_t>(c)])
        w.Regel(rapport::TNR(8), k.T(WapeningMeldingTekstPositie(c, richting == RichtingZ)));
  }

  std::string Zone(double As, double zone) const {
    if (!(As >= 1)) return "  -------";
    const double z = meter ? zone / 1000 : zone;
    return w.Emacht() ? rapport::E2(z) : rapport::F(z, 9, 3);
  }

  std::string Schuif(const RijWapeningsectie3d& q, double& grootste) const {
    if (q.DwarskrachtNodig && q.Asw > 0) {
      grootste = std::max(grootste, q.Asw);
      return "    " + Asw(w, meter, q.Asw);
    }
    return "       -------";
  }

  std::string RijTekst(int richting, const RijWapeningsectie3d& q, double& grootsteAsw) const {
    std::string t;
    if (w.Emacht()) {
      t = "  " + rapport::E2(q.x) + "  " + rapport::E2(q.As1) + " " + Procent(q.Procent1) + "   " + Zone(q.As1, q.Zone1) + rapport::B(6) +
          rapport::E2(q.As2) + " " + Procent(q.Procent2) + "   " + Zone(q.As2, q.Zone2) + rapport::B(6) + rapport::F(q.Factor, 5, 3);
    } else {
      const bool z = richting == RichtingZ;
      t = "  " + rapport::F(q.x, 9, 3) + (z ? "" : "  ") + rapport::F(q.As1, 9, 0) + " " + Procent(q.Procent1) + "   " +
          Zone(q.As1, q.Zone1) + rapport::B(6) + rapport::F(q.As2, 9, 0) + " " + Procent(q.Procent2) + "   " + Zone(q.As2, q.Zone2) +
          rapport::B(z ? 8 : 6) + rapport::F(q.Factor, 5, 3);
    }
    t += Schuif(q, grootsteAsw);
    if (q.Melding != 0) t += " " + k.T(1727) + IntToStr(q.Melding);
    return t;
  }

  // ---- The earthquake path ----------------------------------------------------------------

  /// The straight force lines of bar `staaf` in mode `mode` (1-based) of the earthquake in
  /// direction `d`, negated when `behouden` is false, as a distribution of the earthquake
  /// case.
  Krachtsverdeling3D ModaleVerdeling(const AardbevingResultaten& a, int staaf, int mode, int d, bool behouden) const {
    const int n = v.AantalPuntenPerStaaf;
    Krachtsverdeling3D u;
    u.Staaf = staaf;
    u.Keuze = v.Keuze;
    u.AantalPuntenPerStaaf = n;
    u.Geometrie = k.r.Geometrie.at(static_cast<std::size_t>(staaf - 1));
    u.StaafLengte = u.Geometrie.L;
    u.StapLengte = u.StaafLengte / n;
    u.Geldig = u.StaafLengte > 0;
    TKrachtsverdeling* lijnen[6] = {&u.NormaalKrachtVerdeling, &u.DwarsKrachtYVerdeling, &u.DwarsKrachtZVerdeling,
                                    &u.MomentVerdeling,        &u.MomentYVerdeling,      &u.MomentZVerdeling};
    for (TKrachtsverdeling* l : lijnen) l->assign(static_cast<std::size_t>(n + 1), 0.0);
    for (int i = 0; i <= n; ++i) {
      const std::array<double, 6> f = LineaireModaleKrachten3D(a, staaf, i, n, mode, d, behouden);
      for (std::size_t c = 0; c < 6; ++c) (*lijnen[c])[static_cast<std::size_t>(i)] = f[c];
    }
    return u;
  }

  /// The five combined results of a printed point and direction: two ratios, two areas and
  /// the shear reinforcement, and the largest biaxial factor met.
  struct Gecombineerd {
    std::array<double, 5> waarden{};
    double factor = 1;
    int mislukt = 0;  // the first message of a design that could not be made
  };

  void Aardbeving() {
    if (!PastBijAardbeving(k.r, k.Aardbeving))
      throw OngeldigeResultaatVraag3D("the earthquake case needs the results of the earthquake analysis; calculate "
                                      "the model again first");
    const AardbevingResultaten& a = *k.Aardbeving;
    const int M = std::min({a.AantalModes, static_cast<int>(a.RhoMod.size()), static_cast<int>(a.ModeKrachten.size()),
                            static_cast<int>(a.Factor.size())});
    const std::size_t P = k.punten.size();
    // [direction of design][point][pass]
    std::vector<std::array<std::array<Gecombineerd, 2>, 2>> uitkomst(P);
    // 1. - 2. Every pass, earthquake direction and mode: the mode's lines of both design
    //    directions (the shear lines too, for this bar), the biaxial factor and the design
    //    at every printed point.
    for (int doorgang = 0; doorgang < 2; ++doorgang) {
      const bool behouden = doorgang == 0;
      // [design direction][point][quantity][earthquake direction] after CQC
      std::vector<std::array<std::array<std::array<double, 3>, 5>, 2>> perRichting(P);
      for (int d = 0; d < 3; ++d) {
        // [design direction][point][quantity][mode]
        std::vector<std::array<std::array<std::vector<double>, 5>, 2>> perMode(P);
        for (auto& p : perMode)
          for (auto& r : p)
            for (auto& q : r) q.assign(static_cast<std::size_t>(M), 0.0);
        for (int mode = 1; mode <= M; ++mode) {
          const Krachtsverdeling3D vm = ModaleVerdeling(a, v.Staaf, mode, d, behouden);
          const AndereStaafVerdeling3D andere = [&](int b) { return ModaleVerdeling(a, b, mode, d, behouden); };
          WapeningsLijnen3D Y = OntwerpLijnen3D(m, vm, RichtingY, keten, andere);
          WapeningsLijnen3D Z = OntwerpLijnen3D(m, vm, RichtingZ, keten, andere);
          for (std::size_t p = 0; p < P; ++p) {
            const int i = k.punten[p];
            const double f = WapeningInPunt(m, beton, vm, Y, Z, i).Factor;
            for (int richting : {RichtingY, RichtingZ}) {
              // The factor at the point only: the earthquake case adds no tensile force
              // from shear, the one reader of the rest of the lines.
              WapeningsLijnen3D& l = richting == RichtingY ? Y : Z;
              const auto ii = static_cast<std::size_t>(i);
              const double p0 = l.Positief.at(ii), n0 = l.Negatief.at(ii);
              l.Positief[ii] = f * p0, l.Negatief[ii] = f * n0;
              const WapeningInPunt3D q = OntwerpRichting3D(m, beton, vm, l, richting, i);
              l.Positief[ii] = p0, l.Negatief[ii] = n0;
              const std::array<double, 5> w5 = {q.Percentage1, q.Percentage2, q.AsZijde1, q.AsZijde2, q.Asw};
              for (std::size_t c = 0; c < 5; ++c)
                perMode[p][static_cast<std::size_t>(richting)][c][static_cast<std::size_t>(mode - 1)] = w5[c];
              auto& g = uitkomst[p][static_cast<std::size_t>(richting)][static_cast<std::size_t>(doorgang)];
              g.factor = std::max(g.factor, f);
              if (g.mislukt == 0 && OntwerpMislukt3D(q.MeldingCode)) g.mislukt = q.MeldingCode;
            }
          }
        }
        // CQC over the modes.
        for (std::size_t p = 0; p < P; ++p)
          for (std::size_t r = 0; r < 2; ++r)
            for (std::size_t c = 0; c < 5; ++c)
              perRichting[p][r][c][static_cast<std::size_t>(d)] = KwadratischeVormNorm(M, perMode[p][r][c], a.RhoMod);
      }
      // SRSS over the directions.
      for (std::size_t p = 0; p < P; ++p)
        for (std::size_t r = 0; r < 2; ++r)
          for (std::size_t c = 0; c < 5; ++c) {
            const auto& s = perRichting[p][r][c];
            uitkomst[p][r][static_cast<std::size_t>(doorgang)].waarden[c] =
                std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
          }
    }
    // 3. - 4. A table per direction with the larger of the two passes. A point where the
    //    design of some mode could not be made says so, as the ordinary table does, so
    //    that its combined area is not read as all that is needed.
    for (int richting : {RichtingY, RichtingZ}) {
      KopAardbeving(richting);
      std::array<bool, kMeldingen + 1> gezien{};
      for (std::size_t p = 0; p < P; ++p) {
        const auto& twee = uitkomst[p][static_cast<std::size_t>(richting)];
        RijWapeningsectie3d q;
        q.x = Plaats(k.punten[p]);
        std::array<double, 5> g{};
        for (std::size_t c = 0; c < 5; ++c) g[c] = std::max(twee[0].waarden[c], twee[1].waarden[c]);
        q.Procent1 = g[0], q.Procent2 = g[1], q.As1 = g[2], q.As2 = g[3], q.Asw = g[4];
        q.DwarskrachtNodig = q.Asw > 0;
        q.Factor = std::max(twee[0].factor, twee[1].factor);
        q.Melding = twee[0].mislukt != 0 ? twee[0].mislukt : twee[1].mislukt;
        if (q.Melding != 0) gezien[static_cast<std::size_t>(q.Melding)] = true;
        w.Regel(rapport::CN(kLetterGrootte), AardbevingRijTekst(q));
      }
      Legenda(richting, gezien);
      w.LegeRegel();
    }
  }

  void KopAardbeving(int richting) {
    const int s = kLetterGrootte;
    w.Regel(rapport::CN(s).Vet(), k.T(richting == RichtingY ? 4180 : 4183));
    if (MomentVerschuivingAan3D(m)) w.Regel(rapport::CN(s).Cursief(), k.T(4834));
    w.AlineaRegel(k.T(richting == RichtingY ? 4830 : 4831));
    w.AlineaRegel(meter ? kAardbevingEenheidMeter : kAardbevingEenheidMillimeter);
    w.AlineaRegel(kAardbevingStreep);
  }

  std::string AardbevingRijTekst(const RijWapeningsectie3d& q) const {
    double ongebruikt = 0;
    std::string t;
    if (w.Emacht())
      t = "  " + rapport::E2(q.x) + "  " + rapport::E2(q.As1) + " " + Procent(q.Procent1) + "   " + rapport::E2(q.As2) + " " +
          Procent(q.Procent2) + rapport::B(6) + rapport::F(q.Factor, 5, 3);
    else
      t = "  " + rapport::F(q.x, 9, 3) + "  " + rapport::F(q.As1, 9, 0) + " " + Procent(q.Procent1) + "   " + rapport::F(q.As2, 9, 0) + " " +
          Procent(q.Procent2) + rapport::B(6) + rapport::F(q.Factor, 5, 3);
    t += Schuif(q, ongebruikt);
    if (q.Melding != 0) t += " " + k.T(1727) + IntToStr(q.Melding);
    return t;
  }
};

}  // namespace

void SchrijfWapeningSectie3D(nr3d::Regels& w, const nr3d::RapportKader3D& k, const Krachtsverdeling3D& v,
                             const std::vector<int>* ketenStaven) {
  // An imperial model: the design works in N and mm only.
  if (!WapeningInSI3D(k.m)) {
    w.LegeRegel();
    w.Regel(rapport::TNR(10).In(kleur::Rood).Cursief(), k.T(4194));
    return;
  }
  if (!v.Geldig) return;
  Sectie s(w, k, v, ketenStaven);
  if (v.Keuze.BasisBelastingGekozen && IsAardbevingsGeval(k.m, v.Keuze.Nummer)) s.Aardbeving();
  else s.Gewoon();
}
