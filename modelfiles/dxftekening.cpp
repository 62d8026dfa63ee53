#include "modelfiles/dxftekening.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>
#include <locale.h>

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <sstream>
#include <string_view>

#include "files/textfile.h"

DxfFout::DxfFout(int tekstNummer, int regel, const std::string& wat)
    : EKalvoFout(wat, "EDxfFout"), tekstNummer_(tekstNummer), regel_(regel) {}

namespace {

std::string_view DxfGetrimd(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

bool DxfGeheelGetal(std::string_view s, long long& waarde) {
  s = DxfGetrimd(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  const auto [eind, fout] = std::from_chars(s.data(), s.data() + s.size(), waarde);
  return fout == std::errc() && eind == s.data() + s.size() && !s.empty();
}

std::string DxfHoofdletters(std::string_view s) {
  std::string u(DxfGetrimd(s));
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

// Group codes whose value is a real (coordinates, distances, angles, scales).
bool DxfReeleCode(long long code) {
  return (code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239) ||
         (code >= 460 && code <= 469) || (code >= 1010 && code <= 1059);
}

// How a real of the text fares in the library. DL_Dxf::toReal (dl_dxf.h) replaces every
// ',' by '.' and reads the value with an istringstream in the program's C++ locale: the
// longest leading number counts and the rest of the text is dropped ("1.5abc" gives 1.5,
// "1,000.5" gives 1), a number beyond the double range gives the largest double whatever
// follows it ("1,5e999", "1e999x"), a text without a number ("abc", "inf", "nan") 0, and
// an empty one a value never set. The library's own function gives the value, so that the
// check judges what the drawing will hold, not what the text seems to say.
enum class DxfReeelOordeel { Goed, BuitenBereik, GeenGetal };

DxfReeelOordeel DxfBeoordeelReeel(DL_Dxf& bibliotheek, std::string_view regel) {
  const std::string tekst(regel);
  // 1. A value of the largest size is an overflow (or a text at the very edge of the range,
  //    which no model can hold either); infinite or not a number written as such, too.
  const double waarde = bibliotheek.toReal(tekst);
  if (!(std::fabs(waarde) < std::numeric_limits<double>::max())) return DxfReeelOordeel::BuitenBereik;
  std::string_view s = DxfGetrimd(regel);
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
  double v = 0;
  const auto [eind, fout] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (eind == s.data() + s.size() && !s.empty() && fout == std::errc() && !std::isfinite(v))
    return DxfReeelOordeel::BuitenBereik;
  // 2. The library must read the whole text as its number, as the library reads it (the
  //    commas made points first): else the drawing would hold another value than the text
  //    says, or none at all.
  std::string punten = tekst;
  for (char& c : punten)
    if (c == ',') c = '.';
  std::istringstream stroom(punten);
  double x = 0;
  stroom >> x;
  if (stroom.fail()) return DxfReeelOordeel::GeenGetal;
  stroom >> std::ws;
  return stroom.eof() ? DxfReeelOordeel::Goed : DxfReeelOordeel::GeenGetal;
}

// What the library does not pass on of a polyline: whether it was a LWPOLYLINE, and the Z
// of a POLYLINE's own point (the elevation of a plane one).
struct DxfPolylijnKop {
  bool lw = false;
  double z = 0;
};

// 1. The text as a whole, before the library allocates anything by it. Returns the
//    polylines in file order, as the library reports them.
std::vector<DxfPolylijnKop> ControleerDxfTekst(const std::string& bytes) {
  std::vector<DxfPolylijnKop> koppen;
  if (bytes.find('\0') != std::string::npos || bytes.empty())
    throw DxfFout(dxftekst::GeenTekst, 0, "not an ASCII drawing");
  std::vector<std::string_view> regels;
  std::string_view rest(bytes);
  while (!rest.empty()) {
    const size_t lf = rest.find('\n');
    std::string_view r = rest.substr(0, lf);
    if (!r.empty() && r.back() == '\r') r.remove_suffix(1);
    regels.push_back(r);
    if (lf == std::string_view::npos) break;
    rest.remove_prefix(lf + 1);
  }
  while (!regels.empty() && DxfGetrimd(regels.back()).empty()) regels.pop_back();
  // The library reads a line into a buffer of DL_DXF_MAXLINE characters and never gets past
  // a longer one.
  for (size_t i = 0; i < regels.size(); ++i)
    if (regels[i].size() + 2 > DL_DXF_MAXLINE)
      throw DxfFout(dxftekst::TeLangeRegel, static_cast<int>(i + 1), "line too long");
  const long long grens = static_cast<long long>(regels.size());
  DL_Dxf bibliotheek;  // its number reading judges the reals
  std::string entiteit;
  for (size_t i = 0; i + 1 < regels.size(); i += 2) {
    long long code = 0;
    if (!DxfGeheelGetal(regels[i], code) || code < 0 || code > 1071)
      throw DxfFout(dxftekst::GeenGroepCode, static_cast<int>(i + 1), "group code expected");
    if (code == 0) {
      entiteit = DxfHoofdletters(regels[i + 1]);
      if (entiteit == "LWPOLYLINE" || entiteit == "POLYLINE") koppen.push_back({entiteit == "LWPOLYLINE", 0.0});
    } else if (code == 30 && entiteit == "POLYLINE") {
      // As the library reads it ("0,5" is 0.5); a text it would not read whole is refused below.
      koppen.back().z = bibliotheek.toReal(std::string(regels[i + 1]));
    }
    if (DxfReeleCode(code)) {
      const DxfReeelOordeel oordeel = DxfBeoordeelReeel(bibliotheek, regels[i + 1]);
      if (oordeel == DxfReeelOordeel::BuitenBereik)
        throw DxfFout(dxftekst::BuitenBereik, static_cast<int>(i + 2), "number out of range");
      if (oordeel == DxfReeelOordeel::GeenGetal)
        throw DxfFout(dxftekst::GeenGetal, static_cast<int>(i + 2), "not a number");
    }
    // The counts the library allocates by, before it has read a single item.
    const bool telling = (code == 90 && entiteit == "LWPOLYLINE") || (code == 76 && entiteit == "LEADER") ||
                         ((code == 72 || code == 73 || code == 74) && entiteit == "SPLINE");
    if (telling) {
      long long n = 0;
      if (!DxfGeheelGetal(regels[i + 1], n) || n < 0 || n > grens)
        throw DxfFout(dxftekst::Onaannemelijk, static_cast<int>(i + 2), "count out of range");
    }
  }
  const size_t n = regels.size();
  if (n < 2 || n % 2 != 0 || DxfGetrimd(regels[n - 2]) != "0" || DxfHoofdletters(regels[n - 1]) != "EOF")
    throw DxfFout(dxftekst::Onvolledig, static_cast<int>(n), "no end marker");
  return koppen;
}

// Collects lines and polylines as the library reports them.
class DxfVerzamelaar : public DL_CreationAdapter {
 public:
  DxfVerzamelaar(DxfTekening& t, std::vector<DxfPolylijnKop> koppen) : t_(t), koppen_(std::move(koppen)) {}

  // Entities inside a block definition are not part of the drawing's line work.
  void addBlock(const DL_BlockData&) override { inBlok_ = true; }
  void endBlock() override { inBlok_ = false; }

  void setVariableInt(const std::string& sleutel, int waarde, int) override {
    if (DxfHoofdletters(sleutel) == "$INSUNITS") {
      t_.Eenheid = waarde;
      t_.EenheidGegeven = true;
    }
  }
  void addLine(const DL_LineData& d) override {
    if (!inBlok_) t_.Lijnen.push_back({{d.x1, d.y1, d.z1}, {d.x2, d.y2, d.z2}});
    lijst_ = nullptr;
  }
  void addPolyline(const DL_PolylineData& d) override {
    lijst_ = nullptr;
    const DxfPolylijnKop kop = volgende_ < koppen_.size() ? koppen_[volgende_] : DxfPolylijnKop{};
    ++volgende_;
    lw_ = kop.lw;
    // Polygon and polyface meshes (bits 16 and 64) are surfaces, not lines.
    if (inBlok_ || (d.flags & (16 | 64))) return;
    drieD_ = !lw_ && (d.flags & 8) != 0;
    hoogte_ = lw_ ? d.elevation : kop.z;
    lijst_ = drieD_ ? &t_.Polylijnen3D : &t_.Polylijnen2D;
    lijst_->push_back(DxfPolylijn{{}, (d.flags & 1) != 0});
  }
  void addVertex(const DL_VertexData& d) override {
    if (lijst_) lijst_->back().Punten.push_back({d.x, d.y, drieD_ ? d.z : hoogte_});
  }
  void endSequence() override { lijst_ = nullptr; }
  void endEntity() override {
    if (lw_) lijst_ = nullptr;  // a POLYLINE ends at its SEQEND
  }

 private:
  DxfTekening& t_;
  std::vector<DxfPolylijnKop> koppen_;
  size_t volgende_ = 0;
  double hoogte_ = 0;
  bool drieD_ = false, lw_ = false, inBlok_ = false;
  std::vector<DxfPolylijn>* lijst_ = nullptr;
};

// The C locale for this thread while the library converts numbers.
class DxfCLocale {
 public:
  DxfCLocale() : c_(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0))) {
    if (c_) oud_ = uselocale(c_);
  }
  ~DxfCLocale() {
    if (c_) {
      uselocale(oud_);
      freelocale(c_);
    }
  }
  DxfCLocale(const DxfCLocale&) = delete;
  DxfCLocale& operator=(const DxfCLocale&) = delete;

 private:
  locale_t c_;
  locale_t oud_ = static_cast<locale_t>(0);
};

}  // namespace

DxfTekening LeesDxfTekst(const std::string& bytes) {
  DxfTekening t;
  DxfVerzamelaar v(t, ControleerDxfTekst(bytes));
  DxfCLocale c;
  std::istringstream stroom(bytes);
  stroom.imbue(std::locale::classic());
  DL_Dxf dxf;
  if (!dxf.in(stroom, &v)) throw DxfFout(dxftekst::GeenTekst, 0, "not an ASCII drawing");
  return t;
}

DxfTekening LeesDxfTekening(const std::string& pad) {
  std::ifstream f(pad, std::ios::binary);
  if (!f) throw FileError(pad, std::strerror(errno), errno);
  std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (f.bad()) throw FileError(pad, "read error", errno);
  return LeesDxfTekst(bytes);
}
