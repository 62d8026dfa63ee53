// The parts of the writer of the 3D model file, each writing what follows its section's
// line (invoerbestand_delen.h). The reader is in invoerbestand3d_lezen.cpp.

#include <exception>
#include <string>
#include <vector>

#include "model/model.h"
#include "model/modeltabellen.h"
#include "model/welvingzijde.h"
#include "modelfiles/invoerbestand.h"
#include "modelfiles/invoerbestand3d_groepen.h"
#include "modelfiles/invoerbestand_delen.h"

namespace modelbestand {

// Turns the 3D model in m_ into the text of the model file, section by section, and only reads the
// model. A section is a fixed run of labels, value groups passed to Schrijf, and loops over bars,
// nodes or load cases. Much of the optional data stands behind a presence flag or a count that is
// written even when nothing follows it, so a reader can tell where the next part begins. Many rows
// carry no bar or node number and are known by their position alone. The order of lines and loops
// is therefore part of the format, and a change here needs the same change in the reader.
double Schrijver3D::SE(int staaf, SE3D kolom) const { return ::SE(m_, staaf, kolom); }

// ---- 2. Stored 3D view -------------------------------------------------------------------

void Schrijver3D::PlotLayout() {
  const ::PlotLayout3D& p = m_.PlotLayout3D;
  L(B(p.Zoemen));
  L(R(p.OogHoek) + " " + R(p.ZoomFactor) + " " + R(p.VerschuivingX3D) + " " +
    R(p.VerschuivingY3D));
  std::string camera;
  // The three vectors go on one line, rotation vector first, then eye point, then view point. The
  // blank is put before each number except the first, so the line has none at its start or end.
  for (const XYZ_Array* v : {&p.RotatieVector, &p.OogPunt, &p.KijkPunt})
    for (double x : *v) camera += (camera.empty() ? "" : " ") + R(x);
  L(camera);
  L(I(p.ScrollBereikHorizontaal) + " " + I(p.ScrollBereikVerticaal) + " " + I(p.BeeldBreedte) +
    " " + I(p.BeeldHoogte));
  Schrijf(k3i::SchaalDoorsnedeHoogte);
}

// ---- 3. Earthquake data ------------------------------------------------------------------

void Schrijver3D::Aardbeving() {
  Schrijf(k3i::Aardbeving);
}

// ---- 4. Set-ups --------------------------------------------------------------------------

void Schrijver3D::Instellingen3D() {
  Schrijf(Aantallen);
  Schrijf(KeuzeEenheden);
  Eenheden();
  Schrijf(k3i::Instellingen);
  Schrijf(GeconcentreerdeMassamatrix);
  Schrijf(k3i::GeometrischNietLineair);
  // The block exists in the file only when the non-linear option is on, so the reader has to know
  // that option before it gets here.
  if (m_.GeometrischNietLineair3D) NietLineairBlok(3);
}

// The qualified name sends the call to the base class's writer instead of back to this method.
void Schrijver3D::Belastinggevallen() { SchrijverBasis::Belastinggevallen(false); }

// ---- 6. Nodes (1, 5 and 7 in SchrijverBasis) --------------------------------------------

void Schrijver3D::Knopen() {
  Schrijf(k3i::Knopen);
}

// ---- 8. Bar properties -------------------------------------------------------------------

void Schrijver3D::Eigenschappen() {
  // Bar arrays count from 0 while bars count from 1, hence k - 1 throughout. Each optional table
  // below is first scanned over all the bars. One bar with data is enough to have the table
  // written for the whole model.
  const TStEig& st = m_.StEig;
  const int n = m_.AantalStaven;

  // Gravity and descriptions.
  L(k3i::LabelMateriaal);
  Schrijf(k3i::Materiaal);
  L(k3i::LabelBeschrijvingenAanwezig);
  bool beschrijvingen = false;
  for (int k = 1; k <= n; ++k) beschrijvingen |= !st.STAAFTYPE[Ix(k - 1)].empty();
  L("   " + YN(beschrijvingen));
  // With three bars of which only bar 2 has a description, three lines are still written. Leaving
  // out the empty ones would move the text of bar 2 to bar 1.
  if (beschrijvingen)
    for (int k = 1; k <= n; ++k) L("    " + EenRegel(st.STAAFTYPE[Ix(k - 1)]));
  Schrijf(k3i::Dichtheden);

  // Section properties: the warping constant stands third and the second moment about y
  // fourth, under the title words in the other order.
  Schrijf(k3i::Geometrie);
  L(k3i::TitelDoorsnede);
  for (int k = 1; k <= n; ++k) {
    L("   " + R(SE(k, SE3D::A)) + " " + R(SE(k, SE3D::It)) + " " + R(SE(k, SE3D::Iw)) + " " +
      R(SE(k, SE3D::Iy)) + " " + R(SE(k, SE3D::Iz)) + " " + R(SE(k, SE3D::Beta)) + " " +
      R(SE(k, SE3D::Ipolar)));
    // The letter is made into a string first, because adding a bare char to a literal would move
    // the pointer instead of joining text.
    L("   " + std::string(1, WelvingLetter(st.WelvingZijde[Ix(k - 1)])));
  }

  // Section moduli, stress limits, plastic ratios.
  Schrijf(k3i::Spanningen1);
  L(k3i::LabelWaardenAanwezig);
  // The test is for exactly zero, so a negative or very small modulus also counts as present. The
  // stress limits and the plastic ratios below are tested in the same way.
  bool moduli = false;
  for (int k = 1; k <= n; ++k)
    for (double w : st.WeerstandsMom3D[Ix(k - 1)]) moduli |= w != 0;
  L("   " + YN(moduli));
  if (moduli) Schrijf(k3i::WeerstandsMomenten);
  Schrijf(k3i::Spanningen2);
  L(k3i::LabelWaardenAanwezig);
  bool grenzen = false;
  for (int k = 1; k <= n; ++k)
    for (double s : st.MaxMinSpanningen3D[Ix(k - 1)]) grenzen |= s != 0;
  L("   " + YN(grenzen));
  if (grenzen) Schrijf(k3i::SpanningsGrenzen);
  // A sound ratio is at least 1; any other value that is not zero is written as well, so
  // that saving never loses what was entered.
  L(k3i::LabelVerhoudingen);
  bool verhoudingen = false;
  for (int k = 1; k <= n; ++k) verhoudingen |= SE(k, SE3D::WpWeY) != 0 || SE(k, SE3D::WpWeZ) != 0;
  L("   " + YN(verhoudingen));
  if (verhoudingen) Schrijf(k3i::Verhoudingen);

  // Check switches.
  Schrijf(ControleSchakelaars);
  Schrijf(HoutControle);
  Schrijf(KnikControleEC5);
  // Nothing in this method marks a skipped block, so the flag that decides it must be known to the
  // reader from elsewhere in the file. The same goes for the timber block below.
  if (st.EC3DataAanwezig) EC3Blok();

  // Other shapes and buckling data.
  Schrijf(k3i::AndersGevormd);
  Schrijf(k3i::Knikcontroles);
  Schrijf(KnikInVlakPerStaaf);
  Schrijf(KnikGroepen);
  Schrijf(k3i::KnikFactoren);

  if (m_.SpanningsControleEC5) HoutBlok();
  // Called without a condition, unlike the timber block: the concrete block writes its first group
  // in any case and then decides for itself whether to go on.
  BetonBlok();
  OntwerpBlok();

  // Shear deformation and masses.
  Schrijf(k3i::Dwarskracht);
  L(k3i::LabelWaardenAanwezig);
  bool vormfactoren = false;
  // One non-zero factor in either direction on any bar makes the table present for all bars.
  for (int k = 1; k <= n; ++k) vormfactoren |= SE(k, SE3D::KappaY) != 0 || SE(k, SE3D::KappaZ) != 0;
  L("   " + YN(vormfactoren));
  if (vormfactoren) Schrijf(k3i::DwarskrachtWaarden);
  Massas();
}

void Schrijver3D::EC3Blok() {
  const TStEig& st = m_.StEig;
  Schrijf(EC3Factoren);
  L(k3i::LabelEC3Maten);
  // Shares its helper with the design sections in OntwerpBlok, but with its own table of shapes
  // and with bars indexed from 0.
  for (int k = 1; k <= m_.AantalStaven; ++k) Doorsnedevormen(st, Ix(k - 1), k3i::EC3Vormen, false);
}

void Schrijver3D::HoutBlok() {
  L(LabelHoutSoort);
  Schrijf(k3i::HoutSoort);
  L(LabelHoutKlassen);
  Schrijf(k3i::HoutKlassen);
  L(LabelHoutDuur);
  Schrijf(k3i::HoutDuur);
}

void Schrijver3D::BetonBlok() {
  // Stands before the test on purpose: this group is also written for a model without
  // reinforcement, and only the title, the values and the factors are left out then.
  Schrijf(k3i::Wapening);
  if (!m_.Wapening3DAanwezig) return;
  L(k3i::TitelBeton);
  // All bars share one line, eight numbers each, without a break between bars. The values of bar k
  // start at number 8(k - 1) + 1, so bar 2 starts at the ninth.
  std::string r;
  for (int k = 1; k <= m_.AantalStaven; ++k) {
    const auto& rij = m_.StEig.StaafGewapendbeton[Ix(k - 1)];
    for (int i = 0; i < 8; ++i) r += R(rij[Ix(i)]) + " ";
  }
  L(r);
  Schrijf(k3i::BetonFactoren);
}

void Schrijver3D::OntwerpBlok() {
  const TOntwerpOptie& o = m_.OntwerpOptie;
  Schrijf(OntwerpOptieKop);
  Schrijf(AantalOntwerpSecties);
  L(LabelOntwerpBeschrijving);
  // Design sections are indexed from 1 here, so element 0 is not written. Using k - 1 as for the
  // bars would shift every description by one section.
  for (int k = 1; k <= o.Aantal; ++k) L(EenRegel(o.Beschrijving[Ix(k)]));
  Schrijf(k3i::OntwerpSecties);
  Schrijf(AanTePassenStaven);
  L(LabelOntwerpVormen);
  L(TitelOntwerpVormen);
  // Per design section the shapes are asked in turn; the first that is true ends its chain.
  for (int k = 1; k <= o.Aantal; ++k) Doorsnedevormen(o, Ix(k), k3i::OntwerpVormen, true);
}

void Schrijver3D::Massas() {
  // The masses are needed by a natural-frequency or earthquake calculation; a static model
  // may hold them all the same (for the next dynamic run), and then they are kept too.
  bool massas = false;
  // A single non-zero value at any node is enough. Elem is used for the four values, so the test
  // does not index the row directly.
  for (int k = 1; k <= m_.AantalKnopen; ++k)
    for (int i = 0; i < 4; ++i) massas |= Elem(m_.KnoopMassas[Ix(k - 1)], Ix(i)) != 0;
  // All three conditions must hold to skip the section. A dynamic model whose masses are all zero
  // still gets its label and a line of zeros.
  if (m_.StatischeBerekening3D && !m_.Aardbeving.Ingeschakeld && !massas) return;
  L(k3i::LabelMassas);
  // One line for the whole model, four numbers per node in node order: the values of node 3 are
  // numbers 9 to 12.
  std::string r;
  for (int k = 1; k <= m_.AantalKnopen; ++k) {
    const auto& rij = m_.KnoopMassas[Ix(k - 1)];
    for (int i = 0; i < 4; ++i) r += R(Elem(rij, Ix(i))) + " ";
  }
  L(r);
}

// ---- 9-11. Supports, hinge codes, eccentricities -----------------------------------------

void Schrijver3D::Opleggingen() {
  Schrijf(k3i::Opleggingen);
}

void Schrijver3D::Scharniercodes() {
  L(" HingeCodeI/HingeCodeJ");
  for (int k = 1; k <= m_.AantalStaven; ++k) {
    const SC3DPR& c = m_.Scharniercodes3D[Ix(k - 1)];
    L(Letter(c.IKnoop, 'V') + Letter(c.JKnoop, 'V'));
  }
}

void Schrijver3D::Excentriciteiten() {
  L("  X-direction Node I, Y-direction Node I, Z-direction Node I;      X-direction Node J, "
    "Y-direction Node J, Z-direction Node J");
  for (int k = 1; k <= m_.AantalStaven; ++k) {
    const auto& e = m_.Excentriciteiten[Ix(k - 1)];
    std::string r = "   ";
    for (int i = 0; i < 6; ++i) r += R(Elem(e, Ix(i)));
    L(r + "    ");
  }
}

// ---- 12. Node loads ----------------------------------------------------------------------

void Schrijver3D::KnoopBelastingen() {
  const int n = m_.AantalKnopen;
  for (int c = 1; c <= m_.AantalBasisBelastingen; ++c) {
    const auto& rij = m_.KnoopBelastingen[Ix(c - 1)];
    bool aanwezig = false;
    // The row of a case is one flat list with six values per node, so the scan runs over 6n places
    // without regard to nodes.
    for (int k = 0; k < 6 * n; ++k) aanwezig |= Elem(rij, Ix(k)) != 0;
    L("  F X-direction           F Y-direction           F Z-direction           Moment "
      "X-direction      Moment Y-direction      Moment Z-direction");
    L("  NodalLoadsAvailable");
    L("   " + YN(aanwezig));
    // An unloaded case still has its heading and flag, which keeps the cases countable: the reader
    // finds one such block per case.
    if (!aanwezig) continue;
    for (int k = 1; k <= n; ++k) {
      std::string r = "  ";
      // Component i of node k is at 6(k - 1) + i. For node 3 and i = 2, the force in Z, that is
      // place 14.
      for (int i = 0; i < 6; ++i) r += R(Elem(rij, Ix(6 * (k - 1) + i))) + " ";
      L(r);
    }
  }
}

// ---- 13. Bar loads -----------------------------------------------------------------------

void Schrijver3D::StaafBelastingen() {
  // The order of the parts in the file comes from this table and not from the order of the switch
  // cases.
  for (StaafLastSoort3D soort : k3i::StaafLastDelen3D) {
    switch (soort) {
      // Self-weight has a place in the table, but no lines are written for it here.
      case StaafLastSoort3D::EigenGewicht: break;
      case StaafLastSoort3D::Verdeeld: VerdeeldeBelastingen(); break;
      case StaafLastSoort3D::Punt: PuntLasten(); break;
      case StaafLastSoort3D::Temperatuur: TemperatuurBelastingen(); break;
      case StaafLastSoort3D::Willekeurig: WillekeurigeBelastingen(); break;
    }
  }
}

// A case without loads of a kind holds no row of bars for it: Elem reads its bars as unloaded.
void Schrijver3D::VerdeeldeBelastingen() {
  const TVerdeeldeStaafBel3D& v = m_.VerdeeldeBelastingen3D;
  const int n = m_.AantalStaven;
  L(k3i::LabelVerdeeldeBelastingen);
  for (int c = 1; c <= m_.AantalBasisBelastingen; ++c) {
    const std::size_t g = Ix(c - 1);
    const auto& x = v.staafbelX[g];
    const auto& y = v.staafbelY[g];
    const auto& z = v.staafbelZ[g];
    bool aanwezig = false;
    for (int k = 0; k < n; ++k) {
      const auto& bx = Elem(x, Ix(k));
      const auto& by = Elem(y, Ix(k));
      const auto& bz = Elem(z, Ix(k));
      // Only the load values at the two ends decide. A global flag or a distance without a load
      // does not make the case loaded, and neither is written then.
      aanwezig |= bx.QlinksX != 0 || bx.QRechtsX != 0 || by.QlinksY != 0 || by.QRechtsY != 0 ||
                  bz.QlinksZ != 0 || bz.QRechtsZ != 0;
    }
    L("  BaseLoad no.  " + I(c));
    L("   QXI                    QXJ                     QYI                     QYJ          "
      "           QZI                    QZJ               Global/local");
    L("  DistributedLoadsAvailable");
    L("   " + YN(aanwezig));
    if (!aanwezig) continue;
    const auto& globaal = v.StaafBel3DGlobaal[g];
    // Once a case is loaded, every bar gets a line, also the unloaded ones. With four bars and a
    // load on bar 3 only, four lines follow, of which the third holds the load.
    for (int k = 0; k < n; ++k) {
      const auto& bx = Elem(x, Ix(k));
      const auto& by = Elem(y, Ix(k));
      const auto& bz = Elem(z, Ix(k));
      L("  " + R(bx.QlinksX) + " " + R(bx.QRechtsX) + " " + R(by.QlinksY) + " " +
        R(by.QRechtsY) + " " + R(bz.QlinksZ) + " " + R(bz.QRechtsZ) + " " +
        B(Elem(globaal, Ix(k))));
    }
    L(k3i::LabelVerdeeldAfstanden);
    const auto& dx = v.staafbelDCX[g];
    const auto& dy = v.staafbelDCY[g];
    const auto& dz = v.staafbelDCZ[g];
    // The distances form a second table after all the load lines of the case, again with one line
    // per bar, so the two tables are matched by position.
    for (int k = 0; k < n; ++k)
      L("  " + R(Elem(dx, Ix(k))) + " " + R(Elem(dy, Ix(k))) + " " + R(Elem(dz, Ix(k))));
  }
}

void Schrijver3D::PuntLasten() {
  const int gevallen = m_.AantalBasisBelastingen;
  L(k3i::LabelPuntLasten);
  L(" NumberX-direction    NumberY-direction   NumberZ-direction");
  // The counts of all cases come first, before any load. The lists further on do not repeat them,
  // so a reader has to keep them to know how many lines each list has.
  for (int c = 1; c <= gevallen; ++c) {
    const auto& a = m_.AantalPuntlasten3D[Ix(c - 1)];
    L("    " + I(a[0]) + Blanco(19) + I(a[1]) + Blanco(19) + I(a[2]));
  }
  static const char* const richtingen[3] = {"  X-direction", "  Y-direction", "  Z-direction"};
  for (int c = 1; c <= gevallen; ++c) {
    const auto& aantal = m_.AantalPuntlasten3D[Ix(c - 1)];
    const auto& lasten = m_.Puntlasten3D[Ix(c - 1)];
    for (int d = 0; d < 3; ++d) {
      const auto& lijst = lasten[static_cast<std::size_t>(d)];
      // The stored count sets the number of lines, not the size of the list. The list must
      // therefore hold at least this many loads, or the loops below read past its end.
      const int a = aantal[static_cast<std::size_t>(d)];
      // The headings are written for a count of zero too, so each case always has three blocks, in
      // the order X, Y, Z.
      L(richtingen[d]);
      L("   BeamNo  XP                     FP                    Global");
      for (int k = 0; k < a; ++k) {
        const Puntlast3D& p = lijst[Ix(k)];
        L(Blanco(15) + I(p.StaafNr) + Blanco(5) + R(p.Plaats) + " " + R(p.Grootte) + " " +
          B(p.Globaal));
      }
      L(k3i::LabelPuntAfstanden);
      // The distances follow in the same order as the loads above: the second number here belongs
      // to the second load of this direction.
      for (int k = 0; k < a; ++k) L(R(lijst[Ix(k)].AfstDC));
      L(" ");
    }
  }
}

void Schrijver3D::TemperatuurBelastingen() {
  Schrijf(k3i::Temperatuur);
  Schrijf(k3i::TemperatuurAanwezig);
  // One flag serves the whole model. When it is on, every case gets a line for each bar, so two
  // cases with five bars give ten lines of values besides the headings.
  if (!m_.TemperatuurBelasting3DAanwezig) return;
  for (int c = 1; c <= m_.AantalBasisBelastingen; ++c) {
    const auto& rij = m_.TemperatuurBelastingen3D[Ix(c - 1)];
    L("  Load no. " + I(c));
    L("  MeanX-axis              GradientY-axis          Gradient Z-axis         "
      "Expansioncoefficient");
    for (int k = 1; k <= m_.AantalStaven; ++k) {
      const auto& t = Elem(rij, Ix(k - 1));  // a case without temperature loads holds no row
      L("  " + R(t[0]) + " " + R(t[1]) + " " + R(t[2]) + " " + R(t[3]));
    }
  }
}

void Schrijver3D::WillekeurigeBelastingen() {
  Schrijf(k3i::Willekeurig);
  Schrijf(k3i::WillekeurigAanwezig);
  // There are two levels of flags: this one drops the part for the whole model, and a second one
  // further on is written per case.
  if (!m_.WillekeurigeBelasting3DAanwezig) return;
  const int n = m_.AantalStaven;
  for (int c = 1; c <= m_.AantalBasisBelastingen; ++c) {
    const TypeWilBel3DPerBelastinggeval& geval = m_.WillekeurigeBelastingen3D[Ix(c - 1)];
    // Pointers to the three lists let the scan and the writing use the same loop, which also fixes
    // the order X, Y, Z.
    const std::vector<WilStaafBelTypN3D>* richtingen[3] = {&geval.XRichting, &geval.YRichting,
                                                           &geval.ZRichting};
    // Value 20 of a list is not part of the load and does not count.
    bool aanwezig = false;
    for (const auto* r : richtingen)
      for (int k = 0; k < n; ++k)
        for (int i = 0; i < 20; ++i) aanwezig |= Elem(*r, Ix(k)).Belasting[Ix(i)] != 0;
    L("   BaseLoad no. " + I(c));
    L("  ArbitrayBeamLoadsAvailable");
    L("   " + YN(aanwezig));
    if (!aanwezig) continue;
    for (int k = 1; k <= n; ++k) {
      L("   Beam no. " + I(k));
      // The three directions of a bar stand together, before the next bar begins. Each line holds
      // twenty values and then the global flag.
      for (const auto* r : richtingen) {
        const WilStaafBelTypN3D& w = Elem(*r, Ix(k - 1));
        std::string regel;
        for (int i = 0; i < 20; ++i) regel += "   " + R(w.Belasting[Ix(i)]) + " ";
        L(regel + B(w.Globaal));
      }
    }
    L(k3i::LabelWillekeurigAfstanden);
    for (int k = 1; k <= n; ++k)
      L(R(geval.XRichting[Ix(k - 1)].AfstDC) + " " +
        R(geval.YRichting[Ix(k - 1)].AfstDC) + " " +
        R(geval.ZRichting[Ix(k - 1)].AfstDC));
  }
}

// ---- 14-16. Spring-supported nodes, bedding, lattice -------------------------------------

void Schrijver3D::VerendeKnopen() {
  Schrijf(k3i::AantalVeren);
  // The count has already been written, so a zero tells the reader that no list follows. The
  // bedding section works the same way.
  if (m_.AantalVerendeKnopen > 0) Schrijf(k3i::Veren);
}

void Schrijver3D::Bedding() {
  Schrijf(k3i::AantalBeddingStaven);
  if (m_.AantalBeddingStaven > 0) Schrijf(k3i::Bedding);
}

void Schrijver3D::GrafischeInstelling() {
  L(k3i::LabelRaster);
  L(I(m_.RasterLijnen[0]) + " " + I(m_.RasterLijnen[1]) + " " + I(m_.RasterLijnen[2]));
}

}  // namespace modelbestand
