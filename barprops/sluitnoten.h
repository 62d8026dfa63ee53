#pragma once
// The closing notes of a bar-property OK that passed: what the choices made mean for the
// calculation (no stresses, no self weight, no buckling check, the reinforcement and its
// load factors). A note is said once for its cause while that cause stands: the list
// `getoond` (the session's, kept for the whole run of the program) holds the causes said,
// and becomes the causes of this OK, so that a cause given up and met again is said again.
// The notes still to say go together in one information box.
//
//   std::vector<Sluitnoot> noten{{733, T(733), true}};
//   ZegSluitnoten(noten, &sessie.GetoondeStaafNoten, in.GeluidBoodschap, shell);

#include <string>
#include <vector>

class Shell;

struct Sluitnoot {
  int oorzaak;        ///< the cause: the number of the note's text
  std::string tekst;  ///< what the box says
  bool piep;          ///< a warning sound first (when warning sounds are on)
};

/// Says the notes of `noten` whose cause `getoond` does not hold, in one box (none when
/// every cause was said); `getoond` becomes the causes of `noten`. Without `getoond` every
/// note is said.
void ZegSluitnoten(const std::vector<Sluitnoot>& noten, std::vector<int>* getoond, bool geluid, Shell& shell);
