#include "sections/gebruikersbibliotheek.h"

#include <cerrno>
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
  GbWaardenLezer(const std::string& bytes, std::string naam) : b_(bytes), naam_(std::move(naam)) {}

  /// The rest of the current line (CP1252 to UTF-8); "" at the end.
  std::string Regel() {
    std::string r;
    while (p_ < b_.size() && b_[p_] != '\r' && b_[p_] != '\n') r += b_[p_++];
    RegelEinde();
    return Cp1252ToUtf8(r);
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
  std::string boomUtf8 = kGbUtf8Teken;  // the same lines as UTF-8 after its mark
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
  }
  // A first name whose CP1252 bytes begin as a byte-order mark ("ÿþ", "þÿ", "ï»¿") would
  // read back as a file of another encoding; such a tree is written as UTF-8 behind the
  // UTF-8 mark, which reads back as written.
  std::string boomBytes = boom.Bytes();
  if (GbBeginIsTeken(boomBytes)) boomBytes = std::move(boomUtf8);
  return {std::move(boomBytes), waarden.Bytes()};
}

std::vector<BibliotheekKnoop> LeesBibliotheekBestanden(const std::string& boom, const std::string& waarden,
                                                        bool drieD, const std::string& boomNaam,
                                                        const std::string& waardenNaam) {
  // 1. The tree: each leading tab or blank is one level; a jump of two or more refuses.
  std::vector<BibliotheekKnoop> knopen;
  const std::vector<std::string> regels = GbRegels(GbBoomTekst(boom));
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

/// Puts right the pair that a save cut off left, and gives the companion file that belongs
/// to the tree file `pad`. A save that stopped after the new companion took its place but
/// before the new tree did left the old companion beside it (".vorig"): the old pair is the
/// consistent one. It is put back where the folder allows, and read in any case; a new file
/// never pairs with an old one. A ".vorig" without a new tree beside it is of a save that
/// ended but for its last step, and goes.
std::string GbHerstelPaar(const std::string& pad, const std::string& begeleider) {
  const std::string vorig = GbVorig(begeleider);
  if (!GbBestaat(vorig)) return begeleider;
  std::error_code ec;
  if (!GbBestaat(GbNieuw(pad))) {
    std::filesystem::remove(vorig, ec);
    return begeleider;
  }
  if (std::rename(vorig.c_str(), begeleider.c_str()) != 0) return vorig;
  std::filesystem::remove(vorig, ec);  // a hard link to the companion itself stays after the rename
  std::filesystem::remove(GbNieuw(pad), ec);
  return begeleider;
}

}  // namespace

std::vector<BibliotheekKnoop> LeesGebruikersBibliotheek(const std::string& pad, bool drieD) {
  const std::size_t punt = GbExtensiePlaats(pad);
  const std::string ext = punt == std::string::npos ? "" : GbKlein(pad.substr(punt));
  if (ext != (drieD ? ".usection3d" : ".usection")) {
    throw GebruikersBibliotheekFout(GebruikersBibliotheekFout::Soort::Extensie, pad);
  }
  const std::string begeleider = BegeleidendBestandsnaam(pad, drieD);
  const std::string waardenPad = GbHerstelPaar(pad, begeleider);
  const std::string boom = ReadFileBytes(pad);
  std::string waarden;
  try {
    waarden = ReadFileBytes(waardenPad);
  } catch (const FileError&) {
    throw GebruikersBibliotheekFout(GebruikersBibliotheekFout::Soort::GeenBegeleider, begeleider);
  }
  return LeesBibliotheekBestanden(boom, waarden, drieD, pad, begeleider);
}

void SchrijfGebruikersBibliotheek(const std::vector<BibliotheekKnoop>& knopen, const std::string& pad, bool drieD) {
  const BibliotheekBestanden b = MaakBibliotheekBestanden(knopen, drieD);
  const std::string begeleider = BegeleidendBestandsnaam(pad, drieD);
  // The two files are one library: at every moment the pair on disk, read as
  // LeesGebruikersBibliotheek reads it, is either the old pair or the new one.
  // 0. A pair that an earlier save left cut off is put right first, as a reader would: its
  //    ".vorig" may be the only copy of the companion that belongs to the tree on disk.
  if (GbHerstelPaar(pad, begeleider) != begeleider) {
    throw GebruikersBibliotheekFout(GebruikersBibliotheekFout::Soort::Schrijven,
                                    begeleider + ": " + std::error_code(errno, std::generic_category()).message());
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
