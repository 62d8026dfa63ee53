/*
 * Turns a help topic into the address of a page and hands that address to an opener supplied by
 * the caller. A context number is first looked up in the index, which yields a page name; the name
 * is then joined to the help address and the language folder. Local pages are checked on disk
 * before the opener is called, web pages are not. Both ways of asking for help end in
 * ToonHelpPagina, so a failure is reported in one place. The index is kept after its first use,
 * while the help address is asked for again at each call.
 */
#include "mainwindow/hulp.h"

#include <filesystem>
#include <sstream>

#include "core/shell.h"
#include "files/datamap.h"
#include "files/settingsstore.h"
#include "files/textfile.h"
#include "texts/localizer.h"

namespace {

bool IsWebAdres(const std::string& adres) { return adres.find("://") != std::string::npos && adres.rfind("file://", 0) != 0; }

// The local path of a page address ("file://" taken off); "" for a web address.
std::string LokaalPad(const std::string& adres) {
  // The empty result is the signal by which ToonHelpPagina tells a web page from a local one.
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
    // getline splits on the line feed alone; a carriage return left behind would become part of
    // the page name.
    if (!regel.empty() && regel.back() == '\r') regel.pop_back();
    const auto tab = regel.find('\t');
    if (tab == std::string::npos || tab == 0) continue;
    // stoi throws on text that is no number and on a number too large for int; the catch drops
    // that one line and reading goes on.
    try {
      std::size_t gelezen = 0;
      const int n = std::stoi(regel.substr(0, tab), &gelezen);
      // stoi stops at the first character it cannot use: for "12a" it returns 12 with 2 characters
      // read while the tab is at 3, so the line is skipped instead of being filed under 12.
      if (gelezen != tab) continue;
      const std::string pagina = regel.substr(tab + 1);
      // When a number occurs twice, the later line replaces the earlier one.
      if (!pagina.empty()) index[n] = pagina;
    } catch (...) {
    }
  }
  return index;
}

std::string HulpPaginaVanContext(int context) {
  if (context <= 0) return "index";
  // Built at the first positive context number and kept until the program ends. A file that cannot
  // be read leaves the text empty, which gives an empty index and so no page for any of these
  // numbers.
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

std::pair<std::string, std::string> HulpPaginaDelen(const std::string& pagina) {
  const auto hekje = pagina.find('#');
  if (hekje == std::string::npos) return {pagina, {}};
  return {pagina.substr(0, hekje), pagina.substr(hekje + 1)};
}

std::string HulpPaginaAdres(const std::string& adres, int TaalKeuzeNr, const std::string& pagina) {
  // Trailing slashes go first, so that the join below puts exactly one between address and
  // language folder.
  std::string basis = adres;
  while (!basis.empty() && basis.back() == '/') basis.pop_back();
  const auto [naam, sectie] = HulpPaginaDelen(pagina);
  // The section has to follow the extension: "/data/help/", language 1 and "balk#geometrie" give
  // "/data/help/nl/balk.htm#geometrie".
  return basis + "/" + HulpTaal(TaalKeuzeNr) + "/" + naam + ".htm" + (sectie.empty() ? "" : "#" + sectie);
}

bool ToonHelpPagina(const std::string& onderwerp, int TaalKeuzeNr, const HulpOpener& open, Shell& shell) {
  bool gelukt = false;
  std::string webAdres;
  if (!onderwerp.empty()) {
    const std::string adres = HulpPaginaAdres(HulpAdres(), TaalKeuzeNr, onderwerp);
    // The file of a local page without the section, which goes with the address opened.
    std::string pad = LokaalPad(adres), sectie;
    // The section is no part of the file name, so the test on disk would fail with it still
    // attached.
    if (const auto hekje = pad.find('#'); hekje != std::string::npos) {
      sectie = pad.substr(hekje);
      pad.erase(hekje);
    }
    std::error_code ec;
    if (pad.empty()) {
      // Remembered before the opener runs, because a filled webAdres selects the message that
      // names the address.
      webAdres = adres;
      // Calling an empty std::function throws; testing it first turns a missing opener into an
      // ordinary failure.
      gelukt = open && open(adres);
    } else if (std::filesystem::is_regular_file(pad, ec)) {
      gelukt = open && open("file://" + std::filesystem::absolute(pad, ec).string() + sectie);
    }
  }
  if (gelukt) return true;
  std::string tekst = HulpTekst(TaalKeuzeNr, 338);
  if (!webAdres.empty()) {
    // The page may well be there: no browser took the address.
    tekst = HulpTekst(TaalKeuzeNr, 9124);
    // A text without the placeholder is shown as it stands.
    if (const auto p = tekst.find("%s"); p != std::string::npos) tekst.replace(p, 2, webAdres);
  }
  shell.Box(BoxSoort::Fout, tekst, BoxKnoppen::OK, HulpTekst(TaalKeuzeNr, 317));
  return false;
}

bool ToonHelpContext(int context, int TaalKeuzeNr, const HulpOpener& open, Shell& shell) {
  return ToonHelpPagina(HulpPaginaVanContext(context), TaalKeuzeNr, open, shell);
}

// Numbers may be shared, as 308 is by two load case items, so a number does not lead back to one
// item.
const std::vector<std::pair<const char*, int>>& MenuHelpContexten() {
  static const std::vector<std::pair<const char*, int>> contexten = {
      // Files
      {"Bestanden", 100}, {"InlezenGeg", 110}, {"SchrijvenGeg", 120}, {"SchrijvenGegAls", 130},
      {"Verwijderenbestand1", 140}, {"ImporterenDXF1", 1393}, {"BekijkenFile", 150},
      {"BerekeningStarten", 180}, {"Einde", 190},
      // Screens
      {"SchermEdit", 200}, {"Schermindelingt1", 255}, {"Naastelkaar1", 265}, {"Achterelkaar1", 270},
      {"AlleSchermensluiten1", 275}, {"Alleschermenminimaliseren1", 276}, {"Alleschermenmaximaliseren1", 277},
      {"Klembord1", 260},
      // Input
      {"InvoerControle", 300}, {"Typeberekening1", 467}, {"TekstBovenUitvoer", 305}, {"Belastiggevallen", 308},
      {"Basisbelastinggevallen1", 308}, {"BelastingCombinaties1", 309}, {"Coordinaten", 310},
      {"Liggingstaven", 315}, {"Staafeigenschappen1", 320}, {"Opgelegdeverplaatsingen1", 325},
      {"Aardstaafaansluitingen1", 330}, {"Excentrischeaansluitingen1", 335}, {"Knoopbelastingen1", 340},
      {"Staafbelastingen1", 345}, {"Verendondersteundeknopen1", 343}, {"Verendondersteundestaven1", 350},
      {"Geconcentreerdemassas1", 470}, {"Invloedslijnen1", 352}, {"Gekoppeldeknopen1", 355},
      {"Wizarddoorgaandebalk1", 3013}, {"Wizardverendondersteundedoogaandebalken1", 3014}, {"Status1", 347},
      {"Controleplots1", 355}, {"plotGeometrie1", 360}, {"plotStaafbelastingen1", 365},
      {"plotKnoopbelastingen1", 370},
      // Output
      {"Uitvoer1", 400}, {"Grafisch1", 420}, {"perStaaf1", 440}, {"Omhullenden1", 443}, {"Combinatiestaaf1", 435},
      {"Totalekalvora1", 750}, {"Vervormingen1", 445}, {"Eigenfrequenties1", 460},
      {"EigenfrequentiesAnimatie1", 465}, {"Numeriek1", 450}, {"Invloedslijnen2", 447},
      {"Initialisatie1", 500}, {"Nieuwprobleem1", 510}, {"Voorbeeldinitialiseren2", 520},
      // Options
      {"Opties1", 600}, {"UitvoerNEDERLANDS1", 612}, {"Tipsbijstarten1", 1600}, {"Tipvandedag1", 1605},
      {"HorizontaleToolbar1", 610}, {"Achtergrondwerkblad1", 1633}, {"Skins1", 333},
      {"Aanpassenformaatschermen1", 4014}, {"Calculator1", 630}, {"NumeriekGrafisch1", 1388},
      {"Printerinstellingen1", 1377}, {"Bedrijfslogo1", 1645}, {"RTFformaatnumeriekeweergave1", 1635},
      {"UnitskNandmeters1", 1153}, {"Uitvoerwetenschappelijkformaat1", 4210}, {"StartWord1", 5001},
      // Help
      {"N8", 700}, {"HulpIndex1", 710}, {"Hoe1", 732}, {"Info1", 740}, {"VerbindingmetInterner1", 1218},
      {"Homepage1", 3340}, {"Checkfornewerversion1", 5005},
  };
  return contexten;
}
