/*
 * Forwards findings to the shell and numbers kept lines from the list's own size.
 */
#include "checks/invoerfouten.h"

#include "core/shell.h"

void MeldingInvoerFout(Shell& shell, const std::string& tekst) { shell.InvoerFout(tekst); }

const std::string& InvoerMeldingen::Voeg(const std::string& tekst) {
  regels_.push_back(std::to_string(regels_.size() + 1) + ": " + tekst);
  return regels_.back();
}
