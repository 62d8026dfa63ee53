/*
 * Carries input tables from the model to a workbook and back. Export asks a WerkboekTabel for its
 * sheets, writes them and notes the file's time in a WerkboekStand. Import reads the file within
 * limits taken from that same layout, lets the table parse into a copy of the model, and replaces
 * the model only when nothing was refused; a refusal thrown inside a table comes back to the
 * caller as text. The node, spring and bedding tables each pair a writer with a reader, which must
 * agree on the order of the columns. Beside these stand the workbook's path and the checks on its
 * lock file and file time.
 */
#include "workbooks/werkboekuitwisseling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <system_error>

#include "core/algemeen.h"
#include "files/uitvoermap.h"
#include "geometry/knoopcoordinaten.h"
#include "model/model.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"

namespace fs = std::filesystem;

namespace {

std::string WuTekst(int taalOffset, int positie) { return TResourceLocalizer::Tekst(taalOffset, positie); }

/// "Nothing has been copied from the workbook. Sheet "X", cell B3"
std::string WuCelPlaats(const GelezenBlad& blad, int rij, int kol, int taalOffset) {
  return NietsGekopieerdCel(blad, rij, kol, taalOffset);
}

std::string WuCelTekst(const WerkboekWaarde& w) {
  switch (w.soort) {
    case WerkboekWaarde::Soort::Tekst:
      return w.tekst;
    case WerkboekWaarde::Soort::Waarheid:
      return w.getal != 0 ? "TRUE" : "FALSE";
    case WerkboekWaarde::Soort::Getal:
      return ExacteGetalTekst(w.getal);
    case WerkboekWaarde::Soort::Leeg:
      break;
  }
  return {};
}

/// A file name without the characters that a file system or a desktop refuses.
std::string WuBestandsDeel(const std::string& s) {
  std::string r;
  // Works byte by byte, which leaves UTF-8 intact: the bytes of a multi-byte character are never
  // equal to one of these ASCII characters.
  for (char c : s) r += std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos ? '_' : c;
  return Bijgesneden(r);
}

}  // namespace

std::string WerkboekPad(const std::string& databestand, const std::string& standaardMap, const std::string& titel) {
  const std::string map = UitvoerMap(databestand.empty() ? standaardMap : MapVan(databestand), uitvoerMappen());
  std::string naam = databestand.empty() ? std::string("Kalvoran") : fs::path(databestand).stem().string();
  // A path that ends in a separator has no file name and so an empty stem.
  if (naam.empty()) naam = "Kalvoran";
  // The folder is joined without a separator, so map has to end in one already.
  return map + naam + " - " + WuBestandsDeel(titel) + ".xlsx";
}

std::string SlotBestand(const std::string& pad) {
  const fs::path p(pad);
  return (p.parent_path() / (".~lock." + p.filename().string() + "#")).string();
}

bool WerkboekVergrendeld(const std::string& pad) {
  std::error_code ec;
  // With an error code, exists gives false instead of throwing, so a lock file that cannot be
  // looked up counts as no lock.
  return fs::exists(SlotBestand(pad), ec);
}

// Tells from the text of a lock file whether this user on this host holds it. The line
// "a,b,host,date,profile;" splits into five fields; the last two are dropped and a, b and host are
// compared whole and case-sensitively, in whatever position they stand. An empty user or host is
// refused first, because lock files may have empty fields that would match it.
bool SlotVanGebruikerOpHost(const std::string& inhoud, const std::string& gebruiker, const std::string& host) {
  if (gebruiker.empty() || host.empty()) return false;
  // The first line only, without its end and the closing ";".
  std::string regel = inhoud.substr(0, inhoud.find_first_of("\r\n"));
  if (!regel.empty() && regel.back() == ';') regel.pop_back();
  std::vector<std::string> velden;
  std::size_t begin = 0;
  for (;;) {
    const std::size_t komma = regel.find(',', begin);
    velden.push_back(regel.substr(begin, komma == std::string::npos ? std::string::npos : komma - begin));
    if (komma == std::string::npos) break;
    begin = komma + 1;
  }
  // The date and the profile come after the names and the host.
  if (velden.size() < 4) return false;
  velden.resize(velden.size() - 2);
  bool gebruikerGenoemd = false, hostGenoemd = false;
  for (const std::string& v : velden) {
    gebruikerGenoemd = gebruikerGenoemd || v == gebruiker;
    hostGenoemd = hostGenoemd || v == host;
  }
  return gebruikerGenoemd && hostGenoemd;
}

bool WerkboekStand::Bestaat() const {
  std::error_code ec;
  return !Pad.empty() && fs::is_regular_file(Pad, ec);
}

// Compares for being different, not for being later: a workbook put back from an older copy also
// counts as changed. The times recorded at the last export and the last successful import are the
// two that count as known. A file whose time cannot be read gives false.
bool WerkboekStand::NieuwerDanTabel() const {
  std::error_code ec;
  const auto t = fs::last_write_time(Pad, ec);
  if (ec) return false;
  return t != Geschreven && !(IsIngelezen && t == Ingelezen);
}

WerkboekStand ExporteerTabel(const Model& m, const WerkboekTabel& tabel, const std::string& pad, int taalOffset) {
  SchrijfWerkboek(pad, TabelBladen(m, tabel, taalOffset), taalOffset);
  WerkboekStand stand;
  stand.Pad = pad;
  std::error_code ec;
  // Taken from the file rather than from the clock, so that NieuwerDanTabel can compare for exact
  // equality.
  stand.Geschreven = fs::last_write_time(pad, ec);
  return stand;
}

// Bounds the cells a read may hold by laying out the table for the present model and taking its
// widest row. One sheet of 4 columns gives 4 x 1,048,576 = 4,194,304 cells; two sheets of 7
// columns would give 14,680,064 and are held to MaxWerkboekCellen, 10,000,000. The row count is
// the spreadsheet's own limit, not the model's, so a workbook may bring more rows than the model
// has now.
WerkboekGrenzen TabelGrenzen(const Model& m, const WerkboekTabel& tabel, int taalOffset) {
  const std::vector<Werkblad> uit = tabel.UitvoerBladen ? tabel.UitvoerBladen(m, taalOffset)
                                    : tabel.Uitvoer     ? std::vector<Werkblad>{tabel.Uitvoer(m, taalOffset)}
                                                        : std::vector<Werkblad>{};
  std::uint64_t kolommen = 1;
  for (const Werkblad& b : uit) {
    kolommen = std::max<std::uint64_t>(kolommen, b.Kolommen.size());
    for (const auto& r : b.Koppen) kolommen = std::max<std::uint64_t>(kolommen, r.size());
    for (const auto& r : b.Rijen) kolommen = std::max<std::uint64_t>(kolommen, r.size());
  }
  const std::uint64_t bladen = std::max<std::uint64_t>(uit.size(), 1);
  WerkboekGrenzen g;
  g.Cellen = std::min(MaxWerkboekCellen, bladen * kolommen * static_cast<std::uint64_t>(MaxWerkboekRij));
  return g;
}

std::vector<Werkblad> TabelBladen(const Model& m, const WerkboekTabel& tabel, int taalOffset) {
  return tabel.UitvoerBladen ? tabel.UitvoerBladen(m, taalOffset) : std::vector<Werkblad>{tabel.Uitvoer(m, taalOffset)};
}

// Returns an empty string on success, else the refusal's text with m untouched. Only
// WerkboekInvoerFout is turned into text; any other exception passes through, also before m is
// assigned. Because the readers get a copy, they may change counts first and still refuse.
std::string ImporteerBladen(Model& m, const WerkboekTabel& tabel, const std::vector<GelezenBlad>& bladen,
                            const std::string& bron, int taalOffset) {
  // A table of several sheets finds them itself; parsed and written as below.
  if (tabel.InvoerBladen) {
    Model kopie = m;
    try {
      tabel.InvoerBladen(kopie, bladen, taalOffset);
    } catch (const WerkboekInvoerFout& e) {
      return e.what();
    }
    m = std::move(kopie);
    return {};
  }
  // 1. The table's sheet: by its name, or the one sheet of a workbook that holds one (a
  //    file converted from another format names its sheet after itself).
  const std::string naam = SchoneBladNaam(WuTekst(taalOffset, tabel.Titel), 1);
  const GelezenBlad* blad = nullptr;
  for (const GelezenBlad& b : bladen)
    if (b.Naam == naam) blad = &b;
  if (!blad && bladen.size() == 1) blad = &bladen.front();
  const bool document = !bladen.empty() && bladen.front().UitDocument;
  if (!blad) return WuTekst(taalOffset, document ? 9982 : 9691) + "\"" + naam + "\" (" + bron + ")";
  // 2. Parsed and checked on a copy; 3. written in one step.
  Model kopie = m;
  try {
    tabel.Invoer(kopie, *blad, taalOffset);
  } catch (const WerkboekInvoerFout& e) {
    return e.what();
  }
  m = std::move(kopie);
  return {};
}

std::string ImporteerTabel(Model& m, const WerkboekTabel& tabel, WerkboekStand& stand, int taalOffset) {
  std::error_code ec;
  // Read before the file is opened: if a spreadsheet program saves during the read, the recorded
  // time is the older one and NieuwerDanTabel still reports the workbook as changed.
  const auto tijd = fs::last_write_time(stand.Pad, ec);
  std::vector<GelezenBlad> bladen;
  try {
    bladen = LeesWerkboek(stand.Pad, taalOffset, TabelGrenzen(m, tabel, taalOffset));
  } catch (const WerkboekFout& e) {
    return e.what();
  }
  std::string fout = ImporteerBladen(m, tabel, bladen, stand.Pad, taalOffset);
  // A refused workbook leaves the state as it was, so it goes on counting as newer than the table.
  if (fout.empty()) {
    stand.Ingelezen = tijd;
    stand.IsIngelezen = true;
  }
  return fout;
}

Werkblad MaakTabelBlad(const std::string& titel, std::vector<WerkbladKolom> kolommen, std::vector<std::string> koppen,
                       bool bevriesA) {
  Werkblad b;
  // The same cleaning with the same number as in ImporteerBladen, which finds the sheet by
  // comparing the two names.
  b.Naam = SchoneBladNaam(titel, 1);
  b.Kolommen = std::move(kolommen);
  b.Koppen.push_back(std::move(koppen));
  b.BevriesRij = 1;
  b.BevriesKolom = bevriesA ? 1 : 0;
  return b;
}

// With data from row 2, a last filled row of 5 gives 4 rows; a sheet with headings only gives 0,
// and an empty one would give -1 without the lower bound. LaatsteRij looks at every column, so a
// remark typed below the table counts as a row too.
int WerkboekDataRijen(const GelezenBlad& blad) { return std::max(0, blad.LaatsteRij() - EersteWerkboekRij + 1); }

double LeesWerkboekGetal(const GelezenBlad& blad, int rij, int kol, int taalOffset, double model) {
  const WerkboekWaarde& w = blad.Cel(rij, kol);
  // A NaN for model means that there is no stored value to give back. Booleans and infinite
  // numbers match neither branch and end in the refusal with text 9682.
  if (w.soort == WerkboekWaarde::Soort::Getal && std::isfinite(w.getal))
    return std::isnan(model) ? w.getal : WerkboekWaarde::Behoud(w.getal, model);
  double x = 0;
  if (w.soort == WerkboekWaarde::Soort::Tekst && LeesGetalCel(w.tekst, x) && std::isfinite(x))
    return std::isnan(model) ? x : WerkboekWaarde::Behoud(x, model);
  if (w.IsLeeg()) throw WerkboekInvoerFout(WuCelPlaats(blad, rij, kol, taalOffset) + WuTekst(taalOffset, 9683));
  throw WerkboekInvoerFout(WuCelPlaats(blad, rij, kol, taalOffset) + ": \"" + WuCelTekst(w) + "\"" +
                           WuTekst(taalOffset, 9682));
}

int LeesWerkboekNummer(const GelezenBlad& blad, int rij, int kol, int hoogste, int taalOffset) {
  const double x = LeesWerkboekGetal(blad, rij, kol, taalOffset);
  // The range is tested on the double, before the cast, so a huge number cannot overflow the int.
  // With hoogste 10, both 12 and 2.5 are refused; with hoogste 0, everything is.
  if (!(x >= 1 && x <= hoogste && x == std::floor(x)))
    throw WerkboekInvoerFout(WuCelPlaats(blad, rij, kol, taalOffset) + WuTekst(taalOffset, 9684) +
                             std::to_string(rij) + "): \"" + WuCelTekst(blad.Cel(rij, kol)) + "\"" +
                             WuTekst(taalOffset, 9685) + std::to_string(hoogste) + ".");
  return static_cast<int>(x);
}

// Catches rows that were deleted, sorted or inserted: when node 3 is deleted, row 4 holds 4 where
// 3 is expected, and the refusal names that cell. Rows after the first n are not looked at.
void ControleerWerkboekVolgorde(const GelezenBlad& blad, int n, int taalOffset) {
  for (int i = 1; i <= n; ++i) {
    const int rij = EersteWerkboekRij + i - 1;
    const WerkboekWaarde& w = blad.Cel(rij, 1);
    double x = 0;
    const bool goed = (w.soort == WerkboekWaarde::Soort::Getal && w.getal == i) ||
                      (w.soort == WerkboekWaarde::Soort::Tekst && LeesGetalCel(w.tekst, x) && x == i);
    if (!goed)
      throw WerkboekInvoerFout(WuCelPlaats(blad, rij, 1, taalOffset) + ": \"" + WuCelTekst(w) + "\"" +
                               WuTekst(taalOffset, 9686) + std::to_string(i) + WuTekst(taalOffset, 9687));
  }
}

// Describes the node table: the locked number in column A, then one column per axis. The lambdas
// hold assen by value because they outlive this call; it may be at most 3, the number of heading
// texts.
WerkboekTabel KnopenWerkboek(int assen) {
  WerkboekTabel t;
  t.Titel = 4396;
  t.BestandTitel = 4396;
  t.Uitvoer = [assen](const Model& m, int taal) {
    std::vector<WerkbladKolom> kolommen{{0, PositieKleur, true, ""}};
    std::vector<std::string> koppen{WuTekst(taal, 1303)};
    const int koppenAs[3] = {3121, 4387, 4388};
    for (int a = 0; a < assen; ++a) {
      kolommen.push_back({12, DataKleur, false, "###0.000"});
      koppen.push_back(WuTekst(taal, koppenAs[a]));
    }
    Werkblad b = MaakTabelBlad(WuTekst(taal, 4396), std::move(kolommen), std::move(koppen), true);
    for (int k = 1; k <= m.AantalKnopen; ++k) {
      std::vector<WerkboekWaarde> rij{WerkboekWaarde::Getal(k)};
      const auto& xyz = m.KnoopCoordinaten.at(static_cast<std::size_t>(k - 1));
      for (int a = 0; a < assen; ++a)
        rij.push_back(WerkboekWaarde::Getal(static_cast<std::size_t>(a) < xyz.size() ? xyz[static_cast<std::size_t>(a)] : 0.0));
      b.Rijen.push_back(std::move(rij));
    }
    return b;
  };
  t.Invoer = [assen](Model& m, const GelezenBlad& blad, int taal) {
    // 1. At least two nodes (4390); each row where column A says.
    const int n = WerkboekDataRijen(blad);
    if (n < 2) throw WerkboekInvoerFout(WuTekst(taal, 4390));
    ControleerWerkboekVolgorde(blad, n, taal);
    // 2. Every coordinate read before anything is written.
    std::vector<std::vector<double>> xyz(static_cast<std::size_t>(n), std::vector<double>(static_cast<std::size_t>(assen), 0.0));
    for (int k = 1; k <= n; ++k)
      for (int a = 0; a < assen; ++a) {
        // Stays NaN for a node the model does not have yet, so its value is taken as read. For an
        // existing node the stored double goes along, and an untouched cell returns it exactly.
        double oud = std::numeric_limits<double>::quiet_NaN();
        if (k <= m.AantalKnopen && static_cast<std::size_t>(a) < m.KnoopCoordinaten[static_cast<std::size_t>(k - 1)].size())
          oud = m.KnoopCoordinaten[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(a)];
        xyz[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(a)] =
            LeesWerkboekGetal(blad, EersteWerkboekRij + k - 1, 2 + a, taal, oud);
      }
    // 3. The count: new nodes free and unloaded, removed ones with their data; a node that
    //    a bar uses is not removed (522).
    const int gebruikt = n != m.AantalKnopen || m.KnoopCoordinaten.size() < static_cast<std::size_t>(n) ? ZetAantalKnopen(m, n) : 0;
    // A result other than 0 from ZetAantalKnopen is the refusal, and its value goes into the
    // message.
    if (gebruikt) throw WerkboekInvoerFout(WuTekst(taal, 522) + " (" + std::to_string(gebruikt) + ")");
    for (int k = 1; k <= n; ++k) {
      auto& rij = m.KnoopCoordinaten[static_cast<std::size_t>(k - 1)];
      // Rows only grow: with two axes, a stored third coordinate keeps its value.
      if (rij.size() < static_cast<std::size_t>(assen)) rij.resize(static_cast<std::size_t>(assen), 0.0);
      for (int a = 0; a < assen; ++a) rij[static_cast<std::size_t>(a)] = xyz[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(a)];
    }
  };
  return t;
}

namespace {

/// A stiffness cell: a number, or the fixed letter for a rigid spring.
double WuStijfheid(const GelezenBlad& blad, int rij, int kol, int taalOffset, double model) {
  const WerkboekWaarde& w = blad.Cel(rij, kol);
  if (w.soort == WerkboekWaarde::Soort::Tekst) {
    const std::string t = HoofdLetters(Bijgesneden(w.tekst));
    // The letter is only accepted on reading; the export writes every stiffness as a number. The
    // test for empty keeps a blank cell from matching should the text itself be blank.
    if (!t.empty() && t == HoofdLetters(Bijgesneden(WuTekst(taalOffset, 2587)))) return VrijeWaarde;
  }
  return LeesWerkboekGetal(blad, rij, kol, taalOffset, model);
}

std::vector<std::string> WuKoppen(const std::vector<int>& koppen, int taal) {
  std::vector<std::string> s;
  for (int k : koppen) s.push_back(WuTekst(taal, k));
  return s;
}

}  // namespace

// Describes the table of spring supports: a node number and the stiffnesses. In the model both the
// springs and their stiffnesses are indexed from 1, while the sheet's rows are gathered from 0,
// hence the ii - 1. The headings are kept as text numbers and looked up at export, so one
// description serves every language.
WerkboekTabel VerenWerkboek(int stijfheden, std::vector<int> koppen, int (*zetAantal)(Model&, int)) {
  WerkboekTabel t;
  t.Titel = 1399;
  t.BestandTitel = 76;
  t.Uitvoer = [stijfheden, koppen](const Model& m, int taal) {
    std::vector<WerkbladKolom> kolommen{{9, DataKleur, false, ""}};
    for (int c = 0; c < stijfheden; ++c) kolommen.push_back({12, DataKleur, false, "###0.000"});
    Werkblad b = MaakTabelBlad(WuTekst(taal, 1399), std::move(kolommen), WuKoppen(koppen, taal), false);
    const auto& v = m.VerendeKnopen;
    for (int i = 1; i <= m.AantalVerendeKnopen; ++i) {
      const auto ii = static_cast<std::size_t>(i);
      std::vector<WerkboekWaarde> rij{WerkboekWaarde::Getal(ii < v.KnNr.size() ? v.KnNr[ii] : 0)};
      for (int c = 1; c <= stijfheden; ++c)
        rij.push_back(WerkboekWaarde::Getal(ii < v.Veerstijfh.size() ? v.Veerstijfh[ii][static_cast<std::size_t>(c)] : 0.0));
      b.Rijen.push_back(std::move(rij));
    }
    return b;
  };
  t.Invoer = [stijfheden, zetAantal](Model& m, const GelezenBlad& blad, int taal) {
    const int n = WerkboekDataRijen(blad);
    std::vector<int> knopen(static_cast<std::size_t>(n));
    // Index 0 stays unused, so stijfheden may be at most 6.
    std::vector<std::array<double, 7>> k(static_cast<std::size_t>(n), std::array<double, 7>{});
    const auto& v = m.VerendeKnopen;
    for (int i = 1; i <= n; ++i) {
      const int rij = EersteWerkboekRij + i - 1;
      const auto ii = static_cast<std::size_t>(i);
      knopen[ii - 1] = LeesWerkboekNummer(blad, rij, 1, m.AantalKnopen, taal);
      for (int c = 1; c <= stijfheden; ++c) {
        const auto cc = static_cast<std::size_t>(c);
        // The stored value is looked up by position, not by node number. After rows are moved it
        // belongs to another spring, which does no harm: Behoud returns it only when the two
        // values are practically equal.
        const double oud = i <= m.AantalVerendeKnopen && ii < v.Veerstijfh.size() ? v.Veerstijfh[ii][cc]
                                                                                  : std::numeric_limits<double>::quiet_NaN();
        k[ii - 1][cc] = WuStijfheid(blad, rij, 1 + c, taal, oud);
      }
    }
    const auto nn = static_cast<std::size_t>(n);
    // Strictly greater, since index nn itself is used: 4 springs need 5 entries. When this holds,
    // zetAantal is not called and the lists are overwritten in place.
    const bool zelfde = n == m.AantalVerendeKnopen && m.VerendeKnopen.KnNr.size() > nn && m.VerendeKnopen.Veerstijfh.size() > nn;
    if (!zelfde && zetAantal(m, n) != n) throw WerkboekInvoerFout(WuTekst(taal, 9697) + std::to_string(m.AantalKnopen) + ".");
    for (int i = 1; i <= n; ++i) {
      const auto ii = static_cast<std::size_t>(i);
      m.VerendeKnopen.KnNr[ii] = knopen[ii - 1];
      for (int c = 1; c <= stijfheden; ++c) m.VerendeKnopen.Veerstijfh[ii][static_cast<std::size_t>(c)] = k[ii - 1][static_cast<std::size_t>(c)];
    }
  };
  return t;
}

// Describes the bedding table like that of the springs, except that the model's rows are indexed
// from 0 here and only the constants within a row from 1.
WerkboekTabel BeddingWerkboek(int constanten, std::vector<int> koppen, double breedte, int (*zetAantal)(Model&, int)) {
  WerkboekTabel t;
  t.Titel = 1399;
  t.BestandTitel = 424;
  t.Uitvoer = [constanten, koppen, breedte](const Model& m, int taal) {
    std::vector<WerkbladKolom> kolommen{{9, DataKleur, false, ""}};
    for (int c = 0; c < constanten; ++c) kolommen.push_back({breedte, DataKleur, false, "###0.000"});
    Werkblad b = MaakTabelBlad(WuTekst(taal, 1399), std::move(kolommen), WuKoppen(koppen, taal), false);
    const auto& bed = m.Bedding;
    for (int r = 0; r < m.AantalBeddingStaven; ++r) {
      const auto rr = static_cast<std::size_t>(r);
      std::vector<WerkboekWaarde> rij{WerkboekWaarde::Getal(rr < bed.BeddingStaafNr.size() ? bed.BeddingStaafNr[rr] : 0)};
      for (int c = 1; c <= constanten; ++c) {
        const auto cc = static_cast<std::size_t>(c);
        rij.push_back(WerkboekWaarde::Getal(rr < bed.BeddingGrootte.size() && cc < bed.BeddingGrootte[rr].size()
                                                ? bed.BeddingGrootte[rr][cc]
                                                : 0.0));
      }
      b.Rijen.push_back(std::move(rij));
    }
    return b;
  };
  t.Invoer = [constanten, zetAantal](Model& m, const GelezenBlad& blad, int taal) {
    const int n = WerkboekDataRijen(blad);
    std::vector<int> staven(static_cast<std::size_t>(n));
    // One more than constanten, as index 0 of a row is not used.
    std::vector<std::vector<double>> w(static_cast<std::size_t>(n), std::vector<double>(static_cast<std::size_t>(constanten) + 1, 0.0));
    const auto& bed = m.Bedding;
    for (int r = 0; r < n; ++r) {
      const int rij = EersteWerkboekRij + r;
      const auto rr = static_cast<std::size_t>(r);
      staven[rr] = LeesWerkboekNummer(blad, rij, 1, m.AantalStaven, taal);
      for (int c = 1; c <= constanten; ++c) {
        const auto cc = static_cast<std::size_t>(c);
        const double oud = r < m.AantalBeddingStaven && rr < bed.BeddingGrootte.size() && cc < bed.BeddingGrootte[rr].size()
                               ? bed.BeddingGrootte[rr][cc]
                               : std::numeric_limits<double>::quiet_NaN();
        w[rr][cc] = LeesWerkboekGetal(blad, rij, 1 + c, taal, oud);
      }
    }
    const auto nn = static_cast<std::size_t>(n);
    // Here a size equal to nn is enough, because the last row used is nn - 1.
    const bool zelfde = n == m.AantalBeddingStaven && m.Bedding.BeddingStaafNr.size() >= nn && m.Bedding.BeddingGrootte.size() >= nn;
    if (!zelfde && zetAantal(m, n) != n) throw WerkboekInvoerFout(WuTekst(taal, 9698) + std::to_string(m.AantalStaven) + ".");
    for (int r = 0; r < n; ++r) {
      const auto rr = static_cast<std::size_t>(r);
      m.Bedding.BeddingStaafNr[rr] = staven[rr];
      auto& g = m.Bedding.BeddingGrootte[rr];
      // A row may be shorter than the table is wide; without this the loop below would write past
      // its end.
      if (g.size() < static_cast<std::size_t>(constanten) + 1) g.resize(static_cast<std::size_t>(constanten) + 1, 0.0);
      for (int c = 1; c <= constanten; ++c) g[static_cast<std::size_t>(c)] = w[rr][static_cast<std::size_t>(c)];
    }
  };
  return t;
}
