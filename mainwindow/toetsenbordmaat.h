#pragma once
// The size of the on-screen keyboard of the main window: a base of 550 by 180 pixels times
// a factor that the grow and shrink buttons change in steps of 0.1, and the two settings
// that keep the factor and the keyboard's visibility from one run to the next.

/// A keyboard size in pixels.
struct ToetsenbordMaat {
  int breedte = 0;
  int hoogte = 0;
  bool operator==(const ToetsenbordMaat&) const = default;
};

inline constexpr int ToetsenbordBasisBreedte = 550;
inline constexpr int ToetsenbordBasisHoogte = 180;

/// The keyboard's size at `factor`: each side of the base times the factor, rounded to the
/// nearest pixel (halves to even).
ToetsenbordMaat ToetsenbordAfmeting(double factor);

/// The grow button: `factor` grows by 0.1 and keeps its new value. The new size when it
/// fits inside the client area (width and height each strictly smaller), else none (the
/// keyboard keeps its size).
bool ToetsenbordGroter(double& factor, int clientBreedte, int clientHoogte, ToetsenbordMaat& maat);

/// The shrink button: `factor` shrinks by 0.1. Below 1.0 it becomes 1.0 and the size the
/// base (always given); otherwise the new size when it fits as for the grow button.
bool ToetsenbordKleiner(double& factor, int clientBreedte, int clientHoogte, ToetsenbordMaat& maat);

/// The keyboard settings: sub-key "KeyboardAfmetingen", the binary double
/// "ZoomFactorKeyBoard" (1.0 when missing) and the switch "TouchKeyBoardVisible" (off).
/// A factor that is not a number, below 1.0 or above 10 reads as 1.0, so that a damaged setting never
/// hides the keyboard. Throws ERegistryException when the store cannot be read or written.
struct ToetsenbordInstellingen {
  double ZoomFactorKeyBoard = 1.0;
  bool TouchKeyBoardVisible = false;
};
ToetsenbordInstellingen LeesKeyboardInstellingen();
void SchrijfKeyboardInstellingen(const ToetsenbordInstellingen& t);
