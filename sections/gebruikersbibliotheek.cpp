#include "sections/gebruikersbibliotheek.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "files/textfile.h"
#include "numbers/format.h"

namespace {

bool GbSpatieOfTab(char c) { return c == ' ' || c == '\t'; }

/// UTF-16 code units (with the byte order given) to UTF-8.
std::string GbUtf16NaarUtf8(const std::string& b, std::size_t begin, bool bigEndian) {
  std::string uit;
  auto eenheid = [&](std::size_t i) -> unsigned {
    const auto a = static_cast<unsigned char>(b[i]), c = static_cast<unsigned char>(b[i + 1]);
    return bigEndian ? (a << 8) | c : (c << 8) | a;
  };
  auto zet = [&uit](unsigned cp) {
    if (cp < 0x80) {
      uit += static_cast<char>(cp);
    } else if (cp < 0x800) {
      uit += static_cast<char>(0xC0 | (cp >> 6));
      uit += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      uit += static_cast<char>(0xE0 | (cp >> 12));
      uit += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      uit += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      uit += static_cast<char>(0xF0 | (cp >> 18));
      uit += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      uit += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      uit += static_cast<char>(0x80 | (cp & 0x3F));
    }
  };
  for (std::size_t i = begin; i + 1 < b.size(); i += 2) {
    unsigned u = eenheid(i);
    if (u >= 0xD800 && u < 0xDC00 && i + 3 < b.size()) {
      const unsigned l = eenheid(i + 2);
      if (l >= 0xDC00 && l < 0xE000) {
        u = 0x10000 + ((u - 0xD800) << 10) + (l - 0xDC00);
        i += 2;
      }
    }
    zet(u);
  }
  return uit;
}

constexpr const char* kGbUtf8Teken = "\xEF\xBB\xBF";

/// The tree file as UTF-8 text, by its byte-order mark (else CP1252).
std::string GbBoomTekst(const std::string& b) {
  if (b.size() >= 3 && b.compare(0, 3, kGbUtf8Teken) == 0) return b.substr(3);
  if (b.size() >= 2 && b[0] == '\xFF' && b[1] == '\xFE') return GbUtf16NaarUtf8(b, 2, false);
  if (b.size() >= 2 && b[0] == '\xFE' && b[1] == '\xFF') return GbUtf16NaarUtf8(b, 2, true);
  return Cp1252ToUtf8(b);
}

/// Whether a tree file's bytes begin with a byte-order mark that GbBoomTekst goes by.
bool GbBeginIsTeken(const std::string& b) {
  return b.compare(0, 3, kGbUtf8Teken) == 0 || b.compare(0, 2, "\xFF\xFE") == 0 || b.compare(0, 2, "\xFE\xFF") == 0;
}

/// Lines ended by CR LF, LF or CR; no empty line after a final line end.
std::vector<std::string> GbRegels(const std::string& t) {
  std::vector<std::string> regels;
  std::string huidig;
  bool open = false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '\r' || c == '\n') {
      regels.push_back(huidig);
      huidig.clear();
      open = false;
      if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
    } else {
      huidig += c;
      open = true;
    }
  }
  if (open) regels.push_back(huidig);
  return regels;
}

std::string GbNaam(const std::string& naam, const char* standaard) { return naam.empty() ? standaard : naam; }

/// Reads the companion file's records one by one, with the line of every value known.
class GbWaardenLezer {
 public:
  GbWaardenLezer(const std::string& bytes, std::string naam) : b_(bytes), naam_(std::move(naam)) {
    if (b_.compare(0, 3, kGbUtf8Teken) == 0) {
      utf8_ = true;
      p_ = 3;
    }
  }

  /// The rest of the current line (CP1252, or UTF-8 behind its mark, to UTF-8); "" at the end.
  std::string Regel() {
    std::string r;
    while (p_ < b_.size() && b_[p_] != '\r' && b_[p_] != '\n') r += b_[p_++];
    RegelEinde();
    return utf8_ ? r : Cp1252ToUtf8(r);
  }
  /// The next value: control characters and blanks skipped, then a run of up to 64
  /// characters. 0 at the end of the file.
  double Waarde() {
    while (p_ < b_.size() && static_cast<unsigned char>(b_[p_]) <= 32) {
      if (b_[p_] == '\n' || (b_[p_] == '\r' && !(p_ + 1 < b_.size() && b_[p_ + 1] == '\n'))) ++regel_;
      ++p_;
    }
    std::string t;
    while (p_ < b_.size() && static_cast<unsigned char>(b_[p_]) > 32 && t.size() < 64) t += b_[p_++];
    if (t.empty()) return 0;
    double x = 0;
    if (!ParseReal(t, x)) {
      throw GebruikersBibliotheekFout(GebruikersBibliotheekFout::Soort::Inhoud,
                                      naam_ + ", line " + std::to_string(regel_) + ": \"" + Cp1252ToUtf8(t) +
                                          "\" is not a number");
    }
    return x;
  }
  /// Skips the rest of the current line and its end.
  void RestVanRegel() {
    while (p_ < b_.size() && b_[p_] != '\r' && b_[p_] != '\n') ++p_;
    RegelEinde();
  }

 private:
  void RegelEinde() {
    if (p_ >= b_.size()) return;
    if (b_[p_] == '\r' && p_ + 1 < b_.size() && b_[p_ + 1] == '\n') ++p_;
    ++p_;
    ++regel_;
  }
  const std::string& b_;
  std::string naam_;
  std::size_t p_ = 0;
  int regel_ = 1;
  bool utf8_ = false;
};

/// The extension of the file name in `pad` (from its last '.'), "" when it has none.
std::size_t GbExtensiePlaats(const std::string& pad) {
  const std::size_t scheiding = pad.find_last_of("/\\");
  const std::size_t punt = pad.find_last_of('.');
  if (punt == std::string::npos || (scheiding != std::string::npos && punt < scheiding)) return std::string::npos;
  return punt;
}

std::string GbKlein(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

std::vector<double> OpgeslagenWaarden(const TNodeData2D& d) {
  return {d.SoortelijkeMassa, d.EModulus, d.Oppervlak, d.Traagheidsmoment, d.WSTBoven, d.WSTOnder, d.MaxTrek, d.MinDruk};
}

std::vector<double> OpgeslagenWaarden(const TNodeData3D& d) {
  return {d.SoortelijkeMassa, d.EModulus, d.Poisson, d.Oppervlak, d.Ix, d.Iy, d.Iz,
          d.Beta, d.VormfactorYas, d.VormfactorZas, d.WSTBoven, d.WSTOnder, d.WSTLinks, d.WSTRechts};
}

void ZetOpgeslagenWaarden(TNodeData2D& d, const std::vector<double>& w) {
  double* v[] = {&d.SoortelijkeMassa, &d.EModulus, &d.Oppervlak, &d.Traagheidsmoment,
                 &d.WSTBoven, &d.WSTOnder, &d.MaxTrek, &d.MinDruk};
  for (std::size_t i = 0; i < 8; ++i) *v[i] = i < w.size() ? w[i] : 0.0;
}

void ZetOpgeslagenWaarden(TNodeData3D& d, const std::vector<double>& w) {
  double* v[] = {&d.SoortelijkeMassa, &d.EModulus, &d.Poisson, &d.Oppervlak, &d.Ix, &d.Iy, &d.Iz,
                 &d.Beta, &d.VormfactorYas, &d.VormfactorZas, &d.WSTBoven, &d.WSTOnder, &d.WSTLinks, &d.WSTRechts};
  for (std::size_t i = 0; i < 14; ++i) *v[i] = i < w.size() ? w[i] : 0.0;
}

std::string BegeleidendBestandsnaam(const std::string& bibliotheek, bool drieD) {
  const std::size_t punt = GbExtensiePlaats(bibliotheek);
  return (punt == std::string::npos ? bibliotheek : bibliotheek.substr(0, punt)) + (drieD ? ".DT3" : ".DT2");
}

std::string BibliotheekNaam(const std::string& tekst) {
  std::size_t a = 0, b = tekst.size();
  while (a < b && GbSpatieOfTab(tekst[a])) ++a;
  while (b > a && GbSpatieOfTab(tekst[b - 1])) --b;
  return tekst.substr(a, b - a);
}

BibliotheekBestanden MaakBibliotheekBestanden(const std::vector<BibliotheekKnoop>& knopen, bool drieD) {
  TextFileWriter boom, waarden;
  std::string boomUtf8 = kGbUtf8Teken, waardenUtf8 = kGbUtf8Teken;  // the same lines as UTF-8 after its mark
  const std::size_t n = static_cast<std::size_t>(OpgeslagenWaarden(drieD));
  for (const BibliotheekKnoop& k : knopen) {
    const std::string boomRegel = std::string(static_cast<std::size_t>(std::max(k.Niveau, 0)), '\t') + k.Tekst;
    boom.WriteLine(boomRegel);
    boomUtf8 += boomRegel + "\r\n";
    if (k.Niveau != 1) continue;
    waarden.WriteLine(k.Beschrijving);
    std::string regel;
    for (std::size_t i = 0; i < n; ++i) {
      if (i > 0) regel += ' ';
      regel += FormatR(i < k.Waarden.size() ? k.Waarden[i] : 0.0);
    }
    waarden.WriteLine(regel);
    waardenUtf8 += k.Beschrijving + "\r\n" + regel + "\r\n";
  }
  // A first name whose CP1252 bytes begin as a byte-order mark ("ÿþ", "þÿ", "ï»¿") would
  // read back as a file of another encoding, and a character that CP1252 does not hold
  // (Ω, →, a Chinese name) would be lost: such a file is written as UTF-8 behind the
  // UTF-8 mark instead, which reads back as written.
  std::size_t boomVervangen = 0, waardenVervangen = 0;
  std::string boomBytes = boom.Bytes(&boomVervangen), waardenBytes = waarden.Bytes(&waardenVervangen);
  if (boomVervangen > 0 || GbBeginIsTeken(boomBytes)) boomBytes = std::move(boomUtf8);
  if (waardenVervangen > 0) waardenBytes = std::move(waardenUtf8);
  return {std::move(boomBytes), std::move(waardenBytes)};
}

namespace {

/// The nodes of a tree file's text (already UTF-8) and the records of its companion.
std::vector<BibliotheekKnoop> GbLees(const std::string& boomTekst, const std::string& waarden, bool drieD,
                                     const std::string& boomNaam, const std::string& waardenNaam) {
  // 1. The tree: each leading tab or blank is one level; a jump of two or more refuses.
  std::vector<BibliotheekKnoop> knopen;
  const std::vector<std::string> regels = GbRegels(boomTekst);
  for (std::size_t i = 0; i < regels.size(); ++i) {
    const std::string& r = regels[i];
    std::size_t niveau = 0;
    while (niveau < r.size() && GbSpatieOfTab(r[niveau])) ++niveau;
    BibliotheekKnoop k;
    k.Tekst = r.substr(niveau);
    k.Niveau = knopen.empty() ? 0 : static_cast<int>(niveau);
    if (!knopen.empty() && k.Niveau > knopen.back().Niveau + 1) {
      throw GebruikersBibliotheekFout(GebruikersBibliotheekFout::Soort::Inhoud,
                                      GbNaam(boomNaam, "tree file") + ", line " + std::to_string(i + 1) +
                                          ": two or more levels deeper than the line before");
    }
    knopen.push_back(std::move(k));
  }
  // 2. One record per section, in tree order.
  GbWaardenLezer lezer(waarden, GbNaam(waardenNaam, "companion file"));
  const int n = OpgeslagenWaarden(drieD);
  for (BibliotheekKnoop& k : knopen) {
    if (k.Niveau != 1) continue;
    k.Beschrijving = lezer.Regel();
    k.Waarden.assign(static_cast<std::size_t>(n), 0.0);
    for (int i = 0; i < n; ++i) k.Waarden[static_cast<std::size_t>(i)] = lezer.Waarde();
    lezer.RestVanRegel();
  }
  return knopen;
}

}  // namespace

std::vector<BibliotheekKnoop> LeesBibliotheekBestanden(const std::string& boom, const std::string& waarden,
                                                        bool drieD, const std::string& boomNaam,
                                                        const std::string& waardenNaam) {
  return GbLees(GbBoomTekst(boom), waarden, drieD, boomNaam, waardenNaam);
}

// ---- The mark that ties the two files of one save ----

namespace {

constexpr const char* kGbMerk = "#KV-LIBRARY ";

/// FNV-1a, 64 bits, of the bytes: enough to tell one tree file from another.
std::uint64_t GbVingerafdruk(const std::string& b) {
  std::uint64_t h = 14695981039346656037ull;
  for (const char c : b) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

std::string GbHex(std::uint64_t h) {
  static const char* const cijfers = "0123456789ABCDEF";
  std::string s(16, '0');
  for (int i = 15; i >= 0; --i, h >>= 4) s[static_cast<std::size_t>(i)] = cijfers[h & 0xF];
  return s;
}

std::size_t GbSecties(const std::vector<BibliotheekKnoop>& knopen) {
  std::size_t n = 0;
  for (const BibliotheekKnoop& k : knopen) n += k.Niveau == 1 ? 1 : 0;
  return n;
}

/// What the companion file holds, counted by itself (without the tree): its whole records,
/// whether it ends inside one, and the mark of the save that wrote it.
struct GbInhoud {
  std::size_t records = 0;
  bool afgebroken = false;
  bool merk = false;
  std::size_t merkSecties = 0;
  std::string merkBoom;  ///< the fingerprint of the tree file, 16 hex digits
};

GbInhoud GbTelRecords(const std::string& b, int n) {
  GbInhoud uit;
  std::size_t p = b.compare(0, 3, kGbUtf8Teken) == 0 ? 3 : 0;
  auto leegVanaf = [&b](std::size_t q) {
    for (; q < b.size(); ++q)
      if (static_cast<unsigned char>(b[q]) > 32) return false;
    return true;
  };
  auto regelEinde = [&b](std::size_t& q) {
    while (q < b.size() && b[q] != '\r' && b[q] != '\n') ++q;
    if (q < b.size() && b[q] == '\r' && q + 1 < b.size() && b[q + 1] == '\n') ++q;
    if (q < b.size()) ++q;
  };
  while (!leegVanaf(p)) {
    // The description line, or the mark as the file's last line.
    const std::size_t begin = p;
    regelEinde(p);
    if (leegVanaf(p) && b.compare(begin, std::string(kGbMerk).size(), kGbMerk) == 0) {
      std::size_t secties = 0;
      char boom[17] = {};
      if (std::sscanf(b.c_str() + begin + std::string(kGbMerk).size(), "%zu %16s", &secties, boom) == 2) {
        uit.merk = true;
        uit.merkSecties = secties;
        uit.merkBoom = boom;
        return uit;
      }
    }
    // The values, which may run over lines; the rest of the last one's line is skipped.
    for (int i = 0; i < n; ++i) {
      while (p < b.size() && static_cast<unsigned char>(b[p]) <= 32) ++p;
      if (p >= b.size()) {
        uit.afgebroken = true;
        return uit;
      }
      while (p < b.size() && static_cast<unsigned char>(b[p]) > 32) ++p;
    }
    regelEinde(p);
    ++uit.records;
  }
  return uit;
}

/// Whether `b` from `begin` is well-formed UTF-8.
bool GbGeldigeUtf8(const std::string& b, std::size_t begin) {
  for (std::size_t i = begin; i < b.size();) {
    const auto c = static_cast<unsigned char>(b[i]);
    int volg = -1;  // the continuation bytes the lead byte asks
    if (c < 0x80) volg = 0;
    else if (c >= 0xC2 && c <= 0xDF) volg = 1;
    else if (c >= 0xE0 && c <= 0xEF) volg = 2;
    else if (c >= 0xF0 && c <= 0xF4) volg = 3;
    if (volg < 0 || i + static_cast<std::size_t>(volg) >= b.size()) return false;
    for (int j = 1; j <= volg; ++j)
      if ((static_cast<unsigned char>(b[i + static_cast<std::size_t>(j)]) & 0xC0) != 0x80) return false;
    i += static_cast<std::size_t>(volg) + 1;
  }
  return true;
}

std::string GbAantal(std::size_t n, const char* enkel, const char* meer) {
  return std::to_string(n) + " " + (n == 1 ? enkel : meer);
}

}  // namespace

std::string BibliotheekMerk(const std::string& boom, const std::vector<BibliotheekKnoop>& knopen) {
  return std::string(kGbMerk) + std::to_string(GbSecties(knopen)) + " " + GbHex(GbVingerafdruk(boom)) + "\r\n";
}

std::vector<BibliotheekKnoop> LeesSamenhangendeBibliotheek(const std::string& boom, const std::string& waarden,
                                                           bool drieD, const std::string& boomNaam,
                                                           const std::string& waardenNaam, std::string* hersteld) {
  const GbInhoud inhoud = GbTelRecords(waarden, OpgeslagenWaarden(drieD));
  auto weiger = [](const std::string& tekst) {
    throw GebruikersBibliotheekFout(GebruikersBibliotheekFout::Soort::Samenhang, tekst);
  };
  // 1. The tree alone (a level jump refuses here), in the encoding its start tells.
  std::string boomTekst = GbBoomTekst(boom);
  std::size_t s = GbSecties(GbLees(boomTekst, "", drieD, boomNaam, waardenNaam));
  // 2. A pair without the mark (of an earlier version): a name that began like a byte-order
  //    mark made the tree read as another encoding, its lines run together or its
  //    characters garbled. The tree read as CP1252, as it was written, is taken when that
  //    is well-formed and pairs with the companion.
  const bool utf16 = boom.compare(0, 2, "\xFF\xFE") == 0 || boom.compare(0, 2, "\xFE\xFF") == 0;
  const bool utf8 = boom.compare(0, 3, kGbUtf8Teken) == 0;
  if (!inhoud.merk && !inhoud.afgebroken && ((utf8 && !GbGeldigeUtf8(boom, 3)) || (utf16 && s != inhoud.records))) {
    const std::string ansi = Cp1252ToUtf8(boom);
    const std::size_t sAnsi = GbSecties(GbLees(ansi, "", drieD, boomNaam, waardenNaam));
    if (sAnsi == inhoud.records) {
      boomTekst = ansi;
      s = sAnsi;
      if (hersteld) *hersteld = boomNaam;
    }
  }
  // 3. The counts: the companion's records, counted by themselves, one for each section,
  //    the last one whole; with the mark, the count the save wrote too.
  if (inhoud.merk && (inhoud.merkSecties != s || inhoud.records != s)) {
    weiger(boomNaam + " holds " + GbAantal(s, "section", "sections") + ", but " + waardenNaam + " was written for " +
           GbAantal(inhoud.merkSecties, "section", "sections") + " and holds " +
           GbAantal(inhoud.records, "record", "records") + ": the two files are not of one save");
  }
  if (inhoud.afgebroken) {
    weiger(waardenNaam + " ends inside its record " + std::to_string(inhoud.records + 1) + ", while " + boomNaam +
           " holds " + GbAantal(s, "section", "sections") + ": the file was cut off");
  }
  if (inhoud.records != s) {
    weiger(boomNaam + " holds " + GbAantal(s, "section", "sections") + ", but " + waardenNaam + " holds " +
           GbAantal(inhoud.records, "record", "records") + ": the two files do not belong together");
  }
  std::vector<BibliotheekKnoop> knopen = GbLees(boomTekst, waarden, drieD, boomNaam, waardenNaam);
  // 4. With the mark, a tree file changed since the save (by hand, or of another save)
  //    keeps these values only where each section still bears the name its record was
  //    saved under.
  if (inhoud.merk && inhoud.merkBoom != GbHex(GbVingerafdruk(boom))) {
    std::size_t regel = 0;
    for (const BibliotheekKnoop& k : knopen) {
      ++regel;
      if (k.Niveau == 1 && k.Tekst != k.Beschrijving) {
        weiger(boomNaam + ", line " + std::to_string(regel) + ": the section \"" + k.Tekst + "\" has in " +
               waardenNaam + " the record of \"" + k.Beschrijving +
               "\"; the tree file is not the one these values were saved with");
      }
    }
  }
  return knopen;
}

namespace {

// The names a save uses beside the two files: the new files while they are written, and the
// old companion while the new one stands beside the old tree.
std::string GbNieuw(const std::string& pad) { return pad + ".nieuw"; }
std::string GbVorig(const std::string& pad) { return pad + ".vorig"; }

bool GbBestaat(const std::string& pad) {
  std::error_code ec;
  return std::filesystem::exists(pad, ec);
}

int GbSysteemKoppeling(const std::string& van, const std::string& naar) {
  std::error_code ec;
  std::filesystem::create_hard_link(van, naar, ec);
  return ec ? (ec.value() != 0 ? ec.value() : EPERM) : 0;
}

BibliotheekKoppeling gGbKoppeling = nullptr;

/// The library the read takes, and how it stands on disk afterwards.
struct GbPaar {
  std::vector<BibliotheekKnoop> knopen;
  std::string hersteld;          ///< as LeesSamenhangendeBibliotheek gives it
  std::vector<std::string> los;  ///< files a cut-off save left, kept as they were
  int terugzetFout = 0;          ///< errno of a repair that could not be made (read in any case)
};

std::string GbOpsomming(const std::vector<std::string>& namen) {
  std::string uit;
  for (std::size_t i = 0; i < namen.size(); ++i) uit += (i == 0 ? "" : i + 1 == namen.size() ? " and " : ", ") + namen[i];
  return uit;
}

/// Reads the tree file `pad` (its bytes `boom`) with the companion that belongs to it, and
/// puts right the pair a save cut off left, but only where the repaired pair reads whole.
/// A save that stopped after the new companion took its place but before the new tree did
/// (a new tree ".nieuw" beside) left the old companion beside it (".vorig"): that pair is the
/// consistent one. A ".vorig" without a new tree beside it is of a save that ended but for
/// its last step, and the pair in place is the one. Either pair is taken only when it reads
/// whole; the other is tried next. Taking the ".vorig" puts it back (where the folder
/// allows; it is read in any case) and removes the new files; taking the pair in place
/// removes a ".vorig" of a save that ended, and otherwise leaves the files beside it as they
/// are (a save of an earlier version cut off while it copied the old companion left a half
/// ".vorig" beside the old pair, which is whole). When neither pair reads whole, nothing is
/// changed and the refusal names the files beside the library.
GbPaar GbLeesPaar(const std::string& pad, const std::string& begeleider, const std::string& boom, bool drieD) {
  const std::string vorig = GbVorig(begeleider), nieuwBoom = GbNieuw(pad), nieuwWaarden = GbNieuw(begeleider);
  GbPaar uit;
  auto lees = [&](const std::string& waardenPad) {
    std::string waarden;
    try {
      waarden = ReadFileBytes(waardenPad);
    } catch (const FileError&) {
      throw GebruikersBibliotheekFout(GebruikersBibliotheekFout::Soort::GeenBegeleider, begeleider);
    }
    return LeesSamenhangendeBibliotheek(boom, waarden, drieD, pad, begeleider, &uit.hersteld);
  };
  if (!GbBestaat(vorig)) {
    uit.knopen = lees(begeleider);
    return uit;
  }
  std::vector<std::string> los = {vorig};
  for (const std::string& n : {nieuwBoom, nieuwWaarden})
    if (GbBestaat(n)) los.push_back(n);
  const bool tussenHernoemingen = GbBestaat(nieuwBoom);
  std::string waarom;
  for (const bool metVorig : {tussenHernoemingen, !tussenHernoemingen}) {
    uit.hersteld.clear();
    try {
      uit.knopen = lees(metVorig ? vorig : begeleider);
    } catch (const GebruikersBibliotheekFout& e) {
      if (waarom.empty()) waarom = e.soort() == GebruikersBibliotheekFout::Soort::GeenBegeleider
                                       ? begeleider + " cannot be read"
                                       : e.what();
      continue;
    }
    std::error_code ec;
    if (metVorig) {
      if (std::rename(vorig.c_str(), begeleider.c_str()) != 0) {
        uit.terugzetFout = errno;
        return uit;
      }
      std::filesystem::remove(vorig, ec);  // a hard link to the companion itself stays after the rename
      std::filesystem::remove(nieuwBoom, ec);
      std::filesystem::remove(nieuwWaarden, ec);
    } else if (!tussenHernoemingen) {
      std::filesystem::remove(vorig, ec);
    } else {
      uit.los = los;
    }
    return uit;
  }
  throw GebruikersBibliotheekFout(
      GebruikersBibliotheekFout::Soort::Samenhang,
      waarom + ". Beside the library stand " + GbOpsomming(los) +
          ", left by a save that was cut off; with them the library is not whole either, and nothing has been changed");
}

}  // namespace

std::vector<BibliotheekKnoop> LeesGebruikersBibliotheek(const std::string& pad, bool drieD, std::string* hersteld,
                                                        std::vector<std::string>* losseBestanden) {
  const std::size_t punt = GbExtensiePlaats(pad);
  const std::string ext = punt == std::string::npos ? "" : GbKlein(pad.substr(punt));
  if (ext != (drieD ? ".usection3d" : ".usection")) {
    throw GebruikersBibliotheekFout(GebruikersBibliotheekFout::Soort::Extensie, pad);
  }
  GbPaar paar = GbLeesPaar(pad, BegeleidendBestandsnaam(pad, drieD), ReadFileBytes(pad), drieD);
  if (hersteld) *hersteld = paar.hersteld;
  if (losseBestanden) *losseBestanden = paar.los;
  return std::move(paar.knopen);
}

void SchrijfGebruikersBibliotheek(const std::vector<BibliotheekKnoop>& knopen, const std::string& pad, bool drieD) {
  BibliotheekBestanden b = MaakBibliotheekBestanden(knopen, drieD);
  // The mark that ties the companion to this tree file; a library without sections stays
  // two empty files.
  if (GbSecties(knopen) > 0) b.waarden += BibliotheekMerk(b.boom, knopen);
  const std::string begeleider = BegeleidendBestandsnaam(pad, drieD);
  // The two files are one library: at every moment the pair on disk, read as
  // LeesGebruikersBibliotheek reads it, is either the old pair or the new one.
  // 0. A pair that an earlier save left cut off is put right first, as a reader would: its
  //    ".vorig" may be the only copy of the companion that belongs to the tree on disk. A
  //    ".vorig" that makes no whole library with the tree is no such copy, and this save
  //    replaces it with the rest.
  if (GbBestaat(GbVorig(begeleider)) && GbBestaat(pad)) {
    try {
      if (const int fout = GbLeesPaar(pad, begeleider, ReadFileBytes(pad), drieD).terugzetFout; fout != 0) {
        throw GebruikersBibliotheekFout(GebruikersBibliotheekFout::Soort::Schrijven,
                                        begeleider + ": " + std::error_code(fout, std::generic_category()).message());
      }
    } catch (const GebruikersBibliotheekFout& e) {
      if (e.soort() == GebruikersBibliotheekFout::Soort::Schrijven) throw;
    } catch (const FileError&) {
    }
  }
  // 1. Both files whole beside their places, under names of their own.
  const std::string nieuwBoom = GbNieuw(pad), nieuwWaarden = GbNieuw(begeleider), vorig = GbVorig(begeleider);
  auto weg = [&] {
    std::error_code ec;
    std::filesystem::remove(nieuwBoom, ec);
    std::filesystem::remove(nieuwWaarden, ec);
  };
  try {
    WriteFileAtomic(nieuwWaarden, b.waarden);
    WriteFileAtomic(nieuwBoom, b.boom);
  } catch (const FileError& e) {
    weg();
    throw GebruikersBibliotheekFout(GebruikersBibliotheekFout::Soort::Schrijven, e.what());
  }
  // 2. A library file that may not be replaced refuses before either is.
  for (const std::string& doel : {pad, begeleider}) {
    std::error_code ec;
    const auto s = std::filesystem::status(doel, ec);
    if (!ec && std::filesystem::exists(s) &&
        ((s.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none ||
         std::filesystem::is_directory(s))) {
      weg();
      throw GebruikersBibliotheekFout(GebruikersBibliotheekFout::Soort::Schrijven, doel + ": the file is read-only");
    }
  }
  auto fout = [&](const std::string& naar, int code) {
    weg();
    throw GebruikersBibliotheekFout(GebruikersBibliotheekFout::Soort::Schrijven,
                                    naar + ": " + std::error_code(code, std::generic_category()).message());
  };
  // 3. The old companion kept under a name of its own while the new one stands beside the
  //    old tree (a reader then takes the old pair). A hard link where the file system has
  //    them; else a copy, written whole under a temporary name before it is named ".vorig"
  //    (a copy cut off is never taken for the old companion).
  std::error_code ec;
  std::filesystem::remove(vorig, ec);
  VerwijderAchtergeblevenTijdelijkeBestanden(vorig);
  const bool oudeWaarden = GbBestaat(begeleider);
  if (oudeWaarden && (gGbKoppeling ? gGbKoppeling : GbSysteemKoppeling)(begeleider, vorig) != 0) {
    try {
      WriteFileAtomic(vorig, ReadFileBytes(begeleider));
    } catch (const FileError& e) {
      weg();
      throw GebruikersBibliotheekFout(GebruikersBibliotheekFout::Soort::Schrijven, e.what());
    }
  }
  // 4. The companion, then the tree, renamed into place; the kept companion goes last.
  if (std::rename(nieuwWaarden.c_str(), begeleider.c_str()) != 0) {
    const int code = errno;
    std::filesystem::remove(vorig, ec);
    fout(begeleider, code);
  }
  if (std::rename(nieuwBoom.c_str(), pad.c_str()) != 0) {
    const int code = errno;
    if (oudeWaarden) std::rename(vorig.c_str(), begeleider.c_str());
    else std::filesystem::remove(begeleider, ec);
    fout(pad, code);
  }
  std::filesystem::remove(vorig, ec);
}

void ZetBibliotheekKoppeling(BibliotheekKoppeling koppeling) { gGbKoppeling = koppeling; }
