#pragma once
// The seam through which the report editor has its plot pictures drawn, one per document.
// The plots live in folders above the report; the main window puts their drawing into its
// document's seam when it starts.
// A picture is drawn by the plot's own drawing code on an image of the given size in
// pixels, with the case, result kind and envelope of the request, and changes neither the
// model nor any open window.

#include <QImage>
#include <QSize>

class InvoerDocument;
class QWidget;
class Shell;

#include <functional>

#include "report/rapportfiguren.h"

struct RapportFiguurHaak {
  /// Whether pictures of this kind can be drawn in this program.
  std::function<bool(FiguurSoort soort, bool drieD)> beschikbaar;
  /// The picture at `grootte` (logical pixels) drawn at `dichtheid` image pixels a logical
  /// pixel. Throws on failure.
  std::function<QImage(const FiguurOpdracht& opdracht, QSize grootte, double dichtheid)> teken;
  /// The pictures in grey tones (the plots' colour mode 1).
  std::function<bool()> grijs;
  /// Adds what the calculation knows beyond the model (mode count, envelope display, the
  /// numeric report's choices).
  std::function<void(RapportFiguurGegevens& g)> aanvullen;
  /// The plot options dialog for the pictures of `document`, owned by `editor`.
  std::function<void(InvoerDocument& document, QWidget* editor, Shell& shell, bool invoerEchoGeschreven)> opties;
};

/// The seam of `document`, made on first use and kept by the document; empty until the
/// plots are installed on it (the buttons of an editor on the document then stay disabled).
RapportFiguurHaak& FiguurHaak(InvoerDocument& document);
