#pragma once
// What the transient notice says: the orange band after a calculation and after the
// prestressing window generated its bar loads. The window (windows/ui/vluchtigenotitie.h)
// shows the first line of a notice text in its main label and the rest, when there is
// any, in its second label.

#include <string>

#include "texts/localizer.h"

/// How long the transient notice stays [ms].
inline constexpr int VluchtigeInformatieDuur = 4000;

/// The notice text: after generating prestress loads from the bar-load kind chooser
/// (`voorspanningViaBelastingKeuze`) text 5090 and, on a second line, 5091; otherwise text
/// 2916, followed on a second line by 4839 for a 2D model whose reinforcement is calculated
/// (`wapeningsBerekening2D` of a model that is not 3D).
inline std::string VluchtigeInformatieTekst(bool drieD, bool wapeningsBerekening2D, bool voorspanningViaBelastingKeuze,
                                            int taalOffset) {
  if (voorspanningViaBelastingKeuze)
    return TResourceLocalizer::Tekst(taalOffset, 5090) + "\n" + TResourceLocalizer::Tekst(taalOffset, 5091);
  std::string tekst = TResourceLocalizer::Tekst(taalOffset, 2916);
  if (!drieD && wapeningsBerekening2D) tekst += "\n" + TResourceLocalizer::Tekst(taalOffset, 4839);
  return tekst;
}
