#pragma once
// The picture of the design spectrum: Sd(T)/ag against the period T from 0 to 5 s, the
// horizontal or the vertical spectrum, on any Canvas (the window, the printer page, the
// SVG of the clipboard), with its axes, grid and the legend of the data used.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/canvas.h"
#include "model/modelbelastingen.h"

/// One sampled point: period [s] and Sd(T)/ag [-].
struct SpectrumPunt {
  double T = 0, y = 0;
};

/// The 51 points T = 0, 0.1, …, 5.0 of Sd(T)/ag (earthquake/spectrum.h), the vertical
/// spectrum with the periods of EN 1998-1 Table 3.4 and avg/ag. Throws
/// std::invalid_argument for an invalid ground or spectrum type.
std::vector<SpectrumPunt> SpectrumKromme(const TAardbeving& a, bool verticaal);

/// The legend lines: the kind of spectrum, ground type, spectrum type, agR, (vertical:
/// avg), q and γI; numbers 5:3.
std::vector<std::string> SpectrumLegenda(const TAardbeving& a, bool verticaal, int taal);

/// An axis label as "###0.##": up to two decimals, no trailing zeros.
std::string AsLabel(double x);

/// How wide and high a text is in the chart's font (Arial, 11 px) on the target.
struct TekstMaat {
  std::function<int(std::string_view)> breedte;  ///< [px]
  int hoogte = 13;                               ///< height of "|" [px]
};

/// An estimate for targets that cannot measure (SVG): 6 px per character, 13 px high.
TekstMaat GeschatteTekstMaat();

/// The chart on `c`: cream plot field with a black border, grey grid of 10 × 10 fields
/// (11 ticks on each axis), the axis labels and captions, the curve in black (2 px, a
/// cross at every point) and the legend in red on a white box at the top right of the
/// plot field when it fits there.
void TekenSpectrum(Canvas& c, const TAardbeving& a, bool verticaal, int taal, const TekstMaat& maat);
