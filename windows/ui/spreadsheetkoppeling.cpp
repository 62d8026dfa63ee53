#include "windows/ui/spreadsheetkoppeling.h"

#include <QStandardPaths>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "files/settingsstore.h"
#include "texts/localizer.h"

namespace {

/// The last row that a table's colours, locks and formats reach (as far as a table's
/// spreadsheet goes down, and never short of its data).
constexpr int SkLaatsteOpgemaakteRij = 65535;

/// The length of a token in hexadecimal digits (128 bits).
constexpr std::size_t SkTokenLengte = 32;

/// The display this program shows on.
std::string SkScherm() { return Spreadsheetkoppeling::SchermNaam(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")); }

/// The profile of the office the program starts on display `scherm`: in the user's cache folder.
std::string SkProfiel(const std::string& scherm) {
  QString map = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  if (map.isEmpty()) map = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/Kalvoran";
  return map.toStdString() + "/libreoffice-" + scherm;
}

bool SkIsToken(const std::string& t) {
  return t.size() == SkTokenLengte && t.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

Spreadsheetkoppeling& Spreadsheetkoppeling::Programma() {
  // Never destroyed: the bridge to the office is not taken down while the program ends.
  static Spreadsheetkoppeling* koppeling = [] {
    auto* k = new Spreadsheetkoppeling;
    k->Adres.Profiel = SkProfiel(SkScherm());
    return k;
  }();
  return *koppeling;
}

std::string Spreadsheetkoppeling::SchermNaam(const char* x11, const char* wayland) {
  auto Schoon = [](const char* s) {
    std::string t(s);
    if (t.size() > 24) t.resize(24);
    for (char& c : t)
      if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) c = '_';
    return t;
  };
  std::string naam;
  if (wayland && *wayland) naam = "w" + Schoon(wayland);
  if (x11 && *x11) naam += (naam.empty() ? "x" : "-x") + Schoon(x11);
  return naam.empty() ? "none" : naam;
}

std::string Spreadsheetkoppeling::PijpNaam(const std::string& scherm, const std::string& token) {
  return "kalvoran-" + scherm + "-" + token;
}

std::string Spreadsheetkoppeling::TokenBestand() {
  return (std::filesystem::path(SettingsFile()).parent_path() / "KALVO2.Pijp").string();
}

std::string Spreadsheetkoppeling::PijpToken(const std::string& bestand, int taal, bool nieuw) {
  // The file kept: only a plain file of this user that no one else can read. What is no
  // plain file is never opened (a FIFO would hold the open until someone writes to it);
  // the open itself does not wait either, should the file change in between.
  struct stat plaats {};
  if (!nieuw && ::lstat(bestand.c_str(), &plaats) == 0 && S_ISREG(plaats.st_mode)) {
    const int lees = ::open(bestand.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (lees >= 0) {
      struct stat st {};
      std::string token;
      if (::fstat(lees, &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == plaats.st_dev && st.st_ino == plaats.st_ino &&
          st.st_uid == ::geteuid() && (st.st_mode & 077) == 0) {
        char buf[SkTokenLengte + 2] = {};
        const ssize_t n = ::read(lees, buf, sizeof buf);
        if (n > 0) token.assign(buf, static_cast<std::size_t>(n));
        while (!token.empty() && (token.back() == '\n' || token.back() == '\r')) token.pop_back();
      }
      ::close(lees);
      if (SkIsToken(token)) return token;
    }
  }
  // Made anew: whatever lies there goes, the new file is made by this call alone.
  const std::string fout = TResourceLocalizer::Tekst(taal, 9356) + bestand;
  if (::unlink(bestand.c_str()) != 0 && errno != ENOENT) throw HojaCalcFout(fout);
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(bestand).parent_path(), ec);
  unsigned char willekeur[SkTokenLengte / 2] = {};
  std::ifstream bron("/dev/urandom", std::ios::binary);
  if (!bron.read(reinterpret_cast<char*>(willekeur), sizeof willekeur)) throw HojaCalcFout(fout);
  std::string token;
  for (unsigned char b : willekeur) {
    token += "0123456789abcdef"[b >> 4];
    token += "0123456789abcdef"[b & 15];
  }
  const int schrijf = ::open(bestand.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (schrijf < 0) throw HojaCalcFout(fout);
  const std::string inhoud = token + "\n";
  const bool goed = ::fchmod(schrijf, 0600) == 0 && ::write(schrijf, inhoud.data(), inhoud.size()) == static_cast<ssize_t>(inhoud.size());
  if (::close(schrijf) != 0 || !goed) {
    ::unlink(bestand.c_str());
    throw HojaCalcFout(fout);
  }
  return token;
}

std::string Spreadsheetkoppeling::Beletsel(bool scherm, int taalOffset) const {
  const std::string programma = KantoorProgramma(Adres);
  if (programma.empty()) return TResourceLocalizer::Tekst(taalOffset, 9343);
  if (!Zichtbaar) return {};
  if (!scherm) return TResourceLocalizer::Tekst(taalOffset, 9342);
  if (!KantoorToontVensters(programma)) return TResourceLocalizer::Tekst(taalOffset, 9344);
  return {};
}

bool Spreadsheetkoppeling::SpreadsheetGeopend() const { return calc_ && calc_->DocumentOpen(); }

void Spreadsheetkoppeling::SluitenSpreadsheet(const void* eigenaar) {
  if (eigenaar && eigenaar != eigenaar_) return;
  calc_.reset();
  eigenaar_ = nullptr;
}

std::string Spreadsheetkoppeling::DocumentNaam() { return "LibreOffice Calc"; }

void Spreadsheetkoppeling::OpenenSpreadsheet(const void* eigenaar, const std::vector<Werkblad>& bladen) {
  SluitenSpreadsheet();
  // The program's own pipe, once a copy needs it. Its name can be seen by every user of the
  // computer as the socket's name while an office accepts on it: a pipe whose socket another
  // user has made takes a new token, and so the office a new pipe.
  auto NieuwePijp = [&](bool nieuw) {
    eigenPijp_ = PijpNaam(SkScherm(), PijpToken(TokenBestand(), Adres.Taal, nieuw));
    Adres.Pijp = eigenPijp_;
  };
  if (Adres.Pijp.empty()) NieuwePijp(false);
  if (Adres.Pijp == eigenPijp_ && !KantoorSocketBeletsel(Adres.Pijp, Adres.Taal).empty()) NieuwePijp(true);
  try {
    try {
      calc_ = std::make_unique<THojaCalc>(TTipoHojaCalc::thcOpenOffice, Zichtbaar, Adres);
    } catch (const HojaCalcFout& e) {
      // Taken while the office started: the next copy goes to a new pipe.
      if (!e.VreemdePijp || Adres.Pijp != eigenPijp_) throw;
      NieuwePijp(true);
      HojaCalcFout f(std::string(e.what()) + "\n" + TResourceLocalizer::Tekst(Adres.Taal, 9357));
      f.VreemdePijp = true;
      throw f;
    }
    eigenaar_ = eigenaar;
    // One sheet left, named as the first; the others inserted after it in their order.
    const std::vector<std::string> oud = calc_->SheetNames();
    if (bladen.empty()) return;
    calc_->ActivateSheetByIndex(1);
    calc_->SetActiveSheetName(bladen.front().Naam);
    for (const std::string& naam : oud)
      if (naam != calc_->NameWorkSheet() && calc_->CountSheets() > 1) calc_->RemoveSheet(naam);
    for (std::size_t i = 1; i < bladen.size(); ++i) calc_->AddNewSheet(bladen[i].Naam, static_cast<int>(i));
    int actief = 1;
    for (std::size_t i = 0; i < bladen.size(); ++i) {
      SchrijfBlad(bladen[i], static_cast<int>(i) + 1);
      if (bladen[i].Actief) actief = static_cast<int>(i) + 1;
    }
    calc_->ActivateSheetByIndex(actief);
  } catch (...) {
    SluitenSpreadsheet();
    throw;
  }
}

void Spreadsheetkoppeling::SchrijfBlad(const Werkblad& blad, int index) {
  calc_->ActivateSheetByIndex(index);
  // The cells: headings as text, then the rows, in one block.
  std::vector<std::vector<WerkboekWaarde>> cellen;
  std::size_t breed = blad.Kolommen.size();
  for (const auto& r : blad.Koppen) breed = std::max(breed, r.size());
  for (const auto& r : blad.Rijen) breed = std::max(breed, r.size());
  for (const auto& kop : blad.Koppen) {
    std::vector<WerkboekWaarde> rij(breed);
    for (std::size_t k = 0; k < kop.size(); ++k)
      if (!kop[k].empty()) rij[k] = WerkboekWaarde::Tekst(kop[k]);
    cellen.push_back(std::move(rij));
  }
  for (const auto& r : blad.Rijen) {
    std::vector<WerkboekWaarde> rij(breed);
    std::copy(r.begin(), r.end(), rij.begin());
    cellen.push_back(std::move(rij));
  }
  const int koppen = static_cast<int>(blad.Koppen.size());
  const int laatste = std::max(SkLaatsteOpgemaakteRij, koppen + static_cast<int>(blad.Rijen.size()));
  // The cells first, then their looks, then the locks: a protected sheet takes no more.
  if (!cellen.empty()) calc_->SetBlock(1, 1, cellen);
  // Each column under the headings, down to where a table may grow.
  auto Kolom = [&](std::size_t k) { return std::pair{CelNaam(koppen + 1, static_cast<int>(k) + 1), CelNaam(laatste, static_cast<int>(k) + 1)}; };
  for (std::size_t k = 0; k < blad.Kolommen.size(); ++k) {
    const WerkbladKolom& kolom = blad.Kolommen[k];
    const auto [van, tot] = Kolom(k);
    if (!kolom.GetalFormaat.empty()) calc_->SetNumberFormat(van, tot, kolom.GetalFormaat);
    calc_->BackgroundColorByName(van, tot, kolom.Kleur.r, kolom.Kleur.g, kolom.Kleur.b);
    if (kolom.Breedte > 0) calc_->ColumnWidthByRange(van, tot, std::max(1, static_cast<int>(kolom.Breedte + 0.5)));
  }
  const std::string kopVan = CelNaam(1, 1), kopTot = CelNaam(std::max(koppen, 1), std::max<int>(static_cast<int>(breed), 1));
  if (koppen > 0) calc_->BackgroundColorByName(kopVan, kopTot, blad.KoppenKleur.r, blad.KoppenKleur.g, blad.KoppenKleur.b);
  for (std::size_t k = 0; k < blad.Kolommen.size(); ++k) {
    const auto [van, tot] = Kolom(k);
    calc_->BlokkenCellen(van, tot, blad.Kolommen[k].Geblokkeerd);
  }
  if (koppen > 0) calc_->BlokkenCellen(kopVan, kopTot, true);
  calc_->FreezeRows(blad.BevriesRij, blad.BevriesKolom);
}

std::vector<GelezenBlad> Spreadsheetkoppeling::LeesBladen(std::uint64_t cellen, int taalOffset) {
  std::vector<GelezenBlad> bladen;
  if (!calc_) return bladen;
  std::uint64_t gelezen = 0;
  const int n = calc_->CountSheets();
  for (int i = 1; i <= n; ++i) {
    bladen.push_back(calc_->ReadSheet(i));
    bladen.back().UitDocument = true;
    gelezen += bladen.back().Cellen.size();
    if (gelezen > cellen) throw HojaCalcFout(TResourceLocalizer::Tekst(taalOffset, 9983) + DocumentNaam());
  }
  return bladen;
}
