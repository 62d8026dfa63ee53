#pragma once
// HulpPaginaVenster: the program's own help window. The shipped help pages are local HTML
// files; they show here, in a text browser with Contents (the start page of the page's
// language), Back and Forward, so that help opens on every machine, also one without a
// desktop browser. One window serves the whole program: a new page shows in it and brings
// it to the front. Asked from a window that stays on top it stays on top as well; asked
// while a modal dialog runs it belongs to that dialog, so that it can be used, and stays
// open on its own when the dialog closes.

#include <QWidget>

#include <string>

class QPushButton;
class QString;
class QTextBrowser;

class HulpPaginaVenster : public QWidget {
  Q_OBJECT
 public:
  /// Shows the local page `pad` in the help window (made when none is open), at its section
  /// when `pad` ends in "#" and the id of a heading. False, and nothing shown, when the file
  /// cannot be read.
  static bool Toon(const std::string& adres);
  /// The open help window, or null.
  static HulpPaginaVenster* Instantie();
  ~HulpPaginaVenster() override;

  QTextBrowser* Browser = nullptr;
  QPushButton* InhoudKnop = nullptr;
  QPushButton* TerugKnop = nullptr;
  QPushButton* VooruitKnop = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  HulpPaginaVenster();
  /// The section with the id `anker` of the page shown at the top of the view, also the
  /// last section of a page.
  void NaarSectie(const QString& anker);
  void ZetTitel();
};
