// The parts of the reader of the 3D model file, each reading what follows its section's
// line (invoerbestand_delen.h). The writer is in invoerbestand3d.cpp; both take their labels
// from invoerbestand3d_groepen.h and follow the same section and group order.

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/instellingen.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "model/tabellenopmaat.h"
#include "model/welvingzijde.h"
#include "modelfiles/invoerbestand.h"
#include "modelfiles/invoerbestand3d_groepen.h"
#include "modelfiles/invoerbestand_delen.h"
#include "modelfiles/tabelmaten.h"
#include "numbers/eenheden.h"

namespace modelbestand {

namespace {

/// Column `k` of a section row that the reader fills.
double& KolomInvoerbestand3dLezen(std::vector<double>& rij, SE3D k) { return rij[static_cast<std::size_t>(k)]; }

}  // namespace

void Lezer3D::Begin(Model& m) {
  m.ProgrammaModus = "Kalvo3D";
  m.StatischeBerekening3D = true;
}

void Lezer3D::Belastinggevallen() { LezerBasis::Belastinggevallen(false); }

void Lezer3D::Knopen() { TabelSectie(k3i::Knopen); }

void Lezer3D::Opleggingen() { TabelSectie(k3i::Opleggingen); }

// ---- 2. Stored 3D view -------------------------------------------------------------------

void Lezer3D::PlotLayout() {
  ::PlotLayout3D& p = m_.PlotLayout3D;
  p.Zoemen = lz_.BRegel();
  Reals({&p.OogHoek, &p.ZoomFactor, &p.VerschuivingX3D, &p.VerschuivingY3D});
  Reals({&p.RotatieVector[0], &p.RotatieVector[1], &p.RotatieVector[2], &p.OogPunt[0],
         &p.OogPunt[1], &p.OogPunt[2], &p.KijkPunt[0], &p.KijkPunt[1], &p.KijkPunt[2]});
  for (int* x : {&p.ScrollBereikHorizontaal, &p.ScrollBereikVerticaal, &p.BeeldBreedte,
                 &p.BeeldHoogte})
    *x = lz_.Int();
  lz_.RegelEinde();
  // Older files end the section here; the line read instead is its "&End".
  if (IsLabel(lz_.Regel(), k3i::SchaalDoorsnedeHoogte.label)) {
    LeesWaarde(lz_, m_, k3i::SchaalDoorsnedeHoogte);
    lz_.Regel();
  }
  weergaveGelezen_ = true;
}

// ---- 3. Earthquake data ------------------------------------------------------------------

void Lezer3D::Aardbeving() {
  LeesSectie(lz_, [&](std::string& r) { LeesGroepenInElkeVolgorde(lz_, m_, r, k3i::Aardbeving); });
}

// ---- 4. Set-ups ----------------------------------------------------------------------------

void Lezer3D::Instellingen3D() {
  LeesSectie(lz_, [&](std::string& r) {
    Lees(r, Aantallen);
    Lees(r, KeuzeEenheden);
    Eenheden(r);
    // The frame mode is checked on its own line: a file in the 3D format is a 3D model,
    // whatever the line says, and one that says otherwise is damaged (its tables would be
    // sized for the other dimension).
    for (const Groep& g : k3i::Instellingen) {
      if (&g != &k3i::Programmamodus) {
        Lees(r, g);
      } else if (IsLabel(r, g.label)) {
        LeesWaarde(lz_, m_, g);
        if (m_.ProgrammaModus != "Kalvo3D")
          lz_.Afwijzen("the frame mode \"Kalvo3D\" of a 3D model file", "the file says \"" + m_.ProgrammaModus + "\"");
        r = lz_.Regel();
      }
    }
    Lees(r, GeconcentreerdeMassamatrix);
    // The settings of the non-linear calculation start with the break-off criterion.
    if (Lees(r, k3i::GeometrischNietLineair) && m_.GeometrischNietLineair3D) Lees(r, AfbreekCriterium);
    if (!m_.GeometrischNietLineair3D) return;
    Lees(r, ImperfectieAangegeven);
    Lees(r, ImperfectiesToepassen);
    if (IsLabel(r, LabelImperfecties)) r = lz_.Regel();
    LeesTabel(lz_, m_, r, Imperfecties3D);
    Lees(r, NietLineaireGroepenNaImperfecties);
  });
}

// ---- 8. Bar properties -------------------------------------------------------------------

void Lezer3D::Eigenschappen() {
  // The parts of the section in the order the writer writes them; each reads its groups
  // when the line is theirs and leaves the line after them.
  using Deel = void (Lezer3D::*)(std::string&);
  static constexpr Deel delen[] = {&Lezer3D::Materiaal, &Lezer3D::Doorsnede, &Lezer3D::Spanningen,
                                   &Lezer3D::EC3,       &Lezer3D::Knik,      &Lezer3D::Hout,
                                   &Lezer3D::Beton,     &Lezer3D::Ontwerp,   &Lezer3D::Dwarskracht};
  LeesSectie(lz_, [&](std::string& r) {
    for (Deel d : delen) (this->*d)(r);
  });
}

void Lezer3D::Materiaal(std::string& r) {
  // Gravity and descriptions: four groups and the density titles, one line each.
  if (!IsLabel(r, k3i::LabelMateriaal)) return;
  const int n = S();
  LeesGroepenOpPlaats(lz_, m_, k3i::Materiaal);
  lz_.SlaOver("\"DescriptionsAvailable\"");
  m_.StEig.STAAFTYPE.resize(Ix(n) + 1);
  if (lz_.YNRegel())
    for (int k = 1; k <= n; ++k)
      m_.StEig.STAAFTYPE[Ix(k - 1)] = Trim(TekstVanRegel(lz_.TekstRegel("the description of bar " + std::to_string(k))));
  LeesRijen(lz_, m_, k3i::Dichtheden);
  r = lz_.Regel();
}

void Lezer3D::Doorsnede(std::string& r) {
  TStEig& st = m_.StEig;
  const int n = S();
  auto se = [&](int staaf) -> std::vector<double>& {
    k3i::MaatSE3D(m_, n);
    return st.SE[Ix(staaf - 1)];
  };
  // Section properties. The third value is the warping constant, the fourth the second
  // moment about y.
  Lees(r, k3i::Geometrie);
  const bool metIpolar = IsLabel(r, k3i::TitelDoorsnede);
  if (metIpolar || IsLabel(r, k3i::TitelDoorsnedeZonderIpolar)) {
    st.WelvingZijde.resize(Ix(n));
    for (int k = 1; k <= n; ++k) {
      auto& e = se(k);
      for (SE3D kolom : {SE3D::A, SE3D::It, SE3D::Iw, SE3D::Iy, SE3D::Iz, SE3D::Beta})
        KolomInvoerbestand3dLezen(e, kolom) = lz_.Real();
      KolomInvoerbestand3dLezen(e, SE3D::Ipolar) = metIpolar ? lz_.Real() : 0.0;
      lz_.RegelEinde();
      const std::string zijde = Trim(lz_.TekstRegel("the warping side of bar " + std::to_string(k)));
      st.WelvingZijde[Ix(k - 1)] = zijde.empty() ? kWelvingLeeg : zijde[0];
    }
    r = lz_.Regel();
  }
}

void Lezer3D::Spanningen(std::string& r) {
  // Section moduli, stress limits, plastic ratios.
  const int n = S();
  Lees(r, k3i::Spanningen1);
  if (IsLabel(r, k3i::LabelWaardenAanwezig)) {
    m_.StEig.WeerstandsMom3D.resize(Ix(n));
    if (lz_.YNRegel()) LeesRijen(lz_, m_, k3i::WeerstandsMomenten);
    r = lz_.Regel();
  }
  Lees(r, k3i::Spanningen2);
  if (IsLabel(r, k3i::LabelWaardenAanwezig)) {
    m_.StEig.MaxMinSpanningen3D.resize(Ix(n));
    if (lz_.YNRegel()) LeesRijen(lz_, m_, k3i::SpanningsGrenzen);
    r = lz_.Regel();
  }
  if (IsLabel(r, k3i::LabelVerhoudingen)) {
    if (lz_.YNRegel()) LeesRijen(lz_, m_, k3i::Verhoudingen);
    r = lz_.Regel();
  }

  // Check switches.
  Lees(r, ControleSchakelaars);
  Lees(r, HoutControle);
  Lees(r, KnikControleEC5);
}

void Lezer3D::EC3(std::string& r) {
  // Eurocode 3 section data.
  Lees(r, EC3Factoren);
  if (IsLabel(r, k3i::LabelEC3Maten)) {
    r = lz_.Regel();
    EC3Blok(r);
  }
}

void Lezer3D::Knik(std::string& r) {
  // Other shapes and buckling data. Without its group no bar is of another shape.
  const int n = S();
  m_.StEig.AndersGevormdType.resize(Ix(n));
  LeesTabel(lz_, m_, r, k3i::AndersGevormd);
  Lees(r, k3i::Knikcontroles);
  if (IsLabel(r, LabelKnikInVlakPerStaaf) || IsLabel(r, LabelKnikInVlakOud)) {
    LeesRijen(lz_, m_, KnikInVlakPerStaaf);
    r = lz_.Regel();
  }
  Lees(r, KnikGroepen);
  LeesTabel(lz_, m_, r, k3i::KnikFactoren);
}

void Lezer3D::Hout(std::string& r) {
  // Timber data, each table under its label and its titles.
  if (IsLabel(r, LabelHoutSoort)) r = lz_.Regel();
  LeesTabel(lz_, m_, r, k3i::HoutSoort);
  if (IsLabel(r, LabelHoutKlassen)) r = lz_.Regel();
  LeesTabel(lz_, m_, r, k3i::HoutKlassen);
  if (IsLabel(r, LabelHoutDuur)) r = lz_.Regel();
  LeesTabel(lz_, m_, r, k3i::HoutDuur);
}

void Lezer3D::Beton(std::string& r) {
  TStEig& st = m_.StEig;
  const int n = S();
  // Reinforcement data: the values of all bars stand on one line.
  Lees(r, k3i::Wapening);
  if (IsLabel(r, k3i::TitelBeton)) {
    Rijen(st.StaafGewapendbeton, n + 1, 8);
    for (int k = 0; k < n; ++k)
      for (double& x : st.StaafGewapendbeton[Ix(k)]) x = lz_.Real();
    lz_.RegelEinde();
    r = lz_.Regel();
  }
  Lees(r, k3i::BetonFactoren);
}

void Lezer3D::Ontwerp(std::string& r) {
  TOntwerpOptie& o = m_.OntwerpOptie;
  Lees(r, OntwerpOptieKop);
  if (IsLabel(r, AantalOntwerpSecties.label)) {
    LeesWaarde(lz_, m_, AantalOntwerpSecties);
    const std::size_t len = Ix(o.Aantal) + 1;
    o.Beschrijving.resize(len);
    o.Eigenschappen3D.resize(len);
    o.Actief.resize(len);
    VoorElkeVormKolom(o, k3i::OntwerpVormen, [len](auto& v) { v.resize(len); });
    r = lz_.Regel();
  }
  const int secties = lz_.Aantal(o.Aantal);
  if (o.Beschrijving.size() < Ix(secties) + 1) o.Beschrijving.resize(Ix(secties) + 1);
  if (o.Eigenschappen3D.size() < Ix(secties) + 1) o.Eigenschappen3D.resize(Ix(secties) + 1);
  if (o.Actief.size() < Ix(secties) + 1) o.Actief.resize(Ix(secties) + 1);
  if (IsLabel(r, LabelOntwerpBeschrijving)) {
    // Written without leading blanks: the whole line is the description.
    for (int k = 1; k <= secties; ++k)
      o.Beschrijving[Ix(k)] = TekstVanRegel(lz_.TekstRegel("the description of design section " + std::to_string(k)));
    r = lz_.Regel();
  }
  LeesTabel(lz_, m_, r, k3i::OntwerpSecties);
  LeesTabel(lz_, m_, r, AanTePassenStaven);
  if (IsLabel(r, LabelOntwerpVormen)) r = lz_.Regel();
  if (IsLabel(r, TitelOntwerpVormen)) {
    r = lz_.Regel();
    OntwerpKeten(r);
  }
}

void Lezer3D::Dwarskracht(std::string& r) {
  // Shear deformation and masses.
  Lees(r, k3i::Dwarskracht);
  if (IsLabel(r, k3i::LabelWaardenAanwezig)) {
    if (lz_.YNRegel()) LeesRijen(lz_, m_, k3i::DwarskrachtWaarden);
    r = lz_.Regel();
  }
  if (IsLabel(r, k3i::LabelMassas)) {
    // The values of all nodes stand on one line.
    Rijen(m_.KnoopMassas, N(), 4);
    for (auto& rij : m_.KnoopMassas)
      for (double& x : rij) {
        x = lz_.Real();
      }
    lz_.RegelEinde();
    r = lz_.Regel();
  }
}

void Lezer3D::EC3Blok(std::string& r) {
  TStEig& st = m_.StEig;
  const int n = S();
  VoorElkeVormKolom(st, k3i::EC3Vormen, [n](auto& v) { v.resize(Ix(n)); });
  // Per bar the five shape questions in turn, each tried on the line read; a question that
  // is missing leaves its shape as the reset left it.
  for (std::size_t b = 0; b < Ix(n); ++b) LeesDoorsnedevormen(st, b, k3i::EC3Vormen, false, &r);
}

void Lezer3D::OntwerpKeten(std::string& r) {
  // Per design section the shapes are asked in turn; the first that is true ends its chain.
  TOntwerpOptie& o = m_.OntwerpOptie;
  const int secties = lz_.Aantal(o.Aantal);
  for (std::size_t k = 1; k <= Ix(secties); ++k) {
    // Sized here too, for a file whose count group was missing.
    VoorElkeVormKolom(o, k3i::OntwerpVormen, [k](auto& v) {
      if (v.size() <= k) v.resize(k + 1);
    });
    LeesDoorsnedevormen(o, k, k3i::OntwerpVormen, true, &r);
  }
}

// ---- 9-11. Supports, hinge codes, eccentricities -----------------------------------------

void Lezer3D::Scharniercodes() {
  lz_.SlaOver("column titles");
  const int n = S();
  m_.Scharniercodes3D.resize(Ix(n) + 1);
  // Two code characters and nothing else on the line. A code that is empty (a null
  // character, a blank, a short line) is a rigid end.
  auto code = [](const std::string& regel, std::size_t i) {
    const char c = i < regel.size() ? regel[i] : '\0';
    return static_cast<unsigned char>(c) <= ' ' ? 'V' : c;
  };
  for (int k = 0; k < n; ++k) {
    const std::string regel = lz_.TekstRegel("the connection codes of bar " + std::to_string(k + 1));
    m_.Scharniercodes3D[Ix(k)] = {code(regel, 0), code(regel, 1)};
  }
  RestVanSectie();
}

void Lezer3D::Excentriciteiten() {
  lz_.SlaOver("column titles");
  Rijen(m_.Excentriciteiten, S(), 6);
  // The six values stand side by side without a separator of their own: a negative value
  // follows the previous one directly ("...E+0000-1.0...").
  for (auto& e : m_.Excentriciteiten) lz_.GelijmdeReals(e);
  RestVanSectie();
}

// ---- 12. Node loads ----------------------------------------------------------------------

void Lezer3D::KnoopBelastingen() {
  const int n = N();
  const int c = C();
  lz_.ControleerTabel((c + 1.0) * (6.0 * n + 1.0));
  Rijen(m_.KnoopBelastingen, c + 1, 6 * n + 1);
  for (int g = 0; g < c; ++g) {
    lz_.SlaOver("column titles");
    lz_.SlaOver("\"NodalLoadsAvailable\"");
    if (!lz_.YNRegel()) continue;
    auto& rij = m_.KnoopBelastingen[Ix(g)];
    for (int k = 0; k < n; ++k) {
      for (int i = 0; i < 6; ++i) rij[Ix(6 * k + i)] = lz_.Real();
      lz_.RegelEinde();
    }
  }
  RestVanSectie();
}

// ---- 13. Bar loads -----------------------------------------------------------------------

void Lezer3D::StaafBelastingen() {
  LeesSectie(lz_, [&](std::string& r) {
    for (StaafLastSoort3D soort : k3i::StaafLastDelen3D) {
      switch (soort) {
        case StaafLastSoort3D::EigenGewicht: break;
        case StaafLastSoort3D::Verdeeld:
          if (IsLabel(r, k3i::LabelVerdeeldeBelastingen)) VerdeeldeBelastingen(r);
          break;
        case StaafLastSoort3D::Punt:
          if (IsLabel(r, k3i::LabelPuntLasten)) PuntLasten(r);
          break;
        case StaafLastSoort3D::Temperatuur:
          Lees(r, k3i::Temperatuur);
          if (IsLabel(r, k3i::TemperatuurAanwezig.label)) TemperatuurBelastingen(r);
          break;
        case StaafLastSoort3D::Willekeurig:
          Lees(r, k3i::Willekeurig);
          if (IsLabel(r, k3i::WillekeurigAanwezig.label)) WillekeurigeBelastingen(r);
          break;
      }
    }
  });
}

void Lezer3D::TemperatuurBelastingen(std::string& r) {
  LeesWaarde(lz_, m_, k3i::TemperatuurAanwezig);
  if (m_.TemperatuurBelasting3DAanwezig) {
    const int c = C(), n = S();
    // Every case holds a line of four values for every bar.
    lz_.ControleerRest(static_cast<double>(c) * n, 8);
    Rijen(m_.TemperatuurBelastingen3D, c + 1, n + 1);
    for (int g = 0; g < c; ++g) {
      lz_.SlaOver("\"Load no. \" and the case number");
      lz_.SlaOver("column titles");
      for (int k = 0; k < n; ++k) {
        auto& t = m_.TemperatuurBelastingen3D[Ix(g)][Ix(k)];
        Reals({&t[0], &t[1], &t[2], &t[3]});
      }
    }
  }
  r = lz_.Regel();
}

void Lezer3D::VerdeeldeBelastingen(std::string& r) {
  TVerdeeldeStaafBel3D& v = m_.VerdeeldeBelastingen3D;
  const int c = C(), n = S();
  // A row per bar only for the cases that hold distributed loads: the writer writes the
  // bars of those cases alone, each on a line of its own, so the memory asked stays within
  // what the file's lines back up, and a model with many bars and cases but few loads
  // reads back as it was saved. The other cases keep an empty row (every user of these
  // tables reads a missing bar as no load).
  for (auto* t : {&v.staafbelDCX, &v.staafbelDCY, &v.staafbelDCZ}) t->assign(Ix(c), {});
  v.staafbelX.assign(Ix(c), {});
  v.staafbelY.assign(Ix(c), {});
  v.staafbelZ.assign(Ix(c), {});
  v.StaafBel3DGlobaal.assign(Ix(c), {});
  r = lz_.Regel();
  for (std::size_t g = 0; g < Ix(c); ++g) {
    // r holds "BaseLoad no.  " with the case number, read and not checked.
    lz_.SlaOver("column titles");
    lz_.SlaOver("\"DistributedLoadsAvailable\"");
    if (!lz_.YNRegel()) {
      r = lz_.Regel();
      continue;
    }
    lz_.ControleerRest(n, 2.0 * 7);  // seven values a bar
    const std::size_t rij = Ix(n) + 1;
    v.staafbelX[g].resize(rij);
    v.staafbelY[g].resize(rij);
    v.staafbelZ[g].resize(rij);
    v.staafbelDCX[g].resize(rij);
    v.staafbelDCY[g].resize(rij);
    v.staafbelDCZ[g].resize(rij);
    v.StaafBel3DGlobaal[g].resize(rij);
    for (std::size_t k = 0; k < Ix(n); ++k) {
      auto& x = v.staafbelX[g][k];
      auto& y = v.staafbelY[g][k];
      auto& z = v.staafbelZ[g][k];
      for (double* q : {&x.QlinksX, &x.QRechtsX, &y.QlinksY, &y.QRechtsY, &z.QlinksZ, &z.QRechtsZ})
        *q = lz_.Real();
      v.StaafBel3DGlobaal[g][k] = lz_.Int() == 1;
      lz_.RegelEinde();
    }
    r = lz_.Regel();
    // Older files have no shear-centre distances: the distances stay 0 and the line read
    // is the next label.
    if (IsLabel(r, k3i::LabelVerdeeldAfstanden)) {
      for (std::size_t k = 0; k < Ix(n); ++k)
        Reals({&v.staafbelDCX[g][k], &v.staafbelDCY[g][k], &v.staafbelDCZ[g][k]});
      r = lz_.Regel();
    }
  }
}

void Lezer3D::PuntLasten(std::string& r) {
  const int c = C();
  m_.AantalPuntlasten3D.assign(Ix(c), {0, 0, 0});
  m_.Puntlasten3D.assign(Ix(c), {});
  lz_.SlaOver("column titles of the counts");
  for (auto& a : m_.AantalPuntlasten3D) {
    for (int& x : a) x = lz_.Aantal();
    lz_.RegelEinde();
  }
  r = lz_.Regel();
  for (std::size_t g = 0; g < Ix(c); ++g)
    for (std::size_t d = 0; d < 3; ++d) {
      // r holds the direction label, read and not checked.
      auto& lijst = m_.Puntlasten3D[g][d];
      lz_.ControleerRest(m_.AantalPuntlasten3D[g][d], 8);  // four values a load
      lijst.resize(Ix(m_.AantalPuntlasten3D[g][d]));
      lz_.SlaOver("column titles");
      for (Puntlast3D& p : lijst) {
        p.StaafNr = lz_.Int();
        p.Plaats = lz_.Real();
        p.Grootte = lz_.Real();
        p.Globaal = lz_.Int() == 1;
        lz_.RegelEinde();
      }
      r = lz_.Regel();
      // Older files have no distances to the shear centre: they stay 0.
      if (IsLabel(r, k3i::LabelPuntAfstanden)) {
        for (Puntlast3D& p : lijst) p.AfstDC = lz_.RealRegel();
        r = lz_.Regel();
      }
      // The line with one blank that closes the direction.
      if (Trim(r).empty() && !lz_.Einde()) r = lz_.Regel();
    }
}

void Lezer3D::WillekeurigeBelastingen(std::string& r) {
  LeesWaarde(lz_, m_, k3i::WillekeurigAanwezig);
  r = lz_.Regel();
  if (!m_.WillekeurigeBelasting3DAanwezig) return;
  const int c = C(), n = S();
  // The bars of a case only when the case has arbitrary loads: each bar three lines of
  // 21 values in the file.
  m_.WillekeurigeBelastingen3D.assign(Ix(c), {});
  for (auto& geval : m_.WillekeurigeBelastingen3D) {
    // r holds "BaseLoad no. " with the case number, read and not checked.
    lz_.SlaOver("\"ArbitrayBeamLoadsAvailable\"");
    if (!lz_.YNRegel()) {
      r = lz_.Regel();
      continue;
    }
    lz_.ControleerRest(n, 3 * 21 * 2);
    for (auto* lijst : {&geval.XRichting, &geval.YRichting, &geval.ZRichting}) lijst->resize(Ix(n));
    for (std::size_t k = 0; k < Ix(n); ++k) {
      lz_.SlaOver("\"Beam no. \" and the bar number");
      for (auto* lijst : {&geval.XRichting, &geval.YRichting, &geval.ZRichting}) {
        WilStaafBelTypN3D& w = (*lijst)[k];
        for (int i = 0; i < 20; ++i) w.Belasting[Ix(i)] = lz_.Real();
        w.Globaal = lz_.Int() == 1;
        lz_.RegelEinde();
      }
    }
    r = lz_.Regel();
    // Older files have no distances to the shear centre: they stay 0.
    if (IsLabel(r, k3i::LabelWillekeurigAfstanden)) {
      for (std::size_t k = 0; k < Ix(n); ++k)
        Reals({&geval.XRichting[k].AfstDC, &geval.YRichting[k].AfstDC, &geval.ZRichting[k].AfstDC});
      r = lz_.Regel();
    }
  }
}

// ---- 14-16. Spring-supported nodes, bedding, lattice -------------------------------------

void Lezer3D::VerendeKnopen() { AantalEnTabel(k3i::AantalVeren, k3i::Veren); }

void Lezer3D::Bedding() { AantalEnTabel(k3i::AantalBeddingStaven, k3i::Bedding); }

void Lezer3D::AantalEnTabel(const Groep& aantal, const TabelGroep& tabel) {
  LeesSectie(lz_, [&](std::string& r) {
    if (!IsLabel(r, aantal.label)) return;
    LeesWaarde(lz_, m_, aantal);
    if (tabel.aantal(m_) > 0) LeesRijen(lz_, m_, tabel);
    r = lz_.Regel();
  });
}

void Lezer3D::GrafischeInstelling() {
  LeesSectie(lz_, [&](std::string& r) {
    if (!IsLabel(r, k3i::LabelRaster)) return;
    for (int& x : m_.RasterLijnen) x = lz_.Int();
    lz_.RegelEinde();
    r = lz_.Regel();
  });
}

// ---- After the sections ---------------------------------------------------------------------

// The load tables held to the counts, the gravity constant of the file's unit system. Bars
// whose hinge codes or warping side the file leaves out get what the writer writes for them
// (rigid ends, both sides), so that a save and a reopen give the same model.
void Lezer3D::Afronden(ModelLeesResultaat& resultaat) {
  Model& m = m_;
  resultaat.WeergaveGelezen = weergaveGelezen_;
  MaakBelastingTabellenPassend3D(m);
  const std::size_t staven = Ix(std::max(m.AantalStaven, 0));
  if (m.Scharniercodes3D.size() < staven + 1) {
    const std::size_t van = m.Scharniercodes3D.size();
    m.Scharniercodes3D.resize(staven + 1);
    for (std::size_t k = van; k < staven; ++k) m.Scharniercodes3D[k] = {'V', 'V'};
  }
  if (m.StEig.WelvingZijde.size() < staven) m.StEig.WelvingZijde.resize(staven, kWelvingLeeg);
  m.ZwaartekrachtVersnelling = ZwaartekrachtVanStelsel(m.Eenheden[0]);
  // A whole model at its counts, also where the file leaves a group out.
  if (resultaat.Volledig()) {
    try {
      MaakTabellenOpMaat(m);
    } catch (const std::exception& e) {
      resultaat.AfrondFout = FoutBeschrijving{FoutKlasseNaam(e), e.what()};
    }
  }
}

}  // namespace modelbestand
