/*
 * Builds the load records of a 3D model, one list per base case, and holds the small geometry and
 * weight functions they rest on. For each case a helper runs through the load kinds, skips bars
 * that do not count and loads without value, and appends a record with the entered values in their
 * own axes. Beside them it stores, per load direction, the unit vector of that direction in the
 * bar's local axes. The load factor goes into the record's f and is not multiplied into the values
 * here.
 */
#include "barloads/staaflasten3d.h"

#include <algorithm>

#include "barloads/staaflastgevallen.h"
#include "core/tabelelement.h"
#include "model/model.h"
#include "model/modeltabellen.h"

namespace {

/// Realises the loads of one base case.
class GevalRealisatie3D {
 public:
  GevalRealisatie3D(const Model& m, const std::function<StaafLigging3D(int)>& ligging, double lambda, int staaf,
                    std::vector<StaafLast3D>& uit)
      : m_(m), ligging_(ligging), lambda_(lambda), staaf_(staaf), uit_(uit) {}

  /// The kinds in the order of the list, each by its own reading.
  void Realiseer(int geval) {
    const std::size_t c = static_cast<std::size_t>(geval);
    using S = StaafLastSoort3D;
    for (S soort : kStaafLastSoorten3D) {
      switch (soort) {
        case S::EigenGewicht: EigenGewicht(c); break;
        case S::Verdeeld: Verdeeld(c); break;
        case S::Temperatuur: Temperatuur(c); break;
        case S::Punt: Punt(c); break;
        case S::Willekeurig: Willekeurig(c); break;
      }
    }
  }

 private:
  // Self weight: base case 1 only, along the gravity axis (global).
  void EigenGewicht(std::size_t c) {
    const Model& m = m_;
    if (c == 0 && m.EigenGewichtBerekenen)
      for (int b = Eerste(); b <= Laatste(); ++b) {
        if (!Gekozen(b)) continue;
        // This weight is without the load factor, so the f = λ that Nieuw sets must stay, unlike
        // in the 2D reading, where λ is already in the value.
        const Vec3 w = EigenGewichtPerLengte3D(m, b);
        const double q = Norm(w);
        // Skipping a zero weight also protects the division by q below.
        if (q == 0.0) continue;
        StaafLast3D& l = Nieuw(StaafLastSoort3D::EigenGewicht, b, b - 1);
        l.verdeeld.globaal = true;
        l.verdeeld.qI = l.verdeeld.qJ = w;
        l.gewicht = q;
        const StaafLigging3D& a = Ligging(b);
        const Vec3 e = (1.0 / q) * w;
        // The weight has a single direction, so u[0] alone is filled, with the sign included. For
        // w = (0, 0, −2), q is 2 and e is (0, 0, −1); a bar whose local z points up then gets u[0]
        // = (0, 0, −1).
        l.u[0] = {Dot(a.x, e), Dot(a.y, e), Dot(a.z, e)};
      }
  }

  // Distributed loads over the whole bar, the three directions in one record. A case
  // without loads of a direction holds no row of bars for it (Elem reads it as none).
  void Verdeeld(std::size_t c) {
    const Model& m = m_;
    const auto& V = m.VerdeeldeBelastingen3D;
    const bool verdeeld = !V.staafbelX[c].empty() || !V.staafbelY[c].empty() || !V.staafbelZ[c].empty();
    // Without rows for any direction the loop does not run at all.
    for (int b = verdeeld ? Eerste() : 1; verdeeld && b <= Laatste(); ++b) {
      if (!Gekozen(b)) continue;
      const std::size_t bi = static_cast<std::size_t>(b - 1);
      const auto& x = Elem(V.staafbelX[c], bi);
      const auto& y = Elem(V.staafbelY[c], bi);
      const auto& z = Elem(V.staafbelZ[c], bi);
      VerdeeldeLast3D q;
      q.qI = {x.QlinksX, y.QlinksY, z.QlinksZ};
      q.qJ = {x.QRechtsX, y.QRechtsY, z.QRechtsZ};
      if (Norm(q.qI) == 0.0 && Norm(q.qJ) == 0.0) continue;
      q.globaal = Elem(V.StaafBel3DGlobaal[c], bi);
      q.afstandDC = {Elem(V.staafbelDCX[c], bi), Elem(V.staafbelDCY[c], bi), Elem(V.staafbelDCZ[c], bi)};
      StaafLast3D& l = Nieuw(StaafLastSoort3D::Verdeeld, b, b - 1);
      l.verdeeld = q;
      // One flag covers the three directions, but each needs its own unit vector, because a global
      // axis can have parts along all local axes.
      for (int d = 0; d < 3; ++d) l.u[static_cast<std::size_t>(d)] = LokaleLastRichting3D(Ligging(b), d, q.globaal);
    }
  }

  void Temperatuur(std::size_t c) {
    const Model& m = m_;
    if (m.TemperatuurBelasting3DAanwezig && !m.TemperatuurBelastingen3D[c].empty())
      for (int b = Eerste(); b <= Laatste(); ++b) {
        if (!Gekozen(b)) continue;
        const auto& t = m.TemperatuurBelastingen3D[c][static_cast<std::size_t>(b - 1)];
        // The coefficient t[3] is left out of the test, so a row with just a coefficient gives no
        // record.
        if (t[0] == 0.0 && t[1] == 0.0 && t[2] == 0.0) continue;
        // The coefficient is entered in units of 1e-5 per degree and converted here: 1.2 becomes
        // 1.2e-5. The 2D record keeps the entered number and converts it on reading.
        Nieuw(StaafLastSoort3D::Temperatuur, b, b - 1).temperatuur = {t[0], t[1], t[2], 1e-5 * t[3]};
      }
  }

  // Point loads, by direction.
  void Punt(std::size_t c) {
    const Model& m = m_;
    const auto& lijsten = m.Puntlasten3D[c];
    for (int d = 0; d < 3; ++d) {
      const auto& lijst = lijsten[static_cast<std::size_t>(d)];
      for (int k = 0; k < m.AantalPuntlasten3D[c][static_cast<std::size_t>(d)]; ++k) {
        const Puntlast3D& p = lijst[static_cast<std::size_t>(k)];
        if (!Gekozen(p.StaafNr)) continue;
        // The row k counts within the list of one direction, so a record is traced back to its
        // table by direction and row together.
        StaafLast3D& l = Nieuw(StaafLastSoort3D::Punt, p.StaafNr, k);
        l.punt = {d, p.Globaal, p.Grootte, p.Plaats, p.AfstDC};
        l.u[static_cast<std::size_t>(d)] = LokaleLastRichting3D(Ligging(p.StaafNr), d, p.Globaal);
      }
    }
  }

  // Arbitrary (polyline) loads, bar by bar, X, Y, Z.
  void Willekeurig(std::size_t c) {
    const Model& m = m_;
    if (m.WillekeurigeBelasting3DAanwezig) {
      const auto& w = m.WillekeurigeBelastingen3D[c];
      const std::vector<WilStaafBelTypN3D>* lijst[3] = {&w.XRichting, &w.YRichting, &w.ZRichting};
      for (int b = Eerste(); b <= Laatste(); ++b) {
        if (!Gekozen(b)) continue;
        for (int d = 0; d < 3; ++d) {
          const WilStaafBelTypN3D& r = Elem(*lijst[d], static_cast<std::size_t>(b - 1));
          // The polyline stays whole in one record per direction, whereas the 2D reading makes a
          // record per segment. A bar can thus give up to three records with the same row number.
          WillekeurigeLast3D wl{d, r.Globaal, PolylijnUitBelasting3D(r.Belasting), r.AfstDC};
          // A row with places but no values carries no load and is dropped.
          if (std::none_of(wl.punten.begin(), wl.punten.end(), [](const PolyPunt3D& p) { return p.q != 0.0; }))
            continue;
          StaafLast3D& l = Nieuw(StaafLastSoort3D::Willekeurig, b, b - 1);
          l.willekeurig = std::move(wl);
          l.u[static_cast<std::size_t>(d)] = LokaleLastRichting3D(Ligging(b), d, r.Globaal);
        }
      }
    }
  }

  int Eerste() const { return staaf_ > 0 ? staaf_ : 1; }
  int Laatste() const { return staaf_ > 0 ? std::min(staaf_, m_.AantalStaven) : m_.AantalStaven; }

  /// The bar is chosen, in the frame and of a length.
  bool Gekozen(int b) {
    // The frame check comes first, so the callback is not asked for a bar number from a table that
    // lies outside the frame.
    if (!StaafInModel(m_, b) || (staaf_ > 0 && b != staaf_)) return false;
    return Ligging(b).L > 0;
  }
  const StaafLigging3D& Ligging(int b) {
    // Remembers one bar, with 0 as the mark for none yet. A reference from an earlier call shows
    // the new bar once another is asked for.
    if (b != gevraagd_) gevraagd_ = b, laatsteLigging_ = ligging_(b);
    return laatsteLigging_;
  }

  // Does not check the bar: callers must have passed Gekozen first. The reference holds until the
  // next record is added, since the vector may then move its contents.
  StaafLast3D& Nieuw(StaafLastSoort3D soort, int b, int rij) {
    StaafLast3D& l = uit_.emplace_back();
    l.soort = soort, l.staaf = b, l.rij = rij, l.f = lambda_;
    return l;
  }

  const Model& m_;
  const std::function<StaafLigging3D(int)>& ligging_;
  double lambda_;
  int staaf_;
  std::vector<StaafLast3D>& uit_;
  int gevraagd_ = 0;
  StaafLigging3D laatsteLigging_;
};

}  // namespace

std::vector<PolyPunt3D> PolylijnUitBelasting3D(const std::array<double, 21>& b, double factor) {
  // Starting at 1 guarantees two points, even for an empty row. Pairs (0, 4), (3, 6), (6, 0) and
  // then zeros give laatste = 2, so three points; the last one counts because its place is not 0.
  // A zero pair before the last filled one stays in the line.
  int laatste = 1;
  for (int k = 2; k < 10; ++k)
    if (b[2 * k] != 0.0 || b[2 * k + 1] != 0.0) laatste = k;
  std::vector<PolyPunt3D> p;
  // The factor scales the value and leaves the place alone.
  for (int k = 0; k <= laatste; ++k) p.push_back({b[2 * k], factor * b[2 * k + 1]});
  return p;
}

Vec3 EigenGewichtPerLengte3D(double A, double rho, double g, const TEenheden& eenheden,
                             char richting, bool positief) {
  const double u = EigenGewichtFactor(eenheden);
  if (u == 0.0) return {};
  const double w = (positief ? 1.0 : -1.0) * A * rho * g * u;
  // The sign is already in w, so a negative Z direction gives (0, 0, −w) in magnitude. An unknown
  // axis letter gives the zero vector, and the self-weight reading then adds no record.
  switch (ZwaartekrachtAs3D(richting)) {
    case 0: return {w, 0, 0};
    case 1: return {0, w, 0};
    case 2: return {0, 0, w};
    default: return {};
  }
}

int ZwaartekrachtAs3D(char richting) {
  switch (richting) {
    case 'X': case 'x': return 0;
    case 'Y': case 'y': return 1;
    case 'Z': case 'z': return 2;
    default: return -1;
  }
}

Vec3 EigenGewichtPerLengte3D(const Model& m, int staaf) {
  return EigenGewichtPerLengte3D(SE(m, staaf, SE3D::A), SE(m, staaf, SE3D::Dichtheid), m.ZwaartekrachtVersnelling,
                                 m.Eenheden, m.ZwaartekrachtRichting, m.ZwaartekrachtPositief);
}

Vec3 LokaleLastRichting3D(const StaafLigging3D& a, int d, bool globaal) {
  const Vec3 G{d == 0 ? 1.0 : 0.0, d == 1 ? 1.0 : 0.0, d == 2 ? 1.0 : 0.0};
  if (!globaal) return G;
  // Projects the global axis on the three local axes. For a vertical bar with local x = (0, 0, 1),
  // global Z becomes (1, 0, 0), a purely axial load.
  return {Dot(a.x, G), Dot(a.y, G), Dot(a.z, G)};
}

GerealiseerdeLasten3D RealiseerStaafLasten3D(const Model& m, const std::function<StaafLigging3D(int)>& ligging,
                                             double lambda, StaafLastKeuze3D keuze) {
  GerealiseerdeLasten3D r;
  r.Gevallen = RealiseerStaafLastGevallen<StaafLast3D>(
      m.AantalBasisBelastingen, keuze.geval,
      [&](int c, std::vector<StaafLast3D>& lijst) {
        // A fresh helper per case starts with no remembered bar and appends straight into that
        // case's list.
        GevalRealisatie3D(m, ligging, lambda, keuze.staaf, lijst).Realiseer(c);
      });
  return r;
}

std::vector<StaafLast3D> CombineerStaafLasten3D(const GerealiseerdeLasten3D& lasten,
                                                const std::vector<std::pair<int, double>>& leden) {
  return CombineerStaafLastGevallen(lasten.Gevallen, leden);
}
