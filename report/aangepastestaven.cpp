/*
 * Builds the report text on the bars whose section the design optimisation replaced, in a 2D and a
 * 3D form, and the closing text of a halted optimisation. Both forms first split on Gewijzigd:
 * without changes a notice and the end line close the report at once, with changes the heading and
 * tables follow and the text is left open for the results after it. StaafSectie carries the model,
 * the language and the one writer that helpers and tables share, so the order of the calls is the
 * order of the text. Rows appear only for bars marked in Aangepast.
 */
#include "report/aangepastestaven.h"

#include <array>

#include "core/instellingen.h"
#include "core/tabelelement.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "report/rapportkoppen.h"
#include "report/rapportschrijver.h"
#include "texts/localizer.h"

namespace {

// The four lines stand in the order m, mm, in, ft and are picked by LengteIndex, so that order
// must agree with it. The same holds for the two 3D tables of unit lines.
constexpr std::array<const char*, 4> kEenheden2D = {
    "                             [m2]            [m4]              [m3]             [m3]",
    "                             [mm2]           [mm4]             [mm3]            [mm3]",
    "                             [in2]           [in4]             [in3]            [in3]",
    "                             [ft2]           [ft4]             [ft3]            [ft3]"};
// The rulers and unit lines are fixed text, laid out for a fixed-pitch font. A change of a column
// width in the row code has to be made here as well.
constexpr const char* kLiniaal2D =
    "-------+--------------------+-------------+---------------+----------------+-------------";

constexpr std::array<const char*, 4> kEenhedenDoorsneden3D = {
    "                              [m2]         [m4]        [m6]        [m4]         [m4]",
    "                              [mm2]        [mm4]       [mm6]       [mm4]        [mm4]",
    "                              [in2]        [in4]       [in6]       [in4]        [in4]",
    "                              [ft2]        [ft4]       [ft6]       [ft4]        [ft4]"};
constexpr const char* kLiniaalDoorsneden3D =
    "-----+--------------------+------------+-----------+-----------+------------+------------";
constexpr std::array<const char*, 4> kEenhedenModuli3D = {
    "             [m3]           [m3]       |    [m3]           [m3]       |   [m3]",
    "             [mm3]          [mm3]      |    [mm3]          [mm3]      |   [mm3]",
    "             [in3]          [in3]      |    [in3]          [in3]      |  [in3]",
    "             [ft3]          [ft3]      |    [ft3]          [ft3]      |  [ft3]"};
constexpr const char* kLiniaalModuli3D =
    "---------------------------------------|------------------------------|-----------";

/// The section name padded with blanks to 18 characters; a longer one whole.
std::string Naam18(const std::string& s) { return s.size() >= 18 ? s : s + std::string(18 - s.size(), ' '); }

// The state and the shared parts of one report section. It holds the model by reference and so
// must not outlive it; the writer is its own, created with the output choices of the settings.
struct StaafSectie {
  const Model& m;
  RapportSchrijver w;
  int taal;

  StaafSectie(const Model& model, const Instellingen& in)
      : m(model), w(in.RTFUitvoer, in.UitvoerEmachtFormaat), taal(in.TaalOffset) {}

  std::string T(int n) const { return TResourceLocalizer::Tekst(taal, n); }
  // Used as an index into the unit lines without a range test, so it has to stay within 0..3.
  std::size_t Lengte() const { return static_cast<std::size_t>(LengteIndex(m.Eenheden)); }
  // The design list's marks are read by bar number: a bar beyond the list's sections has none.
  bool Vlag(const std::vector<bool>& v, int b) const { return Elem(v, static_cast<std::size_t>(b)); }
  // These tables start at bar 1 in place 0, whereas the marks read by Vlag have bar 1 in place 1.
  // Mixing the two shifts every mark by one bar.
  bool Aangepast(int b) const { return m.StEig.Aangepast[b - 1]; }
  std::string Type(int b) const { return m.StEig.STAAFTYPE[b - 1]; }

  /// The heading and the notice of the recalculation, down to "The following beams ...".
  void Kop(const OntwerpVerslag& v) {
    w.LegeRegel();
    w.LegeRegel();
    w.Regel(TNR(14).In(kleur::Blauw).Vet().Onder(), T(2479));
    // The single notice 2482 replaces the pair 2480 and 2481: either the results were recalculated
    // with the new sections, or the reader is told otherwise.
    if (v.Herberekening) {
      w.Regel(TNR(10).In(kleur::Rood), T(2482));
    } else {
      w.Regel(TNR(10).In(kleur::Rood), T(2480));
      w.AlineaRegel(T(2481));
    }
    w.Regel(TNR(10).Vet(), "");
    w.AlineaRegel(T(2483));
  }

  /// The notice that no bar changed and the end line.
  void GeenWijziging() {
    w.LegeRegel();
    w.Regel(TNR(10).In(kleur::Rood).Vet(), T(2489));
    if (!m.OntwerpOptie.OokKleiner) w.Regel(TNR(8).In(kleur::Rood).Vet(), T(2490));
    Einde();
  }

  void Einde() {
    w.LegeRegel();
    w.Regel(TNR(12).Vet(), RapportKop(taal, rapportkop::EindeBerekening));
    w.LegeRegel();
    // Rich text needs its closing once, at the very end; plain text has none. Only the path
    // without changes comes here, since after a table the report still goes on.
    if (w.Rtf()) RTFAfsluiten(w.Stroom());
  }

  void Iteraties(const OntwerpVerslag& v) {
    if (!v.Herberekening) return;
    w.LegeRegel();
    w.AlineaRegel(T(2488) + std::to_string(v.Passen));
  }
};

}  // namespace

std::string AangepasteStaven2DTekst(const Model& m, const Instellingen& instellingen, const OntwerpVerslag& v) {
  StaafSectie s(m, instellingen);
  // A reference, not a copy: the helpers of s write to the same writer, and a copy would lose
  // their lines from the text returned here.
  RapportSchrijver& w = s.w;
  if (!v.Gewijzigd) {
    s.GeenWijziging();
    return w.Inhoud();
  }
  s.Kop(v);
  // The table heading.
  w.Regel(CN(9).Vet(), s.T(2478));
  w.AlineaRegel(kEenheden2D[s.Lengte()]);
  w.Regel(CN(9), kLiniaal2D);
  const TOntwerpOptie& o = m.OntwerpOptie;
  for (int b = 1; b <= m.AantalStaven; ++b) {
    if (!s.Aangepast(b)) continue;
    const double A = SE(m, b, SE2D::A), I = SE(m, b, SE2D::I);
    const double Wb = SE(m, b, SE2D::WBoven), Wo = SE(m, b, SE2D::WOnder);
    // The name is padded to 18 characters to keep the columns in line. A name of 21 characters is
    // not cut and moves the rest of its row three places to the right.
    std::string r = FmtI(b, 3) + "    " + Naam18(s.Type(b));
    // The exponent and the fixed notation have different widths, so each has its own blanks
    // between the columns.
    if (w.Emacht())
      r += "  " + FmtE(A, 3) + "     " + FmtE(I, 3) + "     " + FmtE(Wb, 3) + FmtE(Wo, 3);
    else
      r += "  " + FmtF(A, 13, 10) + "     " + FmtF(I, 13, 10) + "      " + FmtF(Wb, 13, 10) + FmtF(Wo, 13, 10);
    w.Regel(CN(10), r);
    const Opmaak noot = CN(8).In(kleur::Rood);
    // The four marks are tested separately, so one bar can get several notes under its row, unlike
    // in the 3D table.
    if (s.Vlag(o.KleinsteProfielA, b)) w.Regel(noot, s.T(2484));
    if (s.Vlag(o.GrootsteProfielA, b)) w.Regel(noot, s.T(2485));
    if (s.Vlag(o.KleinsteProfiel, b)) w.Regel(noot, s.T(2486));
    if (s.Vlag(o.GrootsteProfiel, b)) w.Regel(noot, s.T(2487));
  }
  s.Iteraties(v);
  w.LegeRegel();
  w.Regel(TNR(14).Vet(), "");
  // The results heading comes last because the tables of the last calculation are to follow
  // directly under it.
  w.AlineaRegel(RapportKop(instellingen.TaalOffset, rapportkop::Resultaten));
  return w.Inhoud();
}

std::string AangepasteStaven3DTekst(const Model& m, const Instellingen& instellingen, const OntwerpVerslag& v) {
  StaafSectie s(m, instellingen);
  RapportSchrijver& w = s.w;
  if (!v.Gewijzigd) {
    s.GeenWijziging();
    return w.Inhoud();
  }
  s.Kop(v);
  // The sections.
  w.Regel(CN(8).Vet(), s.T(3539));
  w.AlineaRegel(kEenhedenDoorsneden3D[s.Lengte()]);
  w.Regel(CN(8), kLiniaalDoorsneden3D);
  const TOntwerpOptie& o = m.OntwerpOptie;
  for (int b = 1; b <= m.AantalStaven; ++b) {
    if (!s.Aangepast(b)) continue;
    const double A = SE(m, b, SE3D::A), Ix = SE(m, b, SE3D::It), H = SE(m, b, SE3D::Iw);
    const double Iy = SE(m, b, SE3D::Iy), Iz = SE(m, b, SE3D::Iz);
    std::string r = FmtI(b, 3) + "    " + Naam18(s.Type(b));
    if (w.Emacht())
      r += "  " + FmtE(A, 3) + "  " + FmtE(Ix, 3) + "   " + FmtE(H, 3) + "  " + FmtE(Iy, 3) + "   " + FmtE(Iz, 3);
    else
      r += "  " + FmtF(A, 11, 7) + " " + FmtF(Ix, 11, 7) + " " + FmtF(H, 11, 7) + " " + FmtF(Iy, 11, 7) + "  " +
           FmtF(Iz, 11, 7);
    w.Regel(CN(8), r);
    // At most one note: the first that applies.
    const std::array<std::pair<const std::vector<bool>*, int>, 6> noten = {{{&o.KleinsteProfielA, 2484},
                                                                             {&o.GrootsteProfielA, 2485},
                                                                             {&o.KleinsteProfielYAs, 3542},
                                                                             {&o.GrootsteProfielYAs, 3543},
                                                                             {&o.KleinsteProfielZAs, 3544},
                                                                             {&o.GrootsteProfielZAs, 3545}}};
    for (const auto& [vlag, tekst] : noten)
      if (s.Vlag(*vlag, b)) {
        w.Regel(CN(8).In(kleur::Rood), s.T(tekst));
        break;
      }
  }
  // The section moduli.
  w.LegeRegel();
  w.OpmaakRegel(CN(8).Vet());
  w.AlineaRegel(s.T(3540));
  w.AlineaRegel(s.T(3541));
  w.AlineaRegel(kEenhedenModuli3D[s.Lengte()]);
  w.AlineaRegel(kLiniaalModuli3D);
  // A second pass over the same bars with the same test, so both tables list the same bars in the
  // same order.
  for (int b = 1; b <= m.AantalStaven; ++b) {
    if (!s.Aangepast(b)) continue;
    // The section moduli come from their own table, indexed from 0, and not through SE, which is
    // called with the bar number itself.
    const std::array<double, 5> W = m.StEig.WeerstandsMom3D[b - 1];
    std::string r = FmtI(b, 3);
    if (w.Emacht())
      r += "      " + FmtE(W[0], 3) + "     " + FmtE(W[1], 3) + "      " + FmtE(W[2], 3) + "     " + FmtE(W[3], 3) +
           "       " + FmtE(W[4], 3);
    else
      r += "      " + FmtF(W[0], 11, 7) + "    " + FmtF(W[1], 11, 7) + "    " + FmtF(W[2], 11, 7) + "    " +
           FmtF(W[3], 11, 7) + "      " + FmtF(W[4], 11, 7);
    w.Regel(CN(8), r);
  }
  // The same line as Iteraties writes, but behind an empty TNR(10) line instead of a LegeRegel.
  if (v.Herberekening) {
    w.Regel(TNR(10), "");
    w.AlineaRegel(s.T(2488) + std::to_string(v.Passen));
  }
  return w.Inhoud();
}

// Stands apart from StaafSectie, as it needs no model. It repeats the closing steps of Einde, so a
// change in how a report ends has to be made in both places. A given reden is printed as it comes,
// without a lookup in the texts.
std::string OntwerpAfgebrokenTekst(const Instellingen& instellingen, const std::string& reden) {
  RapportSchrijver w(instellingen.RTFUitvoer, instellingen.UitvoerEmachtFormaat);
  const int taal = instellingen.TaalOffset;
  w.LegeRegel();
  w.LegeRegel();
  w.Regel(TNR(10).In(kleur::Rood).Vet(), reden.empty() ? TResourceLocalizer::Tekst(taal, 2495) : reden);
  w.LegeRegel();
  w.Regel(TNR(12).Vet(), RapportKop(taal, rapportkop::EindeBerekening));
  w.LegeRegel();
  if (w.Rtf()) RTFAfsluiten(w.Stroom());
  return w.Inhoud();
}
