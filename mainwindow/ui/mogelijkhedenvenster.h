#pragma once
// TForm68: the capabilities window. It tells that the model size has no fixed limits,
// shows in one fixed-width table which features each calculation kind supports in 2D and
// in 3D, and the computer's physical memory and its use when the window opened. At most one
// is open: opening it again closes the open one first.

#include <QPointer>
#include <QWidget>

class QCloseEvent;
class QMdiArea;
class QPlainTextEdit;
class QPushButton;

class MogelijkhedenVenster : public QWidget {
  Q_OBJECT
 public:
  explicit MogelijkhedenVenster(QWidget* parent = nullptr);
  ~MogelijkhedenVenster() override;

  /// Closes an open capabilities window and opens a new one in `werkblad`; when that is
  /// null, a top-level window, owned by `eigenaar` when given (in front of it, and beside
  /// it unless a stored place stands).
  static MogelijkhedenVenster* Open(QMdiArea* werkblad, QWidget* eigenaar = nullptr);
  /// The open window, or null.
  static MogelijkhedenVenster* Instantie();
  /// Closes the open window, if any.
  static void SluitOpen();

  QSize sizeHint() const override;

  QPlainTextEdit* Memo1;
  QPushButton* BitBtn1;

 protected:
  /// Keeps the window's position for the next opening.
  void closeEvent(QCloseEvent* e) override;
};
