#pragma once
// TPlotSpectrum: the plot of the EN 1998-1 design spectrum Sd(T)/ag for the model's
// earthquake data, horizontal or vertical by its tabs, with a legend of the data; zoom in
// and out, copy (SVG and bitmap, or bitmap only) and print. The earthquake window creates
// it and redraws it when a spectrum input changes (TonenAfbeelding).

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QScrollArea;
class InvoerDocument;
class QTabBar;
class QToolButton;
class Shell;

class SpectrumPlotVenster : public QWidget {
  Q_OBJECT
 public:

  SpectrumPlotVenster(InvoerDocument& document, Shell& shell, QWidget* parent = nullptr);
  ~SpectrumPlotVenster() override;

  /// The document whose earthquake spectrum the window draws.
  InvoerDocument& document() const { return document_; }

  /// Before each drawing of a tab change or print: the earthquake window applies its
  /// inputs to the model (its AanPassenFiguur with false).
  std::function<void()> Toepassen;

  /// Draws the curve of the chosen tab again from the model.
  void TonenAfbeelding();
  bool Verticaal() const;
  void InZoemenClick();      ///< zoom in
  void UitZoemenClick();     ///< zoom out
  void NaarKlembordClick();  ///< copy to the clipboard
  void AfdrukkenClick();     ///< print
  /// The horizontal or the vertical spectrum tab chosen: applied and drawn again.
  void RichtingClick();
  /// The chart as a bitmap of `b` pixels.
  QImage Beeld(QSize b) const;

  /// Whether a printer is installed (tests replace it).
  std::function<bool()> printerAanwezig;

  QTabBar* TabSet1 = nullptr;
  QScrollArea* ScrollBox1 = nullptr;
  QWidget* sp_XYPlot1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* LabelEffect1 = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QToolButton* SpeedButton2 = nullptr;
  QToolButton* SpeedButton3 = nullptr;
  QToolButton* SpeedButton5 = nullptr;
  QPushButton* BitBtn1 = nullptr;  // Close
  QPushButton* BitBtn3 = nullptr;  // Help
  double Zoomfactor = 1.0;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void ZetZoom();
  InvoerDocument& document_;
  Shell& shell_;
};
