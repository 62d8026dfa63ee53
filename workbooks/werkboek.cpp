#include "workbooks/werkboek.h"

#include <expat.h>
#include <fcntl.h>
#include <locale.h>
#include <minizip/unzip.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <system_error>
#include <tuple>

#include "core/algemeen.h"
#include "files/bestandscontrole.h"
#include "texts/localizer.h"

namespace fs = std::filesystem;

// =========================================================================================
// Values and names
// =========================================================================================

double WerkboekWaarde::Behoud(double gelezen, double model) {
  if (gelezen == model) return model;
  // Fifteen significant digits (LibreOffice keeps 15 of the 16 written) leave a difference
  // of at most half a unit in the 15th digit, twice rounded: well below 1e-14 of the value.
  if (std::isfinite(model) && std::abs(gelezen - model) <= 1e-14 * std::abs(model)) return model;
  return gelezen;
}

int GelezenBlad::LaatsteRij() const {
  int laatste = 0;
  for (const auto& [plaats, w] : Cellen)
    if (!w.IsLeeg()) laatste = std::max(laatste, plaats.first);
  return laatste;
}

const WerkboekWaarde& GelezenBlad::Cel(int rij, int kol) const {
  static const WerkboekWaarde leeg;
  const auto it = Cellen.find({rij, kol});
  return it == Cellen.end() ? leeg : it->second;
}

std::string SchoneBladNaam(const std::string& naam, int bladen) {
  std::string s;
  for (char c : naam) s += std::string_view(":/\\?*[]\"").find(c) != std::string_view::npos ? '_' : c;
  s = Bijgesneden(s);
  if (s.empty()) s = "Plan" + std::to_string(bladen);
  // 31 characters, never half a UTF-8 character.
  std::size_t i = 0;
  int tekens = 0;
  while (i < s.size() && tekens < 31) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    ++tekens;
  }
  return s.substr(0, std::min(i, s.size()));
}

std::vector<std::string> BladNamen(const std::string& titel, int n, bool richtingGewijs,
                                   const std::string richtingen[3]) {
  std::vector<std::string> namen;
  if (!richtingGewijs) {
    if (n <= 1)
      namen.push_back(titel);
    else
      for (int k = 1; k <= n; ++k) namen.push_back(titel + " " + std::to_string(k));
  } else {
    for (int k = 1; k <= n; ++k)
      for (int d = 0; d < 3; ++d)
        namen.push_back((richtingen ? richtingen[d] : std::string(1, static_cast<char>('X' + d))) + "; " + titel + " " +
                        std::to_string(k));
  }
  // Cleaned; a name that cleaning or cutting made equal to an earlier one gets a number.
  std::set<std::string> gebruikt;
  for (std::size_t i = 0; i < namen.size(); ++i) {
    std::string s = SchoneBladNaam(namen[i], static_cast<int>(i) + 1);
    for (int volg = 2; gebruikt.count(s); ++volg) {
      const std::string achter = " (" + std::to_string(volg) + ")";
      s = SchoneBladNaam(namen[i], static_cast<int>(i) + 1);
      std::string kort = s;
      while (!kort.empty() && SchoneBladNaam(kort + achter, 0) != kort + achter) kort.pop_back();
      s = kort + achter;
    }
    gebruikt.insert(s);
    namen[i] = s;
  }
  return namen;
}

std::string NietsGekopieerdCel(const GelezenBlad& blad, int rij, int kol, int taalOffset) {
  return TResourceLocalizer::Tekst(taalOffset, blad.UitDocument ? 9981 : 9680) + "\"" + blad.Naam + "\"" +
         TResourceLocalizer::Tekst(taalOffset, 9681) + CelNaam(rij, kol);
}

std::string CelNaam(int rij, int kol) {
  std::string letters;
  for (int k = kol; k > 0; k = (k - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (k - 1) % 26));
  return letters + std::to_string(rij);
}

// =========================================================================================
// Writing
// =========================================================================================

namespace {

/// Numbers go out with a decimal point whatever the program's locale: the C library that
/// libxlsxwriter formats with follows LC_NUMERIC of the calling thread.
class WbCLocale {
 public:
  WbCLocale() : c_(newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0))) {
    if (c_) oud_ = uselocale(c_);
  }
  ~WbCLocale() {
    if (c_) {
      uselocale(oud_);
      freelocale(c_);
    }
  }
  WbCLocale(const WbCLocale&) = delete;
  WbCLocale& operator=(const WbCLocale&) = delete;

 private:
  locale_t c_;
  locale_t oud_ = LC_GLOBAL_LOCALE;
};

struct WbOpmaakSleutel {
  int kleur;
  bool geblokkeerd;
  std::string formaat;
  int rand;  // 0 none, 1 hairline, 2 thin
  bool operator<(const WbOpmaakSleutel& o) const {
    return std::tie(kleur, geblokkeerd, formaat, rand) < std::tie(o.kleur, o.geblokkeerd, o.formaat, o.rand);
  }
};

class WbOpmaken {
 public:
  explicit WbOpmaken(lxw_workbook* wb) : wb_(wb) {}
  lxw_format* Geef(WerkboekKleur k, bool geblokkeerd, const std::string& formaat, int rand) {
    const WbOpmaakSleutel s{(k.r << 16) | (k.g << 8) | k.b, geblokkeerd, formaat, rand};
    auto it = cache_.find(s);
    if (it != cache_.end()) return it->second;
    lxw_format* f = workbook_add_format(wb_);
    format_set_pattern(f, LXW_PATTERN_SOLID);
    format_set_bg_color(f, static_cast<lxw_color_t>(s.kleur));
    if (!geblokkeerd) format_set_unlocked(f);
    // A blank after positive numbers, a minus before negative ones.
    if (!formaat.empty()) format_set_num_format(f, (formaat + " ;-" + formaat).c_str());
    if (rand) format_set_border(f, rand == 1 ? LXW_BORDER_HAIR : LXW_BORDER_THIN);
    cache_[s] = f;
    return f;
  }

 private:
  lxw_workbook* wb_;
  std::map<WbOpmaakSleutel, lxw_format*> cache_;
};

void WbControleer(lxw_error e, const std::string& pad) {
  if (e != LXW_NO_ERROR) throw WerkboekFout(pad + ": " + lxw_strerror(e));
}

void WbSchrijfBlad(lxw_workbook* wb, WbOpmaken& opmaken, const Werkblad& blad, const std::string& pad) {
  lxw_worksheet* ws = workbook_add_worksheet(wb, blad.Naam.c_str());
  if (!ws) throw WerkboekFout(pad + ": \"" + blad.Naam + "\"");
  // 1. Columns: width, and the look of the cells the user may add under the data.
  for (std::size_t k = 0; k < blad.Kolommen.size(); ++k) {
    const WerkbladKolom& kol = blad.Kolommen[k];
    const auto c = static_cast<lxw_col_t>(k);
    WbControleer(worksheet_set_column(ws, c, c, kol.Breedte > 0 ? kol.Breedte : LXW_DEF_COL_WIDTH,
                                      opmaken.Geef(kol.Kleur, kol.Geblokkeerd, kol.GetalFormaat, 0)),
                 pad);
  }
  // 2. Headings: text, light blue, locked, a thin border.
  lxw_row_t rij = 0;
  for (const auto& kop : blad.Koppen) {
    for (std::size_t k = 0; k < kop.size(); ++k)
      WbControleer(worksheet_write_string(ws, rij, static_cast<lxw_col_t>(k), kop[k].c_str(),
                                          opmaken.Geef(blad.KoppenKleur, true, "", 2)),
                   pad);
    ++rij;
  }
  // 3. Data: numbers as numbers, texts always as text (never a formula), a hairline border.
  for (const auto& r : blad.Rijen) {
    for (std::size_t k = 0; k < r.size(); ++k) {
      const WerkbladKolom kol = k < blad.Kolommen.size() ? blad.Kolommen[k] : WerkbladKolom{};
      lxw_format* f = opmaken.Geef(kol.Kleur, kol.Geblokkeerd, kol.GetalFormaat, 1);
      const auto c = static_cast<lxw_col_t>(k);
      const WerkboekWaarde& w = r[k];
      switch (w.soort) {
        case WerkboekWaarde::Soort::Getal:
          WbControleer(worksheet_write_number(ws, rij, c, w.getal, f), pad);
          break;
        case WerkboekWaarde::Soort::Tekst:
          WbControleer(worksheet_write_string(ws, rij, c, w.tekst.c_str(), f), pad);
          break;
        case WerkboekWaarde::Soort::Waarheid:
          WbControleer(worksheet_write_boolean(ws, rij, c, w.getal != 0, f), pad);
          break;
        case WerkboekWaarde::Soort::Leeg:
          WbControleer(worksheet_write_blank(ws, rij, c, f), pad);
          break;
      }
    }
    ++rij;
  }
  // 4. The headings stay in view; the sheet is protected without a password, its unlocked
  //    cells editable, rows insertable (unless the table forbids it) and deletable.
  worksheet_freeze_panes(ws, static_cast<lxw_row_t>(blad.BevriesRij), static_cast<lxw_col_t>(blad.BevriesKolom));
  lxw_protection bescherming{};
  bescherming.format_cells = 1;
  bescherming.format_columns = 1;
  bescherming.insert_rows = blad.RijenInvoegen ? 1 : 0;
  bescherming.delete_rows = 1;
  worksheet_protect(ws, nullptr, &bescherming);
  if (blad.Actief) worksheet_activate(ws);
}

}  // namespace

namespace {

/// The last row (from 1) of a sheet as written that holds a cell the reader keeps.
int LaatsteGeschrevenRij(const Werkblad& b) {
  int laatste = 0, rij = 0;
  for (const auto& kop : b.Koppen) {
    ++rij;
    for (const std::string& t : kop)
      if (!WerkboekWaarde::Tekst(t).IsLeeg()) laatste = rij;
  }
  for (const auto& r : b.Rijen) {
    ++rij;
    for (const WerkboekWaarde& w : r)
      if (!w.IsLeeg()) laatste = rij;
  }
  return laatste;
}

/// Writes a file's data and its folder entry to the disk.
bool NaarSchijf(const fs::path& pad, bool map) {
  const int fd = ::open(pad.c_str(), map ? O_RDONLY | O_DIRECTORY : O_RDONLY);
  if (fd < 0) return false;
  const bool goed = ::fsync(fd) == 0;
  ::close(fd);
  return goed;
}

}  // namespace

void SchrijfWerkboek(const std::string& pad, const std::vector<Werkblad>& bladen, int taalOffset) {
  // A read-only workbook stays as it is: the user marked it so (the rename below would
  // replace it all the same).
  if (IsAlleenLezen(pad)) throw WerkboekFout(SchrijfFoutTekst(pad, EACCES, taalOffset));
  const fs::path doel(pad);
  const fs::path tijdelijk = doel.parent_path() / (".~kv." + doel.filename().string() + ".tmp");
  // The library's own scratch files (a sheet each) go into a folder of their own beside the
  // workbook, not into the system's shared one: on the disk the workbook goes to.
  const fs::path kladMap = doel.parent_path() / (".~kv." + doel.filename().string() + ".d");
  auto opruimen = [&] {
    std::error_code ec;
    fs::remove(tijdelijk, ec);
    fs::remove_all(kladMap, ec);
  };
  // A failure of the file system is named by its cause (a full disk, a folder gone or not
  // writable), in the program's words rather than the library's.
  auto systeemFout = [&](int oorzaak) {
    opruimen();
    return WerkboekFout(SchrijfFoutTekst(pad, oorzaak, taalOffset));
  };
  {
    std::error_code ec;
    fs::create_directory(kladMap, ec);
    if (ec) throw systeemFout(ec.value());
    WbCLocale c;
    lxw_workbook_options opties{};
    std::string klad = kladMap.string();
    opties.tmpdir = klad.data();
    errno = 0;
    lxw_workbook* wb = workbook_new_opt(tijdelijk.string().c_str(), &opties);
    if (!wb) throw systeemFout(errno);
    try {
      WbOpmaken opmaken(wb);
      for (const Werkblad& b : bladen) WbSchrijfBlad(wb, opmaken, b, pad);
    } catch (...) {
      workbook_close(wb);
      opruimen();
      throw;
    }
    errno = 0;
    const lxw_error e = workbook_close(wb);
    if (e != LXW_NO_ERROR) throw systeemFout(errno);
  }
  // The library does not see a write that failed in its scratch files (a full disk): the
  // workbook is read back whole, every sheet to its last row, before it replaces the old
  // one. Anything short of that is a failed save, and the old workbook stays.
  try {
    const std::vector<GelezenBlad> terug = LeesWerkboek(tijdelijk.string(), taalOffset);
    bool heel = terug.size() == bladen.size();
    for (std::size_t i = 0; heel && i < bladen.size(); ++i)
      heel = terug[i].Naam == bladen[i].Naam && terug[i].LaatsteRij() == LaatsteGeschrevenRij(bladen[i]);
    if (!heel) throw systeemFout(EIO);
  } catch (const WerkboekFout&) {
    throw systeemFout(EIO);
  }
  if (!NaarSchijf(tijdelijk, false)) throw systeemFout(errno ? errno : EIO);
  std::error_code ec;
  fs::remove_all(kladMap, ec);
  fs::rename(tijdelijk, doel, ec);
  if (ec) throw systeemFout(ec.value());
  // The rename itself made durable (best effort: some file systems refuse it on a folder).
  NaarSchijf(doel.parent_path().empty() ? fs::path(".") : doel.parent_path(), true);
}

// =========================================================================================
// Reading
// =========================================================================================

namespace {

std::string WbTekst(int taalOffset, int positie) { return TResourceLocalizer::Tekst(taalOffset, positie); }

/// What one workbook may ask of the reader in all: the parts it inflates, the cells of its
/// sheets and the text those cells hold. A file that asks more is refused, whatever the
/// size of each part.
struct WbBudget {
  std::uint64_t bytes = MaxWerkboekTotaal;
  std::uint64_t cellen = MaxWerkboekCellen;
  std::uint64_t tekst = MaxWerkboekDeel;
  int celTekst = 9613;  ///< the refusal when the cells run out: the program's total, or the table's (9661)
};

/// The zip file of a workbook. Its directory is read once when it opens: every part is then
/// found by its name at once, whatever the number of parts (a search from the start of the
/// directory for each sheet would take time growing with the square of the sheets).
class WbZip {
 public:
  WbZip(const std::string& pad, int taalOffset) : pad_(pad), taal_(taalOffset) {
    zf_ = unzOpen64(pad.c_str());
    if (!zf_) throw WerkboekFout(WbTekst(taal_, 9688) + " (" + pad + ")");
    std::vector<char> naam(65536);
    unz_global_info64 globaal{};
    if (unzGetGlobalInfo64(zf_, &globaal) != UNZ_OK || globaal.number_entry == 0) return;  // no workbook (9688)
    int st = unzGoToFirstFile(zf_);
    for (; st == UNZ_OK; st = unzGoToNextFile(zf_)) {
      unz_file_info64 info{};
      unz64_file_pos plaats{};
      if (unzGetCurrentFileInfo64(zf_, &info, naam.data(), static_cast<uLong>(naam.size()), nullptr, 0, nullptr, 0) !=
              UNZ_OK ||
          unzGetFilePos64(zf_, &plaats) != UNZ_OK)
        break;
      const std::size_t lengte = std::min<std::size_t>(info.size_filename, naam.size() - 1);
      delen_.emplace(std::string(naam.data(), lengte), plaats);  // the first of equal names, as a search finds
    }
    if (st != UNZ_END_OF_LIST_OF_FILE) {
      unzClose(zf_);
      zf_ = nullptr;
      throw WerkboekFout(WbTekst(taal_, 9696) + pad_);
    }
  }
  ~WbZip() {
    if (zf_) unzClose(zf_);
  }
  WbZip(const WbZip&) = delete;
  WbZip& operator=(const WbZip&) = delete;

  bool Heeft(const std::string& naam) const { return delen_.count(naam) != 0; }

  /// The part `naam`, uncompressed; never more than MaxWerkboekDeel bytes, whatever the
  /// entry claims, nor more than what is left of `budget`.
  std::string Lees(const std::string& naam, WbBudget& budget) {
    const auto deel = delen_.find(naam);
    if (deel == delen_.end()) throw WerkboekFout(WbTekst(taal_, 9688) + " (" + pad_ + ")");
    if (unzGoToFilePos64(zf_, &deel->second) != UNZ_OK) throw WerkboekFout(WbTekst(taal_, 9696) + pad_);
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zf_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
      throw WerkboekFout(WbTekst(taal_, 9696) + pad_);
    if (info.uncompressed_size > MaxWerkboekDeel) throw WerkboekFout(WbTekst(taal_, 9689) + naam + " (" + pad_ + ")");
    if (unzOpenCurrentFile(zf_) != UNZ_OK) throw WerkboekFout(WbTekst(taal_, 9696) + pad_);
    std::string s;
    s.reserve(static_cast<std::size_t>(info.uncompressed_size));
    char buf[65536];
    for (;;) {
      const int n = unzReadCurrentFile(zf_, buf, sizeof buf);
      if (n < 0) {
        unzCloseCurrentFile(zf_);
        throw WerkboekFout(WbTekst(taal_, 9696) + pad_);
      }
      if (n == 0) break;
      if (s.size() + static_cast<std::size_t>(n) > MaxWerkboekDeel) {
        unzCloseCurrentFile(zf_);
        throw WerkboekFout(WbTekst(taal_, 9689) + naam + " (" + pad_ + ")");
      }
      if (static_cast<std::uint64_t>(n) > budget.bytes) {
        unzCloseCurrentFile(zf_);
        throw WerkboekFout(WbTekst(taal_, 9613) + pad_);
      }
      budget.bytes -= static_cast<std::uint64_t>(n);
      s.append(buf, static_cast<std::size_t>(n));
    }
    if (unzCloseCurrentFile(zf_) != UNZ_OK) throw WerkboekFout(WbTekst(taal_, 9696) + pad_);
    return s;
  }

 private:
  std::string pad_;
  int taal_;
  unzFile zf_ = nullptr;
  std::map<std::string, unz64_file_pos> delen_;
};

/// The local part of an element or attribute name ("x:c" -> "c").
std::string_view WbLokaal(const char* naam) {
  std::string_view s(naam);
  const auto p = s.rfind(':');
  return p == std::string_view::npos ? s : s.substr(p + 1);
}

const char* WbAttribuut(const char** atts, std::string_view naam, bool metVoorvoegsel = false) {
  for (int i = 0; atts[i]; i += 2) {
    std::string_view a(atts[i]);
    if (metVoorvoegsel ? (a.find(':') != std::string_view::npos && WbLokaal(atts[i]) == naam) : a == naam)
      return atts[i + 1];
  }
  return nullptr;
}

/// One expat parse of a part, with a document type declaration refused.
class WbXml {
 public:
  virtual ~WbXml() = default;
  void Parse(const std::string& xml, const std::string& deel, const std::string& pad, int taalOffset) {
    std::unique_ptr<std::remove_pointer_t<XML_Parser>, decltype(&XML_ParserFree)> p(XML_ParserCreate("UTF-8"),
                                                                                    &XML_ParserFree);
    if (!p) throw WerkboekFout(WbTekst(taalOffset, 9696) + pad);
    XML_SetUserData(p.get(), this);
    XML_SetElementHandler(
        p.get(), [](void* u, const char* n, const char** a) { static_cast<WbXml*>(u)->Begin(WbLokaal(n), a); },
        [](void* u, const char* n) { static_cast<WbXml*>(u)->Einde(WbLokaal(n)); });
    XML_SetCharacterDataHandler(p.get(), [](void* u, const char* s, int len) {
      static_cast<WbXml*>(u)->Tekst(std::string_view(s, static_cast<std::size_t>(len)));
    });
    XML_SetStartDoctypeDeclHandler(p.get(), [](void* u, const char*, const char*, const char*, int) {
      auto* x = static_cast<WbXml*>(u);
      x->dtd_ = true;
      XML_StopParser(x->parser_, XML_FALSE);
    });
    parser_ = p.get();
    const auto st = XML_Parse(p.get(), xml.data(), static_cast<int>(xml.size()), XML_TRUE);
    if (dtd_) throw WerkboekFout(WbTekst(taalOffset, 9690) + deel + " (" + pad + ")");
    if (!fout_.empty()) throw WerkboekFout(fout_);
    if (st != XML_STATUS_OK) throw WerkboekFout(WbTekst(taalOffset, 9696) + pad + " (" + deel + ")");
  }

 protected:
  virtual void Begin(std::string_view naam, const char** atts) = 0;
  virtual void Einde(std::string_view naam) = 0;
  virtual void Tekst(std::string_view) {}
  /// Ends the parse with `fout` as its refusal (no exception crosses the parser's frames).
  void Stop(std::string fout) {
    if (fout_.empty()) fout_ = std::move(fout);
    XML_StopParser(parser_, XML_FALSE);
  }
  bool Gestopt() const { return !fout_.empty(); }

 private:
  XML_Parser parser_ = nullptr;
  bool dtd_ = false;
  std::string fout_;
};

struct WbWerkboekXml : WbXml {
  std::vector<std::pair<std::string, std::string>> bladen;  // name, relationship id
  void Begin(std::string_view naam, const char** atts) override {
    if (naam != "sheet") return;
    const char* n = WbAttribuut(atts, "name");
    const char* id = WbAttribuut(atts, "id", true);
    if (n && id) bladen.emplace_back(n, id);
  }
  void Einde(std::string_view) override {}
};

struct WbRelatiesXml : WbXml {
  std::map<std::string, std::string> doelen;
  void Begin(std::string_view naam, const char** atts) override {
    if (naam != "Relationship") return;
    const char* id = WbAttribuut(atts, "Id");
    const char* doel = WbAttribuut(atts, "Target");
    if (id && doel) doelen[id] = doel;
  }
  void Einde(std::string_view) override {}
};

struct WbTekstenXml : WbXml {
  std::vector<std::string> teksten;
  int diepte = 0;      // inside <si>
  bool inT = false;    // inside a <t> of the item (not of a phonetic run)
  bool inRph = false;
  std::string huidig;
  void Begin(std::string_view naam, const char**) override {
    if (naam == "si") {
      diepte = 1;
      huidig.clear();
    } else if (naam == "rPh") {
      inRph = true;
    } else if (naam == "t" && diepte && !inRph) {
      inT = true;
    }
  }
  void Einde(std::string_view naam) override {
    if (naam == "si") {
      teksten.push_back(huidig);
      diepte = 0;
    } else if (naam == "rPh") {
      inRph = false;
    } else if (naam == "t") {
      inT = false;
    }
  }
  void Tekst(std::string_view s) override {
    if (inT) huidig += s;
  }
};

/// "B12" -> (12, 2); (0, 0) when it is no cell name.
std::pair<int, int> WbCelPlaats(std::string_view r) {
  int kol = 0;
  std::size_t i = 0;
  while (i < r.size() && r[i] >= 'A' && r[i] <= 'Z' && kol < 100000) kol = kol * 26 + (r[i++] - 'A' + 1);
  int rij = 0;
  const auto res = std::from_chars(r.data() + i, r.data() + r.size(), rij);
  if (i == 0 || res.ec != std::errc() || res.ptr != r.data() + r.size() || rij < 1) return {0, 0};
  return {rij, kol};
}

struct WbBladXml : WbXml {
  const std::vector<std::string>* gedeeld = nullptr;
  GelezenBlad* blad = nullptr;
  WbBudget* budget = nullptr;
  std::string deel, pad;
  int taal = 0;
  int rij = 0, kol = 0;

  /// A cell beyond the last row or column a spreadsheet has is refused (it would size the
  /// tables read from the sheet, and the counters would overflow past it).
  void ControleerPlaats() {
    if (rij > MaxWerkboekRij || kol > MaxWerkboekKolom) Stop(WbTekst(taal, 9614) + deel + " (" + pad + ")");
  }
  void Bewaar(WerkboekWaarde w) {
    if (Gestopt()) return;
    if (budget->cellen == 0) return Stop(WbTekst(taal, budget->celTekst) + pad);
    if (w.tekst.size() > budget->tekst) return Stop(WbTekst(taal, 9613) + pad);
    --budget->cellen;
    budget->tekst -= w.tekst.size();
    blad->Cellen[{rij, kol}] = std::move(w);
  }
  std::string type;
  std::string v, is;
  bool inV = false, inIsT = false, inIs = false, inCel = false;

  void Begin(std::string_view naam, const char** atts) override {
    if (naam == "row") {
      const char* r = WbAttribuut(atts, "r");
      int n = 0;
      if (r && std::from_chars(r, r + std::char_traits<char>::length(r), n).ec == std::errc() && n > 0)
        rij = n;
      else if (rij <= MaxWerkboekRij)
        ++rij;
      kol = 0;
      ControleerPlaats();
    } else if (naam == "c") {
      inCel = true;
      const char* r = WbAttribuut(atts, "r");
      const auto plaats = r ? WbCelPlaats(r) : std::pair<int, int>{0, 0};
      if (plaats.first > 0) {
        rij = plaats.first;
        kol = plaats.second;
      } else if (kol <= MaxWerkboekKolom) {
        ++kol;
      }
      ControleerPlaats();
      const char* t = WbAttribuut(atts, "t");
      type = t ? t : "n";
      v.clear();
      is.clear();
    } else if (inCel && naam == "v") {
      inV = true;
    } else if (inCel && naam == "is") {
      inIs = true;
    } else if (inIs && naam == "t") {
      inIsT = true;
    }
  }
  void Einde(std::string_view naam) override {
    if (naam == "v") {
      inV = false;
    } else if (naam == "t") {
      inIsT = false;
    } else if (naam == "is") {
      inIs = false;
    } else if (naam == "c") {
      inCel = false;
      WerkboekWaarde w;
      if (type == "s") {
        std::size_t i = 0;
        const auto r = std::from_chars(v.data(), v.data() + v.size(), i);
        if (r.ec == std::errc() && gedeeld && i < gedeeld->size()) w = WerkboekWaarde::Tekst((*gedeeld)[i]);
      } else if (type == "inlineStr") {
        w = WerkboekWaarde::Tekst(is);
      } else if (type == "str" || type == "e") {
        w = WerkboekWaarde::Tekst(v);
      } else if (type == "b") {
        w = {WerkboekWaarde::Soort::Waarheid, Bijgesneden(v) == "1" ? 1.0 : 0.0, {}};
      } else if (!v.empty()) {
        const std::string s = Bijgesneden(v);
        double x = 0;
        const auto r = std::from_chars(s.data(), s.data() + s.size(), x);
        w = r.ec == std::errc() && r.ptr == s.data() + s.size() ? WerkboekWaarde::Getal(x) : WerkboekWaarde::Tekst(s);
      }
      if (w.soort != WerkboekWaarde::Soort::Leeg && rij > 0 && kol > 0) Bewaar(std::move(w));
    }
  }
  void Tekst(std::string_view s) override {
    if (inV) v += s;
    if (inIsT) is += s;
  }
};

std::string WbDeelPad(const std::string& doel) {
  if (!doel.empty() && doel[0] == '/') return doel.substr(1);
  return "xl/" + doel;
}

}  // namespace

std::vector<GelezenBlad> LeesWerkboek(const std::string& pad, int taalOffset, const WerkboekGrenzen& grenzen) {
  std::error_code ec;
  if (!fs::is_regular_file(pad, ec)) throw WerkboekFout(WbTekst(taalOffset, 9696) + pad);
  WbZip zip(pad, taalOffset);
  WbBudget budget;
  if (grenzen.Cellen < budget.cellen) {
    budget.cellen = grenzen.Cellen;
    budget.celTekst = 9661;
  }
  // 1. The workbook part names the sheets, its relationships their parts.
  if (!zip.Heeft("xl/workbook.xml")) throw WerkboekFout(WbTekst(taalOffset, 9688) + " (" + pad + ")");
  WbWerkboekXml werkboek;
  werkboek.Parse(zip.Lees("xl/workbook.xml", budget), "xl/workbook.xml", pad, taalOffset);
  WbRelatiesXml relaties;
  relaties.Parse(zip.Lees("xl/_rels/workbook.xml.rels", budget), "xl/_rels/workbook.xml.rels", pad, taalOffset);
  // 2. The shared strings, when there are any.
  WbTekstenXml teksten;
  if (zip.Heeft("xl/sharedStrings.xml"))
    teksten.Parse(zip.Lees("xl/sharedStrings.xml", budget), "xl/sharedStrings.xml", pad, taalOffset);
  // 3. Every sheet. Each sheet has a part of its own; a file in which sheets share one (no
  //    spreadsheet program writes that) is refused rather than read again for every sheet.
  std::vector<GelezenBlad> bladen;
  std::set<std::string> gelezenDelen;
  for (const auto& [naam, id] : werkboek.bladen) {
    const auto it = relaties.doelen.find(id);
    if (it == relaties.doelen.end()) continue;
    const std::string deel = WbDeelPad(it->second);
    if (!gelezenDelen.insert(deel).second) throw WerkboekFout(WbTekst(taalOffset, 9660) + pad + " (" + deel + ")");
    GelezenBlad blad;
    blad.Naam = naam;
    if (zip.Heeft(deel)) {
      WbBladXml xml;
      xml.gedeeld = &teksten.teksten;
      xml.blad = &blad;
      xml.budget = &budget;
      xml.deel = deel;
      xml.pad = pad;
      xml.taal = taalOffset;
      xml.Parse(zip.Lees(deel, budget), deel, pad, taalOffset);
    }
    bladen.push_back(std::move(blad));
  }
  return bladen;
}
