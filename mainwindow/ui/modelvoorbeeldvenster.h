#pragma once
// TFormBitmapOPenFile: the preview beside the model-open dialog. For the file selected in
// the dialog it shows the picture kept for the model when it was saved (VoorbeeldBestand2D
// or VoorbeeldBestand3D, in the program's preview folder), or "No preview available" when
// there is none. One window
// serves every dialog of the run; the dialog shows it beside itself and hides it when it
// closes.

#include <QWidget>

#include <string>

class QFileDialog;
class QLabel;

class ModelVoorbeeldVenster : public QWidget {
  Q_OBJECT
 public:
  explicit ModelVoorbeeldVenster(QWidget* parent = nullptr);
  ~ModelVoorbeeldVenster() override;

  /// The one window of the run (made at the first call).
  static ModelVoorbeeldVenster& Instantie();

  /// Shows the preview of model file `modelPad` (empty: none); true when a picture shows.
  bool ToonVoorbeeld(const std::string& modelPad);
  /// Clears the picture (WissenVoorbeeldPlaatje): "No preview available" shows.
  void WissenVoorbeeldPlaatje();

  /// Places the window beside `dialoog` (also as the dialog moves or is resized; where
  /// neither side has room but the screen holds both, the dialog moves over), follows its
  /// selection and hides with it.
  void Koppel(QFileDialog& dialoog);

  QLabel* Panel1;  // "Load input"
  QLabel* Image1;  // the picture, hidden while there is none
  QLabel* Label1;  // "No preview available"

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  std::string pad_;  // the model file shown
};
