// The main window's commands of the input menu and the options menu that open no table:
// the notice once after each calculation when the input menu opens (text 344), the input
// status window (menu item Status1, InvoerStatusVenster) and the calculator (Calculator1).
// The main window calls RegistreerMenuOpdrachten once, when it connects its commands.
#include "mainwindow/ui/menuopdrachten.h"

#include <QAction>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include "core/instellingen.h"
#include "core/shell.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "mainwindow/ui/invoerstatusvenster.h"
#include "model/model.h"
#include "texts/localizer.h"

namespace {

std::string TekstMo(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

}  // namespace

// The first calculator program found on the search path, in this order; "" when none is
// there.
QString ZoekRekenmachine() {
  for (const char* naam : {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"}) {
    const QString pad = QStandardPaths::findExecutable(QString::fromLatin1(naam));
    if (!pad.isEmpty()) return pad;
  }
  return {};
}

void RegistreerMenuOpdrachten(HoofdVenster& f) {
  // Opening the input menu after a calculation start: the results no longer follow what is
  // changed now. Said once per calculation start, by a notice beside the opening menu: a
  // message box here would close the menu and take the click that opened it. In 3D the
  // plot window returns to the input. The check marks first show what the model holds
  // now, also what graphical input made.
  if (QMenu* invoer = f.Actie("InvoerControle")->menu())
    QObject::connect(invoer, &QMenu::aboutToShow, &f, [&f] {
      f.InvoerVinkenBijwerken();
      if (!f.document().sessie().BerekendSindsInvoermenu) return;
      f.shell().Notitie(TekstMo(344), 6000);
      f.document().sessie().BerekendSindsInvoermenu = false;
      if (f.document().model().ProgrammaModus == "Kalvo3D") f.document().sessie().Uitvoer3DPlotten = false;
    });

  f.ZetOpdracht("Status1", [&f] { InvoerStatusVenster::Open(f.document(), f.werkblad(), f.shell()); });

  // A calculator of the desktop, started on its own; none: the error sound and text 285.
  f.ZetOpdracht("Calculator1", [&f] {
    const QString pad = ZoekRekenmachine();
    if (!pad.isEmpty() && QProcess::startDetached(pad, {})) return;
    f.shell().Speel(Geluid::Fout);
    f.shell().Waarschuwing(TekstMo(285));
  });
}
