/*
 * Writes the envelope part of the numeric 3D report as text, in RTF or plain form, and joins it to
 * the per-case part. For each chosen bar the writer resets one shared Omhullenden3D, adds every
 * case of the list, and then prints tables from its lines. Reinforcement needs a second pass over
 * the same list. Problems go into the report itself and, once each, into a message list that is
 * shown after the file is written. The outermost function settles permission and critical factors
 * first, builds the complete text in memory, and only then writes it.
 */
#include "results3d/omhullendenrapport3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

#include "bardiagrams/afdrukpunten.h"
#include "core/algemeen.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "files/bestandscontrole.h"
#include "files/textfile.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "numbers/format.h"
#include "reportlines/rapportregels.h"
#include "results3d/krachtsverdeling3d.h"
#include "results3d/omhullenden3d.h"
#include "results3d/rapportregels3d.h"
#include "results3d/wapening3d.h"
#include "solver3d/berekening3d.h"
#include "texts/foutbox.h"
#include "texts/localizer.h"

namespace {

using Eenheden6Omhullendenrapport3d = std::array<const char*, 6>;
// Eenh() is the index into each of these unit tables, so the six rows must stay in the order of
// the numbers that rapport::Eenheid returns. The spacing is part of the layout: the columns have
// to stand above the values of the row writers.
constexpr Eenheden6Omhullendenrapport3d kKrachtEenhedenOmhullende = {
    "  [m]      [kN]       [kN]        [kN]        [kN]        [kN]        [kN]",
    "  [mm]     [kN]       [kN]        [kN]        [kN]        [kN]        [kN]",
    "  [m]      [N]        [N]         [N]         [N]         [N]         [N]",
    "  [mm]     [N]        [N]         [N]         [N]         [N]         [N]",
    " [in]      [lb]       [lb]        [lb]        [lb]        [lb]        [lb]",
    " [ft]      [lb]       [lb]        [lb]        [lb]        [lb]        [lb]"};
// The combination block's unit rows of N and m and of N and mm read "[N ]" in their
// fifth column; the report has always shown them so.
constexpr Eenheden6Omhullendenrapport3d kKrachtEenhedenCombinatie = {
    "  [m]      [kN]       [kN]        [kN]        [kN]        [kN]        [kN]",
    "  [mm]     [kN]       [kN]        [kN]        [kN]        [kN]        [kN]",
    "  [m]      [N]        [N]         [N]         [N]         [N ]        [N]",
    "  [mm]     [N]        [N]         [N]         [N]         [N ]        [N]",
    " [in]      [lb]       [lb]        [lb]        [lb]        [lb]        [lb]",
    " [ft]      [lb]       [lb]        [lb]        [lb]        [lb]        [lb]"};
// One set of moment rows serves both blocks; only the force rows differ between base cases and
// combinations.
constexpr Eenheden6Omhullendenrapport3d kMomentEenheden = {
    "  [m]      [kN.m]      [kN.m]      [kN.m]      [kN.m]      [kN.m]      [kN.m]",
    "  [mm]     [kN.mm]     [kN.mm]     [kN.mm]     [kN.mm]     [kN.mm]     [kN.mm]",
    "  [m]      [N.m]       [N.m]       [N.m]       [N.m]       [N.m]       [N.m]",
    "  [mm]     [N.mm]      [N.mm]      [N.mm]      [N.mm]      [N.mm]      [N.mm]",
    " [in]     [lb.in]     [lb.in]     [lb.in]     [lb.in]     [lb.in]     [lb.in]",
    " [ft]     [lb.ft]     [lb.ft]     [lb.ft]     [lb.ft]     [lb.ft]     [lb.ft]"};
// The first four rows all show N/mm2, whatever the force and length units of the model; only the
// place column changes there.
constexpr Eenheden6Omhullendenrapport3d kSpanningEenhedenOmhullende = {
    "  [m]        [N/mm2]        [N/mm2]            [-]                   [-]",
    "  [mm]       [N/mm2]        [N/mm2]            [-]                   [-]",
    "  [m]        [N/mm2]        [N/mm2]            [-]                   [-]",
    "  [mm]       [N/mm2]        [N/mm2]            [-]                   [-]",
    " [in]        [lb/in2]       [lb/in2]           [-]                   [-]",
    " [ft]        [lb/in2]       [lb/in2]           [-]                   [-]"};
constexpr const char* kKrachtStreepOmhullende = "-----------+----------+-----------+-----------+-----------+-----------+----------";
constexpr const char* kMomentStreep = "----------+-----------+-----------+-----------+-----------+-----------+----------";
constexpr const char* kSpanningStreepOmhullende = "-----------+--------------+-------------+---------------------+------------------";

constexpr int kUitvoerLettergrootte = 8;  // the reinforcement tables

/// The writer of the envelope part.
struct OmhullendenRapport {
  // The struct is filled by position with a brace list in OmhullendenStaven3DTekst, so the order
  // of these fields must match that list. The references are not owned: model, results, choices,
  // writer and envelope object must outlive it.
  const Model& m;
  const Resultaten3D& r;
  const NumeriekeUitvoerKeuze3D& keuze;
  nr3d::Regels& w;
  int taal;
  Omhullenden3D& o;
  std::vector<std::string>* meldingen;
  // Stays set for the whole report, so only the first failed reinforcement pass adds to the
  // message list; each bar concerned still gets its own red line.
  bool wapeningsFoutGemeld = false;

  std::string T(int i) const { return TResourceLocalizer::Tekst(taal, i); }
  std::size_t Eenh() const { return static_cast<std::size_t>(rapport::Eenheid(m.Eenheden)); }
  std::string G(double x, int breedte, int decimalen) const { return w.G(x, breedte, decimalen); }
  std::string X(int i) const { return G(o.Plaats(i), 7, 3); }

  // A null list means that the caller wants no messages. Equal texts are kept once, so the same
  // error met on several bars is shown a single time.
  void Meld(const std::string& s) {
    if (meldingen && std::find(meldingen->begin(), meldingen->end(), s) == meldingen->end()) meldingen->push_back(s);
  }

  /// A stress or unity value, "n.a." in the same width where none could be formed.
  std::string Waarde(double v, int breedte, int decimalen, bool vast) const {
    // The absolute value catches both the mark for not available and a start value of either sign.
    // The blanks fill the field: for a width of 10 two blanks precede the text, for a width of 8
    // none.
    if (std::abs(v) >= OmhullendeNietBeschikbaar) return rapport::B(breedte - 8) + T(1684);
    return vast ? rapport::F(v, breedte, decimalen) : G(v, breedte, decimalen);
  }

  void Lijst(const std::vector<int>& lijst) {
    std::string t = "     ";
    // Each number is followed by a comma, the last one too: cases 1, 3 and 4 give "1,3,4," after
    // the indent.
    for (int c : lijst) t += IntToStr(c) + ",";
    w.Run(rapport::TNR(13).In(kleur::Blauw).Vet()) << t;
    w.Ruw(RTFNieuweAlinea(w.Rtf())).Eind();
  }

  // ---- Tables of one bar -------------------------------------------------------------

  void KrachtRijen(std::size_t eerste) {
    // eerste picks three consecutive lines by the enum Kracht: starting at N the row shows N, Vy
    // and Vz, starting at Mx it shows Mx, My and Mz. Each quantity takes two columns, minimum
    // first.
    const auto& lijnen = o.Krachten;
    for (int i : o.Punten()) {
      const std::size_t p = static_cast<std::size_t>(i);
      auto lo = [&](std::size_t q) { return lijnen[eerste + q].Min[p]; };
      auto hi = [&](std::size_t q) { return lijnen[eerste + q].Max[p]; };
      std::string rij;
      // The exponent format has its own spacing between columns, so a change to the columns has to
      // be made in both branches.
      if (w.Emacht())
        rij = rapport::E3(o.Plaats(i)) + "  " + rapport::E3(lo(0)) + " " + rapport::E3(hi(0)) + "  " + rapport::E3(lo(1)) + "  " + rapport::E3(hi(1)) + "  " +
              rapport::E3(lo(2)) + "  " + rapport::E3(hi(2));
      else
        rij = rapport::F(o.Plaats(i), 7, 3) + "  " + rapport::F(lo(0), 9, 3) + "  " + rapport::F(hi(0), 9, 3) + "   " + rapport::F(lo(1), 9, 3) + "   " +
              rapport::F(hi(1), 9, 3) + "   " + rapport::F(lo(2), 9, 3) + "   " + rapport::F(hi(2), 9, 3);
      w.Regel(rapport::CN(10), rij);
    }
  }

  void KrachtTabellen(bool basis) {
    w.Regel(rapport::CN(10).Vet(), T(3317));
    w.AlineaRegel(basis ? kKrachtEenhedenOmhullende[Eenh()] : kKrachtEenhedenCombinatie[Eenh()]);
    w.AlineaRegel(kKrachtStreepOmhullende);
    KrachtRijen(Omhullenden3D::N);
    w.LegeRegel();
    w.Regel(rapport::CN(10).Vet(), T(3318));
    w.AlineaRegel(kMomentEenheden[Eenh()]);
    w.AlineaRegel(kMomentStreep);
    KrachtRijen(Omhullenden3D::Mx);
  }

  void KopSpanningenOmhullende3D(int b) {
    w.LegeRegel();
    w.Regel(rapport::CN(12).Vet(), T(3310));
    w.Regel(rapport::CN(10).Vet(), T(3311) + (m.SpanningsControleEC5 ? "*)" : ""));
    // Bar numbers start at 1 and the model tables at 0, hence b - 1.
    const auto& f = m.StEig.MaxMinSpanningen3D[b - 1];
    // The remark about limits appears only when at least one of the two is set. The timber check
    // comes first in the choice of text, then the elastic buckling check.
    if (std::abs(f[0]) > 0 || std::abs(f[1]) > 0)
      w.Regel(rapport::TNR(8).In(kleur::Rood).Vet().Cursief(),
              T(m.SpanningsControleEC5 ? 3314 : m.KnikControleElastisch ? 3312 : 3313));
    if (!m.SpanningsControleEC5 && m.StEig.WeerstandsMom3D[b - 1][4] > 0)
      w.Regel(rapport::CN(10).Vet(), T(3265));
    w.Regel(rapport::CN(10).Vet(), kSpanningEenhedenOmhullende[Eenh()]);
    w.AlineaRegel(kSpanningStreepOmhullende);
    w.LegeRegel();
  }

  void KopUnityChecksOmhullende3D() {
    w.LegeRegel();
    w.Regel(rapport::CN(12).Vet(), T(2262));
    w.Regel(rapport::CN(10).Vet(), T(4199));
    w.AlineaRegel("                   Minimum             Maximum");
    w.Regel(rapport::CN(10).Vet(), rapport::InMeters(m.Eenheden) ? "  [m]                [-]                 [-]"
                                                : "  [mm]               [-]                 [-]");
    w.AlineaRegel("----------------------------------------------");
    if (w.Rtf()) w.LegeRegel();
  }

  void SpanningsTabel(int b, bool basis) {
    // The kind of check is asked again from the model, by the same function the envelope object
    // used, so the heading and columns agree with the lines that were filled.
    const bool elastisch = OmhullendeControleSoort3D(m) == PuntControleSoort::Elastisch;
    if (elastisch) KopSpanningenOmhullende3D(b);
    else KopUnityChecksOmhullende3D();
    // The limits: a bar without them gets no red stress; the timber check marks the
    // stresses of the base-case block in black.
    const auto& f = m.StEig.MaxMinSpanningen3D[b - 1];
    // Limits are compared by size, whatever sign they are stored with: f[0] guards the maximum and
    // f[1] the minimum. With limits of 235, a maximum of 240 or a minimum of -240 becomes red; a
    // limit of 0 marks nothing.
    const double ft = std::abs(f[0]), fn = std::abs(f[1]);
    const bool markeer = !(basis && m.SpanningsControleEC5);
    auto stijl = [&](bool fout) { return fout && markeer ? rapport::CN(10).In(kleur::Rood).Cursief() : rapport::CN(10); };
    // The upper bound keeps a value that is not available out of the red: 1.02 is red, 1.00 is
    // not, and 1e28 prints as "n.a." in the normal style.
    auto unityStijl = [&](double u) {
      return u > 1 && u < OmhullendeNietBeschikbaar ? rapport::CN(10).In(kleur::Rood) : rapport::CN(10);
    };
    const std::vector<int>& punten = o.Punten();
    for (std::size_t k = 0; k < punten.size(); ++k) {
      const std::size_t p = static_cast<std::size_t>(punten[k]);
      w.RunZonderAlinea(rapport::CN(10)) << X(punten[k]) + "  ";
      if (elastisch) {
        const double hi = o.Spanning.Max[p], lo = o.Spanning.Min[p];
        // Tested apart from the limit, because the mark 1e28 would otherwise exceed every limit
        // and turn the text red.
        const bool naHi = std::abs(hi) >= OmhullendeNietBeschikbaar, naLo = std::abs(lo) >= OmhullendeNietBeschikbaar;
        w.RunZonderAlinea(stijl(!naHi && ft > 0 && hi > ft)) << Waarde(hi, 10, 3, false) + rapport::B(5);
        w.Eind();
        w.RunZonderAlinea(stijl(!naLo && fn > 0 && lo < -fn)) << Waarde(lo, 10, 3, false);
        w.Eind();
      }
      // The minimum can hold a number while the maximum does not. With 0.6 in one case and no
      // unity in the next, the row shows 0.6 and "n.a.".
      const double ulo = o.Unity.Min[p], uhi = o.Unity.Max[p];
      w.RunZonderAlinea(unityStijl(ulo)) << rapport::B(6) + Waarde(ulo, 8, 4, true);
      w.RunZonderAlinea(unityStijl(uhi)) << rapport::B(12) + Waarde(uhi, 8, 4, true);
      w.Eind();
      // The extra empty line in RTF goes between rows only, so none follows the last row.
      if (w.Rtf() && k + 1 < punten.size()) w.LegeRegel();
    }
    if (m.SpanningsControleEC5) w.Regel(rapport::CN(8).Cursief(), T(1719));
    // This value also covers division points that are not printed and the places beside point
    // loads, so it can be larger than every unity in the table above it.
    const double U = o.GrootsteUnity();
    w.Regel(U > 1 && U < OmhullendeNietBeschikbaar ? rapport::CN(10).In(kleur::Rood) : rapport::CN(10),
            T(1701) + Waarde(U, 8, 4, true));
  }

  /// The rows and the two maximum lines of the reinforcement table of one axis
  /// (`WapeningOmhullendeRegels3D`).
  void WapeningOmhullendeRegels3D(int richting) {
    const int s = kUitvoerLettergrootte;
    // Each axis has two sides, and the failure codes are kept per axis. A failure therefore blanks
    // all four values of the row, not just one side.
    const OmhullendeLijn3D& een = o.Wapening[richting == 0 ? Omhullenden3D::Y1 : Omhullenden3D::Z1];
    const OmhullendeLijn3D& twee = o.Wapening[richting == 0 ? Omhullenden3D::Y2 : Omhullenden3D::Z2];
    const std::vector<int>& mislukt = o.WapeningMislukt[static_cast<std::size_t>(richting)];
    double max1 = OmhullendeStartMax, max2 = OmhullendeStartMax;
    // Hides the struct's message list of the same name: these are design codes of one axis,
    // printed below its table and not passed to Meld.
    std::vector<int> meldingen;  // the designs that could not be made, each once
    for (int i : o.Punten()) {
      const std::size_t p = static_cast<std::size_t>(i);
      // Other cases may have left valid areas at this point, but they are not shown, and the
      // continue also keeps them out of the two maxima. The maximum lines thus cover only points
      // where every design succeeded.
      if (const int code = mislukt[p]; code != 0) {
        // Some case could not be designed here: no envelope at this point.
        const std::string na = rapport::B(2) + T(1684);
        w.Regel(rapport::CN(s).In(kleur::Rood), G(o.Plaats(i), 10, 3) + rapport::B(7) + na + rapport::B(7) + na + rapport::B(11) + na + rapport::B(5) + na);
        if (std::find(meldingen.begin(), meldingen.end(), code) == meldingen.end()) meldingen.push_back(code);
        continue;
      }
      w.Regel(rapport::CN(s), G(o.Plaats(i), 10, 3) + rapport::B(7) + G(een.Min[p], 10, 3) + rapport::B(7) + G(een.Max[p], 10, 3) + rapport::B(11) +
                         G(twee.Min[p], 10, 3) + rapport::B(5) + G(twee.Max[p], 10, 3));
      max1 = std::max(max1, een.Max[p]);
      max2 = std::max(max2, twee.Max[p]);
    }
    // If every printed point failed, the maximum still has its start value of -1e28 and prints as
    // not available.
    auto grootste = [&](double v) { return v <= OmhullendeStartMax ? rapport::B(2) + T(1684) : G(v, 10, 3); };
    w.Regel(rapport::CN(s), T(4874) + T(richting == 0 ? 4870 : 4872) + grootste(max1));
    w.AlineaRegel(T(4874) + T(richting == 0 ? 4871 : 4873) + grootste(max2));
    for (int code : meldingen)
      w.Regel(rapport::CN(s).In(kleur::Rood).Cursief(), Bijgesneden(T(1684)) + ": " + T(WapeningMeldingTekstPositie(code, richting == 1)));
  }

  /// The reinforcement envelope of the bar over the list, in a second pass; a case whose
  /// design fails leaves the bar without these tables (the user is told once per report).
  void WapeningsTabellen(int b, const std::vector<int>& lijst, bool basis, const NumeriekeVoortgang3D& voortgang) {
    w.LegeRegel();
    // Tested before the first design, since the design throws for a model in imperial units; the
    // reader gets one plain line instead of an error for the bar.
    if (!WapeningInSI3D(m)) {
      w.Regel(rapport::TNR(10).In(kleur::Rood).Cursief(), T(4194));
      return;
    }
    // Reset does not touch the reinforcement lines, so without this call the areas and failure
    // codes of the previous bar would run on into this one.
    o.ResetWapening();
    for (int c : lijst) {
      try {
        // The callbacks are optional and are tested before use. They run inside the try block, so
        // a std::exception thrown by one of them ends the tables in the same way as a failed
        // design.
        if (voortgang.Geduld) voortgang.Geduld(basis ? IsAardbevingsGeval(m, c) : BevatAardbeving(m, c));
        if (voortgang.Melding) voortgang.Melding(T(basis ? 1782 : 1796) + IntToStr(c));
        o.VoegWapeningToe(basis ? BelastingKeuze3D::Basis(c) : BelastingKeuze3D::Combinatie(c));
      } catch (const std::exception& e) {
        const std::string reden = FoutKlasseNaam(e) + T(4940) + e.what() + "(78)";
        w.Regel(rapport::TNR(10).In(kleur::Rood).Cursief(),
                EigenTekst(taal, "De omhullende van de wapening van staaf ", "The reinforcement envelope of beam ",
                           "Die Umhüllende der Bewehrung des Balkens ") +
                    IntToStr(b) +
                    EigenTekst(taal, " kan niet worden bepaald: ", " cannot be formed: ",
                               " kann nicht bestimmt werden: ") +
                    reden);
        if (!wapeningsFoutGemeld) Meld(reden);
        wapeningsFoutGemeld = true;
        // Cases added before the failure are dropped with the rest, because an envelope over part
        // of the list would pass for a complete one.
        return;
      }
    }
    // The second pass forms the forces anew and can clear the validity flag itself, so the flag is
    // asked again before any table is written.
    if (!o.Geldig()) return GeenKrachten(b);
    const nr3d::RapportKader3D kader{m, r, keuze.Aardbeving, taal, Omhullenden3D::n, o.Punten()};
    for (int richting : {0, 1}) {
      const bool geen = o.GeenWapening(richting);
      // The heading is written for both axes and is told whether the axis has no reinforcement;
      // the rows follow only when there is some.
      KopWapeningOmhullende3D(w, kader, richting, geen);
      if (geen) continue;
      WapeningOmhullendeRegels3D(richting);
      if (richting == 1) w.Regel(rapport::CN(kUitvoerLettergrootte).Cursief(), T(4843));
    }
  }

  void GeenKrachten(int b) {
    // Every reason other than a missing length gets the text about elastic bedding, so a new value
    // of OngeldigeVerdeling3D needs its own branch here.
    const std::string reden =
        o.Reden() == OngeldigeVerdeling3D::GeenLengte
            ? EigenTekst(taal, "de staaf heeft geen lengte.", "the beam has no length.", "der Balken hat keine Länge.")
            : EigenTekst(taal, "de staaf op bedding is niet oplosbaar.",
                         "the beam on elastic bedding cannot be solved.",
                         "der elastisch gebettete Balken ist nicht lösbar.");
    const std::string tekst =
        EigenTekst(taal, "De omhullenden van staaf ", "The envelopes of beam ", "Die Umhüllenden des Balkens ") +
        IntToStr(b) +
        EigenTekst(taal, " kunnen niet worden bepaald: ", " cannot be formed: ", " können nicht bestimmt werden: ") +
        reden;
    w.Regel(rapport::TNR(12).In(kleur::Rood).Vet(), tekst);
    // The text contains the bar number, so each failing bar is reported; a bar that fails in both
    // the base-case and the combination block gives the same text and is listed once.
    Meld(tekst);
  }

  /// The section of bar b over the list.
  void Staaf(int b, const std::vector<int>& lijst, bool basis, const NumeriekeVoortgang3D& voortgang) {
    // 1. The envelope over the list.
    o.Reset(b);
    // The whole list is added before anything is printed, because a row is final only after the
    // last case. The progress callbacks run before each case, and Geduld is told whether the
    // earthquake takes part.
    for (int c : lijst) {
      if (voortgang.Geduld) voortgang.Geduld(basis ? IsAardbevingsGeval(m, c) : BevatAardbeving(m, c));
      if (voortgang.Melding) voortgang.Melding(T(basis ? 1782 : 1796) + IntToStr(c));
      if (basis) o.VoegBasisGevalToe(c);
      else o.VoegCombinatieToe(c);
    }
    // Fouten() still holds the messages of earlier bars, which Meld filters out as duplicates.
    for (const std::string& f : o.Fouten()) Meld(f);
    // 2. The bar's title.
    w.LegeRegel();
    w.Regel(rapport::CN(14).In(kleur::Blauw).Vet(), T(1783) + IntToStr(b));
    w.Regel(rapport::CN(14).Vet(), std::string(13, '-'));
    w.LegeRegel();
    // The title is already written, so the reason for the missing tables stands under the right
    // bar.
    if (!o.Geldig()) return GeenKrachten(b);
    // 3. - 4. Forces and moments.
    KrachtTabellen(basis);
    // 5. Stresses and unity checks, or 6. reinforcement.
    if (o.MetSpanningen()) SpanningsTabel(b, basis);
    // The same list is run through once more here. For one model either this table or the stress
    // table appears, as the two conditions exclude each other.
    if (o.MetWapening()) WapeningsTabellen(b, lijst, basis, voortgang);
  }

  void Staven(const std::vector<int>& lijst, bool basis, const NumeriekeVoortgang3D& voortgang) {
    if (lijst.empty()) return;  // nothing to envelope: no rows of start values
    // Counts the bars of this call only: with both blocks on and three bars, the callback receives
    // 1, 2, 3 and then 1, 2, 3 again.
    int geschreven = 0;
    for (int b : keuze.UitvoerStaven) {
      Staaf(b, lijst, basis, voortgang);
      ++geschreven;
      if (voortgang.Staaf) voortgang.Staaf(geschreven);
    }
  }
};


}  // namespace

// Combinations count only when the model has more than one. With a single combination and the
// base-case envelope off the answer is false, and NumeriekRapport3DTekst then writes the per-case
// part.
bool OmhullendeVolgt3D(const Model& m, const NumeriekeUitvoerKeuze3D& keuze) {
  return keuze.OmhullendeBasisUitvoeren || (keuze.OmhullendeCombinatiesUitvoeren && m.AantalCombinaties > 1);
}

// vervolg tells that other report text comes before this one, so the document start is left out;
// the closing lines are written in either case. The result is the text only, and nothing is
// written to disk here.
std::string OmhullendenStaven3DTekst(const Model& m, const Resultaten3D& r, const Instellingen& instellingen,
                                     const NumeriekeUitvoerKeuze3D& keuze, const std::string& bestandsNaam,
                                     bool vervolg, const std::string& datum, const NumeriekeVoortgang3D& voortgang,
                                     std::vector<std::string>* meldingen) {
  // 1. The choices are checked before anything is written; 200 divisions, the printed
  //    points held to 3 .. 200; the lines of the whole report in one object.
  ControleerUitvoerKeuze3D(m, r, keuze, false, true);
  nr3d::Regels w(instellingen.RTFUitvoer, instellingen.UitvoerEmachtFormaat);
  const int n = Omhullenden3D::n;
  // One envelope object serves all bars and both blocks, so the check and the chains of bars are
  // set up once per report.
  Omhullenden3D lijnen(m, r, keuze.Aardbeving, AfdrukPunten(n, AantalPuntenAfdruk(keuze.AantalSneden, n)),
                       keuze.AlfaCr, keuze.AlfaCrComb);
  OmhullendenRapport o{m, r, keuze, w, instellingen.TaalOffset, lijnen, meldingen};
  auto T = [&](int i) { return o.T(i); };
  // 2. A document of its own when no per-case part precedes it.
  if (!vervolg) rapport::DocumentBegin(w);
  // 3. Base load cases, with the head of the envelopes.
  if (keuze.OmhullendeBasisUitvoeren) {
    w.LegeRegel();
    w.Regel(rapport::TNR(14).In(kleur::Rood).Vet(), T(1778));
    w.AlineaRegel(T(1779));
    w.LegeRegel();
    w.Regel(rapport::TNR(10), T(3316));
    w.AlineaRegel(T(387) + std::string(ProgrammaVersie));
    // An empty date means today; a caller that passes one gets text that does not depend on the
    // day it runs.
    w.AlineaRegel(T(1761) + (datum.empty() ? TijdNu("%Y-%m-%d") : datum));
    w.LegeRegel();
    RTFSchrijfTekst(w.Stroom(), w.Rtf(), m.KopTekst);
    w.LegeRegel();
    // A backslash begins a control word in RTF, so those in a path have to be doubled to appear as
    // characters.
    w.Regel(rapport::TNR(10), T(1762) + VerdubbelBackslash(bestandsNaam));
    w.LegeRegel();
    w.LegeRegel();
    w.Regel(rapport::TNR(13).In(kleur::Rood).Vet(), T(1781));
    o.Lijst(keuze.UitvoerOmhullendeBasis);
    w.Regel(rapport::TNR(10), T(1780));
    o.Staven(keuze.UitvoerOmhullendeBasis, true, voortgang);
  }
  // 4. Load combinations.
  if (keuze.OmhullendeCombinatiesUitvoeren && m.AantalCombinaties > 1) {
    w.OpmaakRegel(rapport::TNR(13).In(kleur::Rood).Vet());
    w.AlineaRegel(T(3319));
    o.Lijst(keuze.UitvoerOmhullendeCombinaties);
    o.Staven(keuze.UitvoerOmhullendeCombinaties, false, voortgang);
  }
  // 5. The end of the document.
  w.LegeRegel();
  w.Regel(rapport::TNR(12).Vet(), T(1775));
  w.LegeRegel();
  // Closes the RTF document, so nothing may be added to the stream after it.
  if (w.Rtf()) RTFAfsluiten(w.Stroom());
  return w.Inhoud();
}

std::string NumeriekRapport3DTekst(const Model& m, const Resultaten3D& r, const Instellingen& instellingen,
                                   const NumeriekeUitvoerKeuze3D& keuze, const std::string& bestandsNaam,
                                   const std::string& datum, const NumeriekeVoortgang3D& voortgang,
                                   std::vector<std::string>* meldingen) {
  const bool omhullende = OmhullendeVolgt3D(m, keuze);
  // The envelope choices are checked before the per-case part is formed, so that unusable choices
  // come to light before that work is done.
  if (omhullende) ControleerUitvoerKeuze3D(m, r, keuze, false, true);
  // The last term makes sure that one of the two parts is always formed: when no envelope follows,
  // the per-case part runs even with both of its own choices off.
  const bool perGeval = keuze.BasisBelastingenUitvoeren || keuze.CombinatiesUitvoeren || !omhullende;
  std::string tekst;
  if (perGeval) {
    NumeriekeUitvoerKeuze3D k = keuze;
    // Set on a copy, as the caller's choices are const. It tells the per-case part that the
    // envelope text comes after it; perGeval tells the envelope part the reverse through vervolg.
    k.OmhullendeVolgt = omhullende;
    tekst = UitvoerStaven3DTekst(m, r, instellingen, k, bestandsNaam, datum, voortgang, nullptr, meldingen);
  }
  if (omhullende)
    tekst += OmhullendenStaven3DTekst(m, r, instellingen, keuze, bestandsNaam, perGeval, datum, voortgang, meldingen);
  return tekst;
}

// Returns false, with no report written, when writing is not allowed or the critical factors are
// not obtained. Both questions come before the calculation of the report, which can take long.
bool SchrijfNumeriekRapport3D(const std::string& pad, const Model& m, const Resultaten3D& r,
                              const Instellingen& instellingen, const NumeriekeUitvoerKeuze3D& keuze, Shell& shell,
                              const NumeriekeVoortgang3D& voortgang) {
  if (!MagRapportSchrijven(pad, instellingen.ExterneEditor, instellingen.TaalOffset, shell)) return false;
  // The critical factors are filled into a copy, so the caller's choices stay unchanged and the
  // report reads AlfaCr and AlfaCrComb from k.
  NumeriekeUitvoerKeuze3D k = keuze;
  if (!VulKritiekeFactoren3D(m, r, k, shell)) return false;
  std::vector<std::string> meldingen;
  // pad is also the file name printed in the head, and the empty date makes the report use
  // today's.
  const std::string tekst = NumeriekRapport3DTekst(m, r, instellingen, k, pad, {}, voortgang, &meldingen);
  // The text is complete before the file is touched, so an exception while forming it leaves an
  // existing report as it was. The texts are UTF-8 in memory and are converted to code page 1252
  // in one step at the end.
  WriteFileAtomic(pad, Utf8ToCp1252(tekst));
  // Messages come after the write, so the report already exists when the user reads what could not
  // be formed in it.
  ToonRapportMeldingen(meldingen, shell);
  return true;
}
