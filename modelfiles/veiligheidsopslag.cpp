#include "modelfiles/veiligheidsopslag.h"

#include <chrono>

#include "core/algemeen.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "files/bestandscontrole.h"
#include "files/settingsstore.h"
#include "files/uitvoermap.h"
#include "model/model.h"
#include "model/sessie.h"
#include "texts/localizer.h"

namespace {

constexpr const char* kSubsleutel = "SafetyStore";
constexpr int kNotitieDuur = 8000;              // ms the notice stays
constexpr std::uint32_t kInterval = 150000;     // ms between periodic copies
constexpr std::uint32_t kTik = 6000;            // ms per timer tick

bool gSafetyStoreHappened = false;
std::chrono::steady_clock::time_point gNotitieOpenTot{};

bool NotitieOpen() { return std::chrono::steady_clock::now() < gNotitieOpenTot; }

std::string Tekst(const Instellingen& in, int positie) {
  return TResourceLocalizer::Tekst(in.TaalOffset, positie);
}

void ToonNotitie(bool gelukt, const std::string& naam, const Instellingen& in, Shell& shell) {
  std::string tekst = Tekst(in, 5172) + "\n";
  if (gelukt) {
    tekst += Tekst(in, 5173) + " (" + naam + ")\n" + Tekst(in, 5174);
  } else {
    tekst += EigenTekst(in.TaalOffset,
                        "De gegevens konden NIET op schijf worden bewaard (" + naam +
                            "); bewaar het model zelf onder een andere naam",
                        "The data could NOT be saved to disk (" + naam +
                            "); save the model yourself under another name",
                        "Die Daten konnten NICHT auf der Festplatte gespeichert werden (" + naam +
                            "); speichern Sie das Modell selbst unter einem anderen Namen");
  }
  shell.Notitie(tekst, kNotitieDuur);
  gNotitieOpenTot = std::chrono::steady_clock::now() + std::chrono::milliseconds(kNotitieDuur);
}

}  // namespace

std::string VeiligheidsBestandsNaam(const std::string& programmaModus) {
  return programmaModus == "Kalvo2D" ? "SafetyStore.kvi" : "SafetyStore.k3i";
}

std::string VeiligheidsMapNaam(const std::string& modelPad, const UitvoerMappen& mappen) {
  return UitvoerMapNaam(modelPad.empty() ? std::string() : MapVan(modelPad), mappen);
}

std::string VeiligheidsBestandsPad(const std::string& programmaModus, const std::string& modelPad,
                                   const UitvoerMappen& mappen) {
  return UitvoerMap(modelPad.empty() ? std::string() : MapVan(modelPad), mappen) +
         VeiligheidsBestandsNaam(programmaModus);
}

void VeiligheidsOpslag(bool naFout, const Model& m, Instellingen& instellingen,
                       const Sessie& sessie, Shell& shell, const ModelBestanden& bestanden,
                       const UitvoerMappen& mappen) {
  try {
    // 1. The warning sound after an error.
    if (naFout && instellingen.GeluidBoodschap) shell.Speel(Geluid::Uitroep);

    // 2. and 3. The copy, written silently: the safety store never adds a box to the
    //    error that called it, and the periodic save runs from a timer. It goes beside the
    //    model file when that folder may be written, else (also for a model never saved)
    //    into the user's folder; a copy that
    //    cannot be written (held, read-only) is not attempted there. When the copy cannot
    //    be written beside the model (its disk is full, the file is held), it goes into the
    //    user's folder instead; the default folder stays the model's.
    const std::string naam = VeiligheidsBestandsNaam(m.ProgrammaModus);
    const auto& schrijf = m.ProgrammaModus == "Kalvo2D" ? bestanden.Schrijf2D : bestanden.Schrijf3D;
    auto probeer = [&](const std::string& pad) {
      StilleShell stil;
      try {
        return ZoekSchrijfBeletsel(pad) == SchrijfBeletsel::Geen && schrijf &&
               schrijf(m, pad, false, instellingen, stil);
      } catch (...) {
        return false;
      }
    };
    // The writers make the folder of what they write the default folder, as every save
    // does; the safety copy leaves the user's default folder as it was.
    const std::string standaardMap = instellingen.DefaultDirectory;
    std::string bestand = VeiligheidsBestandsPad(m.ProgrammaModus, sessie.Databestand, mappen);
    bool gelukt = probeer(bestand);
    // The notice names the folder when it is not the model's.
    std::string getoondeNaam = MapVan(bestand) == MapVan(sessie.Databestand) ? naam : bestand;
    if (!gelukt) {
      const std::string reserve = UitvoerMap("", mappen) + naam;
      if (reserve != bestand && probeer(reserve)) {
        bestand = reserve;
        getoondeNaam = reserve;
        gelukt = true;
      }
    }
    instellingen.DefaultDirectory = standaardMap;

    // 4. and 5. Only a copy that was written is recorded; a failed one clears the mark, so
    //    that the next start never loads a broken or stale file.
    try {
      if (gelukt) {
        gSafetyStoreHappened = naFout;
        SchrijfWaarde(kSubsleutel, "SafetyStoreHappened", naFout);
        SchrijfWaarde(kSubsleutel, "2_3_Dimensional", m.ProgrammaModus);
        SchrijfWaarde(kSubsleutel, "Filename", bestand);
      } else {
        gSafetyStoreHappened = false;
        SchrijfWaarde(kSubsleutel, "SafetyStoreHappened", false);
      }
    } catch (...) {
      // The settings cannot be written: the copy is there, but will not be offered.
    }

    // 6. The notice, once per error burst.
    if (naFout && !NotitieOpen()) ToonNotitie(gelukt, getoondeNaam, instellingen, shell);
  } catch (...) {
    // The safety store must never add an error of its own to the one it handles.
  }
}

bool SafetyStoreHappened() { return gSafetyStoreHappened; }

void VergeetVeiligheidsNotitie() { gNotitieOpenTot = {}; }

bool VeiligheidsOpslagTik(const Model& m, Instellingen& instellingen, Sessie& sessie, Shell& shell,
                          const ModelBestanden& bestanden, const UitvoerMappen& mappen) {
  if (!(m.AantalKnopen > 1 && m.AantalStaven >= 1)) return false;
  sessie.VeiligheidsOpslagTeller += kTik;
  sessie.VeiligheidsGauge =
      static_cast<int>(static_cast<std::uint64_t>(sessie.VeiligheidsOpslagTeller) * 100 / kInterval);
  if (sessie.VeiligheidsOpslagTeller <= kInterval) return false;
  VeiligheidsOpslag(false, m, instellingen, sessie, shell, bestanden, mappen);
  sessie.VeiligheidsOpslagTeller = 0;
  sessie.VeiligheidsGauge = 0;
  return true;
}

bool HerlaadVeiligheidsKopie(Model& m, Instellingen& instellingen, Sessie& sessie, Shell& shell,
                             const ModelBestanden& bestanden) {
  try {
    if (!LeesWaarde(kSubsleutel, "SafetyStoreHappened", false)) return false;
    const std::string modus = LeesWaarde(kSubsleutel, "2_3_Dimensional", "Kalvo2D");
    const std::string bestand = LeesWaarde(kSubsleutel, "Filename", "");
    // Offered once: the mark goes before the read, so that a copy that makes the reader
    // fail is not read again at every start.
    SchrijfWaarde(kSubsleutel, "SafetyStoreHappened", false);
    gSafetyStoreHappened = false;
    if (bestand.empty()) return false;

    // The mode goes with the copy read: a copy that cannot be read leaves the model in
    // memory (one named on the command line, say) in its own mode.
    const bool drieD = modus == "Kalvo3D";
    const auto& lees = drieD ? bestanden.Lees3D : bestanden.Lees2D;
    if (!lees || !lees(m, bestand, instellingen, sessie, shell)) return false;
    m.ProgrammaModus = drieD ? "Kalvo3D" : "Kalvo2D";
    shell.Waarschuwing(Tekst(instellingen, 5171) + " (" + bestand + ")");
    return true;
  } catch (...) {
    return false;
  }
}
