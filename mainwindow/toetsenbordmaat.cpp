/*
 * Computes the keyboard's size from a zoom factor and stores that factor with the visibility
 * switch. The grow and shrink routines change the caller's factor in place, derive a size from it
 * and hand that over only if it passes the fit test. The settings routines do not look at the
 * client area, so a factor read back is checked for range but not for fit.
 */
#include "mainwindow/toetsenbordmaat.h"

#include "core/schaling.h"
#include "files/settingsstore.h"

namespace {
constexpr const char* kToetsenbordSleutel = "KeyboardAfmetingen";
// Ten steps of 0.1 need not add up to exactly 1.0: a factor this close to 1.0 is 1.0.
constexpr double kToetsenbordSpeling = 1e-9;
// No screen holds a keyboard ten times its base size: a larger stored factor is damage.
constexpr double kToetsenbordGrootste = 10.0;

bool ToetsenbordPast(const ToetsenbordMaat& m, int clientBreedte, int clientHoogte) {
  return m.breedte < clientBreedte && m.hoogte < clientHoogte;
}
}  // namespace

ToetsenbordMaat ToetsenbordAfmeting(double factor) {
  return {RondHalfEven(ToetsenbordBasisBreedte * factor), RondHalfEven(ToetsenbordBasisHoogte * factor)};
}

bool ToetsenbordGroter(double& factor, int clientBreedte, int clientHoogte, ToetsenbordMaat& maat) {
  // The step stays in factor even when the size is refused, while maat is left alone; a factor of
  // 1.2 becomes 1.3 and asks for 715 by 234.
  factor += 0.1;
  const ToetsenbordMaat nieuw = ToetsenbordAfmeting(factor);
  if (!ToetsenbordPast(nieuw, clientBreedte, clientHoogte)) return false;
  maat = nieuw;
  return true;
}

bool ToetsenbordKleiner(double& factor, int clientBreedte, int clientHoogte, ToetsenbordMaat& maat) {
  factor -= 0.1;
  // This branch skips the fit test, so the base size is given even in a smaller client area.
  if (factor < 1.0 - kToetsenbordSpeling) {
    factor = 1.0;
    maat = ToetsenbordAfmeting(1.0);
    return true;
  }
  const ToetsenbordMaat nieuw = ToetsenbordAfmeting(factor);
  if (!ToetsenbordPast(nieuw, clientBreedte, clientHoogte)) return false;
  maat = nieuw;
  return true;
}

ToetsenbordInstellingen LeesKeyboardInstellingen() {
  ToetsenbordInstellingen t;
  if (!SubsleutelBestaat(kToetsenbordSleutel)) return t;
  const double f = LeesWaarde(kToetsenbordSleutel, "ZoomFactorKeyBoard", 1.0);
  // NaN fails both comparisons and so falls to 1.0 as well.
  t.ZoomFactorKeyBoard = f >= 1.0 && f <= kToetsenbordGrootste ? f : 1.0;
  t.TouchKeyBoardVisible = LeesWaarde(kToetsenbordSleutel, "TouchKeyBoardVisible", false);
  return t;
}

void SchrijfKeyboardInstellingen(const ToetsenbordInstellingen& t) {
  SchrijfWaarde(kToetsenbordSleutel, "ZoomFactorKeyBoard", t.ZoomFactorKeyBoard);
  SchrijfWaarde(kToetsenbordSleutel, "TouchKeyBoardVisible", t.TouchKeyBoardVisible);
}
