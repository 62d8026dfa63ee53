#pragma once
// TKV2Wijzigingen: the list of program changes, oldest version first, in Dutch or English
// (German users read the English list), opened scrolled to its end so that the newest
// version is in view. Every command opens a new window.

#include <QWidget>

class QCloseEvent;
class QMdiArea;
class QPlainTextEdit;
class QPushButton;

class WijzigingenVenster : public QWidget {
  Q_OBJECT
 public:
  /// `bestand`: the changes file to show; by default the one of the user's language.
  explicit WijzigingenVenster(QWidget* parent = nullptr, const std::string& bestand = {});

  /// Opens a new window in `werkblad` (a top-level window when null).
  static WijzigingenVenster* Open(QMdiArea* werkblad);

  QSize sizeHint() const override { return {640, 480}; }

  QPlainTextEdit* Memo1;
  QPushButton* BitBtn1;

 protected:
  /// Keeps the window's position for the next opening.
  void closeEvent(QCloseEvent* e) override;
};
