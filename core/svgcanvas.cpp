/*
 * Turns drawing calls into SVG text and works out where the preview picture of a model is kept.
 * Pen, brush, font, origin and clip are read at the moment a shape is drawn, so they must be set
 * before it and do not alter shapes already recorded. Shapes collect in inhoud_ in painting order,
 * clip rectangles and hatch patterns in defs_, and Svg() joins the two. The preview paths combine
 * a changeable folder with a name derived from the model's path.
 */
#include "core/svgcanvas.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/eigenmap.h"

namespace {

std::string Kleurtekst(Kleur k) {
  char b[8];
  std::snprintf(b, sizeof b, "#%02x%02x%02x", k.r, k.g, k.b);
  return b;
}

// Works on the input characters one by one, so the "&" of an entity just added is not escaped
// again. Quotes are included because the font name ends up inside an attribute.
std::string Escape(std::string_view s) {
  std::string r;
  for (const char c : s) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      default: r += c;
    }
  }
  return r;
}

std::string G(int v) { return std::to_string(v); }

}  // namespace

void SvgCanvas::ZetTekenGebied(int x1, int y1, int x2, int y2, bool knip) {
  ox_ = x1, oy_ = y1;
  if (!knip) {
    knip_ = 0;
    return;
  }
  // Clips and hatch patterns draw from one counter that starts at 1, which leaves 0 free to mean
  // "no clip".
  knip_ = volgendeId_++;
  // The rectangle is in picture coordinates, so the origin is not added to it. Corners in reverse
  // order give size 0 instead of a negative size, which SVG does not allow.
  defs_ += "<clipPath id=\"k" + G(knip_) + "\"><rect x=\"" + G(x1) + "\" y=\"" + G(y1) + "\" width=\"" +
           G(std::max(0, x2 - x1)) + "\" height=\"" + G(std::max(0, y2 - y1)) + "\"/></clipPath>\n";
}

std::string SvgCanvas::Knip() const { return knip_ ? " clip-path=\"url(#k" + G(knip_) + ")\"" : std::string(); }

std::string SvgCanvas::Lijnstijl() const {
  if (pen_.stijl == PenStijl::Leeg) return " stroke=\"none\"";
  // A pen width of 0 is raised to 1, since SVG draws nothing for a stroke of width 0.
  std::string s = " stroke=\"" + Kleurtekst(pen_.kleur) + "\" stroke-width=\"" + G(std::max(1, pen_.breedte)) + "\"";
  if (pen_.stijl == PenStijl::Streep) s += " stroke-dasharray=\"6,3\"";
  if (pen_.stijl == PenStijl::Stippel) s += " stroke-dasharray=\"1,2\"";
  return s;
}

// Not const: the first use of a hatch style and colour adds its pattern to defs_, and later uses
// find its id in patronen_.
std::string SvgCanvas::Vulling() {
  switch (penseel_.stijl) {
    case PenseelStijl::Leeg: return " fill=\"none\"";
    case PenseelStijl::Vol: return " fill=\"" + Kleurtekst(penseel_.kleur) + "\"";
    case PenseelStijl::Arcering:
    case PenseelStijl::KruisArcering: {
      const bool kruis = penseel_.stijl == PenseelStijl::KruisArcering;
      // Style and colour together form the key, such as "/#ff0000" and "x#ff0000", so the two
      // hatches of one colour stay apart.
      const std::string sleutel = (kruis ? "x" : "/") + Kleurtekst(penseel_.kleur);
      auto it = patronen_.find(sleutel);
      if (it == patronen_.end()) {
        const int id = volgendeId_++;
        it = patronen_.emplace(sleutel, id).first;
        const std::string k = Kleurtekst(penseel_.kleur);
        defs_ += "<pattern id=\"p" + G(id) + "\" width=\"8\" height=\"8\" patternUnits=\"userSpaceOnUse\">"
                 "<path d=\"M0,8 L8,0\" stroke=\"" + k + "\" stroke-width=\"1\"/>" +
                 (kruis ? "<path d=\"M0,0 L8,8\" stroke=\"" + k + "\" stroke-width=\"1\"/>" : std::string()) +
                 "</pattern>\n";
      }
      return " fill=\"url(#p" + G(it->second) + ")\"";
    }
  }
  return " fill=\"none\"";
}

void SvgCanvas::Lijn(int x1, int y1, int x2, int y2) {
  inhoud_ += "<line x1=\"" + G(x1 + ox_) + "\" y1=\"" + G(y1 + oy_) + "\" x2=\"" + G(x2 + ox_) + "\" y2=\"" +
             G(y2 + oy_) + "\"" + Lijnstijl() + Knip() + "/>\n";
}

void SvgCanvas::Rechthoek(int x1, int y1, int x2, int y2) {
  // The corners may come in either order: from (10,20) to (4,5) with origin (100,0) gives x 104, y
  // 5, width 6 and height 15.
  const int x = std::min(x1, x2) + ox_, y = std::min(y1, y2) + oy_;
  const std::string vul = Vulling();
  inhoud_ += "<rect x=\"" + G(x) + "\" y=\"" + G(y) + "\" width=\"" + G(std::abs(x2 - x1)) + "\" height=\"" +
             G(std::abs(y2 - y1)) + "\"" + vul + Lijnstijl() + Knip() + "/>\n";
}

void SvgCanvas::Ellips(int x1, int y1, int x2, int y2) {
  const std::string vul = Vulling();
  // Halved as doubles, so odd sizes keep their half pixel: x from 3 to 8 gives centre 5.5 and
  // radius 2.5.
  inhoud_ += "<ellipse cx=\"" + std::to_string((x1 + x2) / 2.0 + ox_) + "\" cy=\"" +
             std::to_string((y1 + y2) / 2.0 + oy_) + "\" rx=\"" + std::to_string(std::abs(x2 - x1) / 2.0) +
             "\" ry=\"" + std::to_string(std::abs(y2 - y1) / 2.0) + "\"" + vul + Lijnstijl() + Knip() + "/>\n";
}

void SvgCanvas::Veelhoek(const std::vector<Punt>& punten) {
  std::string p;
  for (const Punt& q : punten) p += G(q.x + ox_) + "," + G(q.y + oy_) + " ";
  const std::string vul = Vulling();
  inhoud_ += "<polygon points=\"" + p + "\"" + vul + Lijnstijl() + Knip() + "/>\n";
}

void SvgCanvas::Tekst(int x, int y, std::string_view tekst) {
  if (tekst.empty()) return;
  const double px = font_.punten * 96.0 / 72.0;
  // `y` is the top of the text while SVG places the baseline, hence the shift of 0.9 of the font
  // size. A 9 point font is 12 px, so top 100 gives baseline 110.8.
  inhoud_ += "<text x=\"" + G(x + ox_) + "\" y=\"" + std::to_string(y + oy_ + 0.9 * px) + "\" font-family=\"" +
             Escape(font_.naam) + "\" font-size=\"" + std::to_string(px) + "\"" +
             (font_.vet ? " font-weight=\"bold\"" : "") + " fill=\"" + Kleurtekst(font_.kleur) + "\"" + Knip() +
             " xml:space=\"preserve\">" + Escape(tekst) + "</text>\n";
}

std::string SvgCanvas::Svg() const {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + G(breedte_) + "\" height=\"" + G(hoogte_) +
         "\" viewBox=\"0 0 " + G(breedte_) + " " + G(hoogte_) + "\">\n"
         "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n<defs>\n" + defs_ + "</defs>\n" + inhoud_ +
         "</svg>\n";
}

namespace {
std::string StandaardVoorbeeldMap() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  if (cache && *cache) return (std::filesystem::path(cache) / "Kalvoran" / "previews").string();
  // Without a home folder the root's, as Qt takes it: never a folder others share.
  const std::string thuis = ThuisMap();
  return (std::filesystem::path(thuis.empty() ? "/" : thuis) / ".cache" / "Kalvoran" / "previews").string();
}

// The picture's name: the model's bare name and a code of its full path (FNV-1a, 64 bits),
// so that two models of the same name in different folders keep their own picture.
std::string VoorbeeldNaam(const std::string& modelPad) {
  std::error_code ec;
  std::filesystem::path vol = std::filesystem::absolute(std::filesystem::path(modelPad), ec);
  if (ec) vol = std::filesystem::path(modelPad);
  // Normalising makes "/a/x/../m" and "/a/m" share one picture. It works on the text alone, so
  // symbolic links are not followed.
  const std::string sleutel = vol.lexically_normal().string();
  std::uint64_t h = 1469598103934665603ull;
  // The bytes must be unsigned: a negative char would be sign-extended and change the upper bits
  // of the code too.
  for (const unsigned char c : sleutel) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char code[17];
  std::snprintf(code, sizeof code, "%016llx", static_cast<unsigned long long>(h));
  const std::size_t scheiding = modelPad.find_last_of("/\\");
  std::string naam = scheiding == std::string::npos ? modelPad : modelPad.substr(scheiding + 1);
  // The folder is already cut off here, so for "/v1.2/brug" no dot is found and "brug" stays
  // whole.
  const std::size_t punt = naam.find_last_of('.');
  if (punt != std::string::npos) naam.erase(punt);
  std::string map = VoorbeeldMap();
  if (!map.empty() && map.back() != '/') map += '/';
  return map + naam + "-" + code;
}
}  // namespace

std::string& VoorbeeldMap() {
  // The default is worked out once, on the first call. Callers get the string itself, so assigning
  // to it moves the pictures named from then on.
  static std::string map = StandaardVoorbeeldMap();
  return map;
}

std::string VoorbeeldBestand2D(const std::string& modelPad) { return VoorbeeldNaam(modelPad) + "2.svg"; }
std::string VoorbeeldBestand3D(const std::string& modelPad) { return VoorbeeldNaam(modelPad) + "3.svg"; }
