#pragma once
// The help menu's commands and the windows around the work: the help command (F1 and the
// tool button) opens the start page of the help, each topic item of "How does it work ...."
// its page (ToonHelpPagina), "Info" the start window, and the changes, system-information
// and capabilities windows; the options menu's "Tip of the day" the tip window. The main
// window's application-wide filter answers every Help button's question (windows/ui/vensterhulp.h:
// the page of its context number or the help of its window) and F1 with the help of where it
// is pressed.

#include <string>
#include <utility>
#include <vector>

class HoofdVenster;
class QString;
class QWidget;

/// The help topic of the window that `w` lies in: from `w` outwards, the first widget whose
/// form name has a topic in the window table; of the part it names (its Q_INVOKABLE
/// HelpOnderdeel()) when the table has that part, else its own. 0 (the start page) when
/// none has one.
int HulpContextVan(const QWidget* w);

/// The part of its window that `w` shows (its HelpOnderdeel()); "" for none.
QString HulpOnderdeelVan(const QWidget* w);

/// The topic items of the help menu and their pages, in menu order.
const std::vector<std::pair<const char*, const char*>>& HulpOnderwerpItems();

/// Gives the help menu's items their commands, and installs the filter that answers F1 and
/// the Help buttons. The main
/// window calls it once, when it connects its commands.
void RegistreerHulpVensters(HoofdVenster& f);

/// At the main window's first activation: the start window, once, unless the program was
/// started with a model file.
void ToonStartVensterBijStart(HoofdVenster& f);

/// At start-up, when the setting TipsOfTheDay is on: the tip of the day.
void ToonTipBijStart(HoofdVenster& f);

/// The program's hints in the tinted hint windows of the main window's hint component.
void ZetDoorzichtigeHints(HoofdVenster& f);
