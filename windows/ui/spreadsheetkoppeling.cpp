#include "windows/ui/spreadsheetkoppeling.h"

#include <unistd.h>

#include <algorithm>

#include "texts/localizer.h"

namespace {

/// The last row that a table's colours, locks and formats reach (as far as a table's
/// spreadsheet goes down, and never short of its data).
constexpr int SkLaatsteOpgemaakteRij = 65535;

/// The program's pipe: one per user of the machine.
std::string SkPijp() { return "kalvoran-" + std::to_string(::geteuid()); }

}  // namespace

Spreadsheetkoppeling& Spreadsheetkoppeling::Programma() {
  // Never destroyed: the bridge to the office is not taken down while the program ends.
  static Spreadsheetkoppeling* koppeling = [] {
    auto* k = new Spreadsheetkoppeling;
    k->Adres.Pijp = SkPijp();
    return k;
  }();
  return *koppeling;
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
  try {
    calc_ = std::make_unique<THojaCalc>(TTipoHojaCalc::thcOpenOffice, Zichtbaar, Adres);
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
