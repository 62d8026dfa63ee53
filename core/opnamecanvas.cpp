/*
 * Turns each drawing call into a record in lijst_, stamped with the pen, brush, font and clip in
 * force at that moment. The drawing methods all go through Voeg, so state must be set before the
 * call it should affect. The queries scan the list in drawing order and leave it unchanged.
 */
#include "core/opnamecanvas.h"

#include <utility>

void OpnameCanvas::Voeg(PrimitiefSoort s, std::vector<Punt> p, std::string t) {
  // p is a copy, so a caller's polygon stays unshifted: with origin (100, 50), point (3, 4) is
  // stored as (103, 54).
  for (Punt& q : p) q.x += ox_, q.y += oy_;
  // knip_ already holds absolute pixels, so it gets no shift.
  lijst_.push_back({s, std::move(p), std::move(t), pen_, penseel_, font_, knip_});
}

void OpnameCanvas::Lijn(int x1, int y1, int x2, int y2) { Voeg(PrimitiefSoort::Lijn, {{x1, y1}, {x2, y2}}); }
void OpnameCanvas::Rechthoek(int x1, int y1, int x2, int y2) {
  Voeg(PrimitiefSoort::Rechthoek, {{x1, y1}, {x2, y2}});
}
void OpnameCanvas::Ellips(int x1, int y1, int x2, int y2) { Voeg(PrimitiefSoort::Ellips, {{x1, y1}, {x2, y2}}); }
void OpnameCanvas::Veelhoek(const std::vector<Punt>& punten) { Voeg(PrimitiefSoort::Veelhoek, punten); }
void OpnameCanvas::Tekst(int x, int y, std::string_view tekst) {
  Voeg(PrimitiefSoort::Tekst, {{x, y}}, std::string(tekst));
}
void OpnameCanvas::Symbool(std::string_view soort, int x, int y) {
  Voeg(PrimitiefSoort::Symbool, {{x, y}}, std::string(soort));
}

// t must hold at least one point, as a recorded text does.
Punt OpnameCanvas::TekstEinde(const Primitief& t) {
  return {t.punten[0].x + GeschatteTekstBreedte(t.font, t.tekst), t.punten[0].y + GeschatteTekstHoogte(t.font)};
}

std::vector<Primitief> OpnameCanvas::VanSoort(PrimitiefSoort s) const {
  std::vector<Primitief> r;
  for (const Primitief& p : lijst_)
    if (p.soort == s) r.push_back(p);
  return r;
}

std::vector<std::string> OpnameCanvas::Teksten() const {
  std::vector<std::string> r;
  for (const Primitief& p : lijst_)
    if (p.soort == PrimitiefSoort::Tekst) r.push_back(p.tekst);
  return r;
}

// The pointer aims into lijst_, so further drawing or Wis can invalidate it.
const Primitief* OpnameCanvas::ZoekTekst(const std::string& tekst) const {
  for (const Primitief& p : lijst_)
    if (p.soort == PrimitiefSoort::Tekst && p.tekst == tekst) return &p;
  return nullptr;
}

std::vector<Primitief> OpnameCanvas::Symbolen(const std::string& soort) const {
  std::vector<Primitief> r;
  for (const Primitief& p : lijst_)
    if (p.soort == PrimitiefSoort::Symbool && p.tekst == soort) r.push_back(p);
  return r;
}
