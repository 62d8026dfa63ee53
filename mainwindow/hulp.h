#pragma once
// Help by topic. The help set is a folder of pages, one per topic, in Dutch (nl/) and in
// English (en/, also for German and any other language), with an index of the context
// numbers that the menus and windows carry (index.tsv: number, TAB, page). The pages lie
// under the help address, a setting: the shipped help folder of the data folder when it is
// not set, or a web address. The help command opens the start page (index), a context number
// opens its page, and the topic items of the help menu open their page by name.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class Shell;

/// Shows a page: a local page ("file://" and its path) or a web address; false when that failed.
using HulpOpener = std::function<bool(const std::string& adres)>;

/// The help address: the value HelpAdres of the sub-key HelpAdres; when it is missing or
/// empty, the help folder of the data folder.
std::string HulpAdres();
void SchrijfHulpAdres(const std::string& adres);

/// The language folder of the help set: "nl" for language 1 (Dutch), "en" otherwise.
std::string HulpTaal(int TaalKeuzeNr);

/// The index of context numbers: lines "number<TAB>page"; other lines are skipped. A page
/// may name a section of it after '#' ("NumericalInputBeamproperties3D#geometrie"), the id of
/// a heading in the page of every language.
std::map<int, std::string> LeesHulpIndex(const std::string& inhoud);

/// A page of the index split into the page's name and its section ("" when none).
std::pair<std::string, std::string> HulpPaginaDelen(const std::string& pagina);

/// The page of a context number in the shipped index (data/help/index.tsv); "" when the
/// number has none. Context 0 and below: the start page "index".
std::string HulpPaginaVanContext(int context);

/// The address of a page: the help address, the language folder, the page and ".htm", then
/// "#" and the page's section when it names one.
std::string HulpPaginaAdres(const std::string& adres, int TaalKeuzeNr, const std::string& pagina);

/// ToonHelpPagina: opens the page of `onderwerp` under the help address: a local page as
/// "file://" and its absolute path, a page under a web address as that address. A local
/// page that is not there, or that the opener cannot show, gives the box "Error" (317) with
/// text 338; a web address that the opener cannot open (no browser could be started) the
/// same box with text 9124, which names the address. False then.
bool ToonHelpPagina(const std::string& onderwerp, int TaalKeuzeNr, const HulpOpener& open, Shell& shell);

/// Opens the page of a context number (the F1 key, a window's Help button); a number
/// without a page gives text 338 as ToonHelpPagina does.
bool ToonHelpContext(int context, int TaalKeuzeNr, const HulpOpener& open, Shell& shell);

/// The context numbers of the main window's menu items (objectName, number): F1 on a
/// highlighted item opens its topic.
const std::vector<std::pair<const char*, int>>& MenuHelpContexten();
