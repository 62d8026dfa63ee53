/*
 * Walks a text held in memory with one shared read position, which the line, token and number
 * readers all advance, and formats values back to text. Tokens stop before their delimiter, so the
 * rest of a line stays unread until RegelEinde or a line reader consumes it. Counts and table
 * sizes taken from the text go through range checks that throw before a caller allocates or
 * indexes with them.
 */
#include "core/invoerbestand.h"

#include <utility>

#include "core/format.h"
#include "core/foutbox.h"
#include "core/shell.h"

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
  // The shorter form is kept only if it parses back to exactly x; otherwise FormatR supplies the
  // text.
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

// ---- Lezer -----------------------------------------------------------------------------

Lezer::Lezer(std::string tekst) : tekst_(std::move(tekst)), limiet_(tekst_.size() + 1000) {}

std::string Lezer::Regel() {
  std::string r;
  while (positie_ < tekst_.size()) {
    const char c = tekst_[positie_++];
    if (c == '\n') break;
    // Drops every CR, also inside the line; a blank line and the end of the text both give an
    // empty string.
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
  // The cast keeps UTF-8 bytes above 127 from turning negative and passing as blanks where char is
  // signed.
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
  // The limit grows with the text: 200 characters allow counts up to 1200, and 1201 throws.
  if (n < 0 || static_cast<std::size_t>(n) > limiet_) BereikFout();
  return n;
}

void Lezer::ControleerTabel(double aantal) {
  // Written as a negated comparison so that NaN is refused too.
  if (!(aantal <= MaxTabelElementen)) BereikFout();
}

void Lezer::ControleerInBestand(double aantal, double bytesPerStuk) const {
  if (!(aantal * bytesPerStuk <= static_cast<double>(tekst_.size()))) BereikFout();
}

void LeesSectie(Lezer& lezer, const std::function<void(std::string& regel)>& groepen) {
  for (;;) {
    std::string regel = lezer.Regel();
    // The callback also receives the closing line, and may change it or read on; the end test
    // below sees its changed value.
    groepen(regel);
    if (regel == "&End" || regel.empty()) return;
  }
}

// Pairs the switch-on with the destructor, so an exception during reading also restores the
// cursor.
BezigCursor::BezigCursor(Shell& shell) : shell_(shell) { shell_.BezigCursor(true); }
BezigCursor::~BezigCursor() { shell_.BezigCursor(false); }

void ControleerIndex(std::size_t index, std::size_t grootte) {
  // A negative int passed here converts to a huge size_t and is refused as well.
  if (index >= grootte) BereikFout();
}

}  // namespace modelbestand
