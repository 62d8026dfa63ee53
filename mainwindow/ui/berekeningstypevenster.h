#pragma once
// TForm86: the calculation-type window. The user chooses between the 2D and the 3D
// program and the kind of calculation (static linear, natural frequencies with a
// consistent or lumped mass matrix, geometrically non-linear, and for a built-in example
// influence lines). The choices are model settings, stored in the model file, that every
// later calculation reads. Both take effect on OK. A switch between 2D and 3D with a model
// in memory asks first, then the main window's question to save the model, and starts a
// new, empty model of the new dimension (mainwindow/dimensiewissel.h): a model of one
// dimension is never read with the other's tables. No to either question keeps the window
// open at the model's dimension; Cancel leaves mode and model as they were.
//
// A modal dialog in front of the main window (not a child of the workspace): it opens at
// its size hint, OK is its default button, Escape is Cancel. A kind that this program has
// no calculation road for is listed but cannot be chosen; OK refuses it as no choice.

#include <QDialog>
#include <functional>
#include <string>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class Document;
class Shell;
struct VensterDiensten;

class BerekeningsTypeVenster : public QDialog {
  Q_OBJECT
 public:

  /// What the window asks of the main window; every hook may be empty.
  struct Omgeving {
    Document* document = nullptr;  ///< the document whose calculation kind is chosen
    Shell* shell = nullptr;
    /// The window services, handed to the non-linear settings it opens; may be null.
    const VensterDiensten* diensten = nullptr;
    std::function<void(bool statisch)> instellenMenuCodes;
    std::function<void()> menuInstellen3D;
    std::function<void()> updateMainform;
    /// Re-creates the built-in example for the new calculation kind.
    std::function<void()> keuzeTypeVoorbeeld;
    /// Before a switch of dimension replaces a model: the usual question to save it; false
    /// when the user keeps the model (Cancel, or a save that did not write).
    std::function<bool()> bewaarOpenModel;
    /// After a switch of dimension started a new, empty model: the main window's part of a
    /// new problem (file name, menus, caption).
    std::function<void()> nieuwModel;
  };

  /// Closes an open window and opens a new one, modal to the window of `ouder` (the main
  /// window; application-modal when null).
  static BerekeningsTypeVenster* Open(Omgeving omgeving, QWidget* ouder);

  explicit BerekeningsTypeVenster(Omgeving omgeving, QWidget* parent = nullptr);
  ~BerekeningsTypeVenster() override;

  /// Rebuilds the type list for the mode; no item is selected afterwards.
  void AanpassenRadioGroup1();
  /// Selects the item that matches the model (every activation).
  void FormActivate();
  /// 2D or 3D chosen: rebuilds the type list for that dimension; the mode changes on OK.
  void ModusClick();
  /// The dimension chosen in the window (the model's until the user picks the other).
  bool GekozenDrieD() const;
  /// A calculation type chosen: the plate box only for a static calculation.
  void BerekeningsTypeClick();
  /// The plate box: whether plates are calculated, and the type captions that follow.
  void SchijvenClick();
  void OKClick();
  void AnnulerenClick();  // also Escape
  void reject() override;

  /// Whether this program can calculate the type list's item `item` (0 static, 1 natural
  /// frequencies, 2 geometrically non-linear, 3 influence lines) in 2D or 3D; "" when it
  /// can, else why not (the refusal the calculation would give).
  static std::string NietBeschikbaar(int item, bool drieD);

  /// The selected item of a group, −1 for none.
  int ItemIndex(const QButtonGroup* groep) const;
  void ZetItemIndex(QButtonGroup* groep, int index);

  QGroupBox* RadioGroup2;
  QGroupBox* RadioGroup1;
  QButtonGroup* Groep2;
  QButtonGroup* Groep1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QPushButton *BitBtn1, *BitBtn4, *BitBtn3;

  bool EmergencyClose = true;
  bool SchijfBerekenen2DVorig = false;
  /// The settings window of the geometric non-linear calculation was opened by the first
  /// OK on that kind (2D and 3D apart); the next OK takes it over and closes.
  bool InstellenGeometrischNL = false;
  bool InstellenGeometrischNL3D = false;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool event(QEvent* e) override;

 private:
  void VulGroep(QGroupBox* box, QButtonGroup* groep, const QStringList& items, int voor);
  void Sluit();
  /// OK with the other dimension than the model's: the questions and the new, empty model
  /// (DimensieWisselVraagtEerst, BeginModelVanDimensie). False when the user keeps the model;
  /// the window then shows the model's dimension again.
  bool WisselDimensie(bool drieD);
  /// The two steps of the geometric non-linear kind: the first opens the settings window
  /// and keeps this one open (false); the second shows text 2640 and takes the settings
  /// over, true when they were taken and both windows may close.
  bool NietLineaireInstellingen(bool& geopend);
  Omgeving omgeving_;
};
