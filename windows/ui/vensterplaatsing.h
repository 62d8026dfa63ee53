#pragma once
// Showing and closing the program's windows so that each one is usable at once: never
// smaller than its size hint (so that no control is cut off and no dialog opens as a bare
// title bar), wholly on the screen, a dialog's default button on Enter, and a workspace
// child closed together with its frame.
//
//   auto* d = new StartBerekeningVenster(omgeving, hoofdvenster);   // a top-level dialog
//   ToonOpScherm(d);
//   ToonInWerkblad(werkblad, new InvoerFoutVenster(shell));           // a child of the workspace
//   SluitVenster(this);                                       // from the window's Close

#include <QRect>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

/// The rectangle `r` moved (and, when larger, shrunk) so that it lies wholly inside
/// `gebied`.
QRect BinnenGebied(QRect r, const QRect& gebied);

/// Where a window opens at its stored place: `plaats` is its frame there, `gebied` the
/// screen's available area (the workspace's for a child window). A frame that reaches below
/// the area has its top moved to half the area's height, one that reaches beyond its right
/// edge its left to half the width (a place from a larger screen of before); then the frame
/// is brought wholly inside (BinnenGebied), so that its title bar can always be reached,
/// also from a place above or left of the area.
QRect BewaardePlaatsBinnen(QRect plaats, const QRect& gebied);

/// The room that the frame around top-level window `venster` takes (its title bar and
/// borders): the window manager's frame once it is shown, else an allowance for it. None
/// for a child window.
QSize KaderRand(const QWidget* venster);

/// The width [px] that the frame of top-level window `venster` needs to show its title
/// whole: the title in the program's font in bold (as a title bar draws it) and room for the
/// frame's icon, buttons and borders. 0 for a window without a title.
int TitelBreedte(const QWidget* venster);

/// Shows a top-level window: at least at its size hint and at least as wide as its title
/// needs (TitelBreedte; a window whose box layout fixes its size gets that room in its
/// layout); at the position restored from the settings (HerstelVensterPositie) or else
/// centred over its parent window (the screen when it has none); wholly inside the screen's
/// available area, also when its first layout makes it larger; raised and activated.
void ToonOpScherm(QWidget* venster);

/// Moves top-level window `venster` beside window `buur`: to its right, to its left when
/// the screen has no room there, top edges level, wholly on the screen; so that neither
/// covers the other where the screen allows. A `buur` in the workspace counts with its own
/// child window, not the main window around it. A position restored from the settings stands.
/// A `venster` that is a child window of the workspace goes beside `buur` inside the
/// workspace, narrowed (not below its minimum) when it fits on neither side.
void ZetNaast(QWidget* venster, const QWidget* buur);

/// Makes `venster` a child window of `werkblad` and shows it: it is deleted when closed,
/// opens at least at its size hint (its frame added) and inside the workspace, and Enter
/// presses its default button. Another child that is maximised does not make it maximised.
/// Returns the frame.
QMdiSubWindow* ToonInWerkblad(QMdiArea* werkblad, QWidget* venster);

/// Closes the window and, in the workspace, its frame, so that no empty frame stays
/// behind. Returns false when the window refused to close.
bool SluitVenster(QWidget* venster);

/// Watches every child window of `werkblad`, those there now and those added later (once
/// per workspace; ToonInWerkblad calls it too):
/// - a window that closes or hides itself inside its frame (its own Close, OK or Cancel, or
///   a window that closes another) takes its frame along, so that no empty frame stays
///   behind to block the commands that want every window closed; the window's close is not
///   run a second time for the frame;
/// - each time the program shows a frame, once the code that opened it has placed it, it
///   is made at least as large as its window's size hint (no larger than the workspace)
///   and moved wholly into the workspace. A minimised or maximised frame is left as it is,
///   and so are the frames when the main window comes back from the task bar.
void BewaakWerkblad(QMdiArea* werkblad);

/// Puts the frame `kader` of a child window at least at the size hint of its window (no
/// larger than the workspace) and wholly inside the workspace; see BewaakWerkblad.
void PasInWerkblad(QMdiSubWindow* kader);

/// "Tiled": the child windows of `werkblad` (those shown, not minimised; a maximised one
/// made normal) one behind the other, the active one in front, each next one a title bar
/// lower and to the right, all of one size: the workspace less those steps (at least the
/// window's size hint where the workspace has the room), so that together they use the
/// whole workspace and every title bar stays in view. More windows than half the
/// workspace's height has steps for start again at the top left.
void CascadeerWerkblad(QMdiArea* werkblad);

/// Enter and Return anywhere in `venster` press its default button (a QPushButton with
/// isDefault()), or the push button that has the focus, as in a dialog; for windows that
/// are not QDialogs. The default button stays the default when it had the focus (a click on
/// it) and lost it again. Nothing for a window without a default button. In an open cell editor
/// of a grid Enter only takes the cell (its text into the cell, the editor closed); the next
/// Enter presses the button.
void EnterKiestStandaardKnop(QWidget* venster);
