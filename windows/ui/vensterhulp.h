#pragma once
// The help of the windows: a Help button asks for the help of the window it lies in
// (VraagVensterHelp), and the F1 key for the help of where it is pressed. The question
// travels as an event of its own (HelpVraag) to the window that asks; the main window's
// application-wide filter answers it and accepts it. A window's topic is the one that the
// main window's table of windows gives its form name (objectName); a window whose topic
// follows what it shows (its page, its plot) names the part it shows, a Q_INVOKABLE
// `QString HelpOnderdeel() const` ("" for the window's own topic), and the table gives the
// topic of that part. Without a main window (a window tested on its own) nobody answers, and
// the Help buttons are disabled (HelpBeschikbaar).
//
// A window never names its own topic: a topic is a HulpOnderwerp (core/hulponderwerp.h),
// which only the window table makes (one place per window). The topics below belong to no
// window: the start page, and the clipboard notes of the tables, which a window asks for
// by name (VraagHelp).
//
//   VerbindHelpKnop(BitBtn3);                      // the window's own help, or, keeping
//   BitBtn3->setEnabled(HelpBeschikbaar(this));    // the button's own enabling:
//   connect(BitBtn3, &QAbstractButton::clicked, this, [this] { VraagVensterHelp(this); });

#include <QEvent>

#include "core/hulponderwerp.h"

class QAbstractButton;
class QWidget;

/// The start page of the help: the Help button of a window described without a topic.
inline constexpr HulpOnderwerp HulpStartPagina = HulpOnderwerp::StartPagina();

/// The page on copying, pasting and undoing in a grid, which the clipboard note of the
/// table and wizard windows opens, whatever window it lies in.
inline constexpr HulpOnderwerp KlembordNootHulp = HulpOnderwerp::KlembordNoot();

/// The dynamic property that marks a label whose click asks for help (the clipboard notes),
/// so that a test can find every place that asks.
inline constexpr const char* HelpLabelEigenschap = "helplabel";

/// The question for help, sent to the window that asks. Whoever answers it accepts it; it is
/// sent ignored.
class HelpVraag : public QEvent {
 public:
  enum class Soort {
    Probe,      ///< is there anyone who answers? Nothing is shown.
    Onderwerp,  ///< the page of `onderwerp`
    Venster,    ///< the help of the window that the receiver lies in
  };

  HelpVraag(Soort soort, HulpOnderwerp onderwerp);

  /// The event type of the help questions (registered once).
  static QEvent::Type Type();

  Soort soort() const { return soort_; }
  HulpOnderwerp onderwerp() const { return onderwerp_; }

 private:
  Soort soort_;
  HulpOnderwerp onderwerp_;
};

/// Whether a question for help from `venster` is answered (a main window is there).
bool HelpBeschikbaar(QWidget* venster);

/// Asks for the help page of `onderwerp` for `venster`; nothing happens when nobody answers.
void VraagHelp(QWidget* venster, HulpOnderwerp onderwerp);

/// Asks for the help of the window that `binnen` lies in.
void VraagVensterHelp(QWidget* binnen);

/// Connects a window's Help button: enabled when help is answered, a click opens the help of
/// the window that the button lies in.
void VerbindHelpKnop(QAbstractButton* knop);
