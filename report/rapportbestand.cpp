#include "report/rapportbestand.h"

#include "core/algemeen.h"
#include "core/bestandscontrole.h"
#include "core/localizer.h"
#include "core/rekenmeldingen.h"
#include "core/shell.h"
#include "core/textfile.h"
#include "report/rapportschrijver.h"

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

void VoegToeAanRapportBestand(const std::string& pad, const std::string& inhoud) {
  std::string bytes = ReadFileBytes(pad);
  bytes += Utf8ToCp1252(inhoud);
  WriteFileAtomic(pad, bytes);
}

void MeldEindeBerekening(Shell& shell, const RekenOpties& opties, double verstreken) {
  if (!opties.Form42Tonen) return;
  auto T = [&](int n) { return TResourceLocalizer::Tekst(opties.TaalOffset, n); };
  shell.Voortgang(" ");
  shell.Voortgang(T(2477));
  shell.Voortgang(T(554) + TijdNu("%H:%M:%S"));
  shell.Voortgang(T(555) + FmtF(verstreken, 8, 3) + " [s]");
}
