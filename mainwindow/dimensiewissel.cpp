#include "mainwindow/dimensiewissel.h"

#include "core/instellingen.h"
#include "model/model.h"
#include "model/sessie.h"
#include "model/tabellenopmaat.h"
#include "texts/localizer.h"

bool DimensieWisselVraagtEerst(const Model& m) { return m.AantalKnopen > 0 || m.AantalStaven > 0; }

std::string DimensieWisselVraag(bool naarDrieD, int taalOffset) {
  return TResourceLocalizer::Tekst(taalOffset, naarDrieD ? 6050 : 6051);
}

void BeginModelVanDimensie(Model& m, Instellingen& in, Sessie& s, bool drieD) {
  // 1. The reset of a new problem keeps the mode; the new one is set after it, so that
  //    every table is sized with the columns of the new dimension.
  NieuwProbleemGegevens(m, in);
  m.ProgrammaModus = drieD ? "Kalvo3D" : "Kalvo2D";
  MaakTabellenOpMaat(m);
  // 2. The session's state of the model in memory: a new problem without a file, no
  //    example, no results.
  s.NieuwProbleem();
  s.Databestand.clear();
  s.Voorbeeld = false;
  s.Weggeschreven = false;
  s.BerekeningUitgevoerdStatisch = false;
  s.BerekeningUitgevoerdDynamisch = false;
  s.BerekendSindsInvoermenu = false;
}
