#pragma once
// What a calculation needs to talk to the user: the shell, the language base of the
// numbered texts, the two switches that decide whether to beep and whether to write the
// detailed progress lines (`GeluidBoodschap`, `Form42Tonen`), and the user's request to
// stop.

#include <atomic>
#include <string>

#include "core/shell.h"
#include "texts/localizer.h"

/// The user's request to stop a running calculation. The progress window sets it; the
/// long loops of the road and the solvers look at it between steps and then end quietly,
/// leaving no result. Safe to set from another thread.
class AfbreekVlag {
 public:
  void Zet() { gezet_.store(true, std::memory_order_relaxed); }
  void Wis() { gezet_.store(false, std::memory_order_relaxed); }
  bool Gezet() const { return gezet_.load(std::memory_order_relaxed); }

 private:
  std::atomic<bool> gezet_{false};
};

/// Switches of one solver run that are not model data.
struct RekenOpties {
  bool KnoopHernummeringGewenst = true;  ///< start dialog's renumbering box
  bool Form42Tonen = true;               ///< write the detailed progress lines
  bool GeluidBoodschap = true;           ///< beep before messages (settings)
  int TaalOffset = 20000;                ///< language base of the texts
  /// The user's stop request, looked at between the steps of the run; when it is set the
  /// run ends quietly (no message) with false and no result. Null: cannot be stopped.
  const AfbreekVlag* afbreken = nullptr;
};

struct RekenMeldingen {
  Shell& shell;
  int TaalOffset = 20000;
  bool GeluidBoodschap = true;
  bool Form42Tonen = true;
  /// The stop request of this run; null when the run cannot be stopped.
  const AfbreekVlag* afbreken = nullptr;

  /// Text n of the current language.
  std::string T(int n) const { return TResourceLocalizer::Tekst(TaalOffset, n); }
  /// A progress line, only when the detailed lines are shown.
  void Regel(const std::string& s) const {
    if (Form42Tonen) shell.Voortgang(s);
  }
  /// A beep, only with warning sounds on.
  void Piep(Geluid g) const {
    if (GeluidBoodschap) shell.Speel(g);
  }
  /// The user asked to stop.
  bool Afgebroken() const { return afbreken && afbreken->Gezet(); }

  /// What a run with options `o` says, and to whom.
  static RekenMeldingen Voor(Shell& shell, const RekenOpties& o) {
    return {shell, o.TaalOffset, o.GeluidBoodschap, o.Form42Tonen, o.afbreken};
  }
};
