#include "modelfiles/invoerbestand.h"

#include <exception>
#include <utility>

#include "core/bestandscontrole.h"
#include "core/format.h"
#include "core/foutbox.h"
#include "core/instellingen.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/shell.h"
#include "core/textfile.h"

namespace modelbestand {

namespace {

// Larger tables than this many elements no model file describes (about 2 GB of reals).
constexpr double MaxTabelElementen = 268435456.0;

[[noreturn]] void BereikFout() { throw EKalvoFout("Range check error", "ERangeError"); }

}  // namespace

std::string R(double x) { return FormatR(x); }

std::string F(double x) {
  std::string f = FormatF(x);
  double terug = 0;
  if (ParseReal(f, terug) && terug == x) return f;
  return FormatR(x);
}

std::string I(long long n) { return IntToStr(n); }

std::string EenRegel(std::string_view tekst) {
  std::string s(tekst);
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return s;
}

std::string MapDeel(const std::string& bestand) {
  const auto p = bestand.find_last_of("/\\");
  return p == std::string::npos ? std::string() : bestand.substr(0, p + 1);
}

std::string NaamDeel(const std::string& bestand) {
  const auto p = bestand.find_last_of("/\\");
  return p == std::string::npos ? bestand : bestand.substr(p + 1);
}

std::string Trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
  return std::string(s.substr(b, e - b));
}

// ---- SchrijverBasis --------------------------------------------------------------------

void SchrijverBasis::Kop() {
  // The whole text stands on one file line; a LF (or CR LF) typed into it is written as a
  // CR so that the line stays whole.
  std::string kop;
  const std::string& t = m_.KopTekst;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') continue;
    kop += t[i] == '\n' ? '\r' : t[i];
  }
  L("&HeaderText");
  L("  " + kop);
  L("&End");
}

void SchrijverBasis::NietLineairBlok(int richtingen) {
  L("  BreakOffCriterion");
  L("   " + R(m_.AfbreekCriterium));
  L("  Marked deviaton");
  L("   " + YN(m_.ImperfectieAangegeven));
  L("  DeviationsApplied");
  L("   " + YN(m_.ImperfectiesToepassen));
  L("  Deviations");
  L(richtingen == 3
        ? "   DeviationsXDirection      DeviationsYDirection    DeviationsZDirection"
        : "   DeviationsXDirection      DeviationsYDirection");
  for (int k = 1; k <= m_.AantalKnopen; ++k) {
    const auto& d = Elem(m_.Imperfecties, Ix(k - 1));
    std::string r = "   " + R(Elem(d, 0));
    for (int i = 1; i < richtingen; ++i) r += "   " + R(Elem(d, Ix(i)));
    L(r);
  }
  L("   MultiPlyingFactors geometric NonLinear");
  L("   " + R(m_.VermenigvuldigingsfactorNietLineair));
  L("   FailureCalculationNonLinear");
  L("    " + YN(m_.BezwijkBerekeningNietLineair));
  L("   LowerMultiplyer         UpperMultiplier");
  L("   " + R(m_.OndergrensVermenigvuldiger) + " " + R(m_.BovengrensVermenigvuldiger));
}

void SchrijverBasis::Belastinggevallen(bool zonderVoorspanningRegel) {
  L("&LoadCases");
  L("  NumberOfBaseLoadCases");
  L("   " + I(m_.AantalBasisBelastingen));
  if (zonderVoorspanningRegel) {
    L("  Without prestressing");
    L("   " + I(m_.AantalBasisBelastingenZonderVoorspanning));
  }
  L("  DescriptiveTextBaseLoads");
  for (int k = 1; k <= m_.AantalBasisBelastingen; ++k)
    L("   " + EenRegel(Elem(m_.BasisBelastingTeksten, Ix(k))));
  L("  NumberOfLoadCombinations");
  L("   " + I(m_.AantalCombinaties));
  for (int k = 1; k <= m_.AantalCombinaties; ++k) {
    const int j = Elem(m_.AantalBasisBelastingenInCombinatie, Ix(k - 1));
    const auto& gevallen = Elem(m_.CombinatieBasisBelastingen, Ix(k - 1));
    const auto& factoren = Elem(m_.CombinatieFactoren, Ix(k - 1));
    L("  TextLoadCombinations");
    L("   " + EenRegel(Elem(m_.CombinatieTeksten, Ix(k))));
    L("  NumberOfBaseloadInCombination");
    L("   " + I(j));
    L("  BaseLoads  MultiplyingFactor");
    for (int i = 0; i < j; ++i)
      L("    " + I(Elem(gevallen, Ix(i))) + Blanco(8) + R(Elem(factoren, Ix(i))));
  }
  L("&End");
}

void SchrijverBasis::Staven() {
  L("&BeamConnections");
  L("  Node I   Node J");
  for (int k = 1; k <= m_.AantalStaven; ++k) {
    const auto& ij = Elem(m_.StaafKnopen, Ix(k - 1));
    L("    " + I(ij[0]) + Blanco(7) + I(ij[1]));
  }
  L("&End");
}

bool SchrijfModelBestand(const std::string& bestand, const std::function<std::string()>& tekst,
                         Shell& melding, bool foutBoxTonen, Instellingen& instellingen,
                         Shell& shell) {
  // 1. A name the file system calls cannot take is refused (the check shows its message).
  if (!ControlePadLengte(bestand, instellingen.TaalOffset, melding)) return false;

  // 2. Busy cursor for the rest of the work.
  const BezigCursor bezig(shell);

  auto weigering = [&](int tekstNr) {
    if (instellingen.GeluidBoodschap) melding.Speel(Geluid::Uitroep);
    melding.Fout(TResourceLocalizer::Tekst(instellingen.TaalOffset, tekstNr));
    return false;
  };

  // 3. A file that another program holds, or that may not be written, is left alone.
  if (BestandInGebruik(bestand)) return weigering(1444);

  // 4. The whole text first, then one atomic replacement: a failure at any point leaves
  //    the previous file as it was.
  std::string bytes;
  try {
    bytes = Utf8ToCp1252(tekst());
  } catch (const std::exception& e) {
    if (foutBoxTonen) ToonFoutBox(melding, instellingen, e, FoutEinde::Geen(), true);
    return false;
  }
  try {
    WriteFileAtomic(bestand, bytes);
  } catch (const std::exception&) {
    return weigering(1445);
  }

  // 5. Saving makes the file's folder the default folder.
  const std::string map = MapDeel(bestand);
  if (!map.empty()) instellingen.DefaultDirectory = map;
  return true;
}

// ---- Lezer -----------------------------------------------------------------------------

Lezer::Lezer(std::string tekst) : tekst_(std::move(tekst)), limiet_(tekst_.size() + 1000) {}

std::string Lezer::Regel() {
  std::string r;
  while (positie_ < tekst_.size()) {
    const char c = tekst_[positie_++];
    if (c == '\n') break;
    if (c != '\r') r += c;
  }
  return r;
}

std::string Lezer::RegelMetCR() {
  std::string r;
  bool regelEinde = false;
  while (positie_ < tekst_.size()) {
    const char c = tekst_[positie_++];
    if (c == '\n') {
      regelEinde = true;
      break;
    }
    r += c;
  }
  if (regelEinde && !r.empty() && r.back() == '\r') r.pop_back();  // the CR of CR LF
  return r;
}

void Lezer::RegelEinde() {
  while (positie_ < tekst_.size())
    if (tekst_[positie_++] == '\n') break;
}

std::string Lezer::Token(std::size_t maxLengte) {
  while (positie_ < tekst_.size() && static_cast<unsigned char>(tekst_[positie_]) <= 32)
    ++positie_;
  const std::size_t begin = positie_;
  while (positie_ < tekst_.size() && static_cast<unsigned char>(tekst_[positie_]) > 32)
    ++positie_;
  if (positie_ - begin > maxLengte) throw EInOutError("Invalid numeric input");
  return tekst_.substr(begin, positie_ - begin);
}

int Lezer::Int() {
  const std::string t = Token(32);
  if (t.empty()) return 0;  // end of the text
  int n = 0;
  if (!ParseInteger(t, n)) throw EInOutError("Invalid numeric input");
  return n;
}

double Lezer::Real() {
  const std::string t = Token(64);
  if (t.empty()) return 0;
  double x = 0;
  if (!ParseReal(t, x)) throw EInOutError("Invalid numeric input");
  return x;
}

bool Lezer::YNWaarde() { return Token(64) == "Y"; }

int Lezer::Aantal() { return Aantal(Int()); }

int Lezer::Aantal(int n) const {
  if (n < 0 || static_cast<std::size_t>(n) > limiet_) BereikFout();
  return n;
}

void Lezer::ControleerTabel(double aantal) {
  if (!(aantal <= MaxTabelElementen)) BereikFout();
}

void Lezer::ControleerInBestand(double aantal, double bytesPerStuk) const {
  if (!(aantal * bytesPerStuk <= static_cast<double>(tekst_.size()))) BereikFout();
}

void LeesSectie(Lezer& lezer, const std::function<void(std::string& regel)>& groepen) {
  for (;;) {
    std::string regel = lezer.Regel();
    groepen(regel);
    if (regel == "&End" || regel.empty()) return;
  }
}

void LeesKop(Lezer& lezer, std::string& kopTekst) {
  kopTekst.clear();
  for (;;) {
    const std::string regel = lezer.RegelMetCR();
    if (regel == "&End" || Trim(regel).empty()) return;
    std::size_t begin = 0;
    for (;;) {
      const std::size_t cr = regel.find('\r', begin);
      const bool laatste = cr == std::string::npos;
      const std::string deel = Trim(regel.substr(begin, laatste ? cr : cr - begin));
      if (!(laatste && deel.empty())) kopTekst += deel + '\r';
      if (laatste) break;
      begin = cr + 1;
    }
  }
}

int LeesEenheidNr(Lezer& lezer, bool si, const Instellingen& instellingen, Shell& shell) {
  const int nr = lezer.IntRegel();
  if (nr >= 1 && nr <= (si ? 4 : 2)) return nr;
  if (instellingen.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
  shell.Waarschuwing(TResourceLocalizer::Tekst(instellingen.TaalOffset, 4956) +
                     (si ? " [kN,m]" : " [lb,in]") +
                     TResourceLocalizer::Tekst(instellingen.TaalOffset, 4957));
  return 1;
}

void LeesCombinatieGevallen(Lezer& lezer, Model& m, int k) {
  const int j = m.AantalBasisBelastingenInCombinatie[Ix(k - 1)];
  auto& gevallen = m.CombinatieBasisBelastingen[Ix(k - 1)];
  auto& factoren = m.CombinatieFactoren[Ix(k - 1)];
  gevallen.resize(Ix(j));
  factoren.resize(Ix(j));
  for (int i = 0; i < j; ++i) {
    gevallen[Ix(i)] = lezer.Int();
    factoren[Ix(i)] = lezer.Real();
    lezer.RegelEinde();
  }
}

void LeesStaven(Lezer& lezer, Model& m) {
  lezer.Regel();  // column titles
  m.StaafKnopen.assign(Ix(lezer.Aantal(m.AantalStaven)), {0, 0});
  for (auto& ij : m.StaafKnopen) {
    ij[0] = lezer.Int();
    ij[1] = lezer.Int();
    lezer.RegelEinde();
  }
  LeesSectie(lezer, [](std::string&) {});
}

BezigCursor::BezigCursor(Shell& shell) : shell_(shell) { shell_.BezigCursor(true); }
BezigCursor::~BezigCursor() { shell_.BezigCursor(false); }

void ControleerIndex(std::size_t index, std::size_t grootte) {
  if (index >= grootte) BereikFout();
}

}  // namespace modelbestand
