#pragma once
// TZoekDialoog: the find dialog and the find-and-replace dialog of the report editor
// (FindDialog1, ReplaceDialog1). Modeless; it only collects the text and the options and
// signals the editor, which searches.

#include <QDialog>
#include <QTextDocument>

#include "windows/ui/veldrijen.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class ZoekVenster : public QDialog {
  Q_OBJECT
 public:
  /// `vervangen`: the replace dialog (with the replace text, Replace and Replace All).
  ZoekVenster(bool vervangen, QWidget* parent);

  QString FindText() const;
  void SetFindText(const QString& s);
  QString ReplaceText() const;
  void SetReplaceText(const QString& s);
  bool MatchCase() const;
  bool WholeWord() const;
  bool Omlaag() const;  // the direction: down (forward) or up
  /// The options as search flags (case, whole word, and backward when up).
  QTextDocument::FindFlags Opties() const;

  QLineEdit* zoekVeld;
  QLineEdit* vervangVeld = nullptr;
  QCheckBox* hoofdletters;
  QCheckBox* heleWoorden;
  QRadioButton* omhoog;
  QRadioButton* omlaag;
  QPushButton* zoekKnop;
  QPushButton* vervangKnop = nullptr;
  QPushButton* allesKnop = nullptr;

 signals:
  void Zoek();
  void Vervang();
  void VervangAlles();

 private:
  VeldRijen rijen_;  // the find and replace texts and the two options
};
