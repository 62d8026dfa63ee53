#include "calculation/eigenfrequenties3d.h"

#include "calculation/eigenfrequentieweg.h"
#include "core/instellingen.h"
#include "core/localizer.h"
#include "report/echo3d.h"
#include "report/rapportschrijver.h"

std::string Eigenfrequenties3DTekst(const Model& m, EigenResultaten& r, bool rtf, bool emacht, int taal) {
  auto T = [&](int n) { return TResourceLocalizer::Tekst(taal, n); };
  RapportSchrijver w(rtf, emacht);
  const int n = r.AantalKnopen, aantal = static_cast<int>(r.EigenWaarden.size());
  // 1. Heading and the kind of mass matrix.
  w.LegeRegel();
  w.LegeRegel();
  w.Regel(MSS(14).Vet().Onder().In(kleur::Rood), T(556));
  w.Regel(MSS(10).Cursief(), T(m.GeconcentreerdeMassamatrix ? 4649 : 4648));
  w.LegeRegel();
  r.EigenVormen.assign(static_cast<std::size_t>(aantal) + 1, std::vector<std::array<double, 7>>(n + 1));
  // 2. Every mode: its values, then its shape node by node.
  for (int k = 1; k <= aantal; ++k) {
    const double lambda = r.EigenWaarden[static_cast<std::size_t>(k - 1)];
    if (SchrijfModeKop(w, k, lambda, taal, true)) {
      w.Regel(CN(9).Vet(), T(560));
      w.AlineaRegel(T(4333));
      w.AlineaRegel("-------+-------------+-------------+------------+-------------+--------------+-----------");
      const std::vector<double>& x = r.Vormen[static_cast<std::size_t>(k - 1)];
      for (int knoop = 1; knoop <= n; ++knoop) {
        auto& vorm = r.EigenVormen[static_cast<std::size_t>(k)][static_cast<std::size_t>(knoop)];
        w.Run(CN(9)) << " " + FmtI(knoop, 3) + "   ";
        for (int c = 0; c < 6; ++c) {
          const std::size_t i = 6 * static_cast<std::size_t>(knoop - 1) + static_cast<std::size_t>(c);
          const double z = r.Vast[i] ? 0.0 : x[i];
          vorm[static_cast<std::size_t>(c + 1)] = z;
          w.RunVerder(IsEenheid(z) ? CN(9).Vet().In(kleur::Blauw) : CN(9)) << ModeWaarde(z);
          if (c < 5) w << "  ";
        }
        w.Eind();
      }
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
  kopie_ = m;
  return SchrijfEchoInvoer3D(k.opdracht.UitvoerFile, kopie_, k.instellingen, k.shell, EchoDoel::Berekening,
                             k.opdracht.Tijdstip);
}

bool Eigenfrequenties3D::Bereken(const RekenKader& k) {
  begin_ = std::chrono::steady_clock::now();
  resultaten_ = BerekenEigenWeg(kopie_, k);
  return resultaten_ != nullptr;
}

bool Eigenfrequenties3D::SchrijfRapport(const RekenKader& k) {
  const Instellingen& in = k.instellingen;
  return SchrijfEigenRapport(Eigenfrequenties3DTekst(kopie_, *resultaten_, in.RTFUitvoer, in.UitvoerEmachtFormaat, in.TaalOffset),
                             k, begin_);
}

RekenResultaten Eigenfrequenties3D::Resultaten() const {
  RekenResultaten r;
  r.Eigen = resultaten_;
  return r;
}
