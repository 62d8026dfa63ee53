#pragma once
// What the windows of the buckling, timber and reinforcement data share beyond their own
// helper namespaces (knikgegevens, houtgegevens, wapeningsconstanten): the program's own
// text, the bar index and the bold title. Those namespaces take these over by
// using-declarations, so that windows compiled in one batch, each with a using-directive of
// its own namespace, meet one function of each name and not two.

#include <cstddef>
#include <string>

#include "core/algemeen.h"

class QLabel;
class QWidget;

namespace gegevenshulp {

/// The program's own text in the language of `to` (10000 Dutch, 30000 German, else English).
inline std::string E(int to, const char* nl, const char* en, const char* de) { return EigenTekst(to, nl, en, de); }

/// The index of bar (or list entry) `staaf`, from 1, in the per-bar arrays.
inline std::size_t I(int staaf) { return static_cast<std::size_t>(staaf - 1); }

/// A bold label.
QLabel* Vet(const std::string& tekst, QWidget* ouder);

}  // namespace gegevenshulp
