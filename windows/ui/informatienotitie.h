#pragma once
// TForm46: the information notice, a small window that stays on top while a plot window or
// the numeric output prepares a drawing, a print or a report. Its yellow line says what is
// being done: "Start of the execution" until its caller writes its own text, and from then
// on each progress line of the program's shell (QtShell::Voortgang) while it is open. At
// most one is open: opening a new one closes the one before.

#include <QWidget>

#include <string>

class QLabel;

class InformatieNotitie : public QWidget {
  Q_OBJECT
 public:
  explicit InformatieNotitie(QWidget* eigenaar = nullptr);
  ~InformatieNotitie() override;

  /// Closes an open notice, shows a new one owned by `eigenaar` with `tekst` in its yellow
  /// line ("" keeps "Start of the execution") and paints it at once (pending events other
  /// than the user's are handled for that).
  static InformatieNotitie* Open(QWidget* eigenaar, const std::string& tekst = {});
  /// The open notice, or null.
  static InformatieNotitie* Huidig();
  /// Closes the open notice, when there is one.
  static void Sluit();
  /// Writes `tekst` into the yellow line of the open notice and paints it at once; nothing
  /// when none is open.
  static void ZetRegel(const std::string& tekst);

  QLabel* Label2;  // "Progress of the preparation for the output"
  QLabel* Label1;  // the yellow line

 protected:
  void closeEvent(QCloseEvent* e) override;
};

/// The notice for the length of a scope: opened by the constructor (as Open), closed when
/// the scope ends, also when the work in it throws.
class InformatieNotitieTijdens {
 public:
  InformatieNotitieTijdens(QWidget* eigenaar, const std::string& tekst) { InformatieNotitie::Open(eigenaar, tekst); }
  ~InformatieNotitieTijdens() { InformatieNotitie::Sluit(); }
  InformatieNotitieTijdens(const InformatieNotitieTijdens&) = delete;
  InformatieNotitieTijdens& operator=(const InformatieNotitieTijdens&) = delete;
};
