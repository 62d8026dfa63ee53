/*
 * Runs the plane-frame natural-frequency calculation and builds its report text. Voorbereiden
 * takes in the model and writes the input echo, Bereken gets the modes from the analysis shared
 * with the 3D road, and SchrijfRapport turns them into text and passes that on for appending. The
 * steps hand their work on through model_, resultaten_ and begin_, so they must run in that order,
 * and the report needs a Bereken that returned true.
 */
#include "calculation/eigenfrequenties2d.h"

#include "calculation/eigenfrequentieweg.h"
#include "core/instellingen.h"
#include "report/echo2d.h"
#include "report/rapportschrijver.h"
#include "texts/localizer.h"

std::string Eigenfrequenties2DTekst(const Model& m, EigenResultaten& r, bool rtf, bool emacht, int taal) {
  auto T = [&](int n) { return TResourceLocalizer::Tekst(taal, n); };
  RapportSchrijver w(rtf, emacht);
  const int n = r.AantalKnopen, aantal = static_cast<int>(r.EigenWaarden.size());
  // 1. Heading and the kind of mass matrix.
  w.Regel(MSS(14).Vet().Onder().In(kleur::Rood), T(556));
  w.Regel(MSS(10).Cursief(), T(m.GeconcentreerdeMassamatrix ? 4649 : 4648));
  SchrijfEigenDeling(w, r, taal);
  w.LegeRegel();
  w.LegeRegel();
  // Fills r.EigenVormen, which the node tables below index by mode and node from 1; this is why r
  // is not const.
  r.VulEigenVormen();
  // 2. Every mode: its values, then its shape node by node.
  for (int k = 1; k <= aantal; ++k) {
    const double lambda = r.EigenWaarden[static_cast<std::size_t>(k - 1)];
    if (!SchrijfModeKop(w, k, lambda, taal, false)) continue;
    w.Regel(CN(10).Vet(), T(560));
    w.AlineaRegel(T(561));
    w.AlineaRegel("--------+-------------+-------------+-----------");
    w.LegeRegel();
    for (int knoop = 1; knoop <= n; ++knoop) {
      // Vast holds three flags per node counted from 0, so node 2 starts at 3, while vorm counts
      // its components from 1.
      const std::size_t o = 3 * static_cast<std::size_t>(knoop - 1);
      const bool vx = r.Vast[o], vy = r.Vast[o + 1], vr = r.Vast[o + 2];
      // The rotation counter-clockwise positive, as every report of the program shows it
      // (the static solver's own sign).
      const auto& vorm = r.EigenVormen[static_cast<std::size_t>(k)][static_cast<std::size_t>(knoop)];
      const double ux = vorm[1], uy = vorm[2], phi = vorm[3];
      w.Run(CN(10)) << "  " + FmtI(knoop, 3);
      auto V = [&](double z) { w.RunVerder(IsEenheid(z) ? CN(10).Vet().In(kleur::Blauw) : CN(10)) << ModeWaarde(z); };
      auto S = [&](const char* t) { w.RunVerder(CN(10)) << t; };
      // A fixed component prints as a bare 0 and a free one goes through ModeWaarde, so a support
      // can be told from a free node that does not move.
      if (vx && vy && vr) {
        S("           0            0            0");
      } else if (vx && vy) {
        S("           0            0      "), V(phi);
      } else if (vx && vr) {
        S("           0     "), V(uy), S("        0");
      } else if (vy && vr) {
        S("   "), V(ux), S("         0            0");
      } else if (vx) {
        S("           0     "), V(uy), S("  "), V(phi);
      } else if (vy) {
        S("   "), V(ux), S("         0     "), V(phi);
      } else if (vr) {
        S("   "), V(ux), S("  "), V(uy), S("        0");
      } else {
        S("   "), V(ux), S("  "), V(uy), S("  "), V(phi);
      }
      w.Eind();
    }
    w.LegeRegel();
    w.LegeRegel();
  }
  // 3. The end.
  w.Regel(CN(10).Vet(), T(562));
  w.LegeRegel();
  if (w.Rtf()) RTFAfsluiten(w.Stroom());
  return w.Inhoud();
}

std::string Eigenfrequenties2D::NietBeschikbaar(const Model& m, int taalOffset) const {
  // The presence of tied nodes is enough to refuse; discs refuse only when their calculation is
  // switched on.
  if (GekoppeldeKnopenAanwezig(m)) return TResourceLocalizer::Tekst(taalOffset, 9211);
  if (m.SchijvenBerekenen && m.AantalSchijven > 0) return TResourceLocalizer::Tekst(taalOffset, 9212);
  return {};
}

bool Eigenfrequenties2D::Voorbereiden(const Model& m, const RekenKader& k) {
  model_.Neem(m);
  return SchrijfEchoInvoer2D(k.opdracht.UitvoerFile, *model_, k.instellingen, k.shell, EchoDoel::Berekening,
                             k.opdracht.Tijdstip);
}

bool Eigenfrequenties2D::Bereken(const RekenKader& k) {
  begin_ = std::chrono::steady_clock::now();
  resultaten_ = BerekenEigenWeg(*model_, k);
  // A cancelled question and a failed analysis both arrive as null and end the run here.
  return resultaten_ != nullptr;
}

bool Eigenfrequenties2D::SchrijfRapport(const RekenKader& k) {
  const Instellingen& in = k.instellingen;
  return SchrijfEigenRapport(Eigenfrequenties2DTekst(*model_, *resultaten_, in.RTFUitvoer, in.UitvoerEmachtFormaat, in.TaalOffset),
                             k, begin_);
}

RekenResultaten Eigenfrequenties2D::Resultaten() const {
  RekenResultaten r;
  // The pointer is shared, so the mode shapes filled in for the report show up here as well.
  r.Eigen = resultaten_;
  return r;
}
