/*
 * Carries a space frame through the natural-frequency calculation, from input echo to report. The
 * model taken in by Voorbereiden feeds Bereken, and SchrijfRapport needs the result that Bereken
 * stores, so a false from an earlier step must end the run. Mode headings and tables come from
 * helpers shared with the 2D road's analysis; the code here sets their order and spacing.
 */
#include "calculation/eigenfrequenties3d.h"

#include "calculation/eigenfrequentieweg.h"
#include "core/instellingen.h"
#include "report/echo3d.h"
#include "report/rapportschrijver.h"
#include "texts/localizer.h"

std::string Eigenfrequenties3DTekst(const Model& m, EigenResultaten& r, bool rtf, bool emacht, int taal) {
  auto T = [&](int n) { return TResourceLocalizer::Tekst(taal, n); };
  RapportSchrijver w(rtf, emacht);
  const int aantal = static_cast<int>(r.EigenWaarden.size());
  // 1. Heading and the kind of mass matrix.
  w.LegeRegel();
  w.LegeRegel();
  w.Regel(MSS(14).Vet().Onder().In(kleur::Rood), T(556));
  w.Regel(MSS(10).Cursief(), T(m.GeconcentreerdeMassamatrix ? 4649 : 4648));
  SchrijfEigenDeling(w, r, taal);
  w.LegeRegel();
  // Must come before the loop, because SchrijfModeTabel3D reads the shapes that this fills.
  r.VulEigenVormen();
  // 2. Every mode: its values, then its shape node by node.
  for (int k = 1; k <= aantal; ++k) {
    const double lambda = r.EigenWaarden[static_cast<std::size_t>(k - 1)];
    // A mode with eigenvalue 0 has no table, but still gets the blank lines that part it from the
    // next mode.
    if (SchrijfModeKop(w, k, lambda, taal, true)) {
      SchrijfModeTabel3D(w, r, k, taal);
    }
    if (k < aantal) {
      w.LegeRegel();
      w.LegeRegel();
    }
  }
  // 3. More modes possible, and the end.
  if (m.Aardbeving.MaxAantalEigenFrequenties > aantal) w.Regel(TNR(10), T(4797));
  w.LegeRegel();
  w.Regel(CN(10).Vet(), T(562));
  w.LegeRegel();
  if (w.Rtf()) RTFAfsluiten(w.Stroom());
  return w.Inhoud();
}

std::string Eigenfrequenties3D::NietBeschikbaar(const Model&, int) const { return {}; }

bool Eigenfrequenties3D::Voorbereiden(const Model& m, const RekenKader& k) {
  // Stored first, since the echo here and the later steps read model_ rather than m.
  model_.Neem(m);
  return SchrijfEchoInvoer3D(k.opdracht.UitvoerFile, *model_, k.instellingen, k.shell, EchoDoel::Berekening,
                             k.opdracht.Tijdstip);
}

bool Eigenfrequenties3D::Bereken(const RekenKader& k) {
  begin_ = std::chrono::steady_clock::now();
  resultaten_ = BerekenEigenWeg(*model_, k);
  return resultaten_ != nullptr;
}

bool Eigenfrequenties3D::SchrijfRapport(const RekenKader& k) {
  const Instellingen& in = k.instellingen;
  return SchrijfEigenRapport(Eigenfrequenties3DTekst(*model_, *resultaten_, in.RTFUitvoer, in.UitvoerEmachtFormaat, in.TaalOffset),
                             k, begin_);
}

RekenResultaten Eigenfrequenties3D::Resultaten() const {
  RekenResultaten r;
  r.Eigen = resultaten_;
  return r;
}
