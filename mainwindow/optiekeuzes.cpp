/*
 * Holds the decisions behind the scaling and workplace picture options as functions that get their
 * input as arguments; only the page address is read from the settings store. A percentage check
 * returns the corrected value together with a text number, from which the warning text is then
 * built. The picture functions compose paths and do not look whether the file exists.
 */
#include "mainwindow/optiekeuzes.h"

#include <cmath>

#include "files/settingsstore.h"
#include "texts/localizer.h"

SchaalPercentageKeuze ControleerSchaalPercentage(int percentage) {
  if (percentage < KleinsteSchaalPercentage) return {KleinsteSchaalPercentage, 4920};
  if (percentage > GrootsteSchaalPercentage) return {GrootsteSchaalPercentage, 4929};
  return {percentage, 0};
}

std::string SchaalPercentageWaarschuwing(int taalOffset, int tekst) {
  const int grens = tekst == 4929 ? GrootsteSchaalPercentage : KleinsteSchaalPercentage;
  return TResourceLocalizer::Tekst(taalOffset, tekst) + " " + std::to_string(grens) + " % " +
         TResourceLocalizer::Tekst(taalOffset, 4921);
}

int SchaalPercentageVanHoogte(int schermHoogteVerhouding, int ontwerpSchermHoogteForms) {
  if (ontwerpSchermHoogteForms <= 0) return 100;
  // The factor 100.0 keeps the division out of integer arithmetic: 1080 against 768 gives 140.625,
  // so 141.
  return static_cast<int>(std::lround(schermHoogteVerhouding * 100.0 / ontwerpSchermHoogteForms));
}

namespace {
std::string InPlaatjesMap(const std::string& plaatjesMap, const char* naam) {
  std::string map = plaatjesMap;
  // An empty folder gets no slash, as that would turn the name into a path from the root.
  if (!map.empty() && map.back() != '/') map += '/';
  return map + naam;
}
}  // namespace

WerkbladPlaatje PlaatjeVanHetUur(const std::string& plaatjesMap, int uur) {
  if (uur % 2 == 1) return {InPlaatjesMap(plaatjesMap, WerkbladPlaatje1), 1};
  return {InPlaatjesMap(plaatjesMap, WerkbladPlaatje2), 2};
}

WerkbladPlaatje KaderPlaatje(const std::string& plaatjesMap) {
  return {InPlaatjesMap(plaatjesMap, WerkbladKaderPlaatje), 3};
}

WerkbladPlaatje WerkbladPlaatjeBijStart(int typeAfbeelding, const std::string& naam,
                                        const std::string& plaatjesMap, int uur) {
  if (typeAfbeelding == 0) return {};
  if (typeAfbeelding == 1) return KaderPlaatje(plaatjesMap);
  // Choice 3 wins over a stored file name. Any other value that reaches this line, such as -1,
  // uses the name if it is a real one.
  if (typeAfbeelding == 3 || naam.empty() || naam == DefaultAchtergrond) return PlaatjeVanHetUur(plaatjesMap, uur);
  return {naam, 3};
}

std::string WerkbladPagina(int keuze) {
  if (keuze != 1 && keuze != 2) return {};
  return LeesWaarde(WeergaveWerkbladSleutel, keuze == 1 ? "PaginaPlaatje1" : "PaginaPlaatje2", std::string());
}
