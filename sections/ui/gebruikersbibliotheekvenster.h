#pragma once
// GebruikersBibliotheekVenster: what the 2D (GebruikersBibliotheekVenster2D) and the 3D
// (GebruikersBibliotheekVenster3D) user library editors share. A tree of categories and
// sections (sections/gebruikersbibliotheek.h), sorted by name, with the values of the
// selected section in boxes; new category, new section, copy, delete, open and save; the
// hand-over of a section to the open generator, or of one category's sections to the open
// design-list composer (sections/ui/sectieontvangers.h); a section dragged by its name onto
// the number of a bar in a bar-property table.
//
// The library opened when the window opens is "Default.USection" ("Default.USection3D") in
// the sections folder. Names are trimmed on entry. Unsaved changes are asked about whenever
// the window closes (also while a composer is open or when its opener closes it); a save
// that fails keeps the changed mark. A library that cannot be read leaves the tree as it
// was, save a missing companion file, which empties the tree and the library name.

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sections/gebruikersbibliotheek.h"
#include "sections/ui/sectieontvangers.h"

class InvoerDocument;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class Shell;

class GebruikersBibliotheekVenster : public QWidget {
  Q_OBJECT
 public:
  ~GebruikersBibliotheekVenster() override;

  /// The program-wide unsaved-changes mark of that kind (`BibliotheekGewijzigd2D`, 3D).
  static bool& Gewijzigd(bool drieD);

  void Klik();                  ///< a click in the tree (TreeView1Click)
  void NieuweCategorieClick();  ///< "New category" (Button5)
  void NieuweSectieClick();     ///< "New section" (Button1)
  void KopieerClick();          ///< "Copy" (Button3)
  void VerwijderClick();        ///< "Delete" (Button4)
  void OpenClick();             ///< "Open library" (BitBtn4)
  /// "Save into library" (BitBtn5); true when the library was written.
  bool OpslaanClick();
  void OverdrachtClick();       ///< the hand-over button (BitBtn1)

  /// Reads the library `pad` into the tree, reporting what goes wrong; true when read.
  bool LeesBibliotheek(const std::string& pad);
  /// The tree as the library files hold it.
  std::vector<BibliotheekKnoop> Knopen() const;
  /// The section or category named `tekst` (the first in tree order), or null.
  QTreeWidgetItem* Zoek(const std::string& tekst) const;
  /// Makes `item` the selected node (as a click does).
  void Kies(QTreeWidgetItem* item);
  /// The record of a section node.
  std::vector<double> Waarden(const QTreeWidgetItem* item) const;
  /// The description of a section node.
  std::string Beschrijving(const QTreeWidgetItem* item) const;
  /// A drag of `item` began: it is shown and handed over as the shared record.
  void SleepBegonnen(QTreeWidgetItem* item);

  /// Asks a text (caption, prompt); empty when cancelled. Replaceable for tests.
  std::function<std::optional<std::string>(const std::string& titel, const std::string& vraag)> VraagTekst;
  /// The folder the file dialog starts in: to open, the sections folder; to save, that
  /// folder where the user may write there, else the user's own folder (never the program's
  /// shipped data).
  std::string BibliotheekMap(bool opslaan) const;
  /// Asks a library file (to save, or to open); "" when cancelled. Replaceable for tests.
  std::function<std::string(bool opslaan)> KiesBestand;
  /// Starts the drag of the shared record. Replaceable for tests.
  std::function<void()> Slepen;

  QTreeWidget* TreeView1 = nullptr;
  QLabel* Label5 = nullptr;        // current library name
  QLabel* Label2 = nullptr;        // shown description
  QPushButton* Button5 = nullptr;  // New category
  QPushButton* Button1 = nullptr;  // New section
  QPushButton* Button3 = nullptr;  // Copy
  QPushButton* Button4 = nullptr;  // Delete
  QPushButton* BitBtn4 = nullptr;  // Open library
  QPushButton* BitBtn5 = nullptr;  // Save into library
  QPushButton* BitBtn1 = nullptr;  // hand-over
  QPushButton* BitBtn2 = nullptr;  // Close
  QPushButton* BitBtn3 = nullptr;  // Help
  /// The value boxes in the order of the stored values.
  std::vector<QLineEdit*> Vakken;

 protected:
  /// `ontvangers` take the sections handed on.
  GebruikersBibliotheekVenster(InvoerDocument& document, Shell& shell, SectieOntvangers ontvangers, QWidget* eigenaar,
                               bool drieD);
  void closeEvent(QCloseEvent* e) override;

 private:
  std::string Tekst(int n) const;
  bool IsSectie(const QTreeWidgetItem* item) const;
  void Toon(const QTreeWidgetItem* item);
  void LeegVakken(int tot);
  void Knoppen();
  void VakGetypt(int i, const QString& tekst);
  void VulBoom(const std::vector<BibliotheekKnoop>& knopen);
  void ZetGekozen(const QTreeWidgetItem* item);
  void LeesStandaardBibliotheek();
  void Sorteer();
  QTreeWidgetItem* VoegSectieToe(QTreeWidgetItem* categorie, const std::string& naam);

  InvoerDocument& document_;
  Shell& shell_;
  const SectieOntvangers ontvangers_;
  bool drieD_;
  bool vullen_ = false;
  std::vector<QLabel*> vakLabels_;
};
