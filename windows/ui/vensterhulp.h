#pragma once
// The help of the windows: a Help button asks for the page of a help topic (VraagHelp) or for
// the help of the window it lies in (VraagVensterHelp), and the F1 key for the help of where it
// is pressed. The question travels as an event of its own (HelpVraag) to the window that asks;
// the main window's application-wide filter answers it and accepts it. A window's own topic
// is its HelpContext() when its topic follows what it shows (a Q_INVOKABLE
// `int HelpContext() const`), else the one that the main window's table of windows gives its
// form name (objectName). Without a main window (a window tested on its own) nobody answers,
// and the Help buttons are disabled (HelpBeschikbaar).
//
// A window never names its own topic: the window table holds it (one place per window), and
// a window whose topic follows its page or plot says so through HelpContext(). The topics
// below belong to no window: the start page, and the clipboard notes of the tables.
//
//   VerbindHelpKnop(BitBtn3);                      // the window's own help, or, keeping
//   BitBtn3->setEnabled(HelpBeschikbaar(this));    // the button's own enabling:
//   connect(BitBtn3, &QAbstractButton::clicked, this, [this] { VraagVensterHelp(this); });

#include <QEvent>

class QAbstractButton;
class QWidget;

/// The start page of the help: the Help button of a window described without a topic.
inline constexpr int HulpStartPagina = 0;

/// The page on copying, pasting and undoing in a grid, which the clipboard note ("Copy
/// (Ctrl-C); Paste (Ctrl-V); Undo (Ctrl-Z)") of the table and wizard windows opens, whatever
/// window it lies in.
inline constexpr int KlembordNootHulp = 4022;

/// The dynamic property that marks a label whose click asks for help (the clipboard notes),
/// so that a test can find every place that asks.
inline constexpr const char* HelpLabelEigenschap = "helplabel";

/// The question for help, sent to the window that asks. Whoever answers it accepts it; it is
/// sent ignored.
class HelpVraag : public QEvent {
 public:
  enum class Soort {
    Probe,      ///< is there anyone who answers? Nothing is shown.
    Onderwerp,  ///< the page of `onderwerp` (0: the start page of the help)
    Venster,    ///< the help of the window that the receiver lies in
  };

  HelpVraag(Soort soort, int onderwerp);

  /// The event type of the help questions (registered once).
  static QEvent::Type Type();

  Soort soort() const { return soort_; }
  int onderwerp() const { return onderwerp_; }

 private:
  Soort soort_;
  int onderwerp_;
};

/// Whether a question for help from `venster` is answered (a main window is there).
bool HelpBeschikbaar(QWidget* venster);

/// Asks for the help page of `onderwerp` (0: the start page) for `venster`; nothing happens
/// when nobody answers.
void VraagHelp(QWidget* venster, int onderwerp);

/// Asks for the help of the window that `binnen` lies in.
void VraagVensterHelp(QWidget* binnen);

/// Connects a window's Help button: enabled when help is answered, a click opens the help of
/// the window that the button lies in.
void VerbindHelpKnop(QAbstractButton* knop);
