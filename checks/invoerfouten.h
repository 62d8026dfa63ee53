#pragma once
// The findings of the input checks before a calculation. Every finding, error or warning
// alike, becomes one numbered line "n: text" of the input-error window; the check itself
// decides whether it stops the calculation. Engine code reports a finding through
// MeldingInvoerFout, which hands it to the shell; the window (InvoerFoutVenster) numbers and
// shows the lines, and so does InvoerMeldingen for headless runs and tests.

#include <string>
#include <vector>

class Shell;

/// Reports one finding of the input checks to the input-error window.
void MeldingInvoerFout(Shell& shell, const std::string& tekst);

/// The numbered lines of one input-error window: the numbering starts at 1 when the list
/// is new (the window was created) and runs on while it lives.
class InvoerMeldingen {
 public:
  /// Adds a finding and returns its line: the new count, ": " and the text.
  const std::string& Voeg(const std::string& tekst);
  /// The number of lines added so far, which is the number of the last line.
  int AantalInvoerMeldingen() const { return static_cast<int>(regels_.size()); }
  const std::vector<std::string>& Regels() const { return regels_; }

 private:
  std::vector<std::string> regels_;
};
