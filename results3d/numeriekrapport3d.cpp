/*
 * Builds the numeric report of a 3D model bar by bar as one string, in RTF or plain text, and
 * writes it to a file. The public writers first ask whether the file may be written, then see to
 * the critical load factors, form the text, and write it after that, so an exception while forming
 * the text leaves the file as it was. Inside, one writer object carries the model, the results,
 * the choices and the output stream; each bar's distribution is formed once per case and handed to
 * the tables. The unity quick scan runs the same text pass, drops the text and keeps the maxima
 * that the section checks left behind.
 */
#include "results3d/numeriekrapport3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <memory>
#include <numbers>
#include <optional>
#include <sstream>

#include "bardiagrams/afdrukpunten.h"
#include "core/algemeen.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "core/tabelelement.h"
#include "earthquake/modaal.h"
#include "eigenanalysis/kritiekefactoren3d.h"
#include "files/bestandscontrole.h"
#include "files/textfile.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "numbers/format.h"
#include "reportlines/rapportregels.h"
#include "results3d/krachtsverdeling3d.h"
#include "results3d/rapportregels3d.h"
#include "results3d/spanningsectie3d.h"
#include "results3d/verplaatsingslijn3d.h"
#include "results3d/wapening3d.h"
#include "results3d/wapeningsectie3d.h"
#include "results3d/wringing3d.h"
#include "solver3d/berekening3d.h"
#include "stability/knikfactor3d.h"
#include "texts/localizer.h"

namespace {

// The rows follow the index that `Eenh` returns, from kN with m up to lb with ft. The torsion and
// bedding headings use the same index, so all three must keep one order, or the right numbers
// appear under the wrong units.
constexpr std::array<const char*, 6> kKrachtEenheden = {
    "       [m]        [kN]           [kN]           [kN]        [kN.m]     [kN.m]     [kN.m]",
    "       [mm]       [kN]           [kN]           [kN]        [kN.mm]    [kN.mm]    [kN.mm]",
    "       [m]        [N]            [N]            [N]         [N.m]      [N.m]      [N.m]",
    "       [mm]       [N]            [N]            [N]         [N.mm]     [N.mm]     [N.mm]",
    "      [in]        [lb]           [lb]           [lb]       [lb.in]    [lb.in]    [lb.in]",
    "      [ft]        [lb]           [lb]           [lb]       [lb.ft]    [lb.ft]    [lb.ft]"};
constexpr std::array<const char*, 6> kTorsieEenheden = {
    "  [m]            [kN.m]       [kN.m]        [kN.m]      [kN.m2]      ",
    "  [mm]           [kN.mm]      [kN.mm]       [kN.mm]     [kN.mm2]     ",
    "  [m]            [N.m]        [N.m]         [N.m]       [N.m2]       ",
    "  [mm]           [N.mm]       [N.mm]        [N.mm]      [N.mm2]      ",
    "  [in]           [lb.in]      [lb.in]       [lb.in]     [lb.in2]     ",
    "  [ft]           [lb.ft]      [lb.ft]       [lb.ft]     [lb.ft2]     "};
constexpr std::array<const char*, 6> kBeddingEenheden = {
    "       [m]           [kN/m]                    [kN/m]",
    "       [mm]          [kN/mm]                   [kN/mm]",
    "       [m]           [N/m]                     [N/m]",
    "       [mm]          [N/mm]                    [N/mm]",
    "       [in]          [lb/in]                   [lb/in]",
    "       [ft]          [lb/ft]                   [lb/ft]"};
// Four rows and not six, since a displacement has no force unit; `VerplaatsingTabel` maps the six
// unit systems onto these.
constexpr std::array<const char*, 4> kVerplaatsingEenhedenNumeriekrapport3d = {
    "       [m]       [m]           [m]           [m]             [m]                [m]                [m]",
    "       [mm]      [mm]          [mm]          [mm]            [mm]               [mm]               [mm]",
    "       [in]      [in]          [in]          [in]            [in]               [in]               [in]",
    "       [ft]      [ft]          [ft]          [ft]            [ft]               [ft]               [ft]"};

constexpr const char* kKrachtStreep =
    "-------------+------------+---------------+------------+------------+------------+----------";
constexpr const char* kTorsieStreep = "---------------+------------+-------------+-----------+------------+-------------";
constexpr const char* kBeddingStreep = "-------------+-------------------------+-----------------------";
constexpr const char* kVerplaatsingStreep =
    "--------------+---------------+--------------+----------|---------------------+-----------------+-----------------";

/// The writer of one report.
struct RapportNumeriekrapport3d {
  // The first four members are references, so the model, results, choices and writer must outlive
  // this object. It is an aggregate that `UitvoerStaven3DTekst` fills by position: a member added
  // or moved here has to be added or moved there as well.
  const Model& m;
  const Resultaten3D& r;
  const NumeriekeUitvoerKeuze3D& keuze;
  nr3d::Regels& w;
  int taal;
  int n;           // divisions per bar
  int afdruk;      // printed points asked
  std::vector<int> punten;  // printed points
  UnityMaxima* unity = nullptr;                 // the quick scan's maxima (null: none kept)
  std::vector<std::string>* meldingen = nullptr;  // errors met inside the checks, each once
  std::unique_ptr<PuntControle3D> controle;       // the section check, formed at its first use
  // An optional, so that an empty chain table still counts as formed and is not formed again for
  // the next bar.
  std::optional<std::vector<int>> ketenStaven;     // the chains of the reinforcement, formed once

  std::string T(int i) const { return TResourceLocalizer::Tekst(taal, i); }
  /// E3 or w:d by the scientific setting.
  std::string G(double x, int breedte, int decimalen) const { return w.G(x, breedte, decimalen); }
  int Eenh() const { return rapport::Eenheid(m.Eenheden); }

  // The flag of the results is tested first, so the offsets of the bar are looked up just when the
  // run had eccentricities. One non-zero component at either end is enough for the note above the
  // tables.
  bool HeeftExcentriciteit(int b) const {
    if (!r.Excentriciteiten3DAanwezig) return false;
    const auto e = Excentriciteit3D(m, b);
    return std::any_of(e.begin(), e.end(), [](double x) { return x != 0; });
  }

  // ---- One bar -------------------------------------------------------------------------

  void OngeldigeStaaf(const Krachtsverdeling3D& v) {
    // Anything other than a missing length gets the bedding message, so a new value in
    // `OngeldigeVerdeling3D` needs its own branch here.
    const std::string reden =
        v.Reden == OngeldigeVerdeling3D::GeenLengte
            ? EigenTekst(taal, "De krachten langs deze staaf kunnen niet worden bepaald: de staaf heeft geen lengte.",
                         "The forces along this beam cannot be formed: the beam has no length.",
                         "Die Schnittgrößen dieses Balkens können nicht bestimmt werden: der Balken hat keine Länge.")
            : EigenTekst(taal,
                         "De krachten langs deze staaf kunnen niet worden bepaald: de staaf op bedding is niet "
                         "oplosbaar.",
                         "The forces along this beam cannot be formed: the beam on elastic bedding cannot be solved.",
                         "Die Schnittgrößen dieses Balkens können nicht bestimmt werden: der elastisch gebettete "
                         "Balken ist nicht lösbar.");
    w.Regel(rapport::TNR(12).In(kleur::Rood).Vet(), reden);
    w.LegeRegel();
  }

  // Writes the headings and then one row per printed point. `s` is the base font size from which
  // the other sizes are derived.
  void KrachtTabel(const Krachtsverdeling3D& v, int s) {
    const int b = v.Staaf;
    w.Regel(rapport::CN(s + 2).Vet(), T(1656));
    w.LegeRegel();
    if (HeeftExcentriciteit(b)) w.Regel(rapport::TNR(10).Vet().Cursief(), T(1657));
    // The section properties are indexed from 0 and bars are numbered from 1, hence b - 1.
    if (m.StEig.Aangepast[b - 1])
      w.Regel(rapport::CN(s + 1).In(kleur::Blauw).Vet().Cursief(), T(1658) + m.StEig.STAAFTYPE[b - 1]);
    w.Regel(rapport::CN(s).Vet(), T(3272));
    w.AlineaRegel(kKrachtEenheden[static_cast<std::size_t>(Eenh())]);
    w.Regel(rapport::TNR(s).In(kleur::Rood).Vet().Cursief(), T(1675) + IntToStr(StaafKnopenVan(m, b)[0]));
    w.Regel(rapport::TNR(s + 4).In(kleur::Blauw).Vet(), StrInt(b, 3));
    w.Regel(rapport::CN(s).Vet(), kKrachtStreep);
    // This test comes after the headings, so a bar without valid forces still appears in the
    // report under its own number, with the reason in place of the rows.
    if (!v.Geldig) return OngeldigeStaaf(v);
    // Each row reads a stored sample, at x = i·L/n: with L = 6 and n = 200, point 50 lies at 1.5.
    // A peak between two division points is not a row of its own and shows up in the extremes
    // instead.
    for (int i : punten) {
      const std::size_t p = static_cast<std::size_t>(i);
      const double x = i * v.StapLengte;
      std::string rij;
      // The two number formats have different widths, so each branch has its own spacing to stay
      // under the same heading. A change to a column has to be made in both.
      if (w.Emacht())
        rij = " " + rapport::E3(x) + "    " + rapport::E3(v.NormaalKrachtVerdeling[p]) + "   " + rapport::E3(v.DwarsKrachtYVerdeling[p]) + "     " +
              rapport::E3(v.DwarsKrachtZVerdeling[p]) + "   " + rapport::E3(v.MomentVerdeling[p]) + "   " + rapport::E3(v.MomentYVerdeling[p]) +
              "  " + rapport::E3(v.MomentZVerdeling[p]);
      else
        rij = rapport::B(5) + rapport::F(x, 7, 3) + "    " + rapport::F(v.NormaalKrachtVerdeling[p], 9, 3) + rapport::B(5) +
              rapport::F(v.DwarsKrachtYVerdeling[p], 9, 3) + rapport::B(6) + rapport::F(v.DwarsKrachtZVerdeling[p], 9, 3) + "   " +
              rapport::F(v.MomentVerdeling[p], 9, 3) + "   " + rapport::F(v.MomentYVerdeling[p], 9, 3) + "  " +
              rapport::F(v.MomentZVerdeling[p], 9, 3);
      w.Regel(rapport::CN(s), rij);
    }
  }

  void TorsieTabel(const Krachtsverdeling3D& v, int s) {
    const int b = v.Staaf;
    const char code = m.StEig.WelvingZijde[b - 1];
    // The table needs a positive warping constant, the user's choice for it and a warping code
    // other than F. Written as !(Iw > 0), the test also skips a value that is not a number.
    if (!(SE(m, b, SE3D::Iw) > 0) || !keuze.WelvingUitvoeren || code == 'F' || code == 'f') return;
    // The torsion is solved afresh for this bar and case; from `v` the table takes just the bar,
    // the case and the step length.
    const Wringing3D wr = WringingMetWelving(m, r, b, v.Keuze);
    w.LegeRegel();
    w.Regel(rapport::TNR(s + 2).Vet(), "--- " + T(4549) + " ---");
    w.Regel(rapport::CN(s), T(4548));
    w.AlineaRegel(std::string(kTorsieEenheden[static_cast<std::size_t>(Eenh())]) + T(534));
    w.AlineaRegel(kTorsieStreep);
    // The headings are already out at this point, so a bar for which no warping solution was
    // formed keeps an empty table.
    if (!wr.MetWelving) return;
    for (int i : punten) {
      const double x = i * v.StapLengte;
      // The warping part is what remains of the total after the St. Venant part, so the two
      // columns add up to the total: Mx = 10 with Tsv = 7 gives Tw = 3.
      const double Tsv = wr.StVenantMoment(x), Mx = wr.TotaalMoment(x), Tw = Mx - Tsv, Bw = wr.BiMoment(x);
      // From radians to degrees: 0.01 rad is printed as 0.5730.
      const double hoek = wr.Hoek(x) * 180.0 / std::numbers::pi;
      if (w.Emacht())
        w.AlineaRegel(" " + rapport::E3(x) + "    " + rapport::E3(Mx) + "    " + rapport::E3(Tsv) + "   " + rapport::E3(Tw) + "   " + rapport::E3(Bw) + "   " + rapport::E3(hoek));
      else
        w.AlineaRegel(" " + rapport::F(x, 7, 3) + rapport::B(8) + rapport::F(Mx, 9, 4) + rapport::B(5) + rapport::F(Tsv, 9, 4) + rapport::B(5) + rapport::F(Tw, 9, 4) + "    " +
                      rapport::F(Bw, 9, 4) + "   " + rapport::F(hoek, 9, 4));
    }
  }

  void BeddingTabel(const Krachtsverdeling3D& v, int s) {
    const int b = v.Staaf;
    // One bar may have several bedding records, so their indices are gathered first; without any,
    // nothing is printed. The records store the bar number from 1, while k counts from 0.
    std::vector<std::size_t> rijen;
    for (int k = 0; k < m.AantalBeddingStaven; ++k)
      if (m.Bedding.BeddingStaafNr[k] == b) rijen.push_back(static_cast<std::size_t>(k));
    if (rijen.empty()) return;
    w.Regel(rapport::CN(s + 1).Vet(), T(3273));
    w.Regel(rapport::CN(s).Vet(), T(3274));
    w.AlineaRegel(kBeddingEenheden[static_cast<std::size_t>(Eenh())]);
    w.Regel(rapport::TNR(s + 4).In(kleur::Blauw).Vet(), StrInt(b, 3));
    w.Regel(rapport::CN(s).Vet(), kBeddingStreep);
    for (int i : punten) {
      const std::size_t p = static_cast<std::size_t>(i);
      const double x = i * v.StapLengte;
      // Every printed point gives one row per bedding record, so a bar with two records shows each
      // x twice, in the order of the records.
      for (std::size_t j : rijen) {
        const auto& k = m.Bedding.BeddingGrootte[j];
        // The bedding pushes back against the deflection, hence the minus sign: a stiffness of
        // 5000 and a deflection of -0.002 give +10. Components 1 and 2 are local y and z, in the
        // stiffness as in `StaafVerplaatsingen`.
        const double py = -v.StaafVerplaatsingen[p][1] * k[1], pz = -v.StaafVerplaatsingen[p][2] * Elem(k, 2);
        if (w.Emacht()) w.Regel(rapport::CN(s), " " + rapport::E3(x) + rapport::B(7) + rapport::E3(py) + rapport::B(14) + rapport::E3(pz));
        else w.Regel(rapport::CN(s), rapport::B(5) + rapport::F(x, 7, 3) + rapport::B(7) + rapport::F(py, 9, 3) + rapport::B(14) + rapport::F(pz, 9, 3));
      }
    }
  }

  // Prints the extremes kept in the distribution, which were scanned over all n + 1 points and the
  // special places between them, so they can exceed the largest value in the printed rows.
  // `SchrijfUitvoerStaaf3D` returns before this for an invalid bar, which keeps the ±1e28 start
  // values out of the report.
  void Extremen(const Krachtsverdeling3D& v) {
    const Extremen3D& e = v.Extremen;
    auto regel = [&](const std::string& a, double lo, const std::string& b, double hi) {
      w.AlineaRegel(a + G(lo, 9, 3) + b + G(hi, 9, 3));
    };
    regel(T(3275), e.MinNormaalKracht, T(3276), e.MaxNormaalKracht);
    regel(T(3277), e.MinDwarsKrachtY, T(3278), e.MaxDwarsKrachtY);
    regel(T(3279), e.MinDwarsKrachtZ, T(3280), e.MaxDwarsKrachtZ);
    regel("Min. moment X:       ", e.MinMomentX, "  Max. moment X:        ", e.MaxMomentX);
    regel("Min. moment Y:       ", e.MinMomentY, "  Max. moment Y:        ", e.MaxMomentY);
    regel("Min. moment Z:       ", e.MinMomentZ, "  Max. moment Z:        ", e.MaxMomentZ);
  }

  void VerplaatsingTabel(const Krachtsverdeling3D& v) {
    const int b = v.Staaf, s = 9;
    // The displacement line is derived from the distribution already formed for this bar, so `v`
    // must be valid and belong to the same model and results.
    const Verplaatsingslijn3D l = VerplaatsingslijnStaaf(m, r, v);
    w.LegeRegel();
    w.Regel(rapport::CN(9).Vet(), T(1747));
    if (HeeftExcentriciteit(b)) w.Regel(rapport::TNR(10).Vet().Cursief(), T(1748));
    w.Regel(rapport::CN(s - 1).Vet(), T(3295));
    w.AlineaRegel(T(3296));
    // Maps the unit system to its length row: systems 0 and 2 both measure in m and use row 0, 1
    // and 3 use mm, and 4 and 5 use in and ft.
    static constexpr std::array<int, 6> kLengte = {0, 1, 0, 1, 2, 3};
    w.AlineaRegel(kVerplaatsingEenhedenNumeriekrapport3d[static_cast<std::size_t>(kLengte[static_cast<std::size_t>(Eenh())])]);
    w.Regel(rapport::TNR(s - 1).In(kleur::Rood).Vet().Cursief(), T(1675) + IntToStr(StaafKnopenVan(m, b)[0]));
    w.Regel(rapport::TNR(s + 4).In(kleur::Blauw).Vet(), StrInt(b, 3));
    w.Regel(rapport::CN(s - 1).Vet(), kVerplaatsingStreep);
    std::array<double, 6> hoog, laag;
    // Start values beyond any real displacement, so that the first printed point replaces them.
    // Unlike the force extremes, these run over the printed points and not over every division
    // point, so they depend on the number of sections asked.
    hoog.fill(-1e20);
    laag.fill(1e20);
    for (int i : punten) {
      const std::size_t p = static_cast<std::size_t>(i);
      const double x = i * v.StapLengte;
      const double u = l.StaafVerdeling3D[p], vy = l.VerplaatsingYVerdeling[p], wz = l.VerplaatsingZVerdeling[p];
      // The local components are turned to the global axes with the bar's own axes, so each row
      // and each extreme exists in both systems.
      const Vec3 g = NaarGlobaal(v.Geometrie.assen, {u, vy, wz});
      const std::array<double, 6> waarden = {u, vy, wz, g.x, g.y, g.z};
      for (std::size_t k = 0; k < 6; ++k) {
        // Two separate tests, not an else: the first point must set both the maximum and the
        // minimum. With an else, a line that rises from point to point would keep 1e20 as its
        // minimum.
        if (waarden[k] > hoog[k]) hoog[k] = waarden[k];
        if (waarden[k] < laag[k]) laag[k] = waarden[k];
      }
      if (w.Emacht())
        w.Regel(rapport::CN(s - 1), " " + rapport::E3(x) + rapport::B(7) + rapport::E3(u) + "    " + rapport::E3(vy) + "    " + rapport::E3(wz) + rapport::B(6) + rapport::E3(g.x) + rapport::B(8) +
                               rapport::E3(g.y) + rapport::B(8) + rapport::E3(g.z));
      else
        w.Regel(rapport::CN(s - 1), "  " + rapport::F(x, 7, 3) + rapport::B(7) + rapport::F(u, 10, 7) + "    " + rapport::F(vy, 10, 7) + "    " + rapport::F(wz, 10, 7) +
                               rapport::B(6) + rapport::F(g.x, 10, 7) + rapport::B(8) + rapport::F(g.y, 10, 7) + rapport::B(8) + rapport::F(g.z, 10, 7));
    }
    w.OpmaakRegel(rapport::CN(s).Vet());
    // The labels lie in pairs from text 3297, maximum before minimum: k = 0 uses 3297 and 3298, k
    // = 5 uses 3307 and 3308.
    for (std::size_t k = 0; k < 6; ++k)
      w.AlineaRegel(T(3297 + 2 * static_cast<int>(k)) + G(hoog[k], 10, 7) + T(3298 + 2 * static_cast<int>(k)) +
                    G(laag[k], 10, 7));
    w.LegeRegel();
  }

  /// Everything the report says about bar b for the case or combination `k`.
  void SchrijfUitvoerStaaf3D(int b, BelastingKeuze3D k) {
    // 1. The distributions; the base size of the tables.
    const Krachtsverdeling3D v = KrachtsverdelingStaaf3D(m, r, b, k, n, keuze.Aardbeving);
    const int s = 8;
    // 2. Forces.
    KrachtTabel(v, s);
    // An invalid distribution holds no numbers, and `KrachtTabel` has already written why; the
    // tables below would read empty samples.
    if (!v.Geldig) return;
    // 3. Torsion with warping.
    TorsieTabel(v, s);
    // 4. - 5. Subgrade pressures.
    w.OpmaakRegel(rapport::CN(9).Vet());
    BeddingTabel(v, s);
    // 6. - 8. Extremes.
    w.RunZonderAlinea(rapport::CN(9).Vet()).Eind();
    Extremen(v);
    w.LegeRegel();
    // 9. Reinforcement, or stresses and unity checks.
    if (m.SpanningsBerekening3D) {
      w.LegeRegel();
      // A model with reinforcement gets this section in place of the stress checks, so its bars
      // store nothing in `unity`. `VulKritiekeFactoren3D` skips the load factors for such a model
      // too.
      if (m.Wapening3DAanwezig) WapeningSectie(v);
      else SpanningSectie(v);
    }
    // 10. Displacements.
    if (keuze.VerplaatsingenUitvoeren) VerplaatsingTabel(v);
  }

  /// The stress and unity-check section; the bar's largest unity check goes to the quick
  /// scan.
  void SpanningSectie(const Krachtsverdeling3D& v) {
    // The check receives the critical factors when it is formed and is then reused for every later
    // bar and case, so `AlfaCr` and `AlfaCrComb` must be filled before the first bar is written.
    if (!controle) controle = MaakPuntControle3D(m, r, keuze.AlfaCr, keuze.AlfaCrComb, keuze.Aardbeving, taal);
    const nr3d::RapportKader3D kader{m, r, keuze.Aardbeving, taal, n, punten};
    const std::optional<double> grootste = SchrijfSpanningSectie3D(w, kader, v, *controle, meldingen);
    // The maximum is filed under the kind of case, its number and the bar. The ordinary report may
    // pass no `unity`, and then the value is dropped.
    if (unity) unity->Bewaar(v.Keuze.BasisBelastingGekozen, v.Keuze.Nummer, v.Staaf, grootste);
  }

  /// The reinforcement section, with the chain table of the model formed once.
  void WapeningSectie(const Krachtsverdeling3D& v) {
    if (!ketenStaven) ketenStaven = KetenStaven3D(m);
    const nr3d::RapportKader3D kader{m, r, keuze.Aardbeving, taal, n, punten};
    SchrijfWapeningSectie3D(w, kader, v, &*ketenStaven);
  }

  // ---- The report ------------------------------------------------------------------------

  void Kop(const std::string& bestandsNaam, const std::string& datum) {
    rapport::DocumentBegin(w);
    w.Regel(rapport::MSS(14).In(kleur::Rood).Vet().Onder(), T(1759));
    w.LegeRegel();
    w.Regel(rapport::TNR(10), T(3316));
    w.AlineaRegel(T(387) + std::string(ProgrammaVersie));
    // A given `datum` is printed as it stands, which makes the text independent of the clock; an
    // empty one takes the present time.
    w.AlineaRegel(datum.empty() ? DatumRegel3D(taal, std::time(nullptr)) : datum);
    w.LegeRegel();
    // The user's heading text goes straight to the stream instead of through the line functions,
    // so the font is set again right after it.
    RTFSchrijfTekst(w.Stroom(), w.Rtf(), m.KopTekst);
    w.OpmaakRegel(rapport::TNR(10));
    w.AlineaRegel(T(1762) + VerdubbelBackslash(bestandsNaam));
    w.LegeRegel();
    // The note about adapted sections appears when the design option and the stress calculation
    // are both on and at least one bar was really changed.
    if (m.OntwerpOptie.Ingeschakeld && m.SpanningsBerekening3D &&
        std::any_of(m.StEig.Aangepast.begin(), m.StEig.Aangepast.end(), [](bool a) { return a; })) {
      w.OpmaakRegel(rapport::TNR(10).In(kleur::Rood));
      w.AlineaRegel(T(1763));
    }
    w.LegeRegel();
  }

  void KritiekeFactor(const std::vector<double>& alfa, int nummer, bool basis) {
    // `nummer` counts from 1 and the list from 0. A case beyond the end of the list prints
    // nothing: with three factors, case 4 is passed over. An empty list, as when no factors were
    // calculated, ends here as well.
    if (!m.KnikEigenwaardenBerekenen || nummer < 1 || static_cast<std::size_t>(nummer) > alfa.size()) return;
    const double a = alfa[static_cast<std::size_t>(nummer - 1)];
    w.Regel(rapport::TNR(11).In(kleur::Blauw).Vet(), T(5198));
    if (a > 0) {
      w.Regel(rapport::CN(10).In(kleur::Blauw).Vet(),
              T(5199) + " αcr,op = " + (w.Emacht() ? FormatFloat(Formaat00000E00, a) : rapport::F(a, 8, 4)));
      if (KniktOnderRekenLast(a)) w.Regel(rapport::CN(10).In(kleur::Rood).Vet(), T(9266));
      // Convergence is recorded for the division as a whole and not per case, so this warning
      // appears under every case that has a factor.
      if (!keuze.AlfaCrDeling.geconvergeerd) w.Regel(rapport::CN(10).In(kleur::Rood), T(9323));
    } else {
      // No factor (−1): said in words, not printed as a number.
      w.Regel(rapport::CN(10).In(kleur::Blauw).Vet(), T(9324));
    }
    const double f = m.VermenigvuldigingsfactorNietLineair;
    // The multiplier belongs to the base cases of a geometrically non-linear run and is left out
    // when it is exactly 1.
    if (basis && m.GeometrischNietLineair3D && f != 1.0) {
      w.Regel(rapport::CN(9).In(kleur::Blauw), T(2038) + (w.Emacht() ? FormatFloat(Formaat00000E00, f) : rapport::F(f, 8, 5)));
      w.Regel(rapport::CN(8).In(kleur::Blauw).Cursief(), T(2039));
    }
  }

  /// The division of the bars that gave the critical load factors, once for every case:
  /// the heading of the general method (text 5198), the lines of the division and the
  /// model the factors stand on (text 6052: the loads at the shear centre, restrained
  /// warping as a factor on G·It by the warping letters).
  void KnikDeling() {
    if (!m.KnikEigenwaardenBerekenen || (keuze.AlfaCr.empty() && keuze.AlfaCrComb.empty())) return;
    const std::vector<std::string> regels = DelingRegels(keuze.AlfaCrDeling, DelingDoel::Knikfactoren, taal);
    // Without lines the heading would stand alone, so nothing is written.
    if (regels.empty()) return;
    w.Regel(rapport::TNR(11).In(kleur::Blauw).Vet(), T(5198));
    for (const std::string& regel : regels) w.Regel(rapport::TNR(10), regel);
    w.Regel(rapport::TNR(10), T(6052));
    w.LegeRegel();
  }

  /// The division of the bars of the modal analysis under the earthquake case: when it
  /// stopped at a limit the warning of text 9041, then its lines.
  void AardbevingDeling() {
    if (!keuze.Aardbeving) return;
    const DelingVerslag& d = keuze.Aardbeving->Deling;
    // A record with zero analyses means that no division was tried; without that test its unset
    // convergence flag would give a false warning.
    if (!d.geconvergeerd && d.analyses > 0) w.Regel(rapport::TNR(9).In(kleur::Rood), T(9041));
    for (const std::string& regel : DelingRegels(d, DelingDoel::Eigenfrequenties, taal))
      w.Regel(rapport::TNR(9), regel);
  }

  // Writes the chosen bars for one case, in the order of the list. `geschreven` is a reference and
  // runs on from case to case: three bars in two cases report 1 to 6, so a progress bar has to be
  // scaled to bars times cases.
  void Staven(BelastingKeuze3D k, int& geschreven, const NumeriekeVoortgang3D& voortgang) {
    for (int b : keuze.UitvoerStaven) {
      SchrijfUitvoerStaaf3D(b, k);
      ++geschreven;
      if (voortgang.Staaf) voortgang.Staaf(geschreven);
    }
  }
};

}  // namespace

// Throws before any text is formed when the choices do not fit the results. Lists whose option is
// off are not examined, so they may hold old numbers; the list of bars is checked in every call.
// `perGeval` and `omhullenden` select the lists of the report per case and of the envelopes.
void ControleerUitvoerKeuze3D(const Model& m, const Resultaten3D& r, const NumeriekeUitvoerKeuze3D& k, bool perGeval,
                              bool omhullenden) {
  auto binnen = [](const std::vector<int>& lijst, int grens, const char* wat) {
    for (int i : lijst)
      if (i < 1 || i > grens)
        throw OngeldigeResultaatVraag3D(std::string(wat) + " " + std::to_string(i) + " is not in the results");
  };
  // The counts are compared first, because the ranges below come from the results while the tables
  // are read from the model: a bar removed since the run would pass its range and then index
  // outside the model.
  if (r.AantalStaven != m.AantalStaven || r.AantalBasisBelastingen != m.AantalBasisBelastingen ||
      r.AantalCombinaties != m.AantalCombinaties)
    throw OngeldigeResultaatVraag3D("the model was changed after its calculation; calculate it again first");
  // The earthquake case is there when its results are.
  const bool aardbeving = m.Aardbeving.Ingeschakeld && PastBijAardbeving(r, k.Aardbeving);
  // The earthquake case is numbered after the entered ones: with 4 base cases, number 5 is
  // accepted when its results are present and refused otherwise.
  auto gevallen = [&](const std::vector<int>& lijst) {
    binnen(lijst, r.AantalBasisBelastingen + (aardbeving ? 1 : 0), "base load case");
  };
  // The range test comes first, so `BevatAardbeving` gets existing combinations. A combination
  // that names the earthquake case without its results is refused here; otherwise
  // `KrachtsverdelingStaaf3D` would throw halfway through the report.
  auto combinaties = [&](const std::vector<int>& lijst) {
    binnen(lijst, r.AantalCombinaties, "load combination");
    if (!aardbeving)
      for (int c : lijst)
        if (BevatAardbeving(m, c))
          throw OngeldigeResultaatVraag3D("load combination " + std::to_string(c) +
                                          " holds the earthquake case, whose results are not in memory");
  };
  if (perGeval && k.BasisBelastingenUitvoeren) gevallen(k.UitvoerBasisBelastingen);
  if (perGeval && k.CombinatiesUitvoeren) combinaties(k.UitvoerCombinaties);
  if (omhullenden && k.OmhullendeBasisUitvoeren) gevallen(k.UitvoerOmhullendeBasis);
  if (omhullenden && k.OmhullendeCombinatiesUitvoeren && m.AantalCombinaties > 1) combinaties(k.UitvoerOmhullendeCombinaties);
  binnen(k.UitvoerStaven, r.AantalStaven, "bar");
}

// In RTF a backslash starts a control word, so a path has to carry each one twice: C:\map becomes
// C:\\map. Other characters are copied unchanged.
std::string VerdubbelBackslash(const std::string& pad) {
  std::string t;
  for (char c : pad) {
    t += c;
    if (c == '\\') t += c;
  }
  return t;
}


// The number of divisions per bar, which is also the limit for the printed sections. Choosing
// displacements doubles it for the whole report, so the force tables and extremes are sampled more
// finely too: on a bar of 8 m every 0.02 m instead of 0.04 m.
int AantalPuntenUitvoer3D(const NumeriekeUitvoerKeuze3D& keuze) { return keuze.VerplaatsingenUitvoeren ? 400 : 200; }

std::string DatumRegel3D(int taal, std::time_t tijd) {
  static constexpr std::array<const char*, 7> kDag = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
  static constexpr std::array<const char*, 12> kMaand = {"January", "February", "March",     "April",
                                                         "May",     "June",     "July",      "August",
                                                         "September", "October", "November", "December"};
  std::tm t{};
  // The reentrant POSIX form fills the local `t` instead of a shared buffer. It gives local time,
  // with weekdays from 0 for Sunday, months from 0 and years since 1900, which the arrays and the
  // + 1900 below rely on.
  localtime_r(&tijd, &t);
  // Pads hours and minutes to two digits: 9 and 5 give 09.05. The day of the month is not padded.
  auto twee = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return TResourceLocalizer::Tekst(taal, 3309) + " " + kDag[static_cast<std::size_t>(t.tm_wday)] + "/" +
         std::to_string(t.tm_mday) + " " + kMaand[static_cast<std::size_t>(t.tm_mon)] + "/" +
         std::to_string(t.tm_year + 1900) + TResourceLocalizer::Tekst(taal, 4129) + twee(t.tm_hour) + "." +
         twee(t.tm_min) + " " + TResourceLocalizer::Tekst(taal, 4130);
}

// Forms the whole report in memory and touches no file. Critical factors are printed as found in
// `keuze` and not calculated here, so the caller fills them first. `unity` and `meldingen` may be
// null.
std::string UitvoerStaven3DTekst(const Model& m, const Resultaten3D& r, const Instellingen& instellingen,
                                 const NumeriekeUitvoerKeuze3D& keuze, const std::string& bestandsNaam,
                                 const std::string& datum, const NumeriekeVoortgang3D& voortgang, UnityMaxima* unity,
                                 std::vector<std::string>* meldingen) {
  // 1. The choices are checked before anything is written.
  ControleerUitvoerKeuze3D(m, r, keuze, true, false);
  nr3d::Regels w(instellingen.RTFUitvoer, instellingen.UitvoerEmachtFormaat);
  // The printed points stay empty here, because the two lines below need the number of divisions
  // `rp.n` to form them.
  RapportNumeriekrapport3d rp{m, r, keuze, w, instellingen.TaalOffset, AantalPuntenUitvoer3D(keuze), 0, {}, unity, meldingen, {}, {}};
  // 2. Divisions and printed points.
  rp.afdruk = AantalPuntenAfdruk(keuze.AantalSneden, rp.n);
  rp.punten = AfdrukPunten(rp.n, rp.afdruk);
  auto T = [&](int i) { return rp.T(i); };
  // Both callbacks are optional. The waiting signal is given before the message, and tells whether
  // the earthquake case is involved.
  auto meld = [&](const std::string& s, bool aardbeving) {
    if (voortgang.Geduld) voortgang.Geduld(aardbeving);
    if (voortgang.Melding) voortgang.Melding(s);
  };
  // 3. The head, and how the buckling analysis divided the bars for the factors.
  rp.Kop(bestandsNaam, datum);
  rp.KnikDeling();
  int geschreven = 0;
  // 4. Base load cases.
  if (keuze.BasisBelastingenUitvoeren) {
    if (m.GeometrischNietLineair3D) {
      w.Regel(rapport::TNR(12).In(kleur::Rood).Vet(), T(1766));
      // How the second-order run converged holds for the run as a whole, so it is written once,
      // ahead of the cases.
      for (const std::string& regel : IteratieRegels(r.Iteratie, instellingen.TaalOffset))
        w.Regel(rapport::TNR(10), regel);
      // The warning needs at least one iteration, so a run that did not iterate is not called
      // unconverged; the division below is treated alike with its number of analyses.
      if (r.Iteratie.iteraties > 0 && !r.Iteratie.geconvergeerd)
        w.Regel(rapport::TNR(10).In(kleur::Rood).Vet(), T(9868));
      for (const std::string& regel : DelingRegels(r.TweedeOrdeDeling, DelingDoel::TweedeOrde, instellingen.TaalOffset))
        w.Regel(rapport::TNR(10), regel);
      if (r.TweedeOrdeDeling.analyses > 0 && !r.TweedeOrdeDeling.geconvergeerd)
        w.Regel(rapport::TNR(10).In(kleur::Rood).Vet(), T(6002));
      w.LegeRegel();
    }
    w.Regel(rapport::TNR(14).In(kleur::Rood).Vet().Onder(), T(1764));
    w.LegeRegel();
    // The cases follow the order typed, and a number typed twice is written twice.
    for (int c : keuze.UitvoerBasisBelastingen) {
      const bool aardbeving = IsAardbevingsGeval(m, c);
      meld(T(1771) + IntToStr(c), aardbeving);
      if (!m.GeometrischNietLineair3D) {
        w.LegeRegel();
        w.LegeRegel();
      }
      // The earthquake case, after the base cases, has no description of its own.
      rapport::GevalKop(w, T(1771) + IntToStr(c), 32,
                        Bijgesneden(Elem(m.BasisBelastingTeksten, static_cast<std::size_t>(c))));
      rp.KritiekeFactor(keuze.AlfaCr, c, true);
      if (aardbeving) {
        w.Regel(rapport::TNR(9).In(kleur::Blauw).Cursief(), T(4633));
        w.AlineaRegel(T(4821));
        rp.AardbevingDeling();
      }
      w.LegeRegel();
      rp.Staven(BelastingKeuze3D::Basis(c), geschreven, voortgang);
    }
  }
  // 5. Load combinations.
  if (keuze.CombinatiesUitvoeren && m.AantalCombinaties > 0) {
    w.LegeRegel();
    w.LegeRegel();
    w.Regel(rapport::TNR(14).In(kleur::Rood).Vet().Onder(), T(1772));
    w.LegeRegel();
    for (int k : keuze.UitvoerCombinaties) {
      const bool aardbeving = BevatAardbeving(m, k);
      meld(T(1773) + IntToStr(k), aardbeving);
      w.LegeRegel();
      rapport::GevalKop(w, T(1773) + IntToStr(k), 35, Bijgesneden(m.CombinatieTeksten[k]));
      rp.KritiekeFactor(keuze.AlfaCrComb, k, false);
      if (aardbeving) w.Regel(rapport::TNR(9).In(kleur::Blauw).Cursief(), T(4633) + " " + T(4678));
      w.LegeRegel();
      rapport::CombinatieLeden(w, T(1774), CombinatieLedenVan(m, k));
      w.LegeRegel();
      rp.Staven(BelastingKeuze3D::Combinatie(k), geschreven, voortgang);
    }
  }
  // 6. The end, unless an envelope report follows and closes the document.
  if (!keuze.OmhullendeVolgt) {
    w.Regel(rapport::TNR(12).Vet(), T(1775));
    // Closing the RTF document must come last: text added after it would fall outside the
    // document, which is why a following envelope report does this itself.
    if (w.Rtf()) RTFAfsluiten(w.Stroom());
  }
  return w.Inhoud();
}

// True means the report can go on: the factors were calculated, were already there, or are not
// needed. They serve the stress checks, so without those, or with reinforcement, the analysis is
// skipped.
bool VulKritiekeFactoren3D(const Model& m, const Resultaten3D& r, NumeriekeUitvoerKeuze3D& keuze, Shell& shell) {
  if (!m.KnikEigenwaardenBerekenen || !m.SpanningsBerekening3D || m.Wapening3DAanwezig || !keuze.AlfaCr.empty() ||
      !keuze.AlfaCrComb.empty())
    return true;
  AlgemeneMethode a;
  // A result other than zero stops the report. `keuze` is filled after this test, so it stays
  // unchanged on failure, and the factors and their division record come from the same analysis.
  if (BepaalAlfaCrAlleGevallen(m, r, RekenOpties{}, shell, a)) return false;
  keuze.AlfaCr = a.AlfaCr;
  keuze.AlfaCrComb = a.AlfaCrComb;
  keuze.AlfaCrDeling = a.Deling;
  return true;
}

bool SchrijfUitvoerStaven3D(const std::string& pad, const Model& m, const Resultaten3D& r,
                            const Instellingen& instellingen, const NumeriekeUitvoerKeuze3D& keuze, Shell& shell,
                            const NumeriekeVoortgang3D& voortgang, UnityMaxima* unity) {
  // The question whether the file may be written comes before the long calculation, so a refusal
  // costs no waiting.
  if (!MagRapportSchrijven(pad, instellingen.ExterneEditor, instellingen.TaalOffset, shell)) return false;
  // Works on a copy, since the factors are filled in while the caller's choices are const.
  NumeriekeUitvoerKeuze3D k = keuze;
  if (!VulKritiekeFactoren3D(m, r, k, shell)) return false;
  std::vector<std::string> meldingen;
  const std::string tekst = UitvoerStaven3DTekst(m, r, instellingen, k, pad, {}, voortgang, unity, &meldingen);
  WriteFileAtomic(pad, Utf8ToCp1252(tekst));
  // Errors met inside the section checks are gathered in `meldingen` and shown after the file is
  // written, so they do not hold up the report.
  ToonRapportMeldingen(meldingen, shell);
  return true;
}

bool SchrijfUnityQuickScan3D(const std::string& pad, const Model& m, const Resultaten3D& r,
                             const Instellingen& instellingen, const NumeriekeUitvoerKeuze3D& keuze, Shell& shell,
                             const NumeriekeVoortgang3D& voortgang) {
  if (!MagRapportSchrijven(pad, instellingen.ExterneEditor, instellingen.TaalOffset, shell)) return false;
  NumeriekeUitvoerKeuze3D k = keuze;
  // The quick scan needs no displacements. Switching them off skips their table and also brings
  // the division back to 200 per bar, so a maximum may differ slightly from that of a report with
  // displacements.
  k.VerplaatsingenUitvoeren = false;
  k.OmhullendeVolgt = k.OmhullendeBasisUitvoeren = k.OmhullendeCombinatiesUitvoeren = false;
  if (!VulKritiekeFactoren3D(m, r, k, shell)) return false;
  // One extra row for the earthquake case, under the same condition as in
  // `ControleerUitvoerKeuze3D`: 4 base cases with earthquake results give 5 rows, so that case 5
  // has a place for its maxima.
  const int aardbeving = m.Aardbeving.Ingeschakeld && PastBijAardbeving(r, k.Aardbeving) ? 1 : 0;
  UnityMaxima unity = UnityMaxima::Voor(m.AantalBasisBelastingen + aardbeving, m.AantalCombinaties, m.AantalStaven);
  std::vector<std::string> meldingen;
  (void)UitvoerStaven3DTekst(m, r, instellingen, k, pad, {}, voortgang, &unity, &meldingen);
  QuickScanKeuze q;
  q.BasisBelastingenUitvoeren = k.BasisBelastingenUitvoeren;
  q.CombinatiesUitvoeren = k.CombinatiesUitvoeren;
  // `q` holds pointers into `k`, not copies of the lists, so `k` must stay alive and unchanged
  // until `QuickScanRegels` has returned.
  q.UitvoerBasisBelastingen = &k.UitvoerBasisBelastingen;
  q.UitvoerCombinaties = &k.UitvoerCombinaties;
  q.UitvoerStaven = &k.UitvoerStaven;
  WriteFileAtomic(pad, Utf8ToCp1252(UnityQuickScanSamenvatting(m, instellingen, QuickScanRegels(unity, q))));
  ToonRapportMeldingen(meldingen, shell);
  return true;
}
