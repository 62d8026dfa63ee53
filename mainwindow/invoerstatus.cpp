/*
 * Counts the input a model holds and turns the counts into text: the rows of a status grid and,
 * per kind of load, a listing by base load case. KiesStatusIndeling picks a layout, StatusRijen
 * fills it by calling the counting functions, and LastLijst takes the index of a grid row to
 * decide which kind of load to list. The row order of the static layout and the case numbers in
 * LastLijst therefore belong together. Nothing is kept between calls, and the counts of bars and
 * nodes are checked against the real table sizes before a table is read.
 */
#include "mainwindow/invoerstatus.h"

#include <cctype>
#include <cstddef>
#include <functional>

#include "geometry/opleggingen2d.h"
#include "model/model.h"
#include "numbers/format.h"
#include "texts/localizer.h"

namespace {

// Any other text, an empty one included, is treated as 2D in these counts.
bool DrieDStatus(const Model& m) { return m.ProgrammaModus == "Kalvo3D"; }

// Element `i` of a table that may be shorter than the counts imply: absent reads as `leeg`.
template <class V, class T>
T LeesStatus(const V& v, std::size_t i, T leeg) {
  // The result takes the type of the fallback, so a caller reading doubles must pass 0.0: with a
  // plain 0 a value of 0.5 would be cut to 0.
  return i < v.size() ? static_cast<T>(v[i]) : leeg;
}

// The count of base load case `geval` (1-based) in a per-case count table.
int PerGevalStatus(const TBereik& tabel, int geval) { return LeesStatus(tabel, static_cast<std::size_t>(geval - 1), 0); }

int TelKnoopLasten(const Model& m, int geval) {
  // The row is flat, with 3 values per node in 2D and 6 in 3D: 4 nodes in 3D span 24 values. Each
  // non-zero value counts, so a node loaded in two directions adds two.
  const std::size_t n = static_cast<std::size_t>(m.AantalKnopen) * (DrieDStatus(m) ? 6 : 3);
  // Load cases are numbered from 1 and the tables from 0. Case 0 would wrap to a huge index, which
  // the size test below turns into a count of 0.
  const std::size_t g = static_cast<std::size_t>(geval - 1);
  if (g >= m.KnoopBelastingen.size()) return 0;
  const auto& rij = m.KnoopBelastingen[g];
  int aantal = 0;
  for (std::size_t k = 0; k < n && k < rij.size(); ++k)
    if (rij[k] != 0) ++aantal;
  return aantal;
}

int TelVerdeeld3D(const Model& m, int geval) {
  const auto& v = m.VerdeeldeBelastingen3D;
  const std::size_t g = static_cast<std::size_t>(geval - 1);
  int aantal = 0;
  for (std::size_t s = 0; s < static_cast<std::size_t>(m.AantalStaven); ++s) {
    // The three directions are separate tables that may differ in length, so each is tested by
    // itself. Left and right values count separately: a bar with both ends loaded in one direction
    // adds 2, and one bar can add 6 at most.
    if (g < v.staafbelX.size() && s < v.staafbelX[g].size())
      aantal += (v.staafbelX[g][s].QlinksX != 0) + (v.staafbelX[g][s].QRechtsX != 0);
    if (g < v.staafbelY.size() && s < v.staafbelY[g].size())
      aantal += (v.staafbelY[g][s].QlinksY != 0) + (v.staafbelY[g][s].QRechtsY != 0);
    if (g < v.staafbelZ.size() && s < v.staafbelZ[g].size())
      aantal += (v.staafbelZ[g][s].QlinksZ != 0) + (v.staafbelZ[g][s].QRechtsZ != 0);
  }
  return aantal;
}

int TelPunt3D(const Model& m, int geval) {
  const std::size_t g = static_cast<std::size_t>(geval - 1);
  if (g >= m.AantalPuntlasten3D.size()) return 0;
  const auto& a = m.AantalPuntlasten3D[g];
  // These are counts stored per direction, which are added up rather than derived from the loads
  // themselves.
  return a[0] + a[1] + a[2];
}

int TelWillekeurig2D(const Model& m, int geval) {
  const auto& b = m.WillekeurigeBelastingen2D.Belasting;
  const std::size_t g = static_cast<std::size_t>(geval - 1);
  if (g >= b.size()) return 0;
  int aantal = 0;
  for (std::size_t s = 0; s < static_cast<std::size_t>(m.AantalStaven) && s < b[g].size(); ++s)
    for (std::size_t i = 2; i <= 21; ++i)
      if (b[g][s][i] != 0) {
        ++aantal;
        // Ends the search within this bar, so the result counts loaded bars, not values: a bar
        // with five non-zero values adds 1.
        break;
      }
  return aantal;
}

int TelWillekeurig3D(const Model& m, int geval) {
  const auto& w = m.WillekeurigeBelastingen3D;
  const std::size_t g = static_cast<std::size_t>(geval - 1);
  if (g >= w.size()) return 0;
  int aantal = 0;
  // A bar counts once per direction, so one loaded in all three adds 3. Only the odd positions 1
  // to 19 decide whether it is loaded.
  for (const auto* richting : {&w[g].XRichting, &w[g].YRichting, &w[g].ZRichting})
    for (std::size_t s = 0; s < static_cast<std::size_t>(m.AantalStaven) && s < richting->size(); ++s)
      for (std::size_t i = 1; i <= 19; i += 2)
        if ((*richting)[s].Belasting[i] != 0) {
          ++aantal;
          break;
        }
  return aantal;
}

int TelTemperatuur3D(const Model& m, int geval) {
  const auto& t = m.TemperatuurBelastingen3D;
  const std::size_t g = static_cast<std::size_t>(geval - 1);
  if (g >= t.size()) return 0;
  int aantal = 0;
  // Unlike the arbitrary loads, every non-zero value counts here, up to three per bar.
  for (std::size_t s = 0; s < static_cast<std::size_t>(m.AantalStaven) && s < t[g].size(); ++s)
    for (std::size_t i = 0; i < 3; ++i)
      if (t[g][s][i] != 0) ++aantal;
  return aantal;
}

}  // namespace

StatusIndeling KiesStatusIndeling(const Model& m) {
  // The 3D mode is settled first, so influence lines left in the model cannot select their layout
  // there.
  if (DrieDStatus(m)) return m.StatischeBerekening3D ? StatusIndeling::Statisch : StatusIndeling::Eigenfrequenties;
  if (!m.StatischeBerekening) return StatusIndeling::Eigenfrequenties;
  return m.AantalInvloedslijnen > 0 ? StatusIndeling::Invloedslijnen : StatusIndeling::Statisch;
}

int TelOpgelegdeVerplaatsingen(const Model& m, int perKnoop) {
  int aantal = 0;
  // Row 0 is passed over, so 5 nodes need rows 1 to 5 and thus a table of six rows. A prescribed
  // value of 0 lies below the limit and counts too: a node held at 0 in three directions adds 3.
  for (std::size_t k = 1; k <= static_cast<std::size_t>(m.AantalKnopen) && k < m.Opleggingen.size(); ++k)
    for (std::size_t r = 0; r < static_cast<std::size_t>(perKnoop) && r < m.Opleggingen[k].size(); ++r)
      if (m.Opleggingen[k][r] < 9e27) ++aantal;
  return aantal;
}

int TelScharnieren(const Model& m) {
  if (!DrieDStatus(m)) return static_cast<int>(TelOpleggingen2D(m).ScharnierStaven.size());
  // toupper is undefined for negative values, which a plain char can hold, hence the cast to
  // unsigned char.
  const auto scharnier = [](char c) { return c != '\0' && std::toupper(static_cast<unsigned char>(c)) != 'V'; };
  int aantal = 0;
  for (std::size_t s = 0; s < static_cast<std::size_t>(m.AantalStaven) && s < m.Scharniercodes3D.size(); ++s)
    aantal += scharnier(m.Scharniercodes3D[s].IKnoop) + scharnier(m.Scharniercodes3D[s].JKnoop);
  return aantal;
}

int TelVerendeAansluitingen(const Model& m) {
  int aantal = 0;
  for (std::size_t s = 0; s < static_cast<std::size_t>(m.AantalStaven) && s < m.StaafAansluitingen.size(); ++s)
    for (double k : m.StaafAansluitingen[s].AanSluitStijfheid)
      if (k < 1e20 && k != 0) ++aantal;
  return aantal;
}

int TelExcentrischeAansluitingen(const Model& m) {
  const bool drieD = DrieDStatus(m);
  // Offsets still in the table are left out of the count when the presence test says there are
  // none.
  if (!(drieD ? Excentriciteiten3DAanwezig(m) : Excentriciteiten2DAanwezig(m))) return 0;
  const std::size_t breedte = drieD ? 6 : 4;
  int aantal = 0;
  for (std::size_t s = 0; s < static_cast<std::size_t>(m.AantalStaven) && s < m.Excentriciteiten.size(); ++s)
    for (std::size_t c = 0; c < breedte && c < m.Excentriciteiten[s].size(); ++c)
      if (m.Excentriciteiten[s][c] != 0) ++aantal;
  return aantal;
}

int TelGeconcentreerdeMassas(const Model& m) {
  int aantal = 0;
  for (std::size_t k = 0; k < static_cast<std::size_t>(m.AantalKnopen) && k < m.KnoopMassas.size(); ++k) {
    const auto& r = m.KnoopMassas[k];
    // A node with both values set still counts once.
    if (LeesStatus(r, 0, 0.0) != 0 || LeesStatus(r, 1, 0.0) != 0) ++aantal;
  }
  return aantal;
}

std::string StatusGetal(int n) { return StrInt(n, 6); }

std::vector<StatusRij> StatusRijen(const Model& m, StatusIndeling indeling, int taalOffset) {
  const auto t = [taalOffset](int n) { return TResourceLocalizer::Tekst(taalOffset, n); };
  const bool drieD = DrieDStatus(m);
  std::vector<StatusRij> rijen;
  switch (indeling) {
    case StatusIndeling::Statisch: {
      const std::string klik = t(2537);
      // The index of a row carries meaning, so kinds that 3D lacks become blank rows instead of
      // being left out; removing one would shift the rows below it away from their cases in
      // LastLijst. Text 2541 stands before 2540 for the same reason: row 14 lists arbitrary loads
      // and row 15 temperature loads.
      rijen = {
          {t(2528), StatusGetal(m.AantalBasisBelastingen)},
          {t(2529), StatusGetal(m.AantalCombinaties)},
          {t(2530), StatusGetal(m.AantalKnopen)},
          {t(2531), StatusGetal(m.AantalStaven)},
          {t(2532), StatusGetal(TelOpgelegdeVerplaatsingen(m, drieD ? 6 : 3))},
          {t(2533), StatusGetal(TelScharnieren(m))},
          drieD ? StatusRij{} : StatusRij{t(2534), StatusGetal(TelVerendeAansluitingen(m))},
          {t(2535), StatusGetal(TelExcentrischeAansluitingen(m))},
          {t(2536), klik},
          {t(2538), klik},
          drieD ? StatusRij{} : StatusRij{t(2558), klik},
          drieD ? StatusRij{} : StatusRij{t(2559), klik},
          {t(2539), klik},
          drieD ? StatusRij{} : StatusRij{t(2560), klik},
          {t(2541), klik},
          {t(2540), klik},
          drieD ? StatusRij{} : StatusRij{t(2542), StatusGetal(m.AantalVerendeKnopen)},
          drieD ? StatusRij{} : StatusRij{t(2543), StatusGetal(m.AantalBeddingStaven)},
          drieD ? StatusRij{} : StatusRij{t(2561), StatusGetal(m.AantalGekoppeldeKnopen)},
      };
      break;
    }
    case StatusIndeling::Invloedslijnen:
      // This layout is chosen in 2D only, hence the fixed 3 values per node. The leading blank row
      // puts the number of bars at index 1.
      rijen = {
          {},
          {t(2531), StatusGetal(m.AantalStaven)},
          {t(2532), StatusGetal(TelOpgelegdeVerplaatsingen(m, 3))},
          {t(2533), StatusGetal(TelScharnieren(m))},
          {t(2534), StatusGetal(TelVerendeAansluitingen(m))},
          {t(2535), StatusGetal(TelExcentrischeAansluitingen(m))},
          {t(2542), StatusGetal(m.AantalVerendeKnopen)},
          {t(2543), StatusGetal(m.AantalBeddingStaven)},
          {t(2544), StatusGetal(m.AantalInvloedslijnen)},
      };
      break;
    case StatusIndeling::Eigenfrequenties:
      // In 3D the label of the masses stays and its value cell is empty.
      rijen = {
          {t(2530), StatusGetal(m.AantalKnopen)},
          {t(2531), StatusGetal(m.AantalStaven)},
          {t(2532), StatusGetal(TelOpgelegdeVerplaatsingen(m, 3))},
          {t(2545), drieD ? std::string() : StatusGetal(TelGeconcentreerdeMassas(m))},
      };
      break;
  }
  return rijen;
}

std::vector<std::string> LastLijst(const Model& m, int rij, int taalOffset) {
  const auto t = [taalOffset](int n) { return TResourceLocalizer::Tekst(taalOffset, n); };
  const bool drieD = DrieDStatus(m);
  // Per kind: its title and the count of one base load case.
  int titel = 0;
  int geen = 0;  // the single line of a 3D kind without any load
  // The switch only picks title, counting function and possible "none" text; the lines are built
  // once, below it. The lambdas refer to the model by reference and do not outlive this call.
  std::function<int(int)> tel;
  switch (rij) {
    case 8:
      titel = 2546, tel = [&m](int g) { return TelKnoopLasten(m, g); };
      break;
    case 9:
      titel = 2548;
      // Two lambdas have different types, so one is wrapped in std::function to give the
      // conditional a common type.
      tel = drieD ? std::function<int(int)>([&m](int g) { return TelVerdeeld3D(m, g); })
                  : [&m](int g) { return PerGevalStatus(m.AantalVerdeeldeBelastingen, g); };
      break;
    case 10:
      if (drieD) return {};
      titel = 2549, tel = [&m](int g) { return PerGevalStatus(m.AantalBlokBelastingen, g); };
      break;
    case 11:
      if (drieD) return {};
      titel = 2550, tel = [&m](int g) { return PerGevalStatus(m.AantalDriehoekBelastingen, g); };
      break;
    case 12:
      titel = 2551;
      if (drieD) {
        tel = [&m](int g) { return TelPunt3D(m, g); };
        // A non-zero text number here replaces the whole list of load cases by one line.
        if (!Puntlasten3DAanwezig(m)) geen = 2552;
      } else {
        tel = [&m](int g) { return PerGevalStatus(m.AantalPuntBelastingen, g); };
      }
      break;
    case 13:
      if (drieD) return {};
      titel = 2553, tel = [&m](int g) { return PerGevalStatus(m.AantalMomentBelastingen, g); };
      break;
    case 14:
      titel = 2554;
      if (drieD) {
        tel = [&m](int g) { return TelWillekeurig3D(m, g); };
        if (!m.WillekeurigeBelasting3DAanwezig) geen = 2555;
      } else {
        tel = [&m](int g) { return TelWillekeurig2D(m, g); };
      }
      break;
    case 15:
      titel = 2556;
      if (drieD) {
        tel = [&m](int g) { return TelTemperatuur3D(m, g); };
        if (!m.TemperatuurBelasting3DAanwezig) geen = 2557;
      } else {
        tel = [&m](int g) { return PerGevalStatus(m.AantalTemperatuurBelastingen, g); };
      }
      break;
    default:
      return {};
  }
  // These three lines come first in both outcomes; a model without base load cases gets nothing
  // below them.
  std::vector<std::string> regels = {t(titel), t(2547), std::string(23, '-')};
  if (geen) {
    regels.push_back(t(geen));
    return regels;
  }
  // Case 2 with 3 loads gives a line of 16 characters, the 2 in the fourth and the 3 in the last.
  for (int g = 1; g <= m.AantalBasisBelastingen; ++g) regels.push_back(StrInt(g, 4) + StrInt(tel(g), 12));
  return regels;
}
