#include "report/rapportbestand.h"

#include <optional>
#include <ostream>

#include "core/algemeen.h"
#include "core/shell.h"
#include "files/bestandscontrole.h"
#include "files/textfile.h"
#include "report/rapportschrijver.h"
#include "texts/localizer.h"
#include "texts/rekenmeldingen.h"

bool RapportBestandVrij(const std::string& pad, int externeEditor, int taalOffset, Shell& shell) {
  // A missing folder is left to the writer, which throws FileError naming the file.
  const SchrijfBeletsel beletsel = ZoekSchrijfBeletsel(pad);
  if (beletsel == SchrijfBeletsel::Geen || beletsel == SchrijfBeletsel::MapOntbreekt) return true;
  if (beletsel == SchrijfBeletsel::InGebruik) {
    const int tekst = externeEditor == 1 ? 4081 : externeEditor == 2 ? 223 : 1444;
    shell.Fout(TResourceLocalizer::Tekst(taalOffset, tekst) + "\n" + pad);
  } else {
    shell.Fout(SchrijfBeletselTekst(beletsel, pad, taalOffset));
  }
  return false;
}

void SchrijfRapportBestand(const std::string& pad, const std::string& inhoud) {
  WriteFileAtomic(pad, Utf8ToCp1252(inhoud));
}

namespace {

/// Writes the text of `schrijf` after what `bestand` holds, converted as it is written,
/// and puts the file in place.
void SchrijfOmgezetEnSluit(AtomicFileWriter& bestand, const std::function<void(std::ostream&)>& schrijf) {
  Cp1252Stream uit([&](std::string_view bytes) { bestand.Write(bytes); });
  schrijf(uit);
  uit.Close();
  bestand.Commit();
}

}  // namespace

void SchrijfRapportBestand(const std::string& pad, const std::function<void(std::ostream&)>& schrijf) {
  AtomicFileWriter bestand(pad);
  SchrijfOmgezetEnSluit(bestand, schrijf);
}

void VoegToeAanRapportBestand(const std::string& pad, const std::string& inhoud) {
  VoegToeAanRapportBestand(pad, [&](std::ostream& uit) { uit << inhoud; });
}

void VoegToeAanRapportBestand(const std::string& pad, const std::function<void(std::ostream&)>& schrijf) {
  // 1. The report as it stands into the file that replaces it, made once the report has
  //    been opened (a report that is missing or cannot be read stops the append first).
  std::optional<AtomicFileWriter> bestand;
  ReadFileInPieces(pad, [&](std::string_view stuk) {
    if (!bestand) bestand.emplace(pad);
    bestand->Write(stuk);
  });
  if (!bestand) bestand.emplace(pad);
  // 2. The text after it, converted as it is written.
  SchrijfOmgezetEnSluit(*bestand, schrijf);
}

void MeldEindeBerekening(Shell& shell, const RekenOpties& opties, double verstreken) {
  if (!opties.Form42Tonen) return;
  auto T = [&](int n) { return TResourceLocalizer::Tekst(opties.TaalOffset, n); };
  shell.Voortgang(" ");
  shell.Voortgang(T(2477));
  shell.Voortgang(T(554) + TijdNu("%H:%M:%S"));
  shell.Voortgang(T(555) + FmtF(verstreken, 8, 3) + " [s]");
}
