#include "modelfiles/leesresultaat.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "files/textfile.h"
#include "modelfiles/invoerbestand.h"
#include "modelfiles/invoerbestand2d_groepen.h"
#include "modelfiles/invoerbestand3d_groepen.h"

std::string ModelTekstUitBytes(const std::string& bytes) {
  static constexpr std::string_view kBom = "\xEF\xBB\xBF";
  std::string tekst;
  if (std::string_view(bytes).substr(0, kBom.size()) == kBom) {
    std::string_view rest = std::string_view(bytes).substr(kBom.size());
    tekst = IsGeldigeUtf8(rest) ? std::string(rest) : Cp1252ToUtf8(rest);
  } else {
    tekst = Cp1252ToUtf8(bytes);
  }
  // Lines ended by a lone CR: only where no line ends with LF, since a file with CR LF
  // line ends holds lone CRs inside its header line.
  if (tekst.find('\n') == std::string::npos)
    for (char& c : tekst)
      if (c == '\r') c = '\n';
  return tekst;
}

ModelBestandSoort HerkenModelSoort(const std::string& tekst) {
  static constexpr std::string_view kDrieD[] = {modelbestand::k3i::SectiePlotLayout, modelbestand::k3i::SectieAardbeving,
                                                modelbestand::k3i::SectieGrafisch};
  static constexpr std::string_view kTweeD[] = {
      modelbestand::kvi::SectieMassas,           modelbestand::kvi::SectieKoppelingen,          modelbestand::kvi::SectieInvloedslijnen,
      modelbestand::kvi::SectieSchijvenGeometrie, modelbestand::kvi::SectieSchijvenOpleggingen, modelbestand::kvi::SectieSchijvenEigenschappen,
      modelbestand::kvi::SectieVoorspanning};
  std::size_t positie = 0;
  while (positie < tekst.size()) {
    std::size_t eind = tekst.find('\n', positie);
    if (eind == std::string::npos) eind = tekst.size();
    const std::string_view ruw = std::string_view(tekst).substr(positie, eind - positie);
    positie = eind + 1;
    if (ruw.empty() || ruw.front() != '&') continue;  // a section opens in column 1
    const std::string regel = modelbestand::Trim(ruw);
    for (std::string_view s : kDrieD)
      if (regel == s) return ModelBestandSoort::DrieD;
    for (std::string_view s : kTweeD)
      if (regel == s) return ModelBestandSoort::TweeD;
  }
  return ModelBestandSoort::Onbekend;
}

namespace {

// Whether a trimmed line names a section of the 2D or the 3D file ("&PrestressProperties",
// which stands inside "&Prestress present", is no section of its own).
bool IsSectieNaam(std::string_view t) {
  using namespace modelbestand;
  static constexpr std::string_view kNamen[] = {
      SectieKop, SectieInstellingen, SectieBelastinggevallen, SectieKnopen, SectieStaven, SectieEigenschappen,
      SectieOpleggingen, SectieAansluitingen, SectieExcentriciteiten, SectieKnoopBelastingen, SectieStaafBelastingen,
      SectieVerendeKnopen, SectieBedding, kvi::SectieMassas, kvi::SectieKoppelingen, kvi::SectieInvloedslijnen,
      kvi::SectieSchijvenGeometrie, kvi::SectieSchijvenOpleggingen, kvi::SectieSchijvenEigenschappen,
      kvi::SectieVoorspanning, k3i::SectiePlotLayout, k3i::SectieAardbeving, k3i::SectieGrafisch};
  return std::find(std::begin(kNamen), std::end(kNamen), t) != std::end(kNamen);
}

}  // namespace

std::optional<LeesFout> ControleerModelVorm(const std::string& tekst) {
  // The text line by line, a line ending at LF (a CR before it is not part of the line).
  std::size_t positie = 0;
  int regelNr = 0;
  auto volgende = [&](std::string_view& regel) {
    if (positie >= tekst.size()) return false;
    const std::size_t eind = tekst.find('\n', positie);
    const std::size_t tot = eind == std::string::npos ? tekst.size() : eind;
    regel = std::string_view(tekst).substr(positie, tot - positie);
    if (!regel.empty() && regel.back() == '\r') regel.remove_suffix(1);
    positie = eind == std::string::npos ? tekst.size() : eind + 1;
    ++regelNr;
    return true;
  };

  // 1. The identity line.
  std::string_view regel;
  const bool eerste = volgende(regel);
  if (!eerste || modelbestand::Trim(regel) != modelbestand::IdentiteitsRegel)
    return LeesFout{1, std::string("the identity line \"") + modelbestand::IdentiteitsRegel + "\"",
                    {"", "this is no Kalvoran model file"}};

  // 2. Every section closed before the end.
  std::string open;  // the section being read, "" outside one
  int openRegel = 0;
  while (volgende(regel)) {
    if (open.empty()) {
      const std::string t = modelbestand::Trim(regel);
      if (!t.empty() && t.front() == '&' && t != modelbestand::SectieEinde) {
        open = t;
        openRegel = regelNr;
      }
    } else if (const std::string t = modelbestand::Trim(regel); t == modelbestand::SectieEinde) {
      open.clear();
    } else if (IsSectieNaam(t)) {
      // A section of the file begins before this one has ended: read on, this section
      // would take that one's lines for its own.
      return LeesFout{regelNr, "\"&End\" of the section " + open + " (line " + std::to_string(openRegel) + ")",
                      {"", "another section begins before it"}};
    }
  }
  if (!open.empty())
    return LeesFout{std::max(regelNr, 1), "\"&End\" of the section " + open + " (line " + std::to_string(openRegel) + ")",
                    {"", "the file ends inside that section: it was cut off"}};
  return std::nullopt;
}

std::string LeesFoutTekst(const LeesFout& fout) {
  std::string t;
  if (fout.Regel > 0) t = "line " + std::to_string(fout.Regel) + ": ";
  if (!fout.Verwacht.empty()) t += fout.Verwacht + " expected";
  std::string wat = fout.Fout.KlasseNaam;
  if (!fout.Fout.Boodschap.empty()) wat += (wat.empty() ? "" : ": ") + fout.Fout.Boodschap;
  if (!wat.empty()) t += fout.Verwacht.empty() ? wat : " (" + wat + ")";
  return t;
}
