#pragma once
// The summary of the unity quick scan ("UnityQuickScan.OUT"), shared by the plane-frame
// and the space-frame report: while the per-case report runs in memory it stores the
// largest unity check of every bar and case (`UnityMaxima`); the summary then lists, per
// chosen bar, the base case or combination with the largest value and closes with the
// overall maximum. Rich text or plain text by the setting RTFUitvoer.

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Model;
struct Instellingen;

/// The largest unity check per case and bar that the per-case report met:
/// [case − 1][bar − 1] and [combination − 1][bar − 1], 0 where nothing was checked, NaN
/// where the check could not be made at some point of the bar (not available).
struct UnityMaxima {
  std::vector<std::vector<double>> Basis, Combinaties;
  /// Sized for the model (base cases including an earthquake case), every value 0.
  static UnityMaxima Voor(int basisGevallen, int combinaties, int staven);
  /// Keeps `waarde` for bar `staaf` and base case or combination `nummer` (1-based) when
  /// it is larger than the value kept; no value marks the bar and case not available,
  /// which no later value undoes. A number outside the tables is left alone.
  void Bewaar(bool basis, int nummer, int staaf, std::optional<double> waarde);
};

/// `a` governs `b` in the summary: a value that is not available (NaN) governs every
/// number, otherwise the larger one; of two that are not available neither.
bool UnityGroter(double a, double b);

/// One bar of the summary: the case or combination with its largest unity check.
struct QuickScanRegel {
  int Staaf = 0;
  bool Basis = true;  ///< a base case governs (also when equal to the combination)
  int Nummer = 0;     ///< the case or combination, from 1 (0: none chosen)
  double Waarde = 0;
};

/// What was chosen for the report that filled the maxima (numbers 1-based, in the order
/// typed).
struct QuickScanKeuze {
  bool BasisBelastingenUitvoeren = false;
  bool CombinatiesUitvoeren = false;
  const std::vector<int>* UitvoerBasisBelastingen = nullptr;
  const std::vector<int>* UitvoerCombinaties = nullptr;
  const std::vector<int>* UitvoerStaven = nullptr;
};

/// Per chosen bar, in the order chosen: the largest value over the chosen base cases
/// (the first case with it) and over the chosen combinations; the combination governs
/// only when its value is strictly larger.
std::vector<QuickScanRegel> QuickScanRegels(const UnityMaxima& unity, const QuickScanKeuze& keuze);

/// The summary file's text: head, kind of check, one line per bar (the value red above 1,
/// green otherwise; "n.a." in red for a bar whose check could not be made), the note of `voorgespannen(staaf, geval)` when the governing base
/// case prestresses the bar (text 5122; empty: never), the overall maximum (the first bar
/// with the largest value) and the end line. `datum`: the date shown ("" now).
std::string UnityQuickScanSamenvatting(const Model& m, const Instellingen& instellingen,
                                       const std::vector<QuickScanRegel>& regels,
                                       const std::function<bool(int staaf, int geval)>& voorgespannen = {},
                                       const std::string& datum = {});
