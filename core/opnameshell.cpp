/*
 * Answers questions from two queues, one for boxes and one for mode counts, and logs each question
 * with the answer it got. An empty queue yields the preset answer and raises the shared counter
 * onverwacht_. Answers must be queued before the call that asks.
 */
#include "core/opnameshell.h"

std::vector<std::string> OpnameShell::Teksten() const {
  std::vector<std::string> t;
  for (const auto& b : berichten_) t.push_back(b.tekst);
  return t;
}

// bezig_ is kept, so a busy cursor still on can be balanced later.
void OpnameShell::Wis() {
  antwoorden_.clear();
  modeAantallen_.clear();
  modeAantalVragen_.clear();
  berichten_.clear();
  geluiden_.clear();
  voortgang_.clear();
  notities_.clear();
  invoerFouten_.clear();
  onverwacht_ = 0;
  hertekend_ = 0;
}

BoxAntwoord OpnameShell::Box(BoxSoort soort, const std::string& tekst, BoxKnoppen knoppen,
                             const std::string& titel) {
  BoxAntwoord a = BoxAntwoord::OK;
  // An OK-only box takes nothing from the queue.
  if (knoppen != BoxKnoppen::OK) {
    if (!antwoorden_.empty()) {
      a = antwoorden_.front();
      antwoorden_.pop_front();
    } else {
      a = standaardAntwoord;
      ++onverwacht_;
    }
  }
  berichten_.push_back({soort, tekst, knoppen, titel, a, std::nullopt});
  return a;
}

BoxAntwoord OpnameShell::BoxMetStandaard(BoxSoort soort, const std::string& tekst, BoxKnoppen knoppen,
                                         BoxAntwoord standaard, const std::string& titel) {
  const BoxAntwoord a = Box(soort, tekst, knoppen, titel);
  // Box has just appended this question's record, so back() is the one to complete.
  berichten_.back().standaard = standaard;
  return a;
}

std::optional<int> OpnameShell::VraagModeAantal(bool drieD, int maximum) {
  std::optional<int> a = standaardModeAantal;
  if (!modeAantallen_.empty()) {
    // A queued nullopt is a cancel, not a missing answer, so it is not counted as unexpected.
    a = modeAantallen_.front();
    modeAantallen_.pop_front();
  } else {
    ++onverwacht_;
  }
  modeAantalVragen_.push_back({drieD, maximum, a});
  return a;
}
