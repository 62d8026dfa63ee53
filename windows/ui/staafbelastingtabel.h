#pragma once
// StaafBelastingTabel: what a bar-load chooser asks of every load table shown per base
// case, in 2D (the six list tables of StaafBelastingVenster and the arbitrary loads
// WillekeurigeBelastingVenster2D, chosen by StaafBelastingKiezer2D) and in 3D (the tables of loads3d/ui): the base case it
// shows, whether its typed cells can be read before it shows another case, the switch
// itself, and whether it has closed. OK and Cancel are the table frame's
// (windows/ui/tabelvenster.h).

#include <functional>
#include <string>

#include "windows/ui/tabelvenster.h"

class QLabel;

class StaafBelastingTabel : public TabelVenster {
  Q_OBJECT
 public:
  /// The base case shown (from 1).
  int Geval() const;
  /// The typed cells of the case shown all read; otherwise the first refusal is shown and
  /// its cell made current.
  bool CellenLeesbaar();
  /// Shows base case `geval` after CellenLeesbaar; false when that refused.
  virtual bool KiesGeval(int geval) = 0;
  /// The window has closed (OK, Cancel or the emergency close).
  bool Gesloten() const { return gesloten_; }

  /// Called by an OK that passed, and when the window closes.
  std::function<void()> NaOK;
  std::function<void()> NaSluiten;

  QLabel* LabelGeval = nullptr;  // the base case

  /// At least the width PasBreedteAan chose, so that the window (or its frame in the
  /// workspace) opens at it.
  QSize sizeHint() const override;

 protected:
  using TabelVenster::TabelVenster;
  /// An error box after the warning beep (when warning sounds are on).
  void Weiger(const std::string& tekst);
  /// After Afronden: the window opens as wide as its columns when the screen has room for
  /// them, else as wide as the screen allows; the grid may shrink to `smalste` pixels and
  /// then scrolls sideways.
  void PasBreedteAan(int smalste);
  void BijSluiten() override;

 private:
  bool gesloten_ = false;
  int voorkeur_ = 0;  // the width chosen by PasBreedteAan
};
