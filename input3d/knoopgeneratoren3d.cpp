#include "input3d/knoopgeneratoren3d.h"

#include "model/model.h"
#include "numbers/bereik.h"
#include "numbers/format.h"
#include "numbers/getalveld.h"
#include "numbers/tabelcellen.h"
#include "tables/verentabel.h"
#include "texts/localizer.h"

namespace {

std::string TekstGen3D(int taal, int n) { return TResourceLocalizer::Tekst(taal, n); }

int GeheelGen3D(const std::string& tekst, const std::string& label, int taal, std::vector<std::string>& fouten) {
  int w = 0;
  if (!LeesGeheelVeld(tekst, w)) fouten.push_back(VeldFoutTekst(taal, label, tekst, true));
  return w;
}

double GetalGen3D(const std::string& tekst, const std::string& label, int taal, std::vector<std::string>& fouten) {
  double w = 0;
  if (!LeesGetalVeld(tekst, w)) fouten.push_back(VeldFoutTekst(taal, label, tekst, false));
  return w;
}

}  // namespace

GeneratieUitkomst GenereerKnopenStap3D(Model& m, const StapVelden& v, int taal) {
  GeneratieUitkomst u;
  const int b = GeheelGen3D(v.Begin, TekstGen3D(taal, 974), taal, u.Fouten);
  const int e = GeheelGen3D(v.Eind, TekstGen3D(taal, 975), taal, u.Fouten);
  const double s = GetalGen3D(v.Start, TekstGen3D(taal, 1131), taal, u.Fouten);
  const double d = GetalGen3D(v.Stap, TekstGen3D(taal, 1132), taal, u.Fouten);
  if (!u.Fouten.empty()) return u;
  if (b >= e) u.Fouten.push_back(TekstGen3D(taal, 1008));
  if (b < 1) u.Fouten.push_back(TekstGen3D(taal, 1010));
  if (e < 1) u.Fouten.push_back(TekstGen3D(taal, 1011));
  if (b > m.AantalKnopen) u.Fouten.push_back(TekstGen3D(taal, 3166) + StrInt(m.AantalKnopen, 3));
  if (e > m.AantalKnopen) u.Fouten.push_back(TekstGen3D(taal, 3167) + StrInt(m.AantalKnopen, 3));
  if (!u.Fouten.empty()) return u;
  const std::size_t as = static_cast<std::size_t>(v.Richting < 0 || v.Richting > 2 ? 0 : v.Richting);
  double som = 0.0;
  for (int k = b; k <= e; ++k) {
    auto& r = m.KnoopCoordinaten[static_cast<std::size_t>(k - 1)];
    if (r.size() < 3) r.resize(3, 0.0);
    r[as] = s + som;
    som += d;
  }
  u.Aantal = e - b + 1;
  return u;
}


std::string ControleerVeer3DWaarde(const std::string& tekst, const std::string& label, int taal) {
  if (IsLegeCel(tekst)) return TekstGen3D(taal, 981);
  double w = 0;
  if (!LeesGetalVeld(tekst, w)) return VeldFoutTekst(taal, label, tekst, false);
  if (w < 0) return TekstGen3D(taal, 982);
  return {};
}

GeneratieUitkomst GenereerVeren3D(Model& m, const std::vector<int>& knopen, int keuze, const std::string& waarde,
                                  const std::string& label, int taal) {
  GeneratieUitkomst u;
  const std::string fout = ControleerVeer3DWaarde(waarde, label, taal);
  if (!fout.empty()) {
    u.Fouten.push_back(fout);
    return u;
  }
  double w = 0;
  LeesGetalVeld(waarde, w);
  if (keuze < 0 || keuze > 5) keuze = 0;
  OpenVerenTabel(m, Dimensie::DrieD);
  const int c = m.AantalVerendeKnopen;
  const int n = static_cast<int>(knopen.size());
  m.AantalVerendeKnopen = c + n;
  OpenVerenTabel(m, Dimensie::DrieD);
  auto& vk = m.VerendeKnopen;
  for (auto* t : {&vk.PlastischX, &vk.PlastischY, &vk.PlastischRot})
    if (!t->empty() && t->size() < static_cast<std::size_t>(c + n + 1)) t->resize(static_cast<std::size_t>(c + n + 1), {});
  for (int k = 1; k <= n; ++k) {
    const std::size_t rij = static_cast<std::size_t>(c + k);
    vk.KnNr[rij] = knopen[static_cast<std::size_t>(k - 1)];
    vk.Veerstijfh[rij] = {};
    vk.Veerstijfh[rij][static_cast<std::size_t>(keuze + 1)] = w;
  }
  u.Aantal = n;
  return u;
}
