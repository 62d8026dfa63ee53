#pragma once
// TKV2Werkblad: the choice of the picture on the main window's empty workplace: a clean
// workplace, the built-in frame picture, a picture file of the user's or the picture that
// changes with the hour (the program's own pictures, data/pictures); every choice shows in
// the main window at once. OK stores the choice.

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QGroupBox;
class QPushButton;
class QRadioButton;
class Shell;
class WerkbladAchtergrond;

class WerkbladAchtergrondVenster : public QWidget {
  Q_OBJECT
 public:
  struct Omgeving {
    Shell* shell = nullptr;                   ///< must outlive the window
    WerkbladAchtergrond* werkblad = nullptr;  ///< the main window's workplace picture
    /// The main window re-captions itself (TaalKeuze, which sets the workplace's hint).
    std::function<void()> taalKeuze;
    /// The picture-open dialog; by default Qt's, with every picture format it reads.
    std::function<std::optional<std::string>(QWidget* ouder, const std::string& map)> kiesPlaatje;
    /// The folder of the program's pictures (the frame picture and those of the hour).
    std::string plaatjesMap;
    /// The hour of the day (0 .. 23) that chooses the picture of the hour; by default the
    /// clock's.
    std::function<int()> uur;
  };

  explicit WerkbladAchtergrondVenster(Omgeving omgeving, QWidget* parent = nullptr);
  ~WerkbladAchtergrondVenster() override;

  /// The selected item (0 clean, 1 built-in, 2 a picture file, 3 the picture of the hour).
  int ItemIndex() const;
  /// Selects an item and shows it in the main window at once.
  void Kies(int index);

  QGroupBox* RadioGroup1;
  QRadioButton* Items[4];
  QPushButton* BitBtn1;  // Load picture
  QPushButton* BitBtn2;  // OK
  QPushButton* BitBtn3;  // Help

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void LaadPlaatjeClick();
  int Uur() const;
  void OKClick();
  Omgeving omgeving_;
  std::string gekozenBestand_;  // the file chosen in this window ("" none)
};
