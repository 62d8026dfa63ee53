/*
 * Carries a linear 3D calculation through three steps on shared members: Voorbereiden takes the
 * model and writes the echo, Bereken fills a fresh result object, and SchrijfRapport dereferences
 * that object, so Bereken must have run first.
 */
#include "calculation/lineairstatisch3d.h"

#include "core/instellingen.h"
#include "report/echo3d.h"
#include "report/rapport3d.h"
#include "solver3d/berekening3d.h"

std::string LineairStatisch3D::NietBeschikbaar(const Model&, int) const {
  return {};
}

bool LineairStatisch3D::Voorbereiden(const Model& m, const RekenKader& k) {
  model_.Neem(m);
  return SchrijfEchoInvoer3D(k.opdracht.UitvoerFile, *model_, k.instellingen, k.shell, EchoDoel::Berekening,
                             k.opdracht.Tijdstip);
}

bool LineairStatisch3D::Bereken(const RekenKader& k) {
  begin_ = std::chrono::steady_clock::now();
  resultaten_ = std::make_shared<Resultaten3D>();
  if (!BerekenConstructie3D(*model_, OptiesVoor(k), k.shell, *resultaten_)) return false;
  // Without the design option the solve alone decides success; with it, NaBerekening gets the
  // model through Wijzig, as it may change it, and its outcome is returned.
  return !OntwerpOptieActief(*model_) || ontwerp_.NaBerekening(model_.Wijzig(), resultaten_, k);
}

bool LineairStatisch3D::SchrijfRapport(const RekenKader& k) {
  RapportRun3D run;
  run.UitvoerFile = k.opdracht.UitvoerFile;
  run.Begin = begin_;
  if (ontwerp_.Actief()) return ontwerp_.SchrijfRapport(*model_, *resultaten_, k, run);
  return SchrijfResultaten3D(*model_, *resultaten_, k.instellingen, OptiesVoor(k), run, k.shell);
}

RekenResultaten LineairStatisch3D::Resultaten() const {
  RekenResultaten r;
  r.Statisch3D = resultaten_;
  return r;
}
