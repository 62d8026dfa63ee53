#pragma once
// The warping letter of a 3D bar (`StEig.WelvingZijde`): where the warping of the bar's
// cross-sections is restrained, "B" at both ends, "L" at node I, "R" at node J, "F" at
// neither (free); either case. An empty letter (never set: '\0', or a blank) and a bar the
// table does not reach mean "B", the one value that the 3D file's reader gives an empty or
// missing letter, its writer writes, the bar-properties window shows and the member
// stiffness takes (solver3d/staafstijfheid3d.h: WelvingsFactor3D). A control character
// counts as empty too: the reader trims it off the line, so the file gives it back as "B".
// Any other character stays as it is (the stiffness takes it as free).


class Model;

/// The letter an empty entry stands for.
inline constexpr char kWelvingLeeg = 'B';

/// The letter as every part of the program takes it: `kWelvingLeeg` for '\0', a blank or
/// another character up to code 32, else `opgeslagen` unchanged.
constexpr char WelvingLetter(char opgeslagen) {
  return static_cast<unsigned char>(opgeslagen) <= 32 ? kWelvingLeeg : opgeslagen;
}

/// The warping letter of bar `staaf` (numbered from 1) of `m`, by WelvingLetter;
/// `kWelvingLeeg` for a bar the table does not reach.
char WelvingZijdeVan(const Model& m, int staaf);
