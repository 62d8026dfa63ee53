#pragma once
// TTipOfDayForm: a small modal window with one tip from the tips file of the language, a
// button for the next tip, one that opens the help page explaining the tip shown, and the
// check box that keeps the setting whether tips appear at start-up. A missing or empty
// tips file leaves the window with its missing-file text and the two buttons off.

#include <QDialog>

#include <memory>
#include <optional>
#include <random>
#include <string>

#include "mainwindow/tips.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QtShell;
class Shell;

class TipVanDeDagVenster : public QDialog {
  Q_OBJECT
 public:
  /// `bestand`: the tips file's name (text 267), looked for in the data folder's tips
  /// folder; `taal`: 0 Dutch, 1 English, 2 German; `seed`: the random draw of the first tip
  /// (the clock by default).
  TipVanDeDagVenster(const std::string& bestand, int taal, Shell& shell, QWidget* parent = nullptr,
                     std::optional<unsigned> seed = std::nullopt);
  ~TipVanDeDagVenster() override;

  /// The next tip.
  void BitBtn2Click();
  /// The help page of the tip shown.
  void BitBtn1Click();
  /// Stores the box's state as the setting TipsOfTheDay.
  void ShowOnStartupClick();
  /// Stores the setting, then closes.
  void BitBtn3Click();

  const TipLijst& Tips() const { return tips_; }

  QLabel* diduknow;
  QLabel* Tip;
  QCheckBox* ShowOnStartup;
  QPushButton* BitBtn1;  // further explanation
  QPushButton* BitBtn2;  // next tip
  QPushButton* BitBtn3;  // close

 private:
  Shell& shell_;
  /// A help page that cannot be opened is said in front of this window.
  std::unique_ptr<QtShell> eigen_;
  int taal_;
  TipLijst tips_;
};
