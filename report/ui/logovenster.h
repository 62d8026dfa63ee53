#pragma once
// TForm85: the company logo printed on every page of the report ("Setup firm logo"): the
// bitmap file and its place and size in millimetres. Closing stores them in the settings
// sub-key "Bedrijfslogo" (report/printinstellingen.h) and sets GeenLogo of its document's
// print state (Sessie::Print). A child
// window of the workspace; the last one opened is the open one of its class
// (windows/ui/openvensters.h).

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "report/printinstellingen.h"

class QLabel;
class QLineEdit;
class QMdiArea;
class InvoerDocument;
class QPushButton;
class Shell;

class LogoVenster : public QWidget {
  Q_OBJECT
 public:
  LogoVenster(InvoerDocument& document, Shell& shell, QWidget* parent = nullptr);
  ~LogoVenster() override;

  /// Opens a new logo window in `werkblad` (top-level when null); with `eerstSluiten` an
  /// open one is closed first. It becomes the open one.
  static LogoVenster* Open(InvoerDocument& document, Shell& shell, QMdiArea* werkblad, bool eerstSluiten = true);

  QLabel* Label5;
  QLabel *Label1, *Label2, *Label3, *Label4;
  QLineEdit *MaskEdit1, *MaskEdit2, *MaskEdit3, *MaskEdit4;  // top, left, width, height [mm]
  QLabel* Label6;
  QLabel* Image1;
  QLabel* Label7;
  QPushButton *BitBtn1, *BitBtn3, *BitBtn2, *BitBtn4;

  /// The values as they stand (LogoFileName follows load and empty).
  const LogoInstellingen& Logo() const { return logo_; }
  const QImage& Plaatje() const { return plaatje_; }

  /// The open dialog (title text 1570, filter "BITMAP bestand", any case of ".bmp"): the
  /// chosen file, none when cancelled. By default Qt's file dialog.
  std::function<std::optional<std::string>()> openDialoog;

  void LaadClick();
  void LeegClick();
  /// Reads the four fields and stores everything; false (with a message naming the field)
  /// when a field holds no number or the store fails: the window then stays open.
  bool Bewaar();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void ToonPlaatje();
  InvoerDocument& document_;
  Shell& shell_;
  LogoInstellingen logo_;
  QImage plaatje_;
};
