/*
 * Runs one copy dialog over all open load tables that are also a StaafKopieTabel. The constructor
 * hands KopieerVenster a set of callbacks that check the typed cells, copy, and list the bars that
 * are too short. Tabellen is evaluated anew in each of them, so tables opened or closed while the
 * dialog is up are taken into account. The load case is always asked of the table the dialog was
 * opened from.
 */
#include "tables/ui/kopieerbelastingvenster.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>

#include "core/shell.h"
#include "model/model.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/staafbelastingtabel.h"
#include "windows/ui/vensterplaatsing.h"

// StaafKopieTabel is a separate interface, so a second dynamic_cast across the object finds the
// tables that offer copying. Closed tables can still exist as widgets and are filtered out. The
// order of the result carries no meaning.
std::vector<StaafBelastingTabel*> KopieerBelastingVenster::Tabellen() {
  std::vector<StaafBelastingTabel*> r;
  for (QWidget* w : QApplication::allWidgets())
    if (auto* t = dynamic_cast<StaafBelastingTabel*>(w); t && !t->Gesloten() && dynamic_cast<StaafKopieTabel*>(t))
      r.push_back(t);
  return r;
}

// The callbacks hold tabel by reference, so the dialog may not outlive that table; TabelSluit sees
// to that.
KopieerBelastingVenster::KopieerBelastingVenster(StaafBelastingTabel& tabel, Shell& shell)
    : KopieerVenster(tabel, shell,
                     {"TKopieerBelastingen", "Edit1", 4470, 4475, 1783, 4472, 1023, 1097,
                      [&tabel] { return tabel.model().AantalStaven; }, [&tabel] { return tabel.Geval(); },
                      [] {
                        // Every open table's typed cells, before any of them changes.
                        for (StaafBelastingTabel* t : Tabellen())
                          if (!t->CellenLeesbaar()) return false;
                        return true;
                      },
                      [&tabel, &shell](int van, const std::vector<int>& naar) {
                        // Read once before the loop, so that every table copies within the same
                        // case even though each may switch its display.
                        const int geval = tabel.Geval();
                        // Adds up over the tables: two bars written in two tables give 4. It only
                        // serves to tell whether anything was copied.
                        int n = 0;
                        for (StaafBelastingTabel* t : Tabellen())
                          n += dynamic_cast<StaafKopieTabel*>(t)->KopieerStaafBelasting(geval, van, naar);
                        shell.Herteken();
                        return n > 0;
                      },
                      {},
                      [&tabel](int van, const std::vector<int>& naar) {
                        const int geval = tabel.Geval();
                        // Each bar is named once: lists of 4, 7 and of 7, 9 combine to 4, 7, 9.
                        std::vector<int> teKort;
                        for (StaafBelastingTabel* t : Tabellen())
                          for (int s : dynamic_cast<StaafKopieTabel*>(t)->StavenTeKort(geval, van, naar))
                            if (std::find(teKort.begin(), teKort.end(), s) == teKort.end()) teKort.push_back(s);
                        return teKort;
                      }}),
      Edit1(Lijst) {
  MeldOpen(this);
}

KopieerBelastingVenster::~KopieerBelastingVenster() { MeldGesloten(this); }

KopieerBelastingVenster* KopieerBelastingVenster::Open() { return OpenVenster<KopieerBelastingVenster>(); }

KopieerBelastingVenster* KopieerBelastingVenster::Toon(StaafBelastingTabel& tabel, Shell& shell) {
  // An open dialog is reused and stays with the table that first opened it; tabel and shell are
  // then not used.
  KopieerBelastingVenster* d = Open();
  if (!d) {
    d = new KopieerBelastingVenster(tabel, shell);
    ToonOpScherm(d);
    return d;
  }
  d->ToonGeval();
  d->show();
  d->raise();
  d->activateWindow();
  return d;
}

void KopieerBelastingVenster::GevalGewisseld() {
  if (KopieerBelastingVenster* d = Open()) d->ToonGeval();
}

void KopieerBelastingVenster::TabelSluit(StaafBelastingTabel& tabel) {
  // Only the owner's closing ends the dialog. It disappears at once, while deleteLater leaves the
  // deletion to the event loop, so a handler of the dialog that is still running can finish.
  if (KopieerBelastingVenster* d = Open(); d && d->parent() == &tabel) {
    d->hide();
    d->deleteLater();
  }
}

void KopieerBelastingVenster::changeEvent(QEvent* e) {
  // Coming to the front it names the case a copy would take now.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) ToonGeval();
  KopieerVenster::changeEvent(e);
}
