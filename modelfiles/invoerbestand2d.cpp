// The parts of the writer of the 2D model file, each writing what follows its section's
// line (invoerbestand_delen.h). The reader is in invoerbestand2d_lezen.cpp.

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "model/model.h"
#include "model/modeltabellen.h"
#include "modelfiles/invoerbestand.h"
#include "modelfiles/invoerbestand2d_groepen.h"
#include "modelfiles/invoerbestand_delen.h"

namespace modelbestand {

// ---- 2. Set-ups ----------------------------------------------------------------------------

void Schrijver2D::Instellingen2D() {
  // The order of these calls is the order of the lines in the file, so moving one changes the
  // layout that the reader meets.
  Schrijf(Aantallen);
  Schrijf(kvi::StatischeBerekening);
  Schrijf(GeconcentreerdeMassamatrix);
  Schrijf(kvi::GeometrischNietLineair);
  // The non-linear block is left out entirely when the flag is off; nothing takes its place, so
  // the unit lines then follow directly.
  if (m_.GeometrischNietLineair2D) NietLineairBlok(2);
  Schrijf(KeuzeEenheden);
  Eenheden();
  Schrijf(kvi::Raster);
}

// The base class is named because this method has the same name as the base one, which does the
// writing and takes the prestress setting as its argument.
void Schrijver2D::Belastinggevallen() { SchrijverBasis::Belastinggevallen(VoorspanningBeschikbaar); }

// ---- 4. Nodes (1-3 and 5 in SchrijverBasis) ---------------------------------------------

void Schrijver2D::Knopen() {
  Schrijf(kvi::Knopen);
}

// ---- 6. Bar properties -------------------------------------------------------------------

void Schrijver2D::Eigenschappen() {
  const TStEig& st = m_.StEig;
  const int n = m_.AantalStaven;

  Schrijf(kvi::Algemeen);
  L(kvi::LabelBeschrijvingen);
  // Bars count from 1 and STAAFTYPE from 0, hence k - 1. A bar without a description still gets
  // its line, which keeps line and bar number in step.
  for (int k = 1; k <= n; ++k) L("    " + EenRegel(st.STAAFTYPE[Ix(k - 1)]));
  Schrijf(kvi::Doorsneden);
  Schrijf(kvi::Spanningen);
  Schrijf(kvi::SpanningsBerekening);
  Schrijf(kvi::SpanningsWaarden);
  Schrijf(kvi::WpWe);
  Schrijf(ControleSchakelaars);
  Schrijf(HoutControle);
  // Four parts of this section depend on the model: this block, the timber block, the concrete
  // block and the plastic values. The design block is written in all cases, even with no design
  // sections.
  if (st.EC3DataAanwezig) EC3Blok();
  Schrijf(kvi::KnikControleEC3);
  Schrijf(KnikControleEC5);
  Schrijf(KnikInVlakPerStaaf);
  Schrijf(KnikGroepen);
  Schrijf(kvi::KnikFactoren);
  if (m_.SpanningsControleEC5) HoutBlok();
  OntwerpBlok();
  Schrijf(AanTePassenStaven);
  Schrijf(kvi::Dwarskracht);
  Schrijf(kvi::Wapening);
  Schrijf(kvi::MomentVerschuiving);
  if (m_.WapeningsBerekening2D) BetonBlok();
  Schrijf(kvi::Plastisch);
  Schrijf(kvi::PlastischeScharnieren);
  if (m_.PlastischeScharnierenBerekenen) Schrijf(kvi::PlastischeWaarden);
  Schrijf(kvi::Draad);
}

void Schrijver2D::EC3Blok() {
  const TStEig& st = m_.StEig;
  Schrijf(EC3Factoren);
  L("Extra properties:  Width    Height   Thickness_Web Thickness_Flange  Radius_Root Strong_Axis");
  // The last argument is false here and true in OntwerpBlok, where the questions end at the first
  // shape that applies. Bars are addressed from 0, design sections from 1.
  for (int k = 1; k <= m_.AantalStaven; ++k) Doorsnedevormen(st, Ix(k - 1), kvi::EC3Vormen, false);
}

void Schrijver2D::HoutBlok() {
  Schrijf(kvi::HoutSoort);
  Schrijf(kvi::HoutKlassen);
  Schrijf(kvi::HoutDuur);
}

void Schrijver2D::OntwerpBlok() {
  const TOntwerpOptie& o = m_.OntwerpOptie;
  // The design arrays are used from index 1 up to and including n; slot 0 is not written.
  const int n = o.Aantal;
  Schrijf(OntwerpOptieKop);
  Schrijf(AantalOntwerpSecties);
  L(LabelOntwerpBeschrijving);
  for (int k = 1; k <= n; ++k) {
    std::string t = EenRegel(o.Beschrijving[Ix(k)]);
    // Strips leading blanks: "  ab" becomes "ab", and a text of blanks alone becomes empty. The
    // empty text is still written as a line, so there are n description lines whatever the texts
    // hold.
    t.erase(0, t.find_first_not_of(' ') == std::string::npos ? t.size() : t.find_first_not_of(' '));
    L(t);
  }
  Schrijf(kvi::OntwerpSecties);
  L(kvi::LabelOntwerpHout);
  // The label above stands in the file even without the EC5 check; just the values depend on it.
  if (m_.SpanningsControleEC5) Schrijf(kvi::OntwerpHout);
  L(LabelOntwerpVormen);
  L(TitelOntwerpVormen);
  // The questions stop at the first shape that applies.
  for (int k = 1; k <= n; ++k) Doorsnedevormen(o, Ix(k), kvi::OntwerpVormen, true);
}

void Schrijver2D::BetonBlok() {
  Schrijf(kvi::Beton);
  Schrijf(kvi::BetonFactorenKop);
  // One of the two sets of material factors is written, never both. The second branch starts with
  // VolgensNEN, which has no counterpart in the first.
  if (m_.MateriaalfactorenEurocode) {
    Schrijf(kvi::MateriaalfactorenEC);
  } else {
    Schrijf(kvi::VolgensNEN);
    Schrijf(kvi::MateriaalfactorenNEN);
  }
  Schrijf(kvi::HoekenWapening);
}

// ---- 7, 8, 9. Supports, connections, eccentricities ---------------------------------------

void Schrijver2D::Opleggingen() {
  Schrijf(kvi::RolOplegging);
  Schrijf(kvi::OpleggingWaarden);
}

void Schrijver2D::Aansluitingen() {
  Schrijf(kvi::Aansluitingen);
}

void Schrijver2D::Excentriciteiten() {
  Schrijf(kvi::Excentriciteiten);
}

// ---- 10, 11. Loads -----------------------------------------------------------------------

void Schrijver2D::KnoopBelastingen() {
  // This heading is written once for the whole section, while the label below returns for each
  // basic load case.
  L("  F-Xaxis                 F-Yaxis                 Moment");
  for (int c = 1; c <= m_.AantalBasisBelastingen; ++c) {
    const auto& kb = m_.KnoopBelastingen[Ix(c - 1)];
    L(kvi::LabelBasisBelasting);
    for (int k = 1; k <= m_.AantalKnopen; ++k) {
      // The loads of a case lie in one flat array with three values per node: node 1 uses 0 to 2,
      // node 4 uses 9 to 11. Nodes without load get their line too, so the node number follows
      // from the position.
      const std::size_t i = 3 * Ix(k - 1);
      L("  " + R(kb[i]) + " " + R(kb[i + 1]) + " " + R(kb[i + 2]) + " ");
    }
  }
}

void Schrijver2D::StaafBelastingen() {
  // The counts of all lists come first, because the lists themselves carry no count of their own.
  LastAantallen();
  for (StaafLastSoort2D soort : kvi::StaafLastVolgorde2D) {
    // The storage kind decides what is written. A kind marked Lijst must have an entry that
    // LastLijst can find, as the result is dereferenced without a test; a kind marked Geen leaves
    // no trace in the file.
    switch (Gegevens(soort).opslag) {
      case LastOpslag2D::Geen: break;
      case LastOpslag2D::Lijst: Schrijf(*kvi::LastLijst(soort)); break;
      case LastOpslag2D::PerStaaf: WillekeurigeBelastingen(); break;
    }
  }
}

void Schrijver2D::LastAantallen() {
  L(kvi::LabelBelastingAantallen);
  L(kvi::TitelBelastingAantallen);
  // One line per load case, holding one count per list in the order of StaafLastLijsten2D. Each
  // count is preceded by the number of blanks its list asks for.
  for (int c = 1; c <= m_.AantalBasisBelastingen; ++c) {
    L(kvi::LabelBasisBelasting);
    std::string r;
    for (const kvi::StaafLastLijst2D& l : kvi::StaafLastLijsten2D)
      r += Blanco(l.tussenruimte) + I(l.aantallenVan(m_)[Ix(c - 1)]);
    L(r);
  }
}

// Writes any list-type bar load from its description: labels, row template and column getters come
// from l, so one routine serves all these lists. A case with no loads gives just its label.
void Schrijver2D::Schrijf(const kvi::StaafLastLijst2D& l) {
  L(l.label);
  L(l.titel);
  for (int c = 1; c <= m_.AantalBasisBelastingen; ++c) {
    L(kvi::LabelBasisBelasting);
    const std::size_t g = Ix(c - 1);
    for (int j = 0; j < l.aantallenVan(m_)[g]; ++j) {
      // hoek is optional. A list without it gets neither the question nor the answer line; a list
      // with it gets both before each load.
      if (l.hoek) {
        L(l.hoekLabel);
        L("    " + YN(l.hoek(m_, g, Ix(j))));
      }
      std::string r;
      // The row template is filled from left to right, van being the first character not yet
      // copied. With "  {}  {}" the first column is found at 2 and van becomes 4, the second is
      // found at 6 and van becomes 8, which leaves an empty tail. The template needs a "{}" for
      // each column, since the search result is used unchecked.
      std::size_t van = 0;
      for (const kvi::LastKolom& k : l.kolommen) {
        const std::size_t plek = l.regel.find("{}", van);
        r += l.regel.substr(van, plek - van);
        van = plek + 2;
        const double x = k.waarde(m_, g, Ix(j));
        // The getters return a double for whole numbers as well; those are cast back, so 3.0 is
        // written as the integer 3.
        r += k.vorm == Veldvorm::I ? I(static_cast<long long>(x)) : R(x);
      }
      L(r + std::string(l.regel.substr(van)));
    }
  }
}

void Schrijver2D::WillekeurigeBelastingen() {
  const int nc = m_.AantalBasisBelastingen;
  Schrijf(kvi::WillekeurigeBelastingen);
  L(kvi::LabelWillekeurigAanwezig);
  for (int c = 1; c <= nc; ++c) L("   " + YN(m_.WillekeurigeBelastingAanwezig[Ix(c - 1)]));
  L(kvi::TitelWillekeurigeBelastingen);
  for (int c = 1; c <= nc; ++c) {
    L(kvi::LabelBasisBelasting);
    // A case switched off shows just its label here. If it still holds values, its rows follow in
    // the second block below.
    if (m_.WillekeurigeBelastingAanwezig[Ix(c - 1)]) WillekeurigeRijen(c);
  }
  // A case switched off keeps what its rows hold: a save and a reopen lose nothing.
  std::vector<bool> bewaard(Ix(std::max(nc, 0)), false);
  // With flags yes, no, no and values left in case 3 alone, bewaard becomes false, false, true.
  // Cases switched on are excluded because their rows have been written already.
  for (int c = 1; c <= nc; ++c) bewaard[Ix(c - 1)] = !m_.WillekeurigeBelastingAanwezig[Ix(c - 1)] && WillekeurigIngevuld(c);
  // Without such a case the second block is omitted with its label, so the section ends after the
  // ordinary rows.
  if (std::find(bewaard.begin(), bewaard.end(), true) == bewaard.end()) return;
  L(kvi::LabelWillekeurigBewaard);
  for (int c = 1; c <= nc; ++c) L("   " + YN(bewaard[Ix(c - 1)]));
  for (int c = 1; c <= nc; ++c) {
    L(kvi::LabelBasisBelasting);
    if (bewaard[Ix(c - 1)]) WillekeurigeRijen(c);
  }
}

// The rows of case c, one line per bar: the global flag, then elements 1 to 21. A case
// without arbitrary loads holds no row of bars: its lines are all zero.
void Schrijver2D::WillekeurigeRijen(int c) {
  const auto& globaal = m_.WillekeurigeBelastingen2D.Globaal[Ix(c - 1)];
  const auto& belasting = m_.WillekeurigeBelastingen2D.Belasting[Ix(c - 1)];
  for (int k = 1; k <= m_.AantalStaven; ++k) {
    const auto& w = Elem(belasting, Ix(k - 1));
    std::string r = "   " + B(Elem(globaal, Ix(k - 1))) + Blanco(5);
    // Element 0 is not part of the row, so each row must hold at least 22 elements.
    for (std::size_t i = 1; i <= 21; ++i) r += R(w[i]) + " ";
    L(r);
  }
}

// A case counts as filled when some bar has its global flag set or a non-zero value from element 1
// on. A flag with all values zero is therefore enough to have the rows kept.
bool Schrijver2D::WillekeurigIngevuld(int c) const {
  const auto& globaal = m_.WillekeurigeBelastingen2D.Globaal[Ix(c - 1)];
  const auto& belasting = m_.WillekeurigeBelastingen2D.Belasting[Ix(c - 1)];
  for (int k = 1; k <= m_.AantalStaven; ++k) {
    const auto& w = Elem(belasting, Ix(k - 1));
    if (Elem(globaal, Ix(k - 1)) || std::any_of(w.begin() + 1, w.end(), [](double x) { return x != 0; })) return true;
  }
  return false;
}

// ---- 12 to 19. Springs, bedding, masses, ties, influence lines, discs ---------------------

void Schrijver2D::VerendeKnopen() {
  const VerendeKnopenTyp& v = m_.VerendeKnopen;
  const int s = m_.AantalVerendeKnopen;
  Schrijf(kvi::AantalVeren);
  if (s > 0) {
    Schrijf(kvi::LineaireVeren);
    Schrijf(kvi::PlastischeVeren);
    L(kvi::LabelPlastischeVeren);
    L("  NonLinearX-axis                                 NonLinearY-axis                        "
      "         NonLinearRotation");
    L("  MaxForce                Minforce                MaxForce                Minforce      "
      "          MaxMoment               MinMoment");
    // The headings above depend on there being springs, the rows on this switch as well. The
    // spring arrays are used from index 1.
    if (v.PlastischeVeren)
      for (int k = 1; k <= s; ++k) {
        const auto& x = v.PlastischX[Ix(k)];
        const auto& y = v.PlastischY[Ix(k)];
        const auto& r = v.PlastischRot[Ix(k)];
        // Per direction the maximum goes first and the minimum second, as in the heading: index 0
        // is the maximum, index 1 the minimum.
        L("  " + R(x[0]) + " " + R(x[1]) + " " + R(y[0]) + " " + R(y[1]) + " " + R(r[0]) + " " +
          R(r[1]));
      }
  }
}

void Schrijver2D::Bedding() {
  const int e = m_.AantalBeddingStaven;
  Schrijf(kvi::AantalBeddingStaven);
  if (e > 0) Schrijf(kvi::BeddingWaarden);
}

void Schrijver2D::Massas() {
  Schrijf(kvi::Massas);
}

void Schrijver2D::Koppelingen() {
  const int g = m_.AantalGekoppeldeKnopen;
  L(kvi::LabelAantalKoppelingen);
  L("   " + I(g));
  for (int k = 1; k <= g; ++k) {
    const GekoppeldeKNP& t = m_.GekoppeldeKnopen[Ix(k)];
    L(kvi::LabelKoppelKnopen);
    L("   " + I(t.OnAfhKnoop) + Blanco(15) + I(t.AfhKnoop));
    L("Matrix T");
    std::string r;
    // The matrix goes row by row onto a single line, so the row boundaries are not visible in the
    // file.
    for (const auto& rij : t.T)
      for (double x : rij) r += R(x) + " ";
    L(r);
    L(kvi::LabelKoppelVector);
    // C is stored as a column, so the three values are taken from successive rows of column 0.
    L(R(t.C[0][0]) + " " + R(t.C[1][0]) + " " + R(t.C[2][0]) + " ");
  }
}

void Schrijver2D::Invloedslijnen() {
  const int n = m_.AantalInvloedslijnen;
  Schrijf(kvi::AantalInvloedslijnen);
  if (n > 0) {
    Schrijf(kvi::Invloedslijnen);
    Schrijf(kvi::AantalLastStelsels);
    Schrijf(kvi::LastStelsels);
    Schrijf(kvi::OmgekeerdeLooprichting);
  }
}

void Schrijver2D::SchijvenGeometrie() {
  const int d = m_.AantalSchijven;
  // Shared by outlines and holes. It gives the point numbers alone, each followed by a blank; the
  // callers put the count in front. With no points the result is empty.
  auto punten = [](const TypeKnopenSchijven& p) {
    std::string r;
    for (int i = 0; i < p.AantalPolynoomPunten; ++i) r += I(Elem(p.PolynoomPunten, Ix(i))) + " ";
    return r;
  };
  Schrijf(kvi::SchijvenBerekenen);
  Schrijf(kvi::AantalSchijven);
  if (d > 0) {
    L(kvi::LabelSchijfPunten);
    // The outlines of all discs are written first; mesh fineness and holes follow in a second pass
    // over the discs.
    for (int k = 1; k <= d; ++k) {
      const auto& p = m_.SchijfKnopen[Ix(k - 1)];
      L("   " + I(p.AantalPolynoomPunten) + " " + Blanco(21) + punten(p));
    }
    L(kvi::LabelGaten);
    for (int k = 1; k <= d; ++k) {
      // The number of holes comes from the mesh data, not from the size of the hole list, so the
      // two must be kept in agreement.
      const int h = m_.SchijfNetten[Ix(k - 1)].NumberOfHoles;
      const auto& gaten = m_.SchijfGaten[Ix(k - 1)];
      L(kvi::LabelNetFijnheid);
      L("   " + I(m_.SchijfNetFijnheid[Ix(k - 1)]));
      L(kvi::LabelAantalGaten);
      L("    " + I(h));
      for (int g = 1; g <= h; ++g) {
        const auto& gat = Elem(gaten, Ix(g - 1));
        L(kvi::LabelGatPunten);
        L("    " + I(gat.AantalPolynoomPunten) + Blanco(19) + punten(gat));
      }
    }
    Schrijf(kvi::NetAanStaven);
  }
}

void Schrijver2D::SchijvenOpleggingen() {
  for (int k = 1; k <= m_.AantalSchijven; ++k) {
    const int p = m_.SchijfKnopen[Ix(k - 1)].AantalPolynoomPunten;
    const auto& randen = m_.SchijfNetten[Ix(k - 1)].BorderConditions;
    L(kvi::LabelSchijf);
    L("   DeltaX-Direction        DeltaX-Direction");
    // There is one line per edge between successive points, thus one fewer than there are points:
    // 5 points give 4 lines, and 0 or 1 point gives none.
    for (int e = 1; e <= p - 1; ++e) {
      const auto& r = Elem(randen, Ix(e - 1));
      L("   " + R(r[0]) + " " + R(r[1]));
    }
  }
}

void Schrijver2D::SchijvenEigenschappen() {
  const int d = m_.AantalSchijven;
  if (d > 0) {
    Schrijf(kvi::SchijfEigenschappen);
    Schrijf(kvi::SchijvenVlakspanning);
  }
}

// ---- 20. Prestressing ----------------------------------------------------------------------

void Schrijver2D::Voorspanning() {
  // Without prestressing this flag is the whole section.
  L(B(m_.VoorspanningAanwezig));
  if (m_.VoorspanningAanwezig) {
    const TEigenschappenVoorsp& ev = m_.EigenschappenVoorsp;
    const int n = m_.AantalStaven;
    L("&PrestressProperties");
    L(I(ev.Aantal));
    L("  Friction  wobble  slip_m  slip_ n  Class Rho_1000  fpk  fp0_1k  Fp  Ap");
    for (int k = 1; k <= ev.Aantal; ++k) {
      // The cable properties are used from index 1, unlike the per-bar arrays further down, which
      // start at 0.
      const std::size_t s = Ix(k);
      L(EenRegel(Elem(ev.KabelOmschrijving, s)));
      L(R(Elem(ev.Mu_wrijving, s)) + " " + R(Elem(ev.K_wobble, s)) + " " +
        R(Elem(ev.Del_m_Slip, s)) + " " + R(Elem(ev.Del_n_Slip, s)) + " " +
        I(Elem(ev.Klasse, s)) + " " + R(Elem(ev.Rho_1000, s)) + " " + R(Elem(ev.fpk, s)) + " " +
        R(Elem(ev.fp0_1k, s)) + " " + R(Elem(ev.Fp, s)) + " " + R(Elem(ev.Ap, s)));
    }

    // The empty first entry lets the cable type, 1 to 4, serve directly as index.
    static const char* const titels[5] = {"", "Em    Xp    Ep    En", "Em    Rm    Xp    Ep   En   Rn",
                                          "Em    Rm    Xp    Ep   En", "Em    Xp    Ep    En   Rn"};
    L("Geometrical properties of cables");
    for (int k = 1; k <= n; ++k) {
      const auto& kabels = m_.VoorspanKabels[Ix(k - 1)];
      L("Beam nr. " + I(k));
      // All four types are written for each bar, also those with zero cables, which then consist
      // of their headings and the count.
      for (int vorm = 1; vorm <= 4; ++vorm) {
        const TVoorspanningKabelType& kt = kabels[Ix(vorm)];
        L("Cable type nr.: " + I(vorm));
        L("Number of cables");
        L(I(kt.Aantalkabels));
        L(titels[vorm]);
        for (int c = 1; c <= kt.Aantalkabels; ++c) {
          const TVoorspanKabel& kb = Elem(kt.Kabels, Ix(c - 1));
          std::vector<double> w;
          // The values must stand in the order of the heading in titels. Type 1 has neither Rm nor
          // Rn, type 2 has both, type 3 lacks Rn and type 4, the default, lacks Rm.
          switch (vorm) {
            case 1: w = {kb.Em, kb.Xp, kb.Ep, kb.En}; break;
            case 2: w = {kb.Em, kb.Rm, kb.Xp, kb.Ep, kb.En, kb.Rn}; break;
            case 3: w = {kb.Em, kb.Rm, kb.Xp, kb.Ep, kb.En}; break;
            default: w = {kb.Em, kb.Xp, kb.Ep, kb.En, kb.Rn};
          }
          std::string r;
          for (std::size_t j = 0; j < w.size(); ++j) r += (j ? " " : "") + R(w[j]);
          L(r);
          L(Trim(EenRegel(kb.VoorspanZijde)));
          L(I(kb.SysteemNr) + " " + I(kb.AantalSysteemNr));
        }
      }
    }

    const TKrimpRelaxatie& kr = m_.KrimpRelaxatie;
    L("Concrete properties");
    L(R(kr.KrimpBeton) + " " + R(kr.KruipfactorBeton));
    L("Relaxation time prestress steel");
    L(R(kr.RelaxatieTijd));
    L("BASE loadcases prestress");
    L(I(kr.VoorspanBasisBelBijSpannen) + " " + I(kr.VoorspanBasisBelNaSpannen));
    L("Prestress on beam numbers");
    // A second pass over bars and types writes the normal forces. The number of cables is not
    // repeated here: it is the one written with the geometry above.
    for (int k = 1; k <= n; ++k) {
      const auto& vlaggen = m_.VoorgespannenStaven[Ix(k - 1)];
      const auto& nk = m_.VoorspanNormaalKracht[Ix(k - 1)];
      const auto& kabels = m_.VoorspanKabels[Ix(k - 1)];
      for (int vorm = 1; vorm <= 4; ++vorm) {
        const bool aan = vlaggen[Ix(vorm)];
        L(B(aan));
        // For a type that is off the flag is all that is written, even if its cables exist.
        if (!aan) continue;
        L(kvi::LabelVoorspanNormaalKracht);
        for (int c = 1; c <= kabels[Ix(vorm)].Aantalkabels; ++c)
          for (int reeks = 1; reeks <= 2; ++reeks) {
            const auto& punten = nk.Punten(vorm, c, reeks);
            // Points in use hold a force above -1. The points are written up to the last
            // one in use, so that a point in use after an unused one is not lost; an
            // unused point in between keeps its -1 and reads back as unused.
            std::size_t q = 0;
            // As pt counts from 1, q is both the last point in use and the number to write. Forces
            // 120, -1, 80, -1 give q = 3; if no point is in use q stays 0 and no point lines
            // follow.
            for (std::size_t pt = 1; pt <= std::min<std::size_t>(punten.size(), MaxVoorspanPunten); ++pt)
              if (punten[pt - 1].Grootte > -1) q = pt;
            L(I(static_cast<long long>(q)));
            for (std::size_t pt = 0; pt < q; ++pt) {
              L(R(punten[pt].Plaats) + " " + R(punten[pt].Grootte) + " " + R(punten[pt].Hoek));
              // Each point takes two lines, the second for its explanation, which is written even
              // when empty.
              L(EenRegel(punten[pt].Toelichting));
            }
          }
      }
    }

    L("Extra reinforcement");
    L(B(m_.ExtraWapeningAanwezig));
    // The flag is always written within a prestressed model; heading and rows, one per bar, follow
    // when it is set.
    if (m_.ExtraWapeningAanwezig) {
      L("fck   ftk  CoverAbove  CoverUnder   As_Above  As_under");
      for (int k = 1; k <= n; ++k) {
        const auto& w = m_.ExtraWapeningVoorspanning[Ix(k - 1)];
        L(R(w.StaalKwal) + " " + R(w.DekkingBoven) + " " + R(w.DekkingOnder) + " " +
          R(w.WapBoven) + " " + R(w.WapOnder));
      }
    }
    L(kvi::LabelVoorspanFactoren);
    L(R(ev.γP_fav) + " " + R(ev.γsp) + "  " + R(ev.γc) + "  " + R(ev.γs));
  }
}

}  // namespace modelbestand
