#pragma once
// A Shell for tests and headless runs: records every message, sound, progress line,
// notice and question with its exact text, and answers questions from a script.

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/shell.h"

class OpnameShell : public Shell {
 public:
  struct Bericht {
    BoxSoort soort;
    std::string tekst;
    BoxKnoppen knoppen;
    std::string titel;
    BoxAntwoord antwoord;
    std::optional<BoxAntwoord> standaard;  // the button Enter presses, when the caller chose it
  };

  /// Queues the answer to the next question (boxes with more than an OK button).
  void Antwoord(BoxAntwoord a) { antwoorden_.push_back(a); }

  /// The answer given to a question when the script is empty; such a question is
  /// also counted in OnverwachteVragen().
  BoxAntwoord standaardAntwoord = BoxAntwoord::Ja;

  /// One mode-count question as it was asked, with the answer it got.
  struct ModeAantalVraag {
    bool drieD;
    int maximum;
    std::optional<int> antwoord;
  };

  /// Queues the answer to the next mode-count question (nothing: the user cancelled).
  void ModeAantalAntwoord(std::optional<int> a) { modeAantallen_.push_back(a); }

  /// The answer to a mode-count question when its script is empty (10, what the dialog
  /// proposes when that many are admissible); such a question is counted in OnverwachteVragen().
  int standaardModeAantal = 10;

  /// Window classes that VensterOpen reports as open.
  std::set<std::string> openVensters;

  /// The spreadsheet program of the test's own that opens a workbook just written (true:
  /// it started); unset, the program starts the spreadsheet program itself.
  std::function<bool(const std::string& pad)> werkboekOpener;
  /// The spreadsheet program the program starts; empty: the one installed.
  std::string spreadsheetProgramma;
  /// The test's own opener of help addresses (true: it opened); unset, the program's.
  std::function<bool(const std::string& adres)> hulpOpener;
  /// The word processor the program starts on a report ("" none installed); unset, the one
  /// found on the search path.
  std::optional<std::string> tekstVerwerker;
  /// The test's own starter of outside programs (true: it started); unset, the program
  /// starts them itself.
  std::function<bool(const std::string& programma, const std::vector<std::string>& argumenten)>
      programmaStarter;
  /// The test's answer to the question for a template file (the file, or nothing when the
  /// user cancels); unset, the program's file dialog.
  std::function<std::optional<std::string>(bool opslaan, const std::string& beginMap)> sjabloonKiezer;

  const std::vector<Bericht>& Berichten() const { return berichten_; }
  const std::vector<Geluid>& Geluiden() const { return geluiden_; }
  const std::vector<std::string>& VoortgangRegels() const { return voortgang_; }
  const std::vector<std::string>& Notities() const { return notities_; }
  const std::vector<std::string>& InvoerFouten() const { return invoerFouten_; }
  const std::vector<ModeAantalVraag>& ModeAantalVragen() const { return modeAantalVragen_; }
  int OnverwachteVragen() const { return onverwacht_; }
  int Hertekeningen() const { return hertekend_; }
  int BezigNiveau() const { return bezig_; }
  /// The texts of all boxes, in order.
  std::vector<std::string> Teksten() const;
  void Wis();

  BoxAntwoord Box(BoxSoort soort, const std::string& tekst, BoxKnoppen knoppen,
                  const std::string& titel) override;
  BoxAntwoord BoxMetStandaard(BoxSoort soort, const std::string& tekst, BoxKnoppen knoppen,
                              BoxAntwoord standaard, const std::string& titel) override;
  void Speel(Geluid g) override { geluiden_.push_back(g); }
  void BezigCursor(bool aan) override { bezig_ += aan ? 1 : -1; }
  void Voortgang(const std::string& regel) override { voortgang_.push_back(regel); }
  void Notitie(const std::string& tekst, int) override { notities_.push_back(tekst); }
  void InvoerFout(const std::string& tekst) override { invoerFouten_.push_back(tekst); }
  bool VensterOpen(const std::string& klasse) const override {
    return openVensters.count(klasse) > 0;
  }
  void Herteken() override { ++hertekend_; }
  std::optional<int> VraagModeAantal(bool drieD, int maximum) override;
  std::optional<bool> OpenWerkboek(const std::string& pad) override {
    if (!werkboekOpener) return std::nullopt;
    return werkboekOpener(pad);
  }
  std::string SpreadsheetProgramma() const override { return spreadsheetProgramma; }
  std::optional<bool> OpenHulp(const std::string& adres) override {
    if (!hulpOpener) return std::nullopt;
    return hulpOpener(adres);
  }
  std::optional<std::string> TekstVerwerkerProgramma() const override { return tekstVerwerker; }
  std::optional<bool> StartProgramma(const std::string& programma,
                                     const std::vector<std::string>& argumenten) override {
    if (!programmaStarter) return std::nullopt;
    return programmaStarter(programma, argumenten);
  }
  std::optional<BestandKeuze> KiesSjabloonBestand(bool opslaan, const std::string& beginMap) override {
    if (!sjabloonKiezer) return std::nullopt;
    return BestandKeuze{sjabloonKiezer(opslaan, beginMap)};
  }

 private:
  std::deque<BoxAntwoord> antwoorden_;
  std::deque<std::optional<int>> modeAantallen_;
  std::vector<ModeAantalVraag> modeAantalVragen_;
  std::vector<Bericht> berichten_;
  std::vector<Geluid> geluiden_;
  std::vector<std::string> voortgang_;
  std::vector<std::string> notities_;
  std::vector<std::string> invoerFouten_;
  int onverwacht_ = 0;
  int hertekend_ = 0;
  int bezig_ = 0;
};
