#pragma once
// The one seam between the engine and the windows. Engine code never opens a window:
// whatever the user must read or answer goes through a Shell. The program passes the Qt
// implementation (windows/ui/qtshell.h); tests pass an OpnameShell (core/opnameshell.h),
// which records every message and answers questions from a script.

#include <optional>
#include <string>
#include <vector>

/// The icon and meaning of a message box.
enum class BoxSoort { Informatie, Waarschuwing, Fout, Vraag };

/// The buttons of a message box.
enum class BoxKnoppen { OK, JaNee, OKAnnuleren, JaNeeAnnuleren };

/// The button the user pressed; closing a box without a button counts as Annuleren
/// (or Nee for a Yes/No box).
enum class BoxAntwoord { OK, Annuleren, Ja, Nee };

/// The system sounds the program plays: exclamation (warnings), hand (errors),
/// asterisk (information), and the plain beep.
enum class Geluid { Uitroep, Fout, Sterretje, Standaard };

class Shell {
 public:
  virtual ~Shell() = default;

  /// Shows a message box and returns the button pressed. `titel` empty means the
  /// program's own caption.
  virtual BoxAntwoord Box(BoxSoort soort, const std::string& tekst,
                          BoxKnoppen knoppen = BoxKnoppen::OK,
                          const std::string& titel = {}) = 0;

  /// As Box, with `standaard` the button that Enter presses. A question whose other answer
  /// would destroy input or go on into a doubtful result gives the safe one.
  virtual BoxAntwoord BoxMetStandaard(BoxSoort soort, const std::string& tekst, BoxKnoppen knoppen,
                                      BoxAntwoord /*standaard*/, const std::string& titel = {}) {
    return Box(soort, tekst, knoppen, titel);
  }

  /// Plays a sound. Callers test the warning-sound setting themselves.
  virtual void Speel(Geluid geluid) = 0;

  /// Shows (true) or restores (false) the busy cursor. Calls nest.
  virtual void BezigCursor(bool aan) = 0;

  /// Adds one line to the calculation progress window and lets the window repaint.
  virtual void Voortgang(const std::string& regel) = 0;

  /// Shows a self-closing notice (the orange band after a calculation, the safety-copy
  /// notice). `milliseconden` is how long it stays.
  virtual void Notitie(const std::string& tekst, int milliseconden) = 0;

  /// Adds a finding to the input-error window, which numbers the lines.
  virtual void InvoerFout(const std::string& tekst) = 0;

  /// Whether a window of the given class (the program's window class name, e.g.
  /// "InvoerFoutVenster") is open.
  virtual bool VensterOpen(const std::string& klasseNaam) const = 0;

  /// Asks every open plot window to repaint from the model.
  virtual void Herteken() = 0;

  /// Asks the number of modes of a natural-frequency calculation: the mode-count dialog of
  /// the model's dimension (TForm69 in 2D, TForm82 in 3D), which proposes 10 or `maximum`
  /// when fewer are admissible, asked until the entry is accepted. Returns the
  /// count, or nothing when the user cancelled. The caller checks the count as the dialog
  /// reads it (calculation/modeaantal.h: LeesModeAantal).
  virtual std::optional<int> VraagModeAantal(bool drieD, int maximum) = 0;

  /// Opens a workbook just written (`pad`) in a spreadsheet program of the shell's own: true
  /// when it started, false when none could be. Nothing (the program's shells): the program
  /// starts the spreadsheet program itself and watches it (windows/ui/werkboekknoppen.h).
  virtual std::optional<bool> OpenWerkboek(const std::string& /*pad*/) { return std::nullopt; }
  /// The spreadsheet program that the program starts with "--calc" and the workbook. Empty
  /// (the program's shells): LibreOffice where installed, else the desktop's program for
  /// the file.
  virtual std::string SpreadsheetProgramma() const { return {}; }
  /// Opens help address `adres` (a local page "file://...", or a web address) in a program
  /// of the shell's own: true when it opened. Nothing (the program's shells): the program's
  /// help window opens a local page and the desktop's browser a web address
  /// (mainwindow/ui/hulpopener.h).
  virtual std::optional<bool> OpenHulp(const std::string& /*adres*/) { return std::nullopt; }
  /// The word processor that the program starts on a report file: "" when none is
  /// installed. Nothing (the program's shells): LibreOffice Writer found on the search path
  /// (report/ui/tekstverwerker.h).
  virtual std::optional<std::string> TekstVerwerkerProgramma() const { return std::nullopt; }
  /// Starts outside program `programma` with `argumenten` (never through a command shell) in
  /// a way of the shell's own: true when it started. Nothing (the program's shells): the
  /// program starts it itself, detached (report/ui/tekstverwerker.h).
  virtual std::optional<bool> StartProgramma(const std::string& /*programma*/,
                                             const std::vector<std::string>& /*argumenten*/) {
    return std::nullopt;
  }
  /// The answer of the shell's own to the question for a load-case template file
  /// (`opslaan`: to write), starting in `beginMap`: the file, or an empty `pad` when the
  /// user cancelled. Nothing (the program's shells): the program shows its file dialog
  /// (loads2d/ui/sjabloonknoppen.h).
  struct BestandKeuze {
    std::optional<std::string> pad;
  };
  virtual std::optional<BestandKeuze> KiesSjabloonBestand(bool /*opslaan*/, const std::string& /*beginMap*/) {
    return std::nullopt;
  }

  // Short forms of Box.
  void Informatie(const std::string& tekst) { Box(BoxSoort::Informatie, tekst); }
  void Waarschuwing(const std::string& tekst) { Box(BoxSoort::Waarschuwing, tekst); }
  void Fout(const std::string& tekst) { Box(BoxSoort::Fout, tekst); }
  bool VraagJaNee(const std::string& tekst, BoxSoort soort = BoxSoort::Vraag) {
    return Box(soort, tekst, BoxKnoppen::JaNee) == BoxAntwoord::Ja;
  }
  /// A Yes/No question whose Enter answers No.
  bool VraagJaNeeStandaardNee(const std::string& tekst, BoxSoort soort = BoxSoort::Vraag) {
    return BoxMetStandaard(soort, tekst, BoxKnoppen::JaNee, BoxAntwoord::Nee) == BoxAntwoord::Ja;
  }
  bool VraagOKAnnuleren(const std::string& tekst, BoxSoort soort = BoxSoort::Waarschuwing) {
    return Box(soort, tekst, BoxKnoppen::OKAnnuleren) == BoxAntwoord::OK;
  }
};

/// A shell that shows nothing and answers every question with its default button
/// (OK, Yes; the mode count: 10, which the caller checks). For silent runs such as the safety
/// store.
class StilleShell : public Shell {
 public:
  BoxAntwoord Box(BoxSoort, const std::string&, BoxKnoppen knoppen,
                  const std::string&) override {
    return knoppen == BoxKnoppen::JaNee || knoppen == BoxKnoppen::JaNeeAnnuleren
               ? BoxAntwoord::Ja
               : BoxAntwoord::OK;
  }
  void Speel(Geluid) override {}
  void BezigCursor(bool) override {}
  void Voortgang(const std::string&) override {}
  void Notitie(const std::string&, int) override {}
  void InvoerFout(const std::string&) override {}
  bool VensterOpen(const std::string&) const override { return false; }
  void Herteken() override {}
  std::optional<int> VraagModeAantal(bool, int) override { return 10; }
};
