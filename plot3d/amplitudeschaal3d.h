#pragma once
// The section-height and mode-amplitude scale of the 3D plot window (`UpDown2` with
// `MaskEdit1`): a step control of 0..500 around position 15 whose range grows. Every
// sixth change doubles the multiplier when the control went up since the change before,
// or halves it when it went down; the scale is (1 − (15 − position) / 15) × the
// multiplier, and a scale that is not positive becomes 0.04.

struct AmplitudeSchaal3D {
  int teller = 0;               ///< `TellerUpDown2`
  double vermenigvuldiger = 1;  ///< `VermenigvuldigerUpDown2`
  int vorigePositie = 1;        ///< `VorigePositieUpDown2`

  /// The scale after a change of the control to `positie`.
  double Stap(int positie);
  /// Back to the start (the window's activation in the geometry plot).
  void Herstel() { *this = {}; }
};

/// The proposal of the mode amplitude when none is set: 1 for buckling modes, else
/// Round(0.05 × the diagonal of the node box), at least 1.
double ModeSchaalVoorstel3D(double knoopDiagonaal, bool knikvormen);
