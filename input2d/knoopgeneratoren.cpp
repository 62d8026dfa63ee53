/*
 * Turns the text fields of the generator windows into node coordinates, bar end nodes or spring
 * rows. Each generator works in the same order: read the fields, return if one is unreadable, test
 * the values, return if one is refused, and only then size the tables and write. The refusals
 * gather in GeneratieUitkomst::Fouten, so an empty list is the condition for going on, and Aantal
 * is set only after writing. The spring generator leaves reading and testing to
 * ControleerVeren2DVelden, which gives one refusal at a time.
 */
#include "input2d/knoopgeneratoren.h"

#include <cmath>

#include "core/algemeen.h"
#include "geometry/knoopcoordinaten.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "numbers/bereik.h"
#include "numbers/format.h"
#include "numbers/getalveld.h"
#include "numbers/tabelcellen.h"
#include "tables/verentabel.h"
#include "texts/localizer.h"

namespace {

std::string TekstGen(int taal, int n) { return TResourceLocalizer::Tekst(taal, n); }

// A node or bar field: digits only (blanks around them); an unreadable one is refused by
// name. `label` is the field's label as the window shows it.
int GeheelGen(const std::string& tekst, const std::string& label, int taal, std::vector<std::string>& fouten) {
  // The number returned means something only while `fouten` stays empty; callers read all their
  // fields first, so that every unreadable one is reported, and then test the list.
  int w = 0;
  if (!LeesGeheelVeld(tekst, w)) fouten.push_back(VeldFoutTekst(taal, label, tekst, true));
  return w;
}

double GetalGen(const std::string& tekst, const std::string& label, int taal, std::vector<std::string>& fouten) {
  double w = 0;
  if (!LeesGetalVeld(tekst, w)) fouten.push_back(VeldFoutTekst(taal, label, tekst, false));
  return w;
}

// A whole number with an optional sign: the step of the bar node generator.
bool LeesStapVeld(const std::string& tekst, int& waarde) {
  std::string t = Bijgesneden(tekst);
  int teken = 1;
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
    if (t[0] == '-') teken = -1;
    // Blanks between sign and digits are allowed, so "- 3" gives -3. A sign with nothing behind it
    // is refused here, and a second sign by LeesGeheelVeld, which takes digits only.
    t = Bijgesneden(t.substr(1));
    if (t.empty()) return false;
  }
  int w = 0;
  if (!LeesGeheelVeld(t, w)) return false;
  waarde = teken * w;
  return true;
}

// The checks the node ranges of both node generators share.
void BereikFouten(int b, int e, int taal, std::vector<std::string>& f) {
  // The tests are independent, so one range can give several refusals: 0 to 0 gives all three, 5
  // to 3 only the first.
  if (b >= e) f.push_back(TekstGen(taal, 1008));
  if (b < 1) f.push_back(TekstGen(taal, 1010));
  if (e < 1) f.push_back(TekstGen(taal, 1011));
}

// Grows the node count to `e` when the range reaches beyond it.
void GroeiTot(Model& m, int e, int assen) {
  // Called only to grow, since a range that ends inside the model must not cut off the nodes
  // behind it. Afterwards every row has at least `assen` coordinates, which the generators index
  // without a test.
  if (e > m.AantalKnopen) ZetAantalKnopen(m, e);
  for (auto& r : m.KnoopCoordinaten)
    if (static_cast<int>(r.size()) < assen) r.resize(static_cast<std::size_t>(assen), 0.0);
}

}  // namespace

GeneratieUitkomst GenereerKnopenStap2D(Model& m, const StapVelden& v, int taal) {
  GeneratieUitkomst u;
  const int b = GeheelGen(v.Begin, TekstGen(taal, 974), taal, u.Fouten);
  const int e = GeheelGen(v.Eind, TekstGen(taal, 975), taal, u.Fouten);
  const double s = GetalGen(v.Start, TekstGen(taal, 1131), taal, u.Fouten);
  const double d = GetalGen(v.Stap, TekstGen(taal, 1132), taal, u.Fouten);
  // Range tests on a field that could not be read would add refusals about a number nobody
  // entered, so the unreadable fields are returned first.
  if (!u.Fouten.empty()) return u;
  BereikFouten(b, e, taal, u.Fouten);
  if (!u.Fouten.empty()) return u;
  GroeiTot(m, e, 2);
  double som = 0.0;
  for (int k = b; k <= e; ++k) {
    // Direction 1 writes Y, any other value X. Nodes 3 to 6 with start 1.5 and step 2 get 1.5,
    // 3.5, 5.5 and 7.5.
    m.KnoopCoordinaten[static_cast<std::size_t>(k - 1)][v.Richting == 1 ? 1 : 0] = s + som;
    som += d;
  }
  u.Aantal = e - b + 1;
  return u;
}

GeneratieUitkomst GenereerKnopenCirkel(Model& m, const CirkelVelden& v, int taal) {
  GeneratieUitkomst u;
  const int b = GeheelGen(v.Begin, TekstGen(taal, 974), taal, u.Fouten);
  const int e = GeheelGen(v.Eind, TekstGen(taal, 975), taal, u.Fouten);
  const double R = GetalGen(v.Straal, TekstGen(taal, 1002), taal, u.Fouten);
  const double xc = GetalGen(v.Xc, TekstGen(taal, 1003), taal, u.Fouten);
  const double yc = GetalGen(v.Yc, TekstGen(taal, 1004), taal, u.Fouten);
  const double a1 = GetalGen(v.BeginHoek, TekstGen(taal, 1005), taal, u.Fouten);
  const double a2 = GetalGen(v.EindHoek, TekstGen(taal, 1006), taal, u.Fouten);
  if (!u.Fouten.empty()) return u;
  // The same range tests as BereikFouten, written out because the refusal of the radius, 1009,
  // comes between 1008 and 1010.
  if (b >= e) u.Fouten.push_back(TekstGen(taal, 1008));
  if (!(R > 0)) u.Fouten.push_back(TekstGen(taal, 1009));
  if (b < 1) u.Fouten.push_back(TekstGen(taal, 1010));
  if (e < 1) u.Fouten.push_back(TekstGen(taal, 1011));
  if (!u.Fouten.empty()) return u;
  GroeiTot(m, e, 2);
  constexpr double graad = 0.017453292519943295769;
  // A full circle: the last node does not fall on the first.
  const int intervallen = a2 - a1 >= 360.0 ? e - b + 1 : e - b;
  const double stap = (a2 - a1) * graad / intervallen;
  double phi = a1 * graad;
  for (int k = b; k <= e; ++k) {
    auto& r = m.KnoopCoordinaten[static_cast<std::size_t>(k - 1)];
    r[0] = R * std::cos(phi) + xc;
    r[1] = R * std::sin(phi) + yc;
    phi += stap;
  }
  u.Aantal = e - b + 1;
  return u;
}

GeneratieUitkomst GenereerStaafKnopen(Model& m, const StaafKnoopVelden& v, int taal) {
  GeneratieUitkomst u;
  auto& f = u.Fouten;
  const int b = GeheelGen(v.BeginStaaf, TekstGen(taal, 1165), taal, f);
  const int e = GeheelGen(v.EindStaaf, TekstGen(taal, 1166), taal, f);
  const int s = GeheelGen(v.StartKnoop, TekstGen(taal, 1217), taal, f);
  int d = 0;
  if (!LeesStapVeld(v.Stap, d)) f.push_back(VeldFoutTekst(taal, TekstGen(taal, 1218), v.Stap, true));
  if (!f.empty()) return u;
  const int staven = m.AantalStaven, knopen = m.AantalKnopen;
  if (b >= e) f.push_back(TekstGen(taal, 1200));
  if (b <= 0) f.push_back(TekstGen(taal, 1201));
  if (e <= 0) f.push_back(TekstGen(taal, 1202));
  if (b > staven) f.push_back(TekstGen(taal, 1203) + StrInt(staven, 3));
  if (e > staven) f.push_back(TekstGen(taal, 1204) + StrInt(staven, 3));
  if (d == 0) f.push_back(TekstGen(taal, 1205));
  if (s <= 0) f.push_back(TekstGen(taal, 1206));
  if (s > knopen) f.push_back(TekstGen(taal, 1207) + StrInt(knopen + 1, 3));
  // The node numbers run evenly, so testing the first and the last covers those between. Bars 2 to
  // 5 from node 10 with step -3 get 10, 7, 4, 1 and pass; step -4 would end at -2 and is refused.
  // The sum is made in long long because a large step times the number of bars can overflow an
  // int.
  const long long laatste = static_cast<long long>(s) + static_cast<long long>(d) * (e - b);
  if (laatste <= 0) f.push_back(TekstGen(taal, 1208));
  if (laatste > knopen) f.push_back(TekstGen(taal, 1209) + StrInt(knopen, 3) + TekstGen(taal, 1210));
  if (!f.empty()) return u;
  // A bar without a flag is prismatic; a bar's own flag (a tapered bar) stays.
  auto& p = m.StEig.PrismatischeStaaf;
  if (static_cast<int>(p.size()) < staven + 1) p.resize(static_cast<std::size_t>(staven + 1), true);
  int knoop = s;
  for (int k = b; k <= e; ++k) {
    m.StaafKnopen[static_cast<std::size_t>(k - 1)][v.KnoopJ ? 1 : 0] = knoop;
    knoop += d;
  }
  u.Aantal = e - b + 1;
  return u;
}

std::string ControleerVeren2DVelden(const Model& m, const Veren2DVelden& v, int taal) {
  // 1. The X stiffness must be given, and not below 0 unless it is the fixed letter.
  if (GefilterdeCel(v.X, TekensGetalVrijVast).find_first_not_of(' ') == std::string::npos) return TekstGen(taal, 981);
  const std::string kopX = TekstGen(taal, 970), kopY = TekstGen(taal, 971), kopR = TekstGen(taal, 972);
  std::string fout = VeerCelFout(m, Dimensie::TweeD, 1, KolomVeerX, kopX, v.X, taal);
  if (!fout.empty()) return fout;
  double x = 0;
  // The fixed letter does not read as a number, so the sign test passes it by.
  if (LeesGetalCel(v.X, x) && x < 0) return TekstGen(taal, 982);
  // 2. Y and the rotation: empty is no spring; otherwise as the table takes them.
  for (const auto& [tekst, kol, kop] : {std::tuple{v.Y, KolomVeerY, kopY}, std::tuple{v.Rot, KolomVeerRot, kopR}}) {
    if (IsLegeCel(tekst)) continue;
    fout = VeerCelFout(m, Dimensie::TweeD, 1, kol, kop, tekst, taal);
    if (!fout.empty()) return fout;
  }
  // 3. The limits (read only with plastic springs): numbers, empty is 0.
  if (m.VerendeKnopen.PlastischeVeren) {
    std::vector<std::string> f;
    // All six limits share label 984, and only the first refusal is returned.
    for (const std::string* t : {&v.MaxX, &v.MinX, &v.MaxY, &v.MinY, &v.MaxRot, &v.MinRot})
      GetalGen(*t, TekstGen(taal, 984), taal, f);
    if (!f.empty()) return f.front();
  }
  return {};
}

GeneratieUitkomst GenereerVeren2D(Model& m, const std::vector<int>& knopen, const Veren2DVelden& v, int taal) {
  GeneratieUitkomst u;
  const std::string fout = ControleerVeren2DVelden(m, v, taal);
  if (!fout.empty()) {
    u.Fouten.push_back(fout);
    return u;
  }
  OpenVerenTabel(m, Dimensie::TweeD);
  const int c = m.AantalVerendeKnopen;
  const int n = static_cast<int>(knopen.size());
  m.AantalVerendeKnopen = c + n;
  // Opened again now that the count is raised, because the loop indexes the new rows directly.
  // These vectors are indexed by the row number itself, not by row - 1: with 2 rows present and
  // nodes 7 and 4 listed, KnNr[3] becomes 7 and KnNr[4] becomes 4.
  OpenVerenTabel(m, Dimensie::TweeD);
  auto& vk = m.VerendeKnopen;
  auto getal = [](const std::string& t) {
    double w = 0;
    // The result can be ignored: the limits are used only with plastic springs, and in that case
    // ControleerVeren2DVelden has already refused any text this same reader cannot take.
    LeesGetalVeld(t, w);
    return w;
  };
  for (int k = 1; k <= n; ++k) {
    const int rij = c + k;
    vk.KnNr[static_cast<std::size_t>(rij)] = knopen[static_cast<std::size_t>(k - 1)];
    // Reset first, because an empty Y or rotation field is skipped below and must leave no spring
    // behind. X needs no such test, as an empty X was refused.
    vk.Veerstijfh[static_cast<std::size_t>(rij)] = {};
    SchrijfVeerCel(m, Dimensie::TweeD, rij, KolomVeerX, v.X, taal);
    if (!IsLegeCel(v.Y)) SchrijfVeerCel(m, Dimensie::TweeD, rij, KolomVeerY, v.Y, taal);
    if (!IsLegeCel(v.Rot)) SchrijfVeerCel(m, Dimensie::TweeD, rij, KolomVeerRot, v.Rot, taal);
    if (vk.PlastischeVeren) {
      // Each pair holds the largest value first, then the smallest.
      vk.PlastischX[static_cast<std::size_t>(rij)] = {getal(v.MaxX), getal(v.MinX)};
      vk.PlastischY[static_cast<std::size_t>(rij)] = {getal(v.MaxY), getal(v.MinY)};
      vk.PlastischRot[static_cast<std::size_t>(rij)] = {getal(v.MaxRot), getal(v.MinRot)};
    }
  }
  u.Aantal = n;
  return u;
}

