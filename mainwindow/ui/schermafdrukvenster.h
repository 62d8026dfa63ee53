#pragma once
// TScreenCapture: shows the snapshot that the main window's capture button took of the
// active window, scaled into its panel, and puts it on the clipboard on request; "View
// clipboard" opens the program's clipboard viewer. At most one is open: a new snapshot goes
// into the open one.

#include <QPixmap>
#include <QWidget>

class QFrame;
class QLabel;
class QMdiArea;
class QPushButton;

class SchermafdrukVenster : public QWidget {
  Q_OBJECT
 public:
  explicit SchermafdrukVenster(QWidget* parent = nullptr);
  ~SchermafdrukVenster() override;

  /// Opens the window in `werkblad` (a window of its own when null) when none is open, and
  /// gives it `afdruk`.
  static SchermafdrukVenster* Toon(QMdiArea* werkblad, const QPixmap& afdruk);

  /// Puts the snapshot into the picture.
  void ZetAfdruk(const QPixmap& afdruk);
  const QPixmap& Afdruk() const { return afdruk_; }

  /// "To &Clipboard": the snapshot onto the clipboard as a picture.
  void BitBtn2Click();
  /// "View clipboard": the clipboard viewer.
  void BitBtn3Click();

  QSize sizeHint() const override;

  QFrame* Panel1;
  QLabel* Image1;
  QPushButton* BitBtn1;  // close
  QPushButton* BitBtn2;  // to the clipboard
  QPushButton* BitBtn3;  // view the clipboard

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void ToonAfdruk();
  QPixmap afdruk_;
};
