#pragma once
// TForm42: the calculation progress window. Every line the road and the solvers report
// is appended to its list; it stays open with all its lines after the calculation until
// the user closes it or the next calculation replaces it. While a calculation runs its
// button reads "Abort": pressing it asks the calculation to stop (the stop request of the
// road that opened the window, Berekeningsweg::Afbreken) and closes the window; later
// progress lines find no window.

#include <QWidget>
#include <functional>
#include <string>

class QLabel;
class QMdiArea;
class QPlainTextEdit;
class QPushButton;

class TForm42 : public QWidget {
  Q_OBJECT
 public:
  /// The open window, or null while none is open.
  static TForm42* Form42;

  /// Closes an open window and opens a new one in `werkblad` (top-level when null).
  /// `bijAfbreken` is called when the button is pressed (may be empty): the road's stop
  /// request.
  static TForm42* Open(QMdiArea* werkblad, std::function<void()> bijAfbreken = {});
  /// Closes the open window, if any.
  static void Sluit();

  explicit TForm42(QWidget* parent = nullptr);
  ~TForm42() override;

  /// Appends one line (an empty text gives an empty line).
  void VoegRegelToe(const std::string& regel);
  /// The button's caption: "Abort" while a calculation runs, "&Close" otherwise.
  void ZetRekenBezig(bool bezig);

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* LabelEffect1;
  QPlainTextEdit* Memo1;
  QPushButton* BitBtn1;

 private:
  void BitBtn1Click();
  std::function<void()> bijAfbreken_;
};
