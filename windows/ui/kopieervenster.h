#pragma once
// KopieerVenster: what the copy dialogs of the load tables share. A small window that
// belongs to its table: the source (a bar or node number), a list of targets
// ("3,4,7-10,2"), the count of bars or nodes, the case (and, for a table with direction
// pages, the direction) the table shows, and Copy and Close. A source outside the model is
// refused and nothing is copied; a target bar too short for a load with places along the
// bar is left out and named; the copy is an edit of the table, one step of its undo list,
// so the table's Undo and Cancel take it back as well.

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Shell;

class KopieerVenster : public QWidget {
  Q_OBJECT
 public:
  /// Copy: the source and the list checked, a question, then the copy and the table shows it.
  void KopieerClick();
  /// The case shown by the table, in Panel3, and its direction in Panel4.
  void ToonGeval();

  QComboBox* ComboBox1 = nullptr;  // the source
  QLineEdit* Lijst = nullptr;      // the target list
  QLabel* Label3 = nullptr;        // the number of bars or nodes
  QLabel* Panel3 = nullptr;        // the base case
  QLabel* Panel4 = nullptr;        // the direction (only for a table with direction pages)
  QPushButton* BitBtn1 = nullptr;  // Copy
  QPushButton* BitBtn2 = nullptr;  // Close

 protected:
  /// The texts, names and table hooks of one dialog.
  struct Opdracht {
    const char* naam;       // objectName of the window
    const char* lijstNaam;  // objectName of the target list
    int titel, kop, bronLabel, lijstLabel, hint, aantalLabel;
    std::function<int()> aantal;  // the bars or nodes of the model
    std::function<int()> geval;   // the case the table shows
    /// The table's typed cells taken first; false when one cannot be read.
    std::function<bool()> cellenLeesbaar;
    /// Copies source `van` to every number of `naar` in the table's case, and the table
    /// shows it. Returns whether anything was copied.
    std::function<bool(int van, const std::vector<int>& naar)> kopieer;
    /// The direction the table shows, as its caption; empty for a table without directions.
    std::function<std::string()> richting = {};
    /// The targets of `naar` on which source `van`'s load would lie beyond their end: they
    /// are left out of the copy and named. Empty: every target takes the copy.
    std::function<std::vector<int>(int van, const std::vector<int>& naar)> teKort = {};
    /// The report of a copy that copied something (the bar loads' own text by default).
    int gekopieerdTekst = 4476;
  };

  KopieerVenster(QWidget& tabel, Shell& shell, Opdracht opdracht);

 private:
  Shell& shell_;
  Opdracht opdracht_;
};
