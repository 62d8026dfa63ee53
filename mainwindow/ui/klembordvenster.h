#pragma once
// TKlembordViewer: the program's own clipboard viewer, opened by "Clipboard" in the screen
// menu and by "View clipboard" in the screen-capture window. It shows what the clipboard
// holds, a text or a picture, and follows it while it is open; anything else it names as
// not shown. At most one is open: opening it again brings the open one to the front.

#include <QWidget>

class QLabel;
class QMdiArea;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

class KlembordVenster : public QWidget {
  Q_OBJECT
 public:
  explicit KlembordVenster(QWidget* parent = nullptr);
  ~KlembordVenster() override;

  /// Opens the viewer in `werkblad` (a window of its own when null), or brings the open one
  /// to the front.
  static KlembordVenster* Open(QMdiArea* werkblad);

  QSize sizeHint() const override;

  /// Shows what the clipboard holds now.
  void ToonInhoud();

  QLabel* Label1;          // what the clipboard holds, or that it is empty
  QPlainTextEdit* Memo1;   // a text
  QScrollArea* ScrollBox1; // a picture, at its own size
  QLabel* Image1;
  QPushButton* BitBtn1;    // close
};
