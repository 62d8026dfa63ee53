#include "report/rapportschrijver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "model/modeltypes.h"
#include "numbers/decimalen.h"
#include "numbers/format.h"
#include "numerics/lineairstelsel.h"
#include "numerics/machine.h"
#include "texts/localizer.h"

namespace {

/// StrInt(n, breedte) appended to `uit`, without its intermediate text.
void VoegIToe(std::string& uit, long long n, int breedte) {
  char cijfers[24];
  const auto eind = std::to_chars(cijfers, cijfers + sizeof cijfers, n).ptr;
  const auto lengte = static_cast<std::size_t>(eind - cijfers);
  const std::size_t vulling = breedte > 0 && static_cast<std::size_t>(breedte) > lengte ? breedte - lengte : 0;
  uit.append(vulling, ' ');
  uit.append(cijfers, lengte);
}

}  // namespace

std::string FmtI(long long n, int breedte) {
  std::string uit;
  VoegIToe(uit, n, breedte);
  return uit;
}

std::string FmtF(double x, int breedte, int decimalen) { return StrFixed(x, breedte, decimalen); }

namespace {

/// FormatFloat of the mask " 0.0…E+00;-0.0…E+00" with `D` zeros after the point, written
/// at once: ' ' or '-', the 18 significant digits of the value rounded to D + 1 (halves
/// away from zero), 'E', the exponent's sign and at least two digits; zero (also -0.0) is
/// " 0.0…E+00". False for a value the exact digits do not cover (not finite, or beyond
/// 1e-5 … 1e38): FormatFloat writes those. The text is appended to `uit`.
template <int D>
bool SnelleE(double x, std::string& uit) {
  if (!std::isfinite(x)) return false;
  constexpr auto kMacht = [] {
    std::array<std::uint64_t, 19> m{};
    m[0] = 1;
    for (std::size_t i = 1; i < m.size(); ++i) m[i] = m[i - 1] * 10;
    return m;
  }();
  int exponent = 0;     // of the first digit
  std::uint64_t t = 0;  // the D + 1 digits shown
  if (x != 0) {
    std::uint64_t q = 0;
    int e = 0;
    if (!decimalen::Significant18(std::fabs(x), q, e)) return false;
    t = q / kMacht[16 - D];  // D + 2 digits, the last one to round on
    t = t / 10 + (t % 10 >= 5 ? 1 : 0);
    if (t == kMacht[D + 1]) {  // carried into a new leading digit
      t = kMacht[D];
      ++e;
    }
    exponent = e - 1;
  }
  char tekst[D + 12];
  tekst[0] = x < 0 ? '-' : ' ';
  for (int i = D + 2; i >= 3; --i) {
    tekst[i] = static_cast<char>('0' + t % 10);
    t /= 10;
  }
  tekst[1] = static_cast<char>('0' + t);
  tekst[2] = '.';
  char* p = tekst + D + 3;
  *p++ = 'E';
  *p++ = exponent < 0 ? '-' : '+';
  const int a = exponent < 0 ? -exponent : exponent;  // below 39 in the range covered
  if (a < 100) {
    *p++ = static_cast<char>('0' + a / 10);
    *p++ = static_cast<char>('0' + a % 10);
  } else {
    p = std::to_chars(p, tekst + sizeof tekst, a).ptr;
  }
  uit.append(tekst, static_cast<std::size_t>(p - tekst));
  return true;
}

/// FmtE(x, decimalen) appended to `uit`.
void VoegEToe(std::string& uit, double x, int decimalen) {
  switch (decimalen) {
    case 2:
      if (!SnelleE<2>(x, uit)) uit += FormatFloat(Formaat00E00, x);
      return;
    case 4:
      if (!SnelleE<4>(x, uit)) uit += FormatFloat(Formaat0000E00, x);
      return;
    case 5:
      if (!SnelleE<5>(x, uit)) uit += FormatFloat(Formaat00000E00, x);
      return;
    default:
      if (!SnelleE<3>(x, uit)) uit += FormatFloat(Formaat000E00, x);
      return;
  }
}

}  // namespace

std::string FmtE(double x, int decimalen) {
  std::string uit;
  VoegEToe(uit, x, decimalen);
  return uit;
}

std::string Blanco(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

namespace {

/// Above the limit, or not finite (a NaN compares false and is flagged too).
bool Onnauwkeurig(double x) { return !(x <= kFoutSchattingGrens); }

}  // namespace

std::string FoutSchattingWaarschuwing(int taalOffset, const std::vector<double>& schattingen, int geval) {
  if (geval < 0 || static_cast<std::size_t>(geval) >= schattingen.size()) return {};
  const double x = schattingen[static_cast<std::size_t>(geval)];
  if (!Onnauwkeurig(x)) return {};
  return TResourceLocalizer::Tekst(taalOffset, 9400) + (std::isfinite(x) ? FormatFloat("0.0E+00", x) : "> 1");
}

std::string FoutSchattingWaarschuwing(int taalOffset, const std::vector<double>& schattingen,
                                      const std::vector<int>& gevallen) {
  int slechtste = -1;
  for (const int g : gevallen) {
    if (g < 1 || static_cast<std::size_t>(g) > schattingen.size()) continue;
    const double x = schattingen[static_cast<std::size_t>(g - 1)];
    if (!Onnauwkeurig(x)) continue;
    const double huidig = slechtste < 0 ? 0.0 : schattingen[static_cast<std::size_t>(slechtste)];
    if (slechtste < 0 || !std::isfinite(x) || (std::isfinite(huidig) && x > huidig)) slechtste = g - 1;
  }
  return FoutSchattingWaarschuwing(taalOffset, schattingen, slechtste);
}

std::vector<int> GevallenMetFactor(const std::vector<CombinatieLid>& leden) {
  std::vector<int> uit;
  for (const CombinatieLid& l : leden)
    if (l.factor != 0) uit.push_back(l.geval);
  return uit;
}

std::vector<int> OmhullendeGevallen(const Model& m, bool basis, int aantal) {
  std::vector<int> uit;
  for (int s = 1; s <= aantal; ++s) {
    if (basis) {
      uit.push_back(s);
    } else {
      for (const int g : GevallenMetFactor(CombinatieLedenVan(m, s))) uit.push_back(g);
    }
  }
  return uit;
}

std::vector<int> OnnauwkeurigeGevallen(const std::vector<double>& schattingen) {
  std::vector<int> uit;
  for (std::size_t i = 0; i < schattingen.size(); ++i)
    if (Onnauwkeurig(schattingen[i])) uit.push_back(static_cast<int>(i) + 1);
  return uit;
}

RapportSchrijver::~RapportSchrijver() noexcept(false) {
  if (std::uncaught_exceptions() <= uitzonderingen_) {
    Leeg();
    return;
  }
  try {
    Leeg();
  } catch (...) {
    // The exception under way is the one that counts.
  }
}

void RapportSchrijver::Leeg() {
  if (buffer_.empty()) return;
  // Emptied first: a stream that throws does not get the same text again.
  const std::string tekst = std::exchange(buffer_, {});
  buffer_.reserve(std::min(tekst.capacity(), kBlok + 4096));
  uit_->write(tekst.data(), static_cast<std::streamsize>(tekst.size()));
}

RapportSchrijver& RapportSchrijver::F(double x, int breedte, int decimalen) {
  buffer_ += StrFixed(x, breedte, decimalen);
  return *this;
}

RapportSchrijver& RapportSchrijver::E(double x, int decimalen) {
  VoegEToe(buffer_, x, decimalen);
  return *this;
}

RapportSchrijver& RapportSchrijver::I(long long n, int breedte) {
  VoegIToe(buffer_, n, breedte);
  return *this;
}

std::string RapportSchrijver::Prefix(const Opmaak& o, bool doorgaan) const {
  const int pt = std::clamp(o.punten, 0, 255);
  return RTFOpmaak(rtf_, o.font, static_cast<std::uint8_t>(pt), o.kleur, o.cursief, o.vet,
                   o.onderstreept, doorgaan);
}

const std::string& RapportSchrijver::BewaardPrefix(const Opmaak& o, bool doorgaan) {
  for (const BewaardeOpmaak& b : prefixen_) {
    const Opmaak& k = b.opmaak;
    if (b.gezet && b.doorgaan == doorgaan && k.punten == o.punten && k.kleur == o.kleur && k.vet == o.vet &&
        k.cursief == o.cursief && k.onderstreept == o.onderstreept &&
        (k.font == o.font || (k.font && o.font && std::strcmp(k.font, o.font) == 0)))
      return b.prefix;
  }
  BewaardeOpmaak& nieuw = prefixen_[volgendePrefix_];
  volgendePrefix_ = (volgendePrefix_ + 1) % prefixen_.size();
  nieuw.opmaak = o;
  nieuw.doorgaan = doorgaan;
  nieuw.gezet = true;
  nieuw.prefix = Prefix(o, doorgaan);
  return nieuw.prefix;
}

namespace {

/// The pieces of a table between the threads that make them and the one that writes them.
struct Stukken {
  std::mutex slot;
  std::condition_variable klaar, ruimte;
  std::vector<std::optional<std::string>> tekst;  // a piece's text once it is made
  long long genomen = 0, geschreven = 0;
  bool fout = false;  // a thread failed: the others stop

  /// Marks the failure for every thread (the exception itself goes on through OpDraden).
  void Mislukt() {
    {
      const std::lock_guard<std::mutex> zet(slot);
      fout = true;
    }
    klaar.notify_all();
    ruimte.notify_all();
  }
};

}  // namespace

void RapportSchrijver::Rijen(int van, int tot, const std::function<void(RapportSchrijver&, int)>& rij) {
  // A piece of rows is some milliseconds of work (a row takes microseconds): more than
  // handing it to a thread costs, and the pieces waiting to be written stay small.
  constexpr long long kPerStuk = 4096;
  const long long eerste = van, aantal = static_cast<long long>(tot) - van + 1;
  if (aantal <= 0) return;
  const long long stukken = (aantal + kPerStuk - 1) / kPerStuk;
  // A row that left its line open would run into the next one here and not where a piece
  // begins: refused on every path alike.
  auto rijIn = [&rij](RapportSchrijver& w, long long i) {
    rij(w, static_cast<int>(i));
    if (w.alineaOpRegel_)
      throw std::logic_error("RapportSchrijver::Rijen: row " + std::to_string(i) + " left its line open");
  };
  auto rijVoorRij = [&] {
    for (long long i = eerste; i <= tot; ++i) rijIn(*this, i);
  };
  if (stukken <= 1 || alineaOpRegel_) return rijVoorRij();
  if (draden_ == 0) draden_ = DradenVoorWerk(BeschikbareProcessors());
  const auto draden = static_cast<unsigned>(std::min<long long>(draden_, stukken + 1));
  if (draden <= 1) return rijVoorRij();

  // This thread writes the pieces out in order while the others make the next ones, each
  // at most two pieces per thread ahead of the writing.
  Stukken g;
  g.tekst.resize(static_cast<std::size_t>(stukken));
  auto schrijf = [&] {
    for (long long s = 0; s < stukken; ++s) {
      const auto k = static_cast<std::size_t>(s);
      std::string t;
      {
        std::unique_lock<std::mutex> wacht(g.slot);
        g.klaar.wait(wacht, [&] { return g.tekst[k] || g.fout; });
        if (g.fout) return;
        t = std::move(*g.tekst[k]);
        g.geschreven = s + 1;
      }
      g.ruimte.notify_all();
      Leeg();
      uit_->write(t.data(), static_cast<std::streamsize>(t.size()));
    }
  };
  auto maak = [&](long long vooruit) {
    for (;;) {
      long long s;
      {
        std::unique_lock<std::mutex> wacht(g.slot);
        if (g.genomen >= stukken || g.fout) return;
        s = g.genomen++;
        g.ruimte.wait(wacht, [&] { return s < g.geschreven + vooruit || g.fout; });
        if (g.fout) return;
      }
      RapportSchrijver stuk(rtf_, emacht_);
      stuk.blok_ = std::numeric_limits<std::size_t>::max();
      const long long begin = eerste + s * kPerStuk;
      for (long long i = begin; i <= std::min<long long>(begin + kPerStuk - 1, tot); ++i) rijIn(stuk, i);
      {
        const std::lock_guard<std::mutex> zet(g.slot);
        g.tekst[static_cast<std::size_t>(s)] = std::move(stuk.buffer_);
      }
      stuk.buffer_.clear();
      g.klaar.notify_one();
    }
  };
  OpDraden(draden, [&](unsigned deel, unsigned delen) {
    if (delen == 1) return rijVoorRij();  // no other thread to be had
    try {
      if (deel == 0) schrijf();
      else maak(2LL * (delen - 1));
    } catch (...) {
      g.Mislukt();
      throw;
    }
  });
}

int EenheidIndex(const std::array<unsigned char, 2>& e) {
  if (e[0] != 1) return e[1] == 2 ? 5 : 4;
  return e[1] >= 1 && e[1] <= 4 ? e[1] - 1 : 0;
}

int LengteIndex(const std::array<unsigned char, 2>& e) {
  static constexpr std::array<int, 6> kLengte = {0, 1, 0, 1, 2, 3};
  return kLengte[static_cast<std::size_t>(EenheidIndex(e))];
}
