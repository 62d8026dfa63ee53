#include "report/paginaopmaak.h"

#include <algorithm>
#include <cmath>

#include "numbers/format.h"

namespace {

constexpr double kMmPerInch = 25.4;

// Half to the even neighbour, as every rounding of the printed layout.
int RondPagina(double x) { return static_cast<int>(std::lrint(x)); }

/// Replaces every occurrence of `macro` by `waarde`, unless the value itself holds it.
void VervangAlle(std::string& tekst, const std::string& macro, const std::string& waarde) {
  if (waarde.find(macro) != std::string::npos) return;
  std::size_t pos = 0;
  while ((pos = tekst.find(macro, pos)) != std::string::npos) {
    tekst.replace(pos, macro.size(), waarde);
    pos += waarde.size();
  }
}

/// A header or footer format in the other unit: ">" and the converted width, 3 decimals
/// in 8 characters (the first character is dropped, as the unit change does).
std::string OmgerekendFormaat(const std::string& formaat, double factor) {
  double breedte = 0;
  if (formaat.empty() || !ParseReal(formaat.substr(1), breedte)) breedte = 0;
  return ">" + StrFixed(breedte * factor, 8, 3);
}

}  // namespace

std::vector<std::string> SplitsTabelRegel(std::string_view regel) {
  std::vector<std::string> delen;
  std::size_t begin = 0;
  while (true) {
    const std::size_t streep = regel.find('|', begin);
    if (streep == std::string_view::npos) {
      delen.emplace_back(regel.substr(begin));
      return delen;
    }
    delen.emplace_back(regel.substr(begin, streep - begin));
    begin = streep + 1;
  }
}

std::vector<TabelKolom> LeesTabelFormaat(std::string_view formaat, double standaardBreedte) {
  std::vector<TabelKolom> kolommen;
  for (const std::string& item : SplitsTabelRegel(formaat)) {
    TabelKolom k;
    std::string rest = item;
    if (rest.empty()) rest = "<";
    switch (rest[0]) {
      case '<': k.uitlijning = KolomUitlijning::Links; rest.erase(0, 1); break;
      case '>': k.uitlijning = KolomUitlijning::Rechts; rest.erase(0, 1); break;
      case '^': k.uitlijning = KolomUitlijning::Midden; rest.erase(0, 1); break;
      default: break;  // any other first character means left and stays
    }
    double breedte = 0;
    k.breedte = ParseReal(rest, breedte) ? breedte : standaardBreedte;
    kolommen.push_back(k);
  }
  return kolommen;
}

std::vector<KolomTekst> VerdeelTabelRegel(std::string_view regel, std::string_view formaat,
                                          double standaardBreedte) {
  const std::vector<TabelKolom> kolommen = LeesTabelFormaat(formaat, standaardBreedte);
  const std::vector<std::string> items = SplitsTabelRegel(regel);
  std::vector<KolomTekst> uit;
  for (std::size_t i = 0; i < kolommen.size(); ++i) uit.push_back({kolommen[i], i < items.size() ? items[i] : ""});
  return uit;
}

int LangsteDeel(int n, int wpx, const std::function<int(int)>& breedteVan) {
  if (n <= 0) return 0;
  if (breedteVan(n) <= wpx) return n;
  int laag = 1, hoog = n;
  while (laag < hoog) {
    const int mid = (laag + hoog + 1) / 2;
    if (breedteVan(mid) <= wpx) laag = mid;
    else hoog = mid - 1;
  }
  return laag;
}

std::string VervangMacros(std::string tekst, const MacroWaarden& w) {
  if (tekst.find("{$") == std::string::npos) return tekst;
  VervangAlle(tekst, "{$LINE}", std::to_string(w.regel));
  VervangAlle(tekst, "{$PAGE}", std::to_string(w.pagina));
  VervangAlle(tekst, "{$DATE}", w.datum);
  VervangAlle(tekst, "{$TIME}", w.tijd);
  VervangAlle(tekst, "{$TITLE}", w.titel);
  return tekst;
}

int KolomOffset(KolomUitlijning u, int wpx, int tekstBreedte, int dpiX) {
  const int pad = (dpiX / 600) * 6;
  const bool inspringen = tekstBreedte < wpx - pad;
  switch (u) {
    case KolomUitlijning::Rechts: return wpx - tekstBreedte - (inspringen ? pad : 0);
    case KolomUitlijning::Midden: return (wpx - tekstBreedte) / 2;
    case KolomUitlijning::Links: break;
  }
  return inspringen ? pad : 0;
}

// ---------------------------------------------------------------------------------------

PaginaOpmaak::PaginaOpmaak() = default;

double PaginaOpmaak::Naar(double mm) const { return eenheid_ == MaatEenheid::Inches ? mm / kMmPerInch : mm; }

void PaginaOpmaak::ZetPrinter(const PrinterMaten& p) {
  printer_ = p;
  if (printer_.dpiX <= 0) printer_.dpiX = 600;
  if (printer_.dpiY <= 0) printer_.dpiY = 600;
  // Refresh: the margins follow the new printer's border.
  ZetMarginTop(marginTop_);
  ZetMarginBottom(marginBottom_);
  ZetMarginLeft(marginLeft_);
  ZetMarginRight(marginRight_);
}

void PaginaOpmaak::ZetEenheid(MaatEenheid e) {
  if (e == eenheid_) return;
  const double f = e == MaatEenheid::Inches ? 1 / kMmPerInch : kMmPerInch;
  eenheid_ = e;
  marginTop_ *= f;
  marginBottom_ *= f;
  marginLeft_ *= f;
  marginRight_ *= f;
  BorderOffset *= f;
  DefaultColWidth *= f;
  LogoTop *= f;
  LogoLeft *= f;
  LogoWidth *= f;
  LogoHeight *= f;
  HeaderFormat = OmgerekendFormaat(HeaderFormat, f);
  FooterFormat = OmgerekendFormaat(FooterFormat, f);
  ZetPrinter(printer_);
}

int PaginaOpmaak::PixelsX(double v) const {
  return RondPagina(eenheid_ == MaatEenheid::Inches ? printer_.dpiX * v : printer_.dpiX * v / kMmPerInch);
}
int PaginaOpmaak::PixelsY(double v) const {
  return RondPagina(eenheid_ == MaatEenheid::Inches ? printer_.dpiY * v : printer_.dpiY * v / kMmPerInch);
}

double PaginaOpmaak::PapierBreedte() const { return Naar(printer_.papierBreedte); }
double PaginaOpmaak::PapierHoogte() const { return Naar(printer_.papierHoogte); }
double PaginaOpmaak::BedrukbaarBreedte() const { return Naar(printer_.bedrukbaarBreedte); }
double PaginaOpmaak::BedrukbaarHoogte() const { return Naar(printer_.bedrukbaarHoogte); }
double PaginaOpmaak::GutterLeft() const { return Naar(printer_.gootLinks); }
double PaginaOpmaak::GutterTop() const { return Naar(printer_.gootBoven); }
double PaginaOpmaak::GutterRight() const {
  return Naar(printer_.papierBreedte - printer_.bedrukbaarBreedte - printer_.gootLinks);
}
double PaginaOpmaak::GutterBottom() const {
  return Naar(printer_.papierHoogte - printer_.bedrukbaarHoogte - printer_.gootBoven);
}

void PaginaOpmaak::ZetMarginTop(double v) {
  marginTop_ = std::min(std::max(v, GutterTop()), PapierHoogte() - GutterBottom());
}
void PaginaOpmaak::ZetMarginBottom(double v) {
  marginBottom_ = std::min(std::max(v, GutterBottom()), PapierHoogte() - GutterTop());
}
void PaginaOpmaak::ZetMarginLeft(double v) {
  marginLeft_ = std::min(std::max(v, GutterLeft()), PapierBreedte() - GutterRight());
}
void PaginaOpmaak::ZetMarginRight(double v) {
  marginRight_ = std::min(std::max(v, GutterRight()), PapierBreedte() - GutterLeft());
}

TekstVlak PaginaOpmaak::Vlak(int regelHoogte) const {
  TekstVlak v;
  v.L = PixelsX(marginLeft_ - GutterLeft());
  v.R = PixelsX(marginRight_ - GutterRight());
  v.T = PixelsY(marginTop_ - GutterTop());
  v.B = std::max(PixelsY(marginBottom_ - GutterBottom()), regelHoogte);
  v.W = PixelsX(BedrukbaarBreedte()) - v.L - v.R;
  v.H = PixelsY(BedrukbaarHoogte()) - v.T - v.B;
  return v;
}

int PaginaOpmaak::KopY(const TekstVlak& v, int regelHoogte) const {
  // Above the printable area's top edge when the top offset is smaller than a line: the
  // line then starts at that edge rather than where no printer can print.
  return std::max(0, RondPagina((v.T - regelHoogte) / 2.0));
}

int PaginaOpmaak::VoetY(const TekstVlak& v, int regelHoogte) const {
  return v.T + v.H + (v.B - regelHoogte) / 2;
}

PaginaOpmaak::Rechthoek PaginaOpmaak::LogoVlak(const TekstVlak& v, int regelHoogte) const {
  Rechthoek r;
  r.y = std::max(0, (v.T - regelHoogte) / 2) + regelHoogte + RondPagina(LogoTop / PapierHoogte() * v.H);
  r.x = v.L + RondPagina(LogoLeft / PapierBreedte() * v.W);
  r.b = RondPagina(LogoWidth / PapierBreedte() * v.W);
  r.h = RondPagina(LogoHeight / PapierHoogte() * v.H);
  return r;
}

std::vector<PaginaOpmaak::Lijn> PaginaOpmaak::Randlijnen(const TekstVlak& v) const {
  const int bx = PixelsX(BorderOffset), by = PixelsY(BorderOffset);
  const int penH = (printer_.dpiY / 600) * 2, penV = (printer_.dpiX / 600) * 2;
  const int links = v.L - bx, rechts = v.L + v.W + bx;
  const int boven = v.T - by, onder = v.T + v.H + 2 * by;
  std::vector<Lijn> lijnen;
  if (RandBoven) lijnen.push_back({links, boven, rechts, boven, penH});
  if (RandOnder) lijnen.push_back({links, onder, rechts, onder, penH});
  if (RandLinks) lijnen.push_back({links, boven, links, onder, penV});
  if (RandRechts) lijnen.push_back({rechts, boven, rechts, onder, penV});
  return lijnen;
}
