#pragma once
// Runs one calculation road headless on a model built in code: the echo and the report go
// to a temporary folder, every message into an OpnameShell, the sound off.

#include <string>

#include "calculation/rekenweg.h"
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "support/testhulp.h"

namespace kvtest {

struct WegRunOpties {
  std::string uitvoer = "uit.txt";  ///< the report's name in the temporary folder
  int taalOffset = 20000;           ///< the language of the texts (English)
  bool rtfUitvoer = false;          ///< the report as RTF
  bool rapport = true;              ///< the report step too
};

/// The steps of road `Weg` on `m`; `gelukt` when every step succeeded.
template <class Weg>
struct WegRun {
  OpnameShell shell;
  Instellingen instellingen;
  AfbreekVlag vlag;
  TijdelijkeMap map;
  BerekeningsOpdracht opdracht;
  Weg weg;
  bool gelukt = false;

  explicit WegRun(const Model& m, const WegRunOpties& o = {}) {
    instellingen.GeluidBoodschap = false;
    instellingen.RTFUitvoer = o.rtfUitvoer;
    instellingen.TaalOffset = o.taalOffset;
    opdracht.UitvoerFile = map.bestand(o.uitvoer);
    opdracht.Tijdstip = "1-1-2026 12:00";
    const RekenKader k{opdracht, instellingen, shell, vlag};
    gelukt = weg.Voorbereiden(m, k) && weg.Bereken(k) && (!o.rapport || weg.SchrijfRapport(k));
  }
};

}  // namespace kvtest
