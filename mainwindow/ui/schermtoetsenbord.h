#pragma once
// The on-screen keyboard of the main window (TouchKeyboard1): a standard key layout whose
// keys type into the control that has the keyboard focus, as the real keys would. Its keys
// never take the focus themselves. Shift holds for the next key; Caps Lock until pressed
// again. The keyboard takes any size; its keys share it.

#include <QWidget>

#include <vector>

class QToolButton;

class SchermToetsenbord : public QWidget {
  Q_OBJECT
 public:
  explicit SchermToetsenbord(QWidget* parent = nullptr);

  /// Types the key named `naam` (the button's objectName without "Toets_": "a", "1",
  /// "Space", "Enter", ...) into the focused control. False when there is no such key.
  bool DrukToets(const QString& naam);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  struct Toets {
    QString naam;       // objectName suffix
    QString tekst;      // typed text (unshifted); "" for a control key
    QString verschoven; // typed text with Shift
    int sleutel;        // Qt::Key
    int breedte;        // in quarters of a letter key
    QToolButton* knop = nullptr;
  };
  void Druk(Toets& t);
  void ToonOpschriften();
  std::vector<Toets> toetsen_;
  bool shift_ = false;
  bool caps_ = false;
};
