#pragma once
// TMainForm: the main window of the program. It owns the workspace in which every other
// window opens, holds the program's shell and runs the start-up sequence.

#include <QMainWindow>

#include "core/ui/qtshell.h"

class QMdiArea;

class TMainForm : public QMainWindow {
  Q_OBJECT
 public:
  explicit TMainForm(QWidget* parent = nullptr);

  /// The shell through which engine code called from the windows shows and asks.
  QtShell& shell() { return shell_; }
  QMdiArea* werkblad() const { return werkblad_; }

  /// Sets the caption from the program mode, the version and the current model file.
  void UpdateMainform();
  /// Sets the language base from the chosen language and re-captions the window.
  void TaalKeuze();

 private:
  QtShell shell_;
  QMdiArea* werkblad_;
};
