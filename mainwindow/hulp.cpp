#include "mainwindow/hulp.h"

#include <filesystem>
#include <sstream>

#include "core/datamap.h"
#include "core/localizer.h"
#include "core/settingsstore.h"
#include "core/shell.h"
#include "core/textfile.h"

namespace {

bool IsWebAdres(const std::string& adres) { return adres.find("://") != std::string::npos && adres.rfind("file://", 0) != 0; }

// The local path of a page address ("file://" taken off); "" for a web address.
std::string LokaalPad(const std::string& adres) {
  if (IsWebAdres(adres)) return {};
  if (adres.rfind("file://", 0) == 0) return adres.substr(7);
  return adres;
}

std::string HulpTekst(int TaalKeuzeNr, int n) { return TResourceLocalizer::Tekst(TaalOffsetVoor(TaalKeuzeNr), n); }

}  // namespace

std::string HulpAdres() {
  const std::string a = LeesWaarde("HelpAdres", "HelpAdres", "");
  return a.empty() ? DataBestand("help") : a;
}

void SchrijfHulpAdres(const std::string& adres) { SchrijfWaarde("HelpAdres", "HelpAdres", adres); }

std::string HulpTaal(int TaalKeuzeNr) { return TaalKeuzeNr == 1 ? "nl" : "en"; }

std::map<int, std::string> LeesHulpIndex(const std::string& inhoud) {
  std::map<int, std::string> index;
  std::istringstream in(inhoud);
  std::string regel;
  while (std::getline(in, regel)) {
    if (!regel.empty() && regel.back() == '\r') regel.pop_back();
    const auto tab = regel.find('\t');
    if (tab == std::string::npos || tab == 0) continue;
    try {
      std::size_t gelezen = 0;
      const int n = std::stoi(regel.substr(0, tab), &gelezen);
      if (gelezen != tab) continue;
      const std::string pagina = regel.substr(tab + 1);
      if (!pagina.empty()) index[n] = pagina;
    } catch (...) {
    }
  }
  return index;
}

std::string HulpPaginaVanContext(int context) {
  if (context <= 0) return "index";
  static const std::map<int, std::string> index = [] {
    std::string inhoud;
    try {
      inhoud = ReadFileBytes(DataBestand("help/index.tsv"));
    } catch (...) {
    }
    return LeesHulpIndex(inhoud);
  }();
  const auto it = index.find(context);
  return it == index.end() ? std::string() : it->second;
}

std::string HulpPaginaAdres(const std::string& adres, int TaalKeuzeNr, const std::string& pagina) {
  std::string basis = adres;
  while (!basis.empty() && basis.back() == '/') basis.pop_back();
  return basis + "/" + HulpTaal(TaalKeuzeNr) + "/" + pagina + ".htm";
}

bool ToonHelpPagina(const std::string& onderwerp, int TaalKeuzeNr, const HulpOpener& open, Shell& shell) {
  bool gelukt = false;
  if (!onderwerp.empty()) {
    const std::string adres = HulpPaginaAdres(HulpAdres(), TaalKeuzeNr, onderwerp);
    const std::string pad = LokaalPad(adres);
    std::error_code ec;
    if (pad.empty() || std::filesystem::is_regular_file(pad, ec))
      gelukt = open && open(pad.empty() ? adres : "file://" + std::filesystem::absolute(pad, ec).string());
  }
  if (!gelukt) shell.Box(BoxSoort::Fout, HulpTekst(TaalKeuzeNr, 338), BoxKnoppen::OK, HulpTekst(TaalKeuzeNr, 317));
  return gelukt;
}

bool ToonHelpContext(int context, int TaalKeuzeNr, const HulpOpener& open, Shell& shell) {
  return ToonHelpPagina(HulpPaginaVanContext(context), TaalKeuzeNr, open, shell);
}
