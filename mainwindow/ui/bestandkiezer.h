#pragma once
// The file dialogs of the main window's file commands, behind a small interface so that
// tests can answer them with a chosen path. Filters are in the program's text form
// ("Input 2D (*.kvi)|*.kvi|Input 3D (*.k3i)|*.k3i", mainwindow/bestandsnamen.h); filter
// indices count from 1.

#include <optional>
#include <string>

class QWidget;

class BestandKiezer {
 public:
  struct Keuze {
    std::string pad;      // full path
    int filterIndex = 1;  // the filter the user left selected
  };

  virtual ~BestandKiezer() = default;

  /// Asks for an existing file. Nothing when the user cancels.
  virtual std::optional<Keuze> Openen(QWidget* ouder, const std::string& titel,
                                      const std::string& filter, const std::string& map,
                                      int filterIndex) = 0;

  /// Asks for a file to write, proposing `voorstel` (a name or a full path). The dialog asks
  /// nothing about an existing file: the command does. Nothing when the user cancels.
  virtual std::optional<Keuze> Opslaan(QWidget* ouder, const std::string& titel,
                                       const std::string& filter, const std::string& map,
                                       const std::string& voorstel, int filterIndex) = 0;
};

/// The file dialogs of Qt.
class QtBestandKiezer : public BestandKiezer {
 public:
  std::optional<Keuze> Openen(QWidget* ouder, const std::string& titel, const std::string& filter,
                              const std::string& map, int filterIndex) override;
  std::optional<Keuze> Opslaan(QWidget* ouder, const std::string& titel, const std::string& filter,
                               const std::string& map, const std::string& voorstel,
                               int filterIndex) override;
};
