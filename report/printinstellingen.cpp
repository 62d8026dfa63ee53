#include "report/printinstellingen.h"

#include "core/algemeen.h"
#include "files/settingsstore.h"
#include "texts/localizer.h"

namespace {

constexpr const char* kKop = "PrinterKopTekst";

void ZetKopFontUitSleutel(KopFont& font, int standaardGrootte, bool minimaalZes) {
  const std::string naam = LeesWaarde(kKop, "NameFont", "");
  if (!naam.empty()) font.naam = naam;
  ZetStijlCode(font, LeesWaarde(kKop, "Style", 10));
  int grootte = LeesWaarde(kKop, "SizeFont", standaardGrootte);
  if (minimaalZes && grootte < 6) grootte = 6;
  if (grootte > 100) grootte = 10;
  font.grootte = grootte;
  font.kleur = GebruikteKleur(LeesWaarde(kKop, "NColor", 0));
}

/// A stored margin; one that is missing keeps `huidig` (the border-line button makes the
/// sub-key with its own value alone). Throws ERegistryException for one of the wrong kind.
double LeesMarge(const char* naam, double huidig) { return LeesWaarde(kMargesSleutel, naam, huidig); }

}  // namespace

int StijlCode(const KopFont& f) {
  const int bits = (f.vet ? 1 : 0) | (f.cursief ? 2 : 0) | (f.onderstreept ? 4 : 0) | (f.doorgestreept ? 8 : 0);
  switch (bits) {
    case 1: return 1;
    case 2: return 2;
    case 4: return 3;
    case 8: return 4;
    case 3: return 5;
    default: return 0;
  }
}

void ZetStijlCode(KopFont& f, int code) {
  if (code < 0 || code > 5) return;
  f.vet = code == 1 || code == 5;
  f.cursief = code == 2 || code == 5;
  f.onderstreept = code == 3;
  f.doorgestreept = code == 4;
}

unsigned GebruikteKleur(long long opgeslagen) {
  return opgeslagen >= 0 && opgeslagen <= 0xFFFFFF ? static_cast<unsigned>(opgeslagen) : 0u;
}

std::string StandaardKop(const std::string& programmaModus, int taalOffset) {
  return TResourceLocalizer::Tekst(taalOffset, programmaModus == "Kalvo2D" ? 9 : 564);
}

bool IsStandaardKop(const std::string& kop) {
  const std::string k = Bijgesneden(kop);
  for (int taal : {10000, 20000, 30000})
    for (int tekst : {9, 564})
      if (k == Bijgesneden(TResourceLocalizer::Tekst(taal, tekst))) return true;
  return false;
}

void LeesKopInstellingenEditor(PrintToestand& t, KopFont& font, const std::string& programmaModus,
                               int taalOffset) {
  const std::string standaard = StandaardKop(programmaModus, taalOffset);
  if (SubsleutelBestaat(kKop)) {
    t.KopUitvoer = LeesWaarde(kKop, "KopUitvoer", standaard);
    ZetKopFontUitSleutel(font, 12, true);
  } else {
    font = KopFont{};
    font.grootte = 8;
  }
  // A header nobody typed is the default of this report's mode (a 3D report after a 2D one
  // in the same run is headed as a 3D report).
  if (t.KopUitvoer.empty() || IsStandaardKop(t.KopUitvoer)) t.KopUitvoer = standaard;
}

void LeesKopInstellingenVenster(std::string& kopUitvoer, KopFont& font, const std::string& programmaModus,
                                int taalOffset) {
  kopUitvoer = StandaardKop(programmaModus, taalOffset);
  font = KopFont{};
  if (!SubsleutelBestaat(kKop)) return;
  const std::string opgeslagen = LeesWaarde(kKop, "KopUitvoer", "");
  if (!IsStandaardKop(opgeslagen)) kopUitvoer = opgeslagen;
  ZetKopFontUitSleutel(font, 10, false);
}

void SchrijfKopInstellingen(const std::string& kopUitvoer, const KopFont& font) {
  SchrijfWaarde(kKop, "KopUitvoer", kopUitvoer);
  SchrijfWaarde(kKop, "NameFont", font.naam);
  SchrijfWaarde(kKop, "SizeFont", font.grootte);
  SchrijfWaarde(kKop, "NColor", static_cast<int>(font.kleur));
  SchrijfWaarde(kKop, "Style", StijlCode(font));
}

LogoInstellingen LeesLogoInstellingen() {
  LogoInstellingen l;
  constexpr const char* sub = "BedrijfsLogo";
  if (!SubsleutelBestaat(sub)) return l;
  l.TopLogo = LeesWaarde(sub, "TopLogo", l.TopLogo);
  l.LeftLogo = LeesWaarde(sub, "LeftLogo", l.LeftLogo);
  l.WidthLogo = LeesWaarde(sub, "WidthLogo", l.WidthLogo);
  l.HeightLogo = LeesWaarde(sub, "HeightLogo", l.HeightLogo);
  l.LogoFileName = LeesWaarde(sub, "LogoFileName", "");
  l.GeenLogo = LeesWaarde(sub, "GeenLogo", false);
  return l;
}

void SchrijfLogoInstellingen(const LogoInstellingen& l) {
  constexpr const char* sub = "Bedrijfslogo";
  SchrijfWaarde(sub, "TopLogo", l.TopLogo);
  SchrijfWaarde(sub, "LeftLogo", l.LeftLogo);
  SchrijfWaarde(sub, "WidthLogo", l.WidthLogo);
  SchrijfWaarde(sub, "HeightLogo", l.HeightLogo);
  SchrijfWaarde(sub, "LogoFileName", l.LogoFileName);
  SchrijfWaarde(sub, "GeenLogo", l.GeenLogo);
}

bool LeesMarges(PaginaOpmaak& opmaak, bool& staand) {
  if (!SubsleutelBestaat(kMargesSleutel)) return false;
  // The stored margins are in the stored unit: read them in it, then change to it.
  const MaatEenheid eenheid =
      LeesWaarde(kMargesSleutel, "CodeMeasurement", 1) == 1 ? MaatEenheid::Millimeters : MaatEenheid::Inches;
  opmaak.ZetEenheid(eenheid);
  opmaak.ZetMarginLeft(LeesMarge("MarginLeft", opmaak.MarginLeft()));
  opmaak.ZetMarginTop(LeesMarge("MarginTop", opmaak.MarginTop()));
  opmaak.ZetMarginBottom(LeesMarge("MarginBottom", opmaak.MarginBottom()));
  opmaak.ZetMarginRight(LeesMarge("MarginRight", opmaak.MarginRight()));
  staand = LeesWaarde(kMargesSleutel, "CodeDirection", 1) == 1;
  return true;
}

void SchrijfMarges(const PaginaOpmaak& opmaak, bool staand) {
  SchrijfWaarde(kMargesSleutel, "MarginLeft", opmaak.MarginLeft());
  SchrijfWaarde(kMargesSleutel, "MarginTop", opmaak.MarginTop());
  SchrijfWaarde(kMargesSleutel, "MarginBottom", opmaak.MarginBottom());
  SchrijfWaarde(kMargesSleutel, "MarginRight", opmaak.MarginRight());
  SchrijfWaarde(kMargesSleutel, "CodeMeasurement", opmaak.Eenheid() == MaatEenheid::Millimeters ? 1 : 0);
  SchrijfWaarde(kMargesSleutel, "CodeDirection", staand ? 1 : 0);
}

bool LeesKaderlijnen() { return LeesWaarde(kMargesSleutel, "Kaderlijnen", true); }
void SchrijfKaderlijnen(bool aan) { SchrijfWaarde(kMargesSleutel, "Kaderlijnen", aan); }
bool LeesTekstStaand() { return LeesWaarde(kMargesSleutel, "CodeDirection", 1) == 1; }

bool LeesPaginasNummeren() { return LeesWaarde("PaginasNummerenPrint", "PaginasNummeren", true); }
void SchrijfPaginasNummeren(bool aan) { SchrijfWaarde("PaginasNummerenPrint", "PaginasNummeren", aan); }
