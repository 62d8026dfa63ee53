#pragma once
// The shell of a running calculation: everything goes to the program's shell, except the
// progress lines, which go to the progress window (VoortgangsVenster) while it is open. After each
// line pending events are processed, so that the window repaints and its abort button can
// be pressed; the button sets the road's stop request (Berekeningsweg::Afbreken), which
// the solver and the road look at. A progress line never throws.

#include "core/shell.h"

class RekenShell : public Shell {
 public:
  explicit RekenShell(Shell& binnen) : binnen_(binnen) {}

  BoxAntwoord Box(BoxSoort soort, const std::string& tekst, BoxKnoppen knoppen,
                  const std::string& titel) override {
    return binnen_.Box(soort, tekst, knoppen, titel);
  }
  BoxAntwoord BoxMetStandaard(BoxSoort soort, const std::string& tekst, BoxKnoppen knoppen,
                              BoxAntwoord standaard, const std::string& titel) override {
    return binnen_.BoxMetStandaard(soort, tekst, knoppen, standaard, titel);
  }
  void Speel(Geluid g) override { binnen_.Speel(g); }
  void BezigCursor(bool aan) override { binnen_.BezigCursor(aan); }
  void Voortgang(const std::string& regel) override;
  void Notitie(const std::string& tekst, int ms) override { binnen_.Notitie(tekst, ms); }
  void InvoerFout(const std::string& tekst) override { binnen_.InvoerFout(tekst); }
  bool VensterOpen(const std::string& klasse) const override { return binnen_.VensterOpen(klasse); }
  void Herteken() override { binnen_.Herteken(); }
  std::optional<int> VraagModeAantal(bool drieD, int maximum) override {
    return binnen_.VraagModeAantal(drieD, maximum);
  }
  std::optional<bool> OpenWerkboek(const std::string& pad) override { return binnen_.OpenWerkboek(pad); }
  std::string SpreadsheetProgramma() const override { return binnen_.SpreadsheetProgramma(); }
  std::optional<bool> OpenHulp(const std::string& adres) override { return binnen_.OpenHulp(adres); }
  std::optional<std::string> TekstVerwerkerProgramma() const override { return binnen_.TekstVerwerkerProgramma(); }
  std::optional<bool> StartProgramma(const std::string& programma,
                                     const std::vector<std::string>& argumenten) override {
    return binnen_.StartProgramma(programma, argumenten);
  }
  std::optional<BestandKeuze> KiesSjabloonBestand(bool opslaan, const std::string& beginMap) override {
    return binnen_.KiesSjabloonBestand(opslaan, beginMap);
  }

 private:
  Shell& binnen_;
};
