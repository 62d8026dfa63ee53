#pragma once
// What the earthquake input window does to the model without a window: the largest
// number of modes, the checks of its OK, the clean-up of combinations that still name the
// earthquake case once it is switched off, and the spectrum parameter file
// (".SpectrumKl": two title lines and five lines of S, TB, TC, TD per spectrum type).

#include <string>
#include <utility>
#include <vector>

#include "model/modelbelastingen.h"

class Model;

/// The largest number of modes: AantalKnopen × 3 (lumped mass: the translations) or × 6
/// (consistent mass) minus the components among those whose support value is a number
/// below 1e28 in magnitude.
int MaxAantalEigenFrequenties(const Model& m);

/// The checks of OK with the earthquake case on, in this order: agR > 0 (4625, 656);
/// 0 ≤ β < 1 (4626); modes ≥ 1 (4635) and ≤ the largest number (1620); q ≥ 1 (4619);
/// γI ≥ 1 (4620); not with the design option (4668, 4669); not with eccentric connections
/// (4802). "" when all pass, else the message of the first that fails.
std::string ControleerAardbeving(const Model& m, int taal);

/// An entry of a combination that names a base case the model no longer has (the former
/// earthquake case).
struct VervallenIngang {
  int combinatie = 0;  ///< from 1
  int geval = 0;       ///< the base case it names
};

/// Every such entry, combination by combination, in their order.
std::vector<VervallenIngang> VervallenIngangen(const Model& m);

/// The question whether the entry should go (texts 461, 4827, 4828, 4829).
std::string VervallenIngangVraag(const VervallenIngang& i, int taal);

/// Removes the entry naming `i.geval` from combination `i.combinatie` (its count and its
/// case and factor lists).
void VerwijderIngang(Model& m, const VervallenIngang& i);

/// A spectrum table that cannot serve: S ≤ 0 or the periods not 0 < TB < TC < TD, or a
/// value that is no number. "" when every row is sound, else the message naming the
/// spectrum type and the ground type, in the language of `taal`.
std::string ControleerSpectrumTabel(const TSpectrumParameters& t, int type, int taal);

/// "Spectrum type 1, ground type C": the start of a message about one row of a table (`rij`
/// 0 for ground type A), in the language of `taal`.
std::string SpectrumRijNaam(int type, int rij, int taal);

/// A number as the file writes it: sign position, one digit, 14 decimals, "E", the sign
/// and four exponent digits: " 1.00000000000000E+0000", " 1.50000000000000E-0001".
std::string SpectrumGetal(double x);

/// The twelve lines of the file, each ended by CR LF.
std::string SpectrumBestandTekst(const TSpectrumParameters& type1, const TSpectrumParameters& type2);

/// Reads the file's text: a title line, five lines of four numbers (further numbers on a
/// line are ignored), a title line and five more. Throws std::runtime_error naming the
/// line (in the language of `taal`) when a number is missing or malformed, or when a table
/// cannot serve (ControleerSpectrumTabel); nothing is returned then.
std::pair<TSpectrumParameters, TSpectrumParameters> LeesSpectrumTekst(const std::string& tekst, int taal);

/// `pad` with its extension replaced by ".SpectrumKl".
std::string SpectrumBestandsNaam(const std::string& pad);
