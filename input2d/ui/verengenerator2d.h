#pragma once
// TForm118: the generator of the 2D spring-supported nodes: one row appended for every node
// of a list, with the same three stiffnesses and, with plastic springs, the same six limits.
// The spring table, when open, checks its edited cells as its OK does before the rows are
// appended and then shows them; its Cancel takes them back. The limit fields are usable only with plastic springs (checked again
// whenever the window is activated).

#include <vector>

#include "windows/ui/generatorvenster.h"

class InvoerDocument;
class QLabel;
class QLineEdit;

class VerenGenerator2D : public GeneratorVenster {
  Q_OBJECT
 public:
  VerenGenerator2D(InvoerDocument& document, Shell& shell, QWidget* eigenaar);

  QLineEdit* MaskEdit3 = nullptr;  // X stiffness
  QLineEdit* MaskEdit2 = nullptr;  // Y stiffness
  QLineEdit* MaskEdit6 = nullptr;  // rotation stiffness
  QLineEdit* MaskEdit4 = nullptr;  // X maximum
  QLineEdit* MaskEdit5 = nullptr;  // X minimum
  QLineEdit* MaskEdit7 = nullptr;  // Y maximum
  QLineEdit* MaskEdit8 = nullptr;  // Y minimum
  QLineEdit* MaskEdit9 = nullptr;  // rotation maximum
  QLineEdit* MaskEdit10 = nullptr;  // rotation minimum

  /// The limit fields follow PlastischeVeren; the node count is shown anew.
  void Activeer();

 protected:
  std::string ControleerWaarden() override;
  bool Genereer(const std::vector<int>& lijst) override;
  bool event(QEvent* e) override;

 private:
  std::vector<QWidget*> grenzen_;  // the labels and fields of the limits
};
