/*
 * Only the chosen test runs: BezwijkenBereikt needs the results alone, ResultatenNaBezwijken also
 * the model. When it is false the function returns before any sound or warning.
 */
#include "mainwindow/ui/resultaatweigering.h"

#include "core/instellingen.h"
#include "core/shell.h"
#include "mainwindow/bezwijkregel.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "model/model.h"
#include "texts/localizer.h"

bool WeigerNaBezwijken(HoofdVenster& f, bool naElkeBreuk) {
  const RekenResultaten& r = f.document().Resultaten();
  if (!(naElkeBreuk ? BezwijkenBereikt(r) : ResultatenNaBezwijken(f.document().model(), r))) return false;
  if (instellingen().GeluidBoodschap) f.shell().Speel(Geluid::Uitroep);
  f.shell().Waarschuwing(TResourceLocalizer::Tekst(instellingen().TaalOffset, 298));
  return true;
}
