#pragma once
// The program's Shell: message boxes, sounds, the busy cursor and notices with Qt.
// What belongs to particular windows (the progress window, the input-error window,
// the plot windows, the mode-count dialog) is handed over through hooks that those windows
// set.

#include <functional>
#include <optional>
#include <string>

#include "core/shell.h"

class QWidget;

class QtShell : public Shell {
 public:
  /// `eigenaar` is the parent of the boxes (the main window), may be null.
  explicit QtShell(QWidget* eigenaar = nullptr) : eigenaar_(eigenaar) {}
  void ZetEigenaar(QWidget* w) { eigenaar_ = w; }

  /// The program's caption, used as the title of boxes without one.
  std::string programmaTitel = "Kalvoran";

  std::function<void(const std::string&)> voortgangHaak;  // the progress window
  std::function<void(const std::string&)> invoerFoutHaak;  // the input-error window
  std::function<void()> hertekenHaak;                      // the open plot windows
  /// The mode-count dialog (calculation/ui/modeaantalvenster.h); without it the question
  /// gets 10, as a headless run does.
  std::function<std::optional<int>(bool drieD, int maximum)> modeAantalHaak;

  BoxAntwoord Box(BoxSoort soort, const std::string& tekst, BoxKnoppen knoppen,
                  const std::string& titel) override;
  BoxAntwoord BoxMetStandaard(BoxSoort soort, const std::string& tekst, BoxKnoppen knoppen,
                              BoxAntwoord standaard, const std::string& titel) override;
  void Speel(Geluid geluid) override;
  void BezigCursor(bool aan) override;
  void Voortgang(const std::string& regel) override;
  void Notitie(const std::string& tekst, int milliseconden) override;
  void InvoerFout(const std::string& tekst) override;
  bool VensterOpen(const std::string& klasseNaam) const override;
  void Herteken() override;
  std::optional<int> VraagModeAantal(bool drieD, int maximum) override;

 private:
  BoxAntwoord ToonBox(BoxSoort soort, const std::string& tekst, BoxKnoppen knoppen,
                      std::optional<BoxAntwoord> standaard, const std::string& titel);
  QWidget* eigenaar_;
};
