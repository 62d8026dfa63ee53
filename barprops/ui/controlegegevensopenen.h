#pragma once
// How the bar-property windows open the windows of the design-check data. Each data window
// is owned by the bar-property window that opened it, so that it closes with it (writing
// nothing, as Cancel).
//
// Check modes of the 2D window: 0 elastic, 1 Eurocode 3, 2 Eurocode 5 timber, 3 prestressed
// concrete; of the 3D window: 0 elastic buckling, 1 reinforcement factors, 2 Eurocode 3,
// 3 Eurocode 5 timber.

class QPushButton;
class QWidget;
class InvoerDocument;
class Shell;

/// The check-data button of the 2D window has a window here in check mode `modus` (the
/// Eurocode 3 editor is opened by its own hook).
bool ControleGegevensBeschikbaar2D(int modus);
bool ControleGegevensBeschikbaar3D(int modus);

/// The check-data button of the 2D window: the buckling, timber or prestress window of its
/// check mode; an open one is left as it is.
void OpenControleGegevens2D(QWidget* eigenaar, InvoerDocument& document, Shell& shell, int modus);
/// The material-factors button of the 2D window: the Eurocode or the national constants;
/// an open one is left as it is.
void OpenMateriaalfactoren2D(QWidget* eigenaar, InvoerDocument& document, Shell& shell, bool eurocode);
/// The check-data button of the 3D window: an open window of the mode is closed (writing
/// nothing) and opened anew.
void OpenControleGegevens3D(QWidget* eigenaar, InvoerDocument& document, Shell& shell, int modus);
/// The design-list check-data button of the 2D window: with the timber stress check the
/// design-list timber window, otherwise the design-list buckling window; an open one is
/// closed first.
void OpenOntwerpLijstGegevens2D(QWidget* eigenaar, InvoerDocument& document, Shell& shell, bool hout);
/// After the OK of a bar-property window found the Euler buckling data (`hout` false) or the
/// timber data (`hout` true) incomplete: the window that holds them, an open one closed
/// (writing nothing) and opened anew.
void OpenNaMislukteControle(QWidget* eigenaar, InvoerDocument& document, Shell& shell, bool drieD, bool hout);
