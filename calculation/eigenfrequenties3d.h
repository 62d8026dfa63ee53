#pragma once
// The natural-frequency road in 3D ("Kalvo3D" with the natural-frequency calculation and
// no earthquake case): the input echo of the model, the mode count
// asked through the shell and checked (calculation/modeaantal.h), the analysis of
// dynamics/eigenfrequenties.h on the static stiffness of the frame, and the report of the
// frequencies and mode shapes.

#include <chrono>
#include <memory>
#include <string>

#include "calculation/rekenweg.h"
#include "calculation/wegmodel.h"
#include "dynamics/eigenfrequenties.h"
#include "model/model.h"

/// The report part of a 3D analysis: heading, mass matrix kind, per mode its eigenvalue
/// |λ| (E5, or 8:6 without the scientific setting), period, circular frequency and
/// frequency (E5 or 9:6) and the mode table node by node (always E5, a fixed component
/// 0.0, a value of magnitude 1 to six decimals blue and bold), "And further..." when the
/// earthquake data admit more modes than were asked, the end line and, in rich text, the
/// closing line. A mode with λ = 0 gets only text 4334. Fills `r.EigenVormen`.
std::string Eigenfrequenties3DTekst(const Model& m, EigenResultaten& r, bool rtf, bool emacht, int taal);

class Eigenfrequenties3D : public RekenWeg {
 public:
  /// Nothing: every 3D model without earthquake case can be analysed.
  std::string NietBeschikbaar(const Model& m, int taalOffset) const override;
  bool Voorbereiden(const Model& m, const RekenKader& k) override;
  /// Asks the mode count (Cancel ends the calculation quietly; a count outside 1 …
  /// NEMaxfreqVerdeeld, the modes of the finest division, is refused with text 1620 or
  /// 1621), then runs the analysis.
  bool Bereken(const RekenKader& k) override;
  bool SchrijfRapport(const RekenKader& k) override;
  RekenResultaten Resultaten() const override;

 private:
  /// The user's model (a copy only when a table is short of its count).
  WegModel model_;
  std::shared_ptr<EigenResultaten> resultaten_;
  std::chrono::steady_clock::time_point begin_ = std::chrono::steady_clock::now();
};
