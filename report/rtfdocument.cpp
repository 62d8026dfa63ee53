/*
 * Flattens paragraphs to plain text and appends runs to them. Appending skips empty input and
 * merges text into a last run of equal format, which keeps the run list short.
 */
#include "report/rtfdocument.h"

std::string RtfAlinea::Tekst() const {
  std::string s;
  for (const RtfRun& r : runs) s += r.afbeelding.empty() ? r.tekst : std::string(kAfbeeldingTeken);
  return s;
}

std::string RtfDocument::Tekst() const {
  std::string s;
  for (std::size_t i = 0; i < alineas.size(); ++i) {
    if (i > 0) s += '\n';
    s += alineas[i].Tekst();
  }
  return s;
}

void VoegTekstToe(RtfAlinea& alinea, const std::string& tekst, const RtfTekenOpmaak& opmaak) {
  if (tekst.empty()) return;
  // A picture run is not extended: RtfAlinea::Tekst shows just its object character, so text added
  // to it would vanish there.
  if (!alinea.runs.empty() && alinea.runs.back().opmaak == opmaak && alinea.runs.back().afbeelding.empty())
    alinea.runs.back().tekst += tekst;
  else
    alinea.runs.push_back(RtfRun{tekst, opmaak, {}, 0, 0});
}

void VoegAfbeeldingToe(RtfAlinea& alinea, std::vector<std::uint8_t> dib, const RtfTekenOpmaak& opmaak, int breedte,
                       int hoogte) {
  if (dib.empty()) return;
  alinea.runs.push_back(RtfRun{std::string(), opmaak, std::move(dib), breedte, hoogte});
}
