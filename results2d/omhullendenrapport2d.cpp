// The envelope part of the 2D numeric report (`OmhullendenStaven2DTekst`): per chosen
// bar and printed point the smallest and largest N, V and M, the stresses of both fibres
// and the unity check over the chosen base cases, then over the chosen combinations.
// A rectangular reinforced bar gets the envelope of its required reinforcement
// (results2d/betontabellen2d.h).
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "bardiagrams/afdrukpunten.h"
#include "bardiagrams/beddingstaaf2d.h"
#include "bardiagrams/krachtsverdeling2d.h"
#include "bardiagrams/staafspanningen2d.h"
#include "core/algemeen.h"
#include "core/instellingen.h"
#include "geometry/draadstaaf.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "results2d/betontabellen2d.h"
#include "results2d/knikcontrole2d.h"
#include "results2d/momentenlijnvorm2d.h"
#include "results2d/numeriekrapport2d.h"
#include "results2d/numeriekrapport2d_regels.h"
#include "results2d/puntwaarden2d.h"
#include "results2d/rechthoekigedoorsnede2d.h"
#include "results2d/spanningscontrole2d.h"
#include "results2d/unitycheckeurocode3.h"
#include "results2d/voorspancontrole2d.h"
#include "solver2d/berekening2d.h"

namespace {

// Every line of the envelope therefore holds 201 values, at points 0 to 200. The printed rows are
// a selection from these, so this number must be the one given both to Omhullenden2D and to
// AfdrukPunten.
constexpr int kDelingen = 200;      // the envelopes always divide a bar into 200 parts
constexpr double kNvt = VrijGrens;  // a unity check that cannot be formed: a value not given

using Eenheden6Omhullendenrapport2d = std::array<const char*, 6>;
// Unit headings of the force table for base cases, one per unit system. Eenh() picks the entry, so
// the order must stay that of the numbers rapport::Eenheid returns. The spacing is matched by hand
// to the columns KrachtTabel writes.
constexpr Eenheden6Omhullendenrapport2d kKrachtBasis = {
    "  [m]     [kN]         [kN]         [kN]         [kN]         [kN.m]     [kN.m]",
    "  [mm]    [kN]         [kN]         [kN]         [kN]         [kN.mm]    [kN.mm]",
    "  [m]     [N]          [N]          [N]          [N]          [N.m]      [N.m]",
    "  [mm]    [N]          [N]          [N]          [N]          [N.mm]     [N.mm]",
    " [in]     [lb]         [lb]         [lb]         [lb]        [lb.in]    [lb.in]",
    " [ft]     [lb]         [lb]         [lb]         [lb]        [lb.ft]    [lb.ft]"};
// The same units for combinations, spaced separately because that table has its own heading and
// separator widths.
constexpr Eenheden6Omhullendenrapport2d kKrachtCombinatie = {
    "  [m]     [kN]         [kN]         [kN]         [kN]        [kN.m]    [kN.m]",
    "  [mm]    [kN]         [kN]         [kN]         [kN]        [kN.mm]   [kN.mm]",
    "  [m]     [N]          [N]          [N]          [N]         [N.m]     [N.m]",
    "  [mm]    [N]          [N]          [N]          [N]         [N.mm]    [N.mm]",
    " [in]     [lb]         [lb]         [lb]         [lb]       [lb.in]   [lb.in]",
    " [ft]     [lb]         [lb]         [lb]         [lb]       [lb.ft]   [lb.ft]"};
// Stresses stay in N/mm2 for all four metric entries, whatever the unit of length or force; only
// the first column follows the length.
constexpr Eenheden6Omhullendenrapport2d kSpanning = {
    " [m]        [N/mm2]        [N/mm2]        [N/mm2]       [N/mm2]         [-]",
    " [mm]       [N/mm2]        [N/mm2]        [N/mm2]       [N/mm2]         [-]",
    " [m]        [N/mm2]        [N/mm2]        [N/mm2]       [N/mm2]         [-]",
    " [mm]       [N/mm2]        [N/mm2]        [N/mm2]       [N/mm2]         [-]",
    "[in]       [lb/in2]       [lb/in2]       [lb/in2]      [lb/in2]         [-]",
    "[ft]       [lb/in2]       [lb/in2]       [lb/in2]      [lb/in2]         [-]"};
// Used when no elastic check is chosen: the place, then the smallest and the largest unity check.
constexpr Eenheden6Omhullendenrapport2d kUnity = {" [m]               [-]               [-]", " [mm]              [-]               [-]",
                              " [m]               [-]               [-]", " [mm]              [-]               [-]",
                              "[in]               [-]               [-]", "[ft]               [-]               [-]"};

// Short names for the line numbers of Omhullenden2D; they index both Lijnen (values per point) and
// Uitersten (extremes of the whole bar).
constexpr std::size_t kN = Omhullenden2D::N, kBoven = Omhullenden2D::Boven, kOnder = Omhullenden2D::Onder, kU = Omhullenden2D::Unity;
constexpr std::size_t kV = Omhullenden2D::V, kM = Omhullenden2D::M;

// Writes the sections of one envelope report to `w`. It holds references only, so it may not
// outlive the arguments of OmhullendenStaven2DTekst, and that function fills it by position: a
// field added or moved here must be moved there too.
struct Omhullenden {
  const Model& m;
  const Resultaten2D& r;
  const NumeriekeUitvoerKeuze2D& keuze;
  nr2d::Regels& w;
  int taal;
  // Division numbers (0 .. kDelingen) of the rows to print, not places along the bar; the place is
  // the number times the step length.
  std::vector<int> punten;
  // May be null: the problems are then only written in the report itself.
  std::vector<std::string>* meldingen;

  std::string T(int i) const { return TResourceLocalizer::Tekst(taal, i); }
  std::size_t Eenh() const { return static_cast<std::size_t>(rapport::Eenheid(m.Eenheden)); }
  bool Elastisch() const { return m.SpanningsControleElastisch || m.SpanningsControleEC5; }
  // Indexed by the bar number itself, unlike WapeningsStaaf below, which starts at 0 for bar 1.
  bool Prismatisch(int b) const { return m.StEig.PrismatischeStaaf[b]; }
  bool IsDraad(int b) const { return DraadStaaf2D(m, b); }
  // The flag counts only while the reinforcement calculation is on. Bar 1 is at index 0 here,
  // hence the subtraction.
  bool WapeningsStaafVlag(int b) const {
    return m.WapeningsBerekening2D && m.StEig.WapeningsStaaf[b - 1];
  }
  std::string G(double x) const { return w.Emacht() ? rapport::E3(x) : rapport::F(x, 9, 3); }
  /// A stress or unity value; a value never formed reads "n.a.".
  std::string Unity(double u) const { return u >= kNvt ? T(1684) : rapport::F(u, 10, 4); }

  // Writes the chosen numbers with a comma after each, the last included: cases 1 and 3 read
  // "1,3,".
  void Lijst(const std::vector<int>& lijst) {
    std::string t = "     ";
    for (int c : lijst) t += IntToStr(c) + ",";
    w.Regel(rapport::TNR(13).In(kleur::Blauw).Vet(), t);
    w.LegeRegel();
  }

  // Writes one row per printed point with the smallest and largest N, V and M. Base cases and
  // combinations differ in heading, separator and spacing, so a change of column width has to be
  // made in the heading table, the separator and the row together.
  void KrachtTabel(int b, const Omhullenden2D& o, double stap, bool basis) {
    w.LegeRegel();
    if (basis) {
      w.Regel(rapport::TNR(14).In(kleur::Rood).Vet(), T(1783) + IntToStr(b));
      w.Regel(rapport::TNR(14), "----------------");
      w.LegeRegel();
      w.Regel(rapport::CN(10).Vet(), T(1784));
      w.AlineaRegel(kKrachtBasis[Eenh()]);
      w.AlineaRegel("-----------+-----------+-----------+------------+------------+------------+---------");
    } else {
      w.Regel(rapport::CN(14).In(kleur::Rood).Vet(), T(1783) + IntToStr(b));
      w.Regel(rapport::CN(14).Vet(), "------------");
      w.Regel(rapport::CN(10).Vet(), "  " + T(1797));
      w.AlineaRegel(kKrachtCombinatie[Eenh()]);
      w.AlineaRegel("-----------+-----------+----------+------------+-----------+-----------+----------");
    }
    // A wire shows only its normal force in a base case; among combinations its row has all the
    // columns.
    const bool draad = basis && IsDraad(b);
    for (int i : punten) {
      const std::size_t k = static_cast<std::size_t>(i);
      const double x = i * stap;
      std::string rij;
      if (w.Emacht()) {
        rij = rapport::E3(x) + " " + rapport::E3(o.Lijnen[kN].Min[k]) + (basis ? "   " : "  ") + rapport::E3(o.Lijnen[kN].Max[k]);
        // nr2d::Min reverses the sign, it does not take a minimum. Reversing swaps the extremes,
        // so the stored largest moment is printed first: stored moments from -5 to 12 are printed
        // as -12 and 5.
        if (!draad)
          rij += (basis ? "   " : "  ") + rapport::E3(o.Lijnen[kV].Min[k]) + "  " + rapport::E3(o.Lijnen[kV].Max[k]) + "   " + rapport::E3(nr2d::Min(o.Lijnen[kM].Max[k])) + " " +
                 rapport::E3(nr2d::Min(o.Lijnen[kM].Min[k]));
      } else {
        rij = rapport::F(x, 9, 3) + rapport::F(o.Lijnen[kN].Min[k], 9, 3) + "   " + rapport::F(o.Lijnen[kN].Max[k], 9, 3);
        if (!draad)
          rij += "   " + rapport::F(o.Lijnen[kV].Min[k], 9, 3) + "   " + rapport::F(o.Lijnen[kV].Max[k], 9, 3) + "    " + rapport::F(nr2d::Min(o.Lijnen[kM].Max[k]), 9, 3) + "  " +
                 rapport::F(nr2d::Min(o.Lijnen[kM].Min[k]), 9, 3);
      }
      w.Regel(rapport::CN(10), rij);
    }
    w.LegeRegel();
  }

  // Writes the notes and heading that belong to the chosen kind of check, then the rows, then the
  // largest unity check of the bar. The values come from `o`, so all cases must have been added
  // before.
  void SpanningsTabel(int b, const Omhullenden2D& o, double stap, bool basis) {
    const rapport::Opmaak notitie = rapport::TNR(9).In(kleur::Rood).Vet().Cursief();
    const bool elastisch = Elastisch();
    if (elastisch) {
      if (basis) {
        // Absolute values, because the limit for compression is stored as a negative number. When
        // either limit is zero the other note is given.
        if (std::abs(SE(m, b, SE2D::MaxTrek)) > 0 && std::abs(SE(m, b, SE2D::MaxDruk)) > 0) {
          w.LegeRegel();
          if (!m.SpanningsControleEC5) w.Regel(notitie, T(1785));
        } else {
          w.Regel(notitie, T(1786));
        }
        // A bar of varying height gets its own note on buckling, and its rows further down then
        // leave out the unity value.
        if (m.KnikControleElastisch) w.Regel(notitie, T(Prismatisch(b) ? 1787 : 1788));
        w.Regel(rapport::CN(10).Vet(), T(m.SpanningsControleEC5 ? 1790 : 1789));
        w.AlineaRegel(kSpanning[Eenh()]);
        w.AlineaRegel("-----------+--------------+--------------+-------------+--------------+----------");
      } else {
        w.Regel(rapport::CN(10).Vet(), T(1798) + (m.SpanningsControleEC5 ? "*)" : ""));
        w.AlineaRegel(kSpanning[Eenh()]);
        w.AlineaRegel("-----------+-------------+--------------+-------------+--------------+------------");
      }
    } else {
      w.Regel(notitie, T(basis ? 1791 : 1799));
      if (m.KnikControleEC3) w.Regel(notitie, T(KnikControleVoorStaaf(m, b) ? 1792 : 1793));
      w.Regel(rapport::CN(10).Vet(), T(1794));
      w.AlineaRegel(kUnity[Eenh()]);
      w.AlineaRegel("------------+----------------+--------------------");
    }
    // The rows (SchrijfSpanningenOmhullende2D). The timber check marks no stress.
    const double trek = SE(m, b, SE2D::MaxTrek), druk = SE(m, b, SE2D::MaxDruk);
    // Red marks a stress strictly beyond its limit: with limits 235 and -235, the values 240 and
    // -240 are marked and 235 is not. A limit of zero marks nothing.
    auto stijl = [&](double v) {
      const bool fout = !m.SpanningsControleEC5 && ((trek > 0 && v > trek) || (druk < 0 && v < druk));
      return fout ? rapport::CN(10).In(kleur::Rood).Cursief() : rapport::CN(10);
    };
    // Reset starts Min and Max with the same marker but opposite signs, so the sign is dropped
    // before the test. A stress that no case supplied then reads "n.a." at both ends.
    auto spanning = [&](double v) { return IsVrijeWaarde(std::abs(v)) ? T(1684) : G(v); };
    // A value of exactly 1 is still within the limit. The upper bound keeps a check that could not
    // be formed from being marked as exceeded.
    auto unityStijl = [&](double u) { return u > 1 && u < kNvt ? rapport::CN(10).In(kleur::Rood).Cursief() : rapport::CN(10); };
    for (int i : punten) {
      // The lines are indexed by division number, not by the row in the table.
      const std::size_t k = static_cast<std::size_t>(i);
      const double x = i * stap;
      w.Lijn(rapport::CN(10)) << (w.Emacht() ? rapport::E3(x) : rapport::F(x, 9, 3)) + " ";
      if (m.SpanningsControleElastisch) {
        const bool e = w.Emacht();
        w.Run(stijl(o.Lijnen[kBoven].Min[k])) << spanning(o.Lijnen[kBoven].Min[k]);
        w.Run(stijl(o.Lijnen[kBoven].Max[k])) << (e ? "     " : "      ") + spanning(o.Lijnen[kBoven].Max[k]);
        w.Run(stijl(o.Lijnen[kOnder].Min[k])) << (e ? "     " : "      ") + spanning(o.Lijnen[kOnder].Min[k]);
        w.Run(stijl(o.Lijnen[kOnder].Max[k])) << (e ? "    " : "     ") + spanning(o.Lijnen[kOnder].Max[k]);
        w.Eind();
        // With the elastic buckling check on, a bar of varying height gets no unity value in its
        // rows.
        if (!(m.KnikControleElastisch && !Prismatisch(b))) {
          // Only the largest value is printed. It is the marker as soon as one case could not be
          // checked at this point, so "n.a." wins over the numbers of the other cases.
          const double u = o.Lijnen[kU].Max[k];
          w.Run(unityStijl(u)) << (u < kNvt ? "   " + rapport::F(u, 10, 4) : T(1684));
          w.Eind();
        }
      } else {
        // The two ends can differ in kind: when one case gives 0.62 here and another cannot be
        // checked, the smallest reads 0.6200 and the largest "n.a.", because the marker raises Max
        // but never lowers Min.
        w.Run(unityStijl(o.Lijnen[kU].Min[k])) << "   " + Unity(o.Lijnen[kU].Min[k]);
        w.Run(unityStijl(o.Lijnen[kU].Max[k])) << "     " + Unity(o.Lijnen[kU].Max[k]);
        w.Eind();
      }
    }
    // The largest unity check of the bar over every division point and the special places
    // between them: "n.a." when some point could not be checked.
    const double grootste = o.Uitersten[kU][1];
    if (m.SpanningsControleEC5) w.Regel(rapport::CN(8).Cursief(), T(1776));
    if (m.SpanningsBerekening2D) {
      w.LegeRegel();
      w.Lijn(rapport::CN(10)) << T(1777);
      // The marker has to be tested first; it is larger than 1 and would otherwise be printed as a
      // failed check.
      if (grootste >= kNvt) w.Run(rapport::CN(10)) << T(1684);
      else w.Run(grootste > 1 ? rapport::CN(10).In(kleur::Rood).Vet().Cursief() : rapport::CN(10)) << rapport::F(grootste, 8, 4);
      w.Eind();
    }
  }

  /// The reinforcement pass of a rectangular concrete bar.
  void WapeningOmhullende(int b, const std::vector<int>& lijst, bool basis) {
    // The concrete tables write through the same `w` and use the same printed points, so their
    // text follows the force table of this bar directly.
    nr2d::BetonContext c{m, r, w, taal, punten};
    // Without SI units only a note is written and no reinforcement is calculated.
    if (!VoorspanControleMogelijk(m)) return nr2d::SchrijfAlleenSI(c, false);
    std::vector<BelastingKeuze2D> gevallen;
    for (int g : lijst) gevallen.push_back(basis ? BelastingKeuze2D::Basis(g) : BelastingKeuze2D::Combinatie(g));
    // A failure costs this bar its reinforcement table only; the force table is already written
    // and the next bar still follows.
    try {
      nr2d::SchrijfWapeningOmhullende(c, b, gevallen);
    } catch (const std::exception& e) {
      GeenKrachten(b, e.what());
    }
  }

  // Tells in the report that bar `b` has no result and why, and adds the same problem to
  // `meldingen` in the user's language. The report line is written at each failure, the message
  // only once: a bar that fails for the same reason in the base cases and in the combinations
  // gives two lines and one message.
  void GeenKrachten(int b, const std::string& reden) {
    w.Regel(rapport::TNR(12).In(kleur::Rood).Vet(), T(347) + IntToStr(b) + ": " + reden);
    if (!meldingen) return;
    const std::string s =
        EigenTekst(taal, "De krachten langs staaf ", "The forces along beam ", "Die Schnittgrößen des Balkens ") +
        IntToStr(b) +
        EigenTekst(taal, " konden niet worden bepaald: ", " could not be formed: ", " konnten nicht bestimmt werden: ") +
        reden;
    if (std::find(meldingen->begin(), meldingen->end(), s) == meldingen->end()) meldingen->push_back(s);
  }

  // Writes the section of the base cases or that of the combinations, bar by bar. For each bar all
  // chosen cases are first gathered into one envelope, and only then are tables written, so a
  // failing case leaves no half table behind.
  void Sectie(bool basis, const NumeriekeVoortgang2D& voortgang) {
    const std::vector<int>& lijst = basis ? keuze.UitvoerOmhullendeBasis : keuze.UitvoerOmhullendeCombinaties;
    for (int b : keuze.UitvoerStaven) {
      // The constructor only stores its arguments. Reset chooses the bar and sizes the lines, so
      // it must come before the first VoegToe.
      Omhullenden2D o(m, r, kDelingen);
      o.Reset(b);
      try {
        for (int c : lijst) {
          if (voortgang.Melding) voortgang.Melding(T(basis ? 1782 : 1796) + IntToStr(c));
          o.VoegToe(basis ? BelastingKeuze2D::Basis(c) : BelastingKeuze2D::Combinatie(c));
        }
      } catch (const BeddingStaafFout& e) {
        GeenKrachten(b, e.Reden());
        // One failing case drops the whole bar, since an envelope over the remaining cases would
        // look complete without being so.
        continue;
      } catch (const std::exception& e) {
        GeenKrachten(b, e.what());
        continue;
      }
      // Read after the cases are added: Reset puts the length at 0 and VoegToe takes it from the
      // forces of each case.
      const double stap = o.StapLengte();
      KrachtTabel(b, o, stap, basis);
      // Reinforced bars are left out, as are wires in the base cases, where only a normal force is
      // shown.
      if (m.SpanningsBerekening2D && !WapeningsStaafVlag(b) && !(basis && IsDraad(b)))
        SpanningsTabel(b, o, stap, basis);
      // This pass does not use `o`: it goes through the list of cases again by itself.
      if (!Prismatisch(b) && WapeningsStaafVlag(b)) WapeningOmhullende(b, lijst, basis);
    }
  }
};

}  // namespace

// Puts the document together: head and base cases, then combinations, then the closing line. The
// title, date and file name belong to the base part, so a report of combinations alone starts with
// the heading of that section.
std::string OmhullendenStaven2DTekst(const Model& m, const Resultaten2D& r, const Instellingen& instellingen,
                                     const NumeriekeUitvoerKeuze2D& keuze, const std::string& bestandsNaam,
                                     bool vervolg, const std::string& datum, const NumeriekeVoortgang2D& voortgang,
                                     std::vector<std::string>* meldingen) {
  // Comes first, so that a wrong choice throws before any text is formed and the functions below
  // may use the chosen numbers as they are.
  ControleerNumeriekeKeuze2D(m, r, keuze);
  nr2d::Regels w(instellingen.RTFUitvoer, instellingen.UitvoerEmachtFormaat);
  // The number of rows asked is first held to what 200 divisions allow, then turned into division
  // numbers.
  Omhullenden o{m,  r, keuze, w, instellingen.TaalOffset, AfdrukPunten(kDelingen, AantalPuntenAfdruk(keuze.AantalSneden, kDelingen)),
                meldingen};
  auto T = [&](int i) { return o.T(i); };
  // 1. A document of its own when no per-case part precedes it.
  if (!vervolg) nr2d::DocumentBegin(w);
  // 2. Base load cases.
  if (keuze.OmhullendeBasisUitvoeren) {
    w.LegeRegel();
    w.Regel(rapport::TNR(14).In(kleur::Rood).Vet(), T(1778));
    w.AlineaRegel(T(1779));
    w.LegeRegel();
    w.Regel(rapport::TNR(10), T(1760));
    w.AlineaRegel(T(387) + std::string(ProgrammaVersie));
    w.AlineaRegel(T(1761) + (datum.empty() ? TijdNu("%Y-%m-%d") : datum));
    w.LegeRegel();
    // The user's own head text goes straight to the stream instead of through the line functions,
    // which is why the stream and the rich-text setting are passed along.
    RTFSchrijfTekst(w.Stroom(), w.Rtf(), m.KopTekst);
    w.LegeRegel();
    w.Regel(rapport::TNR(10), T(1780));
    w.Regel(rapport::TNR(10), T(1762) + bestandsNaam);
    w.LegeRegel();
    w.LegeRegel();
    w.Regel(rapport::TNR(13).In(kleur::Rood).Vet(), T(1781));
    o.Lijst(keuze.UitvoerOmhullendeBasis);
    o.Sectie(true, voortgang);
  }
  // 3. Load combinations.
  if (keuze.OmhullendeCombinatiesUitvoeren && m.AantalCombinaties > 1) {
    // With a single combination there is nothing to envelop, so the section is skipped even when
    // chosen; OmhullendeVolgt2D has the same rule.
    w.LegeRegel();
    w.Regel(rapport::TNR(13).In(kleur::Rood).Vet(), T(1795));
    o.Lijst(keuze.UitvoerOmhullendeCombinaties);
    o.Sectie(false, voortgang);
  }
  // 4. The end of the document.
  w.LegeRegel();
  w.Regel(rapport::TNR(12).Vet(), T(1775));
  w.LegeRegel();
  // Also done when this part continues a per-case part, which leaves the rich text open for it.
  // Closing must stay the last thing written.
  if (w.Rtf()) RTFAfsluiten(w.Stroom());
  return w.Inhoud();
}
