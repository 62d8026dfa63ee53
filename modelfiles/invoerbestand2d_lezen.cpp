// The parts of the reader of the 2D model file, each reading what follows its section's
// line (invoerbestand_delen.h). The writer is in invoerbestand2d.cpp; both take their labels
// from invoerbestand2d_groepen.h and follow the same section and group order.

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "core/instellingen.h"
#include "geometry/opleggingen2d.h"
#include "geometry/schijfnet.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "model/tabellenopmaat.h"
#include "modelfiles/invoerbestand.h"
#include "modelfiles/invoerbestand2d_groepen.h"
#include "modelfiles/invoerbestand_delen.h"
#include "modelfiles/tabelmaten.h"
#include "numbers/eenheden.h"
#include "texts/foutbox.h"

namespace modelbestand {

void Lezer2D::Belastinggevallen() { LezerBasis::Belastinggevallen(VoorspanningBeschikbaar); }

void Lezer2D::Knopen() { TabelSectie(kvi::Knopen); }

// ---- 2. Set-ups ----------------------------------------------------------------------------

void Lezer2D::Instellingen2D() {
  LeesSectie(lz_, [&](std::string& r) {
    Lees(r, Aantallen);
    Lees(r, kvi::StatischeBerekening);
    Lees(r, GeconcentreerdeMassamatrix);
    if (Lees(r, kvi::GeometrischNietLineair) && m_.GeometrischNietLineair2D) {
      // The settings of the non-linear calculation stand in a fixed row; when one of the
      // deviation labels is missing the rest of the row is not looked for.
      if (IsLabel(r, AfbreekCriterium.label)) LeesWaarde(lz_, m_, AfbreekCriterium);
      r = lz_.Regel();
      Lees(r, ImperfectieAangegeven);
      Lees(r, ImperfectiesToepassen);
      if (IsLabel(r, LabelImperfecties)) {
        Rijen(m_.Imperfecties, N(), 2);
        LeesRijen(lz_, m_, Imperfecties2D);
        r = lz_.Regel();
        Lees(r, NietLineaireGroepenNaImperfecties);
      }
    }
    Lees(r, KeuzeEenheden);
    Eenheden(r);
    Lees(r, kvi::Raster);
  });
}

// ---- 6. Bar properties -------------------------------------------------------------------

void Lezer2D::Eigenschappen() {
  // The parts of the section in the order the writer writes them; each reads its groups
  // when the line is theirs and leaves the line after them.
  using Deel = void (Lezer2D::*)(std::string&);
  static constexpr Deel delen[] = {&Lezer2D::Doorsneden, &Lezer2D::Spanningen,  &Lezer2D::EC3,
                                   &Lezer2D::Knik,       &Lezer2D::Hout,        &Lezer2D::Ontwerp,
                                   &Lezer2D::OntwerpVormen, &Lezer2D::Dwarskracht, &Lezer2D::Beton,
                                   &Lezer2D::Plastisch};
  LeesSectie(lz_, [&](std::string& r) {
    for (Deel d : delen) (this->*d)(r);
  });
}

void Lezer2D::Doorsneden(std::string& r) {
  Lees(r, kvi::Algemeen);
  if (IsLabel(r, kvi::LabelBeschrijvingen)) {
    const int n = S();
    m_.StEig.STAAFTYPE.assign(Ix(n) + 1, std::string());
    for (int k = 1; k <= n; ++k)
      m_.StEig.STAAFTYPE[Ix(k - 1)] = Trim(TekstVanRegel(lz_.TekstRegel("the description of bar " + std::to_string(k))));
    LeesRijen(lz_, m_, kvi::Doorsneden);
    r = lz_.Regel();
  }
}

void Lezer2D::Spanningen(std::string& r) {
  Lees(r, kvi::Spanningen);
  if (IsLabel(r, kvi::SpanningsBerekening.label)) {
    LeesWaarde(lz_, m_, kvi::SpanningsBerekening);
    LeesRijen(lz_, m_, kvi::SpanningsWaarden);
    r = lz_.Regel();
  }
  LeesTabel(lz_, m_, r, kvi::WpWe);
  Lees(r, ControleSchakelaars);
  // A timber check includes the elastic stress check.
  if (Lees(r, HoutControle) && m_.SpanningsControleEC5) m_.SpanningsControleElastisch = true;
}

void Lezer2D::EC3(std::string& r) {
  TStEig& st = m_.StEig;
  const int n = S();
  if (!st.EC3DataAanwezig) return;
  MaatEC3();
  if (!IsLabel(r, EC3Factoren.label)) return;
  LeesWaarde(lz_, m_, EC3Factoren);
  lz_.SlaOver("column titles");
  // Per bar every shape is asked, each question and label at its place.
  for (int k = 1; k <= n; ++k) LeesDoorsnedevormen(st, Ix(k - 1), kvi::EC3Vormen, false, nullptr);
  r = lz_.Regel();
}

void Lezer2D::Knik(std::string& r) {
  TKnikEnKip2D& kk = m_.KnikEnKip2D;
  const int n = S();
  Lees(r, kvi::KnikControleEC3);
  Lees(r, KnikControleEC5);
  if (!LeesTabel(lz_, m_, r, KnikInVlakPerStaaf) && IsLabel(r, LabelKnikInVlakOud)) {
    // Older files hold one switch for all bars.
    kk.KnikVerhoudingInHetVlakBerekend.assign(Ix(n), lz_.YNRegel());
    r = lz_.Regel();
  }
  Lees(r, KnikGroepen);
  LeesTabel(lz_, m_, r, kvi::KnikFactoren);
}

void Lezer2D::Hout(std::string& r) {
  if (!m_.SpanningsControleEC5) return;
  MaatHout();
  LeesTabel(lz_, m_, r, kvi::HoutSoort);
  LeesTabel(lz_, m_, r, kvi::HoutKlassen);
  LeesTabel(lz_, m_, r, kvi::HoutDuur);
}

void Lezer2D::Ontwerp(std::string& r) {
  TOntwerpOptie& o = m_.OntwerpOptie;
  Lees(r, OntwerpOptieKop);
  if (IsLabel(r, AantalOntwerpSecties.label)) {
    LeesWaarde(lz_, m_, AantalOntwerpSecties);
    const std::size_t t = Ix(o.Aantal) + 1;
    o.Beschrijving.assign(t, std::string());
    o.Eigenschappen2D.assign(t, {});
    for (auto* v : {&o.Actief, &o.KleinsteProfiel, &o.GrootsteProfiel}) v->assign(t, false);
    VoorElkeVormKolom(o, kvi::OntwerpVormen, [t](auto& v) { v.assign(t, {}); });
    r = lz_.Regel();
  }
  const int ns = lz_.Aantal(o.Aantal);
  if (IsLabel(r, LabelOntwerpBeschrijving)) {
    const std::size_t t = Ix(ns) + 1;  // the count's group may be missing
    if (o.Beschrijving.size() < t) o.Beschrijving.resize(t);
    if (o.Eigenschappen2D.size() < t) o.Eigenschappen2D.resize(t);
    if (o.Actief.size() < t) o.Actief.resize(t);
    for (int k = 1; k <= ns; ++k)
      o.Beschrijving[Ix(k)] =
          Trim(TekstVanRegel(lz_.TekstRegel("the description of design section " + std::to_string(k))));
    LeesRijen(lz_, m_, kvi::OntwerpSecties);
    r = lz_.Regel();
  }
  if (IsLabel(r, kvi::LabelOntwerpHout)) {
    if (m_.SpanningsControleEC5) LeesRijen(lz_, m_, kvi::OntwerpHout);
    r = lz_.Regel();
  }
}

void Lezer2D::OntwerpVormen(std::string& r) {
  TOntwerpOptie& o = m_.OntwerpOptie;
  const int ns = lz_.Aantal(o.Aantal);
  if (IsLabel(r, LabelOntwerpVormen)) r = lz_.Regel();
  if (IsLabel(r, TitelOntwerpVormen)) {
    const std::size_t t = Ix(ns) + 1;
    auto maat = [t](auto& v) {
      if (v.size() < t) v.resize(t);
    };
    // The questions stop at the first shape that applies.
    for (int k = 1; k <= ns; ++k) LeesDoorsnedevormen(o, Ix(k), kvi::OntwerpVormen, true, nullptr, maat);
    r = lz_.Regel();
  }
  LeesTabel(lz_, m_, r, AanTePassenStaven);
}

void Lezer2D::Dwarskracht(std::string& r) { LeesTabel(lz_, m_, r, kvi::Dwarskracht); }

void Lezer2D::Beton(std::string& r) {
  Lees(r, kvi::Wapening);
  if (IsLabel(r, kvi::MomentVerschuiving.label)) {
    LeesWaarde(lz_, m_, kvi::MomentVerschuiving);
    if (m_.WapeningsBerekening2D) LeesRijen(lz_, m_, kvi::Beton);
    r = lz_.Regel();
  }
  if (m_.WapeningsBerekening2D) {
    Lees(r, kvi::BetonFactorenKop);
    if (m_.MateriaalfactorenEurocode) Lees(r, kvi::MateriaalfactorenEC);
    if (!m_.MateriaalfactorenEurocode) Lees(r, kvi::VolgensNEN);
    if (!m_.MateriaalfactorenEurocode) Lees(r, kvi::MateriaalfactorenNEN);
    Lees(r, kvi::HoekenWapening);
  }
}

void Lezer2D::Plastisch(std::string& r) {
  Lees(r, kvi::Plastisch);
  if (IsLabel(r, kvi::PlastischeScharnieren.label)) {
    LeesWaarde(lz_, m_, kvi::PlastischeScharnieren);
    if (m_.PlastischeScharnierenBerekenen) LeesRijen(lz_, m_, kvi::PlastischeWaarden);
    r = lz_.Regel();
  }
  LeesTabel(lz_, m_, r, kvi::Draad);
}

void Lezer2D::MaatEC3() {
  const std::size_t n = Ix(S());
  VoorElkeVormKolom(m_.StEig, kvi::EC3Vormen, [n](auto& v) { v.resize(n); });
}

void Lezer2D::MaatHout() {
  TStEig& st = m_.StEig;
  TKnikEnKip2D& kk = m_.KnikEnKip2D;
  const std::size_t n = Ix(S());
  st.HoutMateriaalfactor.resize(n);
  st.HoutServiceKlasse.resize(n);
  st.HoutBelastingduurKlasse.resize(Ix(C()));  // one row per base case
  st.HoutMateriaalfactorWaarde.resize(n);
  kk.RechtHoekigeHoutDoorsnede.resize(n);
  kk.HardHout.resize(n);
  kk.TorsieTraagheidsMoment2D.resize(n);
  kk.L_effVerhKnik.resize(n);
}

// ---- 7, 8, 9. Supports, connections, eccentricities ---------------------------------------

void Lezer2D::Aansluitingen() { TabelSectie(kvi::Aansluitingen); }

void Lezer2D::Excentriciteiten() { TabelSectie(kvi::Excentriciteiten); }

void Lezer2D::Opleggingen() {
  const int n = N();
  m_.RolOplegging.assign(Ix(n) + 1, false);
  // A node whose values the file does not give is free, as the sizing after reading makes
  // it when the whole section is missing (also the unused row 0: a save and a reopen give
  // the same table).
  m_.Opleggingen.assign(Ix(n) + 1, std::vector<double>(3, VrijeWaarde));
  m_.RolHoek.assign(Ix(n) + 1, 0.0);
  LeesSectie(lz_, [&](std::string& r) {
    LeesTabel(lz_, m_, r, kvi::RolOplegging);
    LeesTabel(lz_, m_, r, kvi::OpleggingWaarden);
  });
}

// ---- 10, 11. Loads -----------------------------------------------------------------------

void Lezer2D::KnoopBelastingen() {
  lz_.SlaOver("column titles");
  const int c = C(), n = N();
  lz_.ControleerTabel((c + 1.0) * (3.0 * n + 1.0));
  Rijen(m_.KnoopBelastingen, c + 1, 3 * n + 1);
  Rijen(m_.KnoopBelastingAanwezig, c + 1, 3 * n + 1);
  for (int g = 1; g <= c; ++g) {
    if (!IsLabel(LabelRegel(kvi::LabelBasisBelasting), kvi::LabelBasisBelasting)) continue;
    auto& kb = m_.KnoopBelastingen[Ix(g - 1)];
    for (std::size_t i = 0; i < 3 * Ix(n); ++i) {
      kb[i] = lz_.Real();
      m_.KnoopBelastingAanwezig[Ix(g - 1)][i] = false;
      if (i % 3 == 2) lz_.RegelEinde();
    }
  }
  RestVanSectie();
}

void Lezer2D::StaafBelastingen() {
  LeesSectie(lz_, [&](std::string& r) {
    const int c = C();
    LastAantallen(r, c);
    for (StaafLastSoort2D soort : kvi::StaafLastVolgorde2D) {
      switch (Gegevens(soort).opslag) {
        case LastOpslag2D::Geen: break;
        case LastOpslag2D::Lijst: Lees(r, *kvi::LastLijst(soort), c); break;
        case LastOpslag2D::PerStaaf: WillekeurigeBelastingen(r, c); break;
      }
    }
  });
}

void Lezer2D::LastAantallen(std::string& r, int c) {
  if (!IsLabel(r, kvi::LabelBelastingAantallen)) return;
  for (const kvi::StaafLastLijst2D& l : kvi::StaafLastLijsten2D) l.aantallen(m_).assign(Ix(c) + 1, 0);
  lz_.SlaOver("column titles");
  for (int g = 1; g <= c; ++g) {
    if (!IsLabel(LabelRegel(kvi::LabelBasisBelasting), kvi::LabelBasisBelasting)) continue;
    for (const kvi::StaafLastLijst2D& l : kvi::StaafLastLijsten2D) l.aantallen(m_)[Ix(g - 1)] = Aantal();
    lz_.RegelEinde();
  }
  r = lz_.Regel();
}

// The table of a kind: the tables of every case, and in each case the fields sized to the
// case's count.
void Lezer2D::Lees(std::string& r, const kvi::StaafLastLijst2D& l, int c) {
  if (!IsLabel(r, l.label)) return;
  l.maatGevallen(m_, Ix(c) + 1);
  // The values that one load surely holds, each at least two bytes of the file: its line,
  // and the angle switch where it stands without a label checked before it (a load whose
  // checked label is missing has no switch line).
  const int waarden = static_cast<int>(l.kolommen.size()) + (l.hoek && !l.hoekLabelGecontroleerd ? 1 : 0);
  lz_.SlaOver("column titles");
  for (int g = 1; g <= c; ++g) {
    if (!IsLabel(LabelRegel(kvi::LabelBasisBelasting), kvi::LabelBasisBelasting)) continue;
    const TBereik& aantallen = l.aantallen(m_);
    const int aantal = lz_.Aantal(Ix(g - 1) < aantallen.size() ? aantallen[Ix(g - 1)] : 0);
    lz_.ControleerRest(aantal, 2.0 * waarden);
    const std::size_t geval = Ix(g - 1);
    l.maatGeval(m_, geval, Ix(aantal) + 1);
    for (std::size_t j = 0; j < Ix(aantal); ++j) {
      if (l.hoek && l.hoekLabelGecontroleerd) {
        if (IsLabel(LabelRegel(l.hoekLabel), l.hoekLabel)) l.zetHoek(m_, geval, j, lz_.YNRegel());
      } else if (l.hoek) {
        lz_.SlaOver("\"" + std::string(l.hoekLabel) + "\"");
        l.zetHoek(m_, geval, j, lz_.YNRegel());
      }
      for (const kvi::LastKolom& k : l.kolommen) k.zet(m_, geval, j, k.vorm == Veldvorm::I ? lz_.Int() : lz_.Real());
      lz_.RegelEinde();
    }
  }
  r = lz_.Regel();
}

void Lezer2D::WillekeurigeBelastingen(std::string& r, int c) {
  Lees(r, kvi::WillekeurigeBelastingen);
  if (!IsLabel(r, kvi::LabelWillekeurigAanwezig)) return;
  const int n = S();
  m_.WillekeurigeBelastingAanwezig.assign(Ix(c) + 1, false);
  for (int g = 1; g <= c; ++g) m_.WillekeurigeBelastingAanwezig[Ix(g - 1)] = lz_.YNRegel();
  lz_.SlaOver("column titles");
  WilStaafBelTypN& w = m_.WillekeurigeBelastingen2D;
  // A row of loads for every marked case only, each bar's 22 values in the file.
  w.Belasting.assign(Ix(c), {});
  w.Globaal.assign(Ix(c) + 1, {});
  for (int g = 1; g <= c; ++g) {
    if (!IsLabel(LabelRegel(kvi::LabelBasisBelasting), kvi::LabelBasisBelasting) || !m_.WillekeurigeBelastingAanwezig[Ix(g - 1)])
      continue;
    WillekeurigeRijen(g, n);
  }
  r = lz_.Regel();
  // The rows kept for cases that are switched off; the flags stay off.
  if (IsLabel(r, kvi::LabelWillekeurigBewaard)) {
    std::vector<bool> bewaard(Ix(c), false);
    for (int g = 1; g <= c; ++g) bewaard[Ix(g - 1)] = lz_.YNRegel();
    for (int g = 1; g <= c; ++g) {
      if (IsLabel(LabelRegel(kvi::LabelBasisBelasting), kvi::LabelBasisBelasting) && bewaard[Ix(g - 1)]) WillekeurigeRijen(g, n);
    }
    r = lz_.Regel();
  }
}

// The rows of case g, one line for each of the n bars.
void Lezer2D::WillekeurigeRijen(int g, int n) {
  WilStaafBelTypN& w = m_.WillekeurigeBelastingen2D;
  lz_.ControleerRest(n, 44);
  w.Belasting[Ix(g - 1)].assign(Ix(n), {});
  w.Globaal[Ix(g - 1)].assign(Ix(n) + 1, false);
  for (int k = 1; k <= n; ++k) {
    w.Globaal[Ix(g - 1)][Ix(k - 1)] = lz_.Int() == 1;
    auto& rij = w.Belasting[Ix(g - 1)][Ix(k - 1)];
    for (std::size_t i = 1; i <= 21; ++i) rij[i] = lz_.Real();
    lz_.RegelEinde();
  }
}

// ---- 12 to 19. Springs, bedding, masses, ties, influence lines, discs ---------------------

void Lezer2D::Massas() { TabelSectie(kvi::Massas); }

void Lezer2D::VerendeKnopen() {
  VerendeKnopenTyp& v = m_.VerendeKnopen;
  LeesSectie(lz_, [&](std::string& r) {
    Lees(r, kvi::AantalVeren);
    const int s = lz_.Aantal(m_.AantalVerendeKnopen);
    LeesTabel(lz_, m_, r, kvi::LineaireVeren);
    Lees(r, kvi::PlastischeVeren);
    if (v.PlastischeVeren && IsLabel(r, kvi::LabelPlastischeVeren)) {
      lz_.SlaOver("two lines of column titles");
      lz_.SlaOver("two lines of column titles");
      v.PlastischX.assign(Ix(s) + 1, {});
      v.PlastischY.assign(Ix(s) + 1, {});
      v.PlastischRot.assign(Ix(s) + 1, {});
      for (int k = 1; k <= s; ++k) {
        for (auto* p : {&v.PlastischX[Ix(k)], &v.PlastischY[Ix(k)], &v.PlastischRot[Ix(k)]}) {
          (*p)[0] = lz_.Real();
          (*p)[1] = lz_.Real();
        }
        lz_.RegelEinde();
      }
      r = lz_.Regel();
    }
  });
}

void Lezer2D::Bedding() {
  LeesSectie(lz_, [&](std::string& r) {
    if (Lees(r, kvi::AantalBeddingStaven) && m_.AantalBeddingStaven > 0) {
      m_.Bedding.BeddingStaafNr.assign(Ix(m_.AantalBeddingStaven), 0);
      Rijen(m_.Bedding.BeddingGrootte, m_.AantalBeddingStaven, 2);
    }
    LeesTabel(lz_, m_, r, kvi::BeddingWaarden);
  });
}

void Lezer2D::Koppelingen() {
  LeesSectie(lz_, [&](std::string& r) {
    if (IsLabel(r, kvi::LabelAantalKoppelingen)) {
      const int g = AantalRegel();
      m_.AantalGekoppeldeKnopen = g;
      m_.GekoppeldeKnopen.assign(Ix(g) + 1, {});
      for (int k = 1; k <= g; ++k) {
        if (!IsLabel(LabelRegel(kvi::LabelKoppelKnopen), kvi::LabelKoppelKnopen)) continue;
        GekoppeldeKNP& t = m_.GekoppeldeKnopen[Ix(k)];
        t.OnAfhKnoop = lz_.Int();
        t.AfhKnoop = lz_.Int();
        lz_.RegelEinde();
        lz_.SlaOver("\"Matrix T\"");
        for (auto& rij : t.T)
          for (double& x : rij) x = lz_.Real();
        lz_.RegelEinde();
        if (IsLabel(LabelRegel(kvi::LabelKoppelVector), kvi::LabelKoppelVector)) {
          for (auto& rij : t.C) rij[0] = lz_.Real();
          lz_.RegelEinde();
        }
      }
      r = lz_.Regel();
    }
  });
}

void Lezer2D::Invloedslijnen() {
  LeesSectie(lz_, [&](std::string& r) {
    if (Lees(r, kvi::AantalInvloedslijnen)) {
      const int n = m_.AantalInvloedslijnen;
      m_.Invloedslijnen.StaafNr.assign(Ix(n) + 1, 0);
      m_.Invloedslijnen.Plaats.assign(Ix(n) + 1, 0.0);
    }
    LeesTabel(lz_, m_, r, kvi::Invloedslijnen);
    if (Lees(r, kvi::AantalLastStelsels))
      m_.InvloedslijnLastStelsel.assign(Ix(m_.AantalLastStelsels) + 1, {});
    LeesTabel(lz_, m_, r, kvi::LastStelsels);
    Lees(r, kvi::OmgekeerdeLooprichting);
  });
}

void Lezer2D::SchijvenGeometrie() {
  auto leesPunten = [&](TypeKnopenSchijven& p) {
    p.AantalPolynoomPunten = Aantal();
    p.PolynoomPunten.assign(Ix(p.AantalPolynoomPunten), 0);
    for (int& k : p.PolynoomPunten) k = lz_.Int();
    lz_.RegelEinde();
  };
  auto maat = [&](int d) { kvi::MaatSchijven(m_, d); };
  LeesSectie(lz_, [&](std::string& r) {
    Lees(r, kvi::SchijvenBerekenen);
    if (Lees(r, kvi::AantalSchijven)) maat(m_.AantalSchijven);
    const int d = lz_.Aantal(m_.AantalSchijven);
    if (IsLabel(r, kvi::LabelSchijfPunten)) {
      maat(d);
      for (int k = 1; k <= d; ++k) leesPunten(m_.SchijfKnopen[Ix(k - 1)]);
      r = lz_.Regel();
    }
    if (IsLabel(r, kvi::LabelGaten)) {
      maat(d);
      r = lz_.Regel();
      for (int k = 1; k <= d; ++k) {
        if (IsLabel(r, kvi::LabelNetFijnheid)) {
          m_.SchijfNetFijnheid[Ix(k - 1)] = lz_.IntRegel();
          r = lz_.Regel();
        }
        if (IsLabel(r, kvi::LabelAantalGaten)) {
          const int h = AantalRegel();
          m_.SchijfNetten[Ix(k - 1)].NumberOfHoles = h;
          m_.SchijfGaten[Ix(k - 1)].assign(Ix(h), {});
          r = lz_.Regel();
          for (auto& gat : m_.SchijfGaten[Ix(k - 1)])
            if (IsLabel(r, kvi::LabelGatPunten)) {
              leesPunten(gat);
              r = lz_.Regel();
            }
        }
      }
      // The file holds no meshes: they are made again from the outlines and holes.
      m_.SchijfNetGegenereerd = m_.SchijvenBerekenen && d > 0;
      if (m_.SchijfNetGegenereerd)
        for (int k = 1; k <= d; ++k) MeshSchijf(m_, k);
    }
    LeesTabel(lz_, m_, r, kvi::NetAanStaven);
  });
}

void Lezer2D::SchijvenOpleggingen() {
  LeesSectie(lz_, [&](std::string& r) {
    const int d = lz_.Aantal(m_.AantalSchijven);
    for (int k = 1; k <= d && k <= static_cast<int>(m_.SchijfNetten.size()); ++k) {
      if (!IsLabel(r, kvi::LabelSchijf)) break;
      lz_.SlaOver("column titles");
      const int p = Ix(k - 1) < m_.SchijfKnopen.size() ? m_.SchijfKnopen[Ix(k - 1)].AantalPolynoomPunten : 0;
      auto& randen = m_.SchijfNetten[Ix(k - 1)].BorderConditions;
      randen.assign(Ix(p > 1 ? p - 1 : 0), {});
      for (auto& rand : randen) {
        rand[0] = lz_.Real();
        rand[1] = lz_.Real();
        lz_.RegelEinde();
      }
      r = lz_.Regel();
    }
  });
}

void Lezer2D::SchijvenEigenschappen() {
  LeesSectie(lz_, [&](std::string& r) {
    LeesTabel(lz_, m_, r, kvi::SchijfEigenschappen);
    Lees(r, kvi::SchijvenVlakspanning);
  });
}

// ---- 20. Prestressing ----------------------------------------------------------------------

void Lezer2D::Voorspanning() {
  // The section stands by position: its parts one after the other, in the order the
  // writer writes them, when prestress is present.
  using Deel = void (Lezer2D::*)();
  static constexpr Deel delen[] = {&Lezer2D::VoorspanSystemen, &Lezer2D::VoorspanKabels,
                                   &Lezer2D::KrimpEnRelaxatie, &Lezer2D::VoorspanKrachten,
                                   &Lezer2D::ExtraWapening,    &Lezer2D::VoorspanFactoren};
  m_.VoorspanningAanwezig = lz_.BRegel();
  if (m_.VoorspanningAanwezig)
    for (Deel d : delen) (this->*d)();
  RestVanSectie();
}

void Lezer2D::VoorspanSystemen() {
  TEigenschappenVoorsp& ev = m_.EigenschappenVoorsp;
  lz_.SlaOver("\"&PrestressProperties\"");
  ev.Aantal = AantalRegel();
  lz_.ControleerIndex(Ix(ev.Aantal), ev.Mu_wrijving.size());
  lz_.SlaOver("column titles");
  for (int k = 1; k <= ev.Aantal; ++k) {
    const std::size_t s = Ix(k);
    ev.KabelOmschrijving[s] = TekstVanRegel(lz_.Regel());
    ev.Mu_wrijving[s] = lz_.Real();
    ev.K_wobble[s] = lz_.Real();
    ev.Del_m_Slip[s] = lz_.Real();
    ev.Del_n_Slip[s] = lz_.Real();
    ev.Klasse[s] = lz_.Int();
    ev.Rho_1000[s] = lz_.Real();
    ev.fpk[s] = lz_.Real();
    ev.fp0_1k[s] = lz_.Real();
    ev.Fp[s] = lz_.Real();
    ev.Ap[s] = lz_.Real();
    lz_.RegelEinde();
  }
}

void Lezer2D::VoorspanKabels() {
  const int n = S();
  // The cable geometry stands by position: its label and title lines are not checked.
  // Every bar has at least 17 lines of it (its number, and per shape two labels, the
  // count and the titles), 21 bytes with their line ends.
  lz_.SlaOver("\"Geometrical properties of cables\"");
  lz_.ControleerRest(n, 21);
  // A kind without cables is left as the empty row reads it, so that the bars without
  // cables take no room for them.
  m_.VoorspanKabels.assign(Ix(n), {});
  for (auto& kabels : m_.VoorspanKabels) {
    lz_.SlaOver("\"Beam nr. \"");
    for (int vorm = 1; vorm <= 4; ++vorm) {
      lz_.SlaOver("\"Cable type nr.: \"");
      lz_.SlaOver("\"Number of cables\"");
      const int aantal = AantalRegel();
      lz_.ControleerIndex(Ix(aantal), MaxKabelsPerVorm + 1);
      lz_.SlaOver("column titles");
      if (aantal == 0) continue;
      TVoorspanningKabelType& kt = kabels[Ix(vorm)];
      kt.Aantalkabels = aantal;
      kt.Kabels.assign(Ix(kt.Aantalkabels), {});
      for (TVoorspanKabel& kb : kt.Kabels) {
        std::vector<double*> w;
        switch (vorm) {
          case 1: w = {&kb.Em, &kb.Xp, &kb.Ep, &kb.En}; break;
          case 2: w = {&kb.Em, &kb.Rm, &kb.Xp, &kb.Ep, &kb.En, &kb.Rn}; break;
          case 3: w = {&kb.Em, &kb.Rm, &kb.Xp, &kb.Ep, &kb.En}; break;
          default: w = {&kb.Em, &kb.Xp, &kb.Ep, &kb.En, &kb.Rn};
        }
        for (double* x : w) *x = lz_.Real();
        lz_.RegelEinde();
        kb.VoorspanZijde = Trim(TekstVanRegel(lz_.Regel()));
        kb.SysteemNr = lz_.Int();
        kb.AantalSysteemNr = lz_.Int();
        lz_.RegelEinde();
      }
    }
  }
}

void Lezer2D::KrimpEnRelaxatie() {
  TKrimpRelaxatie& kr = m_.KrimpRelaxatie;
  lz_.SlaOver("\"Concrete properties\"");
  kr.KrimpBeton = lz_.Real();
  kr.KruipfactorBeton = lz_.Real();
  lz_.RegelEinde();
  lz_.SlaOver("\"Relaxation time prestress steel\"");
  kr.RelaxatieTijd = lz_.RealRegel();
  lz_.SlaOver("\"BASE loadcases prestress\"");
  kr.VoorspanBasisBelBijSpannen = lz_.Int();
  kr.VoorspanBasisBelNaSpannen = lz_.Int();
  lz_.RegelEinde();
}

void Lezer2D::VoorspanKrachten() {
  const int n = S();
  lz_.SlaOver("\"Prestress on beam numbers\"");
  // Every bar has lines of its own above (at least its number and four cable groups): a
  // count the file cannot back up is refused before the tables are sized. The normal
  // force holds only the series and points the file gives.
  lz_.ControleerInBestand(n, 64);
  m_.VoorgespannenStaven.assign(Ix(n), {});
  m_.VoorspanNormaalKracht.assign(Ix(n), {});
  m_.ExtraWapeningVoorspanning.assign(Ix(n), {});
  for (int k = 1; k <= n; ++k) {
    auto& nk = m_.VoorspanNormaalKracht[Ix(k - 1)];
    for (int vorm = 1; vorm <= 4; ++vorm) {
      const bool aan = lz_.BRegel();
      m_.VoorgespannenStaven[Ix(k - 1)][Ix(vorm)] = aan;
      if (!aan || !IsLabel(lz_.Regel(), kvi::LabelVoorspanNormaalKracht)) continue;
      const int kabels = std::as_const(m_.VoorspanKabels[Ix(k - 1)])[Ix(vorm)].Aantalkabels;
      for (int c = 1; c <= kabels; ++c)
        for (int reeks = 1; reeks <= 2; ++reeks) {
          const int q = AantalRegel();
          lz_.ControleerIndex(Ix(q), MaxVoorspanPunten + 1);
          if (q == 0) continue;
          auto& punten = nk.PuntenVoor(vorm, c, reeks);
          punten.assign(Ix(q), {});
          for (TVoorspanPunt& pt : punten) {
            pt.Plaats = lz_.Real();
            pt.Grootte = lz_.Real();
            pt.Hoek = lz_.Real();
            lz_.RegelEinde();
            pt.Toelichting = TekstVanRegel(lz_.Regel());
          }
        }
    }
  }
}

void Lezer2D::ExtraWapening() {
  lz_.SlaOver("\"Extra reinforcement\"");
  m_.ExtraWapeningAanwezig = lz_.BRegel();
  if (m_.ExtraWapeningAanwezig) {
    lz_.SlaOver("column titles");
    for (auto& w : m_.ExtraWapeningVoorspanning) {
      for (double* x : {&w.StaalKwal, &w.DekkingBoven, &w.DekkingOnder, &w.WapBoven, &w.WapOnder})
        *x = lz_.Real();
      lz_.RegelEinde();
    }
  }
}

void Lezer2D::VoorspanFactoren() {
  TEigenschappenVoorsp& ev = m_.EigenschappenVoorsp;
  if (IsLabel(lz_.Regel(), kvi::LabelVoorspanFactoren)) {
    ev.γP_fav = lz_.Real();
    ev.γsp = lz_.Real();
    ev.γc = lz_.Real();
    ev.γs = lz_.Real();
    lz_.RegelEinde();
    // A factor that is not positive was never given: the defaults of the codes.
    if (!(ev.γP_fav > 0)) ev.γP_fav = 1.0;
    if (!(ev.γsp > 0)) ev.γsp = 1.15;
    if (!(ev.γs > 0)) ev.γs = ev.γsp;
    if (!(ev.γc > 0)) ev.γc = 1.5;
  }
}

// ---- After the sections ---------------------------------------------------------------------

// The support statistics size the node-load table by the counts; counts whose table no
// model file could fill are refused as a damaged value.
double Lezer2D::KnoopBelastingTabel() const {
  return (std::max(m_.AantalBasisBelastingen, 0) + 1.0) * (3.0 * std::max(m_.AantalKnopen, 0) + 1.0);
}

void Lezer2D::NaSecties() {
  lz_.ControleerTabel(KnoopBelastingTabel());
  for (auto& d : m_.StEig.Draad) d.StaafNietAanwezig.assign(Ix(m_.AantalBasisBelastingen), false);
  m_.GekoppeldeKnopenBerekenen = m_.AantalGekoppeldeKnopen > 0;
}

void Lezer2D::Afronden(ModelLeesResultaat& resultaat) {
  Model& m = m_;
  m.ProgrammaModus = "Kalvo2D";
  try {
    lz_.ControleerTabel(KnoopBelastingTabel());
    TellenOpleggingen(m);
    MaakBelastingTabellenPassend2D(m);
    // A whole model at its counts, also where the file leaves a group out.
    if (resultaat.Volledig()) MaakTabellenOpMaat(m);
  } catch (const EKalvoFout&) {
    // Counts of a damaged file, reported with the reading error.
  } catch (const std::exception& e) {
    resultaat.AfrondFout = FoutBeschrijving{FoutKlasseNaam(e), e.what()};
  }
  // The roll angles at the node count: memory that runs out here (a count the read stopped
  // at) is a failure of the result as above, never an exception out of the reader.
  try {
    m.RolHoek.resize(Ix(m.AantalKnopen) + 1);
  } catch (const std::exception& e) {
    if (!resultaat.AfrondFout) resultaat.AfrondFout = FoutBeschrijving{FoutKlasseNaam(e), e.what()};
  }
  if (m.PlastischeScharnierenBerekenen)
    for (auto& a : m.StaafAansluitingen) {
      a.PlastischScharnier = {false, false};
      a.TochPlastischScharnierTekenen = {false, false};
    }
  m.ZwaartekrachtVersnelling = ZwaartekrachtVanStelsel(m.Eenheden[0]);
}

}  // namespace modelbestand
