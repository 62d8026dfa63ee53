#include "mainwindow/ui/resultaatweigering.h"

#include "core/instellingen.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/shell.h"
#include "mainwindow/bezwijkregel.h"
#include "mainwindow/ui/hoofdvenster.h"

std::function<const RekenResultaten&(HoofdVenster&)> ResultatenVoorBezwijkRegel =
    [](HoofdVenster& f) -> const RekenResultaten& { return f.document().Resultaten(); };

bool WeigerNaBezwijken(HoofdVenster& f, bool naElkeBreuk) {
  const RekenResultaten& r = ResultatenVoorBezwijkRegel(f);
  if (!(naElkeBreuk ? BezwijkenBereikt(r) : ResultatenNaBezwijken(model(), r))) return false;
  if (instellingen().GeluidBoodschap) f.shell().Speel(Geluid::Uitroep);
  f.shell().Waarschuwing(TResourceLocalizer::Tekst(instellingen().TaalOffset, 298));
  return true;
}
