#pragma once
// What the two windows of the reinforcement constants share (WapeningsConstantenVenster,
// WapeningsConstantenEurocodeVenster): the groups of formula lines with their fields, the
// group of the angles α and θ, the explanation beside them with "Default values", and the
// showing and reading of the fields. Internal to those windows; everything lives in
// namespace wapeningsconstanten.

#include <QLineEdit>
#include <QVariant>

#include <array>
#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

#include "barprops/ui/gegevenshulp.h"
#include "core/algemeen.h"
#include "numbers/tabelcellen.h"
#include "windows/ui/qtekst.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace wapeningsconstanten {

// The own text: barprops/ui/gegevenshulp.h.
using gegevenshulp::E;

/// A bold title.
QLabel* Titel(const std::string& tekst, QWidget* ouder);

/// A line of a group: a formula text, an optional field and a text after it.
struct Regel {
  std::string voor;
  int veld;  // index into the edits, -1 none
  std::string na;
};

/// The group `titel` of formula lines `regels`, their fields taken from `edits`, the fields
/// of every group in one column.
QGroupBox* Groep(QWidget* ouder, const std::string& titel, const std::vector<Regel>& regels, QLineEdit* const* edits);

/// Field `i` (objectName Edit`i`+1), right-aligned, as wide as a constant or (`hoek`) an angle.
QLineEdit* ConstanteVeld(QWidget* ouder, int i, bool hoek);

/// A constant or (`hoek`) an angle as its field shows it.
std::string Getal(double x, bool hoek);

/// The titles of the groups both windows show: compression, tension, steel, shear.
std::string DrukTitel(int to);
std::string TrekTitel(int to);
std::string StaalTitel(int to);
std::string SchuifTitel(int to);

/// The group of the shear reinforcement: α in field `alfa`, θ in the field after it; `naAlfa`
/// and `naTheta` the limits written after each angle's text.
QGroupBox* HoekenGroep(QWidget* ouder, int to, const std::string& graden, QLineEdit* const* edits, int alfa,
                       const std::string& naAlfa, const std::string& naTheta);

/// The explanation group `uitleg` ends with "Default values" (BitBtn4), beside the groups
/// `links`; then the bottom line without its note. Returns the button.
QPushButton* Afronden(QVBoxLayout* v, QVBoxLayout* links, QGroupBox* uitleg, QVBoxLayout* ul, const std::string& standaard);

/// Reads every field; the refusal of the first that is empty or no number ("" when all read).
/// A field that still shows the text it was given reads as the value behind that text.
template <std::size_t N>
std::string LeesVelden(const std::array<QLineEdit*, N>& edits, const std::array<std::string, N>& namen,
                       const std::array<double, N>& getoond, std::array<double, N>& w, int to) {
  for (std::size_t i = 0; i < N; ++i) {
    const std::string t = edits[i]->text().toStdString();
    if (edits[i]->property("getoond").toString() == edits[i]->text()) {
      w[i] = getoond[i];
      continue;
    }
    if (LeesGetalCel(t, w[i])) continue;
    edits[i]->setFocus();
    edits[i]->selectAll();
    if (IsLegeCel(t)) return namen[i] + E(to, ": geen waarde ingevoerd", ": no value entered", ": kein Wert eingegeben");
    return namen[i] + ": \"" + Bijgesneden(t) + "\"" + E(to, " is geen getal", " is not a number", " ist keine Zahl");
  }
  return {};
}

/// Shows `w` in `edits` (the angles from field `hoeken` on) and remembers them as shown.
template <std::size_t N>
void ToonVelden(const std::array<QLineEdit*, N>& edits, const std::array<double, N>& w, std::size_t hoeken,
                std::array<double, N>& getoond) {
  getoond = w;
  for (std::size_t i = 0; i < N; ++i) {
    edits[i]->setText(Q(Getal(w[i], i >= hoeken)));
    edits[i]->setProperty("getoond", edits[i]->text());
  }
}

/// The fields of constants `f`: its constants, then α and θ.
template <class F>
auto Velden(const F& f) {
  constexpr std::size_t n = std::tuple_size_v<decltype(f.C)>;
  std::array<double, n + 2> w{};
  for (std::size_t i = 0; i < n; ++i) w[i] = f.C[i];
  w[n] = f.Alfa;
  w[n + 1] = f.Theta;
  return w;
}

/// The constants of fields `w` (the constants, then α and θ).
template <class F, std::size_t N>
F UitVelden(const std::array<double, N>& w) {
  F f;
  static_assert(std::tuple_size_v<decltype(f.C)> + 2 == N);
  for (std::size_t i = 0; i + 2 < N; ++i) f.C[i] = w[i];
  f.Alfa = w[N - 2];
  f.Theta = w[N - 1];
  return f;
}

}  // namespace wapeningsconstanten
