#pragma once
// The picture on the main window's empty workplace (WerkBladAchtergrond), stretched over the
// workspace behind the child windows: none, or a picture file. The right mouse button on
// one of the two pictures of the hour opens the page about it, when the settings give one
// (mainwindow/optiekeuzes.h: WerkbladPagina).

#include <QObject>
#include <QPixmap>

#include <functional>
#include <string>

class QMdiArea;
class QWidget;
class Shell;

class WerkbladAchtergrond : public QObject {
  Q_OBJECT
 public:
  /// Paints behind the child windows of `werkblad`; `shell` shows the message of a page
  /// that cannot be opened and must outlive this object.
  WerkbladAchtergrond(QMdiArea* werkblad, Shell& shell);

  /// The workplace picture of the main window `hoofd` (null when it has none).
  static WerkbladAchtergrond* Van(const QObject* hoofd);

  /// Loads the picture file `pad`; false (and the picture as it was) when it cannot be read.
  bool Laad(const std::string& pad);
  /// Shows or hides the picture (hidden, the workspace is plain).
  void Toon(bool zichtbaar);
  bool Zichtbaar() const { return zichtbaar_; }
  /// Whether a picture is loaded, and its file.
  bool HeeftPlaatje() const { return !plaatje_.isNull(); }
  const std::string& Pad() const { return pad_; }

  /// Which picture shows: 1 or 2 for the two pictures of the hour, 3 otherwise.
  int KeuzePlaatjeAchtergrond = 3;
  /// The folder of the chosen picture.
  std::string DirectoryWerkblad;

  /// The hint of the workplace: text 10, 11 or 12 by KeuzePlaatjeAchtergrond.
  void ZetHint(int taalOffset);

  /// The right mouse button on the workplace: with picture 1 or 2 shown, opens the page
  /// about it (from the settings); a page that cannot be opened is reported as "Impossible
  /// to reach '<address>'...". Nothing for picture 3 or without an address.
  void RechterMuisKnop();

  /// Opens a web address; by default the desktop's browser. True when it was opened.
  std::function<bool(const std::string& adres)> OpenAdres;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Teken();
  QMdiArea* werkblad_;
  /// The workspace's viewport, whose events the filter takes: kept, so that the filter never
  /// asks the workspace for it while the workspace is being destroyed (its viewport still
  /// gets events then).
  QWidget* viewport_;
  Shell& shell_;
  QPixmap plaatje_;
  std::string pad_;
  bool zichtbaar_ = false;
};
