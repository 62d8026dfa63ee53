#include "input3d/aansluitingentabel3d.h"

#include <algorithm>

#include "core/algemeen.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/tabelcellen.h"

namespace {
using tabelindex::Idx;
bool IsScharnier(char c) { return c >= '1' && c <= '7'; }
}  // namespace

void OpenAansluitingenTabel3D(Model& m) {
  const std::size_t n = Idx(std::max(m.AantalStaven, 0)) + 1;
  if (m.Scharniercodes3D.size() < n) m.Scharniercodes3D.resize(n, SC3DPR{StijveCode, StijveCode});
}

char CodeVanTekst(const std::string& tekst) {
  const std::string t = HoofdLetters(Bijgesneden(tekst));
  if (t.size() != 1) return '\0';
  if (IsScharnier(t[0])) return t[0];
  if (t[0] == 'F' || t[0] == 'V') return StijveCode;
  return '\0';
}

std::string Code3DCelTekst(const Model& m, int staaf, bool eindJ, int taalOffset) {
  const std::size_t s = Idx(staaf - 1);
  const char c = staaf >= 1 && s < m.Scharniercodes3D.size()
                     ? (eindJ ? m.Scharniercodes3D[s].JKnoop : m.Scharniercodes3D[s].IKnoop)
                     : StijveCode;
  // Rigid exactly when the calculation takes it as rigid: every character but 1 to 7.
  if (IsScharnier(c)) return std::string(1, c);
  return Bijgesneden(TResourceLocalizer::Tekst(taalOffset, 2587));
}

bool SchrijfCode3DCel(Model& m, int staaf, int kolom, const std::string& tekst) {
  if (staaf < 1 || staaf > m.AantalStaven || (kolom != Kolom3DCodeI && kolom != Kolom3DCodeJ)) return false;
  const char c = CodeVanTekst(tekst);
  if (c == '\0') return false;
  OpenAansluitingenTabel3D(m);
  auto& r = m.Scharniercodes3D[Idx(staaf - 1)];
  (kolom == Kolom3DCodeJ ? r.JKnoop : r.IKnoop) = c;
  return true;
}

std::string Code3DCelFout(int taalOffset, int staaf, const std::string& kop, const std::string& tekst) {
  if (CodeVanTekst(tekst) != '\0') return {};
  if (IsLegeCel(tekst)) return CelFoutTekst(taalOffset, false, staaf, kop, tekst, CelFoutSoort::Leeg);
  return EigenTekst(taalOffset, "Staaf ", "Beam ", "Balken ") + std::to_string(staaf) + ", " + Bijgesneden(kop) + ": \"" +
         Bijgesneden(tekst) + "\"" +
         EigenTekst(taalOffset, " is geen scharniercode (1 tot 7, of V voor vast). De invoer is niet aangenomen.",
                    " is not a hinge code (1 to 7, or F for fixed). The input has not been accepted.",
                    " ist kein Gelenkcode (1 bis 7, oder F für fest). Die Eingabe wurde nicht übernommen.");
}

void AlleAansluitingen3DVast(Model& m) {
  OpenAansluitingenTabel3D(m);
  for (auto& r : m.Scharniercodes3D) r = {StijveCode, StijveCode};
}

int GenereerCodes3D(Model& m, const std::vector<int>& staven, bool eindJ, char code) {
  if (!IsScharnier(code)) code = StijveCode;
  OpenAansluitingenTabel3D(m);
  int n = 0;
  for (int b : staven) {
    if (b < 1 || b > m.AantalStaven) continue;
    auto& r = m.Scharniercodes3D[Idx(b - 1)];
    (eindJ ? r.JKnoop : r.IKnoop) = code;
    ++n;
  }
  return n;
}
