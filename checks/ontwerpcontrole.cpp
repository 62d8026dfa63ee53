#include "checks/ontwerpcontrole.h"

#include <array>
#include <string>
#include <vector>

#include "checks/controleinvoerhulp.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "core/tabelelement.h"
#include "model/model.h"
#include "texts/localizer.h"

namespace {

bool Is2D(const Model& m) { return m.ProgrammaModus == "Kalvo2D"; }

/// A value passes when it is above 0; NaN fails.
bool MaatPositief(double x) { return x > 0; }

/// Reports only the first failure of a routine: later failures set nothing more.
class EersteFout {
 public:
  EersteFout(bool& fout, const Instellingen& s, Shell& shell, bool geluid)
      : fout_(fout), s_(s), shell_(shell), geluid_(geluid) {
    fout_ = false;
  }

  std::string T(int positie) const { return TResourceLocalizer::Tekst(s_.TaalOffset, positie); }

  /// `ok` false: the box "prefix + number + suffix" (number < 0: the prefix alone) when it
  /// is the first failure. `stil` leaves out the warning sound.
  void Test(bool ok, int prefix, long nummer, int suffix, bool stil = false) {
    if (ok) return;
    if (!fout_) {
      laatste = T(prefix) + (nummer >= 0 ? std::to_string(nummer) + T(suffix) : std::string());
      if (geluid_ && !stil && s_.GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
      shell_.Fout(laatste);
    }
    fout_ = true;
  }

  bool Fout() const { return fout_; }
  std::string laatste;

 private:
  bool& fout_;
  const Instellingen& s_;
  Shell& shell_;
  bool geluid_;
};

/// The shape data of a bar (TStEig) or a design-list entry (TOntwerpOptie), read at `i`.
/// `holStil`: a hollow rectangle's failure is shown without the warning sound.
template <class D>
void ControleerVormen(EersteFout& f, const D& d, std::size_t i, long nummer, bool rechthoek,
                      bool ontwerplijst, bool holStil = false) {
  if (d.EC3IofHDoorsnede[i]) {
    f.Test(MaatPositief(d.BreedteEC3IofHDoorsnede[i]), 703, nummer, 3794);
    f.Test(MaatPositief(d.HoogteEC3IofHDoorsnede[i]), 703, nummer, 3795);
    f.Test(MaatPositief(d.DikteLijfEC3IofHDoorsnede[i]), 703, nummer, 3796);
    f.Test(MaatPositief(d.DikteFlensEC3IofHDoorsnede[i]), 703, nummer, 3797);
  }
  if (d.EC3RechthoekigeHolleDoorsnede[i]) {
    f.Test(MaatPositief(d.BreedteEC3RechthoekigeHolleDoorsnede[i]), 703, nummer, 3798, holStil);
    f.Test(MaatPositief(d.HoogteEC3RechthoekigeHolleDoorsnede[i]), 703, nummer, 3799, holStil);
    f.Test(MaatPositief(d.WandDikteEC3RechthoekigeHolleDoorsnede[i]), 703, nummer, 3800, holStil);
  }
  if (rechthoek && d.EC3RechthoekigeDoorsnede[i]) {
    f.Test(MaatPositief(d.BreedteEC3RechthoekigeDoorsnede[i]), 703, nummer, 3801);
    f.Test(MaatPositief(d.HoogteEC3RechthoekigeDoorsnede[i]), 703, nummer, 3802);
  }
  if (d.EC3CirkelVormigHol[i]) f.Test(MaatPositief(d.WanddikteEC3CirkelVormigHol[i]), 703, nummer, 3803);
  if (d.EC3UVormigeDoorsnede[i]) {
    const int u = ontwerplijst ? 3808 : 3804;
    f.Test(MaatPositief(d.HoogteEC3UVormigeDoorsnede[i]), 703, nummer, u);
    f.Test(MaatPositief(d.BreedteEC3UVormigeDoorsnede[i]), 703, nummer, u + 1);
    f.Test(MaatPositief(d.EC3UVormigeDoorsnedeDikteLijf[i]), 703, nummer, u + 2);
    f.Test(MaatPositief(d.EC3UVormigeDoorsnedeDikteFlens[i]), 703, nummer, u + 3);
  }
}

/// The first bar (1-based) whose marks in `rijen` hold none set, 0 when every bar has one.
/// The load-duration classes of the earthquake case lie one beyond the base cases that
/// size the table: a row the table does not hold has none set.
template <std::size_t N>
int EersteZonderKeuze(const std::vector<std::array<bool, N>>& rijen, int aantal) {
  for (int k = 1; k <= aantal; ++k) {
    const auto& rij = Elem(rijen, static_cast<std::size_t>(k - 1));
    bool gekozen = false;
    for (bool b : rij) gekozen = gekozen || b;
    if (!gekozen) return k;
  }
  return 0;
}

}  // namespace

void ControleKnikElastisch(const Model& model, bool& Fout, const Instellingen& s, Shell& shell) {
  // A window's working copy may have a count ahead of its tables.
  MetTabellenOpMaat(model, [&](const Model& m) {
    EersteFout f(Fout, s, shell, true);
    const auto& kk = m.KnikEnKip2D;
    const bool uitVlak = kk.OokUitHetVlakBerekenen;
    for (int k = 1; k <= m.AantalStaven; ++k) {
      const std::size_t i = static_cast<std::size_t>(k - 1);
      f.Test(MaatPositief(kk.KnikInVlakVerhouding[i]), 703, k, 3790);
      if (uitVlak) f.Test(MaatPositief(kk.KnikUitVlakVerhouding[i]), 703, k, 3792);
      if (uitVlak && Is2D(m)) f.Test(MaatPositief(kk.TraagheidsMomentUitvlak[i]), 703, k, 3836);
    }
  });
}

void ControleEurocode3(const Model& model, bool& Fout, OntwerpModus modus, const Instellingen& s,
                       Shell& shell, std::string* MeldingTekst) {
  // A window's working copy may have a count ahead of its tables.
  MetTabellenOpMaat(model, [&](const Model& m) {
    EersteFout f(Fout, s, shell, true);
    const bool tweeD = Is2D(m);
    if (modus == OntwerpModus::Staven) {
      // 1. The partial factors.
      const TStEig& st = m.StEig;
      f.Test(MaatPositief(st.Gamma_M0), 3787, -1, 0);
      f.Test(MaatPositief(st.Gamma_M1), 3788, -1, 0);
      f.Test(MaatPositief(st.Gamma_m2), 3789, -1, 0);
      // 2. Per bar the buckling ratios and the dimensions of its shapes.
      const auto& kk = m.KnikEnKip2D;
      for (int k = 1; k <= m.AantalStaven; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        if (m.KnikControleEC3 && !kk.KnikVerhoudingInHetVlakBerekend[i]) {
          f.Test(MaatPositief(kk.KnikInVlakVerhouding[i]), 703, k, tweeD ? 3790 : 3791);
          if (kk.OokUitHetVlakBerekenen || !tweeD)
            f.Test(MaatPositief(kk.KnikUitVlakVerhouding[i]), 703, k, tweeD ? 3792 : 3793);
        }
        const bool rechthoek = !tweeD || st.PrismatischeStaaf[static_cast<std::size_t>(k)];
        ControleerVormen(f, st, i, k, rechthoek, false);
      }
    } else {
      // 3. The design list: the dimensions of each entry's shapes (entries from 1).
      const TOntwerpOptie& o = m.OntwerpOptie;
      for (int k = 1; k <= o.Aantal; ++k) ControleerVormen(f, o, static_cast<std::size_t>(k), k, true, true);
    }
    if (MeldingTekst && f.Fout()) *MeldingTekst = f.laatste;
  });
}

void ControleEurocode5(const Model& model, bool& Fout, const Instellingen& s, Shell& shell) {
  // A window's working copy may have a count ahead of its tables.
  MetTabellenOpMaat(model, [&](const Model& m) {
    bool fout = false;
    auto T = [&](int p) { return TResourceLocalizer::Tekst(s.TaalOffset, p); };
    auto Meld = [&](int prefix, int nummer, int suffix) {
      shell.Fout(T(prefix) + std::to_string(nummer) + T(suffix));
      fout = true;
    };
    const TStEig& st = m.StEig;
    // 1.-3. Material kind, then service class, then load-duration class: a chain.
    if (const int k = EersteZonderKeuze(st.HoutMateriaalfactor, m.AantalStaven)) {
      Meld(3935, k, 3936);
    } else if (const int k2 = EersteZonderKeuze(st.HoutServiceKlasse, m.AantalStaven)) {
      Meld(3937, k2, 3936);
    } else {
      const int gevallen = m.AantalBasisBelastingen + (m.Aardbeving.Ingeschakeld ? 1 : 0);
      if (const int g = EersteZonderKeuze(st.HoutBelastingduurKlasse, gevallen)) Meld(3938, g, 3936);
    }
    // 4. Buckling.
    if (m.KnikControleEC5) {
      const auto& kk = m.KnikEnKip2D;
      if (Is2D(m)) {
        for (int k = 1; k <= m.AantalStaven; ++k) {
          const std::size_t i = static_cast<std::size_t>(k - 1);
          int suffix = 0;
          if (!MaatPositief(kk.KnikInVlakVerhouding[i])) suffix = 4231;
          else if (kk.OokUitHetVlakBerekenen && !MaatPositief(kk.TraagheidsMomentUitvlak[i])) suffix = 3939;
          else if (kk.OokUitHetVlakBerekenen && !MaatPositief(kk.TorsieTraagheidsMoment2D[i])) suffix = 3940;
          else if (!MaatPositief(kk.L_effVerhKnik[i])) suffix = 3941;
          if (suffix) {
            Meld(3845, k, suffix);
            break;
          }
        }
      } else {
        for (int k = 1; k <= m.AantalStaven; ++k)
          if (!MaatPositief(kk.L_effVerhKnik[static_cast<std::size_t>(k - 1)])) {
            Meld(3845, k, 3941);
            break;
          }
        for (int k = 1; k <= m.AantalStaven; ++k) {
          const std::size_t i = static_cast<std::size_t>(k - 1);
          if (kk.KnikVerhoudingInHetVlakBerekend[i]) continue;
          const int suffix = !MaatPositief(kk.KnikInVlakVerhouding[i])    ? 3942
                             : !MaatPositief(kk.KnikUitVlakVerhouding[i]) ? 3943
                                                                            : 0;
          if (suffix) {
            Meld(3845, k, suffix);
            break;
          }
        }
      }
    }
    // 5. The flag.
    Fout = fout;
  });
}

void ControleProfieltypenElastisch3D(const Model& model, bool& Fout, const Instellingen& s, Shell& shell) {
  // A window's working copy may have a count ahead of its tables.
  MetTabellenOpMaat(model, [&](const Model& m) {
    EersteFout f(Fout, s, shell, true);
    const TStEig& st = m.StEig;
    for (int k = 1; k <= m.AantalStaven && !f.Fout(); ++k)
      ControleerVormen(f, st, static_cast<std::size_t>(k - 1), k, true, false, true);
  });
}

OntwerpControle OntwerpControleBijOK(const Model& m) {
  const bool spanningen = Is2D(m) ? m.SpanningsBerekening2D : (m.SpanningsBerekening3D && !m.Wapening3DAanwezig);
  if (!spanningen) return OntwerpControle::Geen;
  if (m.SpanningsControleElastisch && !m.SpanningsControleEC5)
    return m.KnikControleElastisch ? OntwerpControle::KnikElastisch : OntwerpControle::Geen;
  if (!m.SpanningsControleElastisch && !m.SpanningsControleEC5) return OntwerpControle::Eurocode3;
  if (m.SpanningsControleElastisch && m.SpanningsControleEC5) return OntwerpControle::Eurocode5;
  return OntwerpControle::Geen;
}

OntwerpControle ControleerOntwerpData(const Model& m, const Instellingen& s, Shell& shell) {
  bool fout = false;
  const OntwerpControle c = OntwerpControleBijOK(m);
  switch (c) {
    case OntwerpControle::KnikElastisch: ControleKnikElastisch(m, fout, s, shell); break;
    case OntwerpControle::Eurocode3: ControleEurocode3(m, fout, OntwerpModus::Staven, s, shell); break;
    case OntwerpControle::Eurocode5: ControleEurocode5(m, fout, s, shell); break;
    case OntwerpControle::Geen: break;
  }
  return fout ? c : OntwerpControle::Geen;
}
