#pragma once
// TForm94: the result of the version check ("Version check"). When the installed version
// is the latest, a small window with the message and the close button; when a newer one
// exists, the message, the published changes (their web addresses clickable: http, https
// and mailto only) and the download of the update.
//
// The download fetches the update archive from the site into the user's download folder
// and compares its SHA-256 with the checksum the version file gives; only a matching file
// is kept, and the folder is shown so that the engineer installs it himself. Nothing is
// unpacked or run. Escape stops a running download. A modeless window on top of the
// others, placed where it was last (section "Form94"); the last one opened is the open one
// of its class.

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>

#include "mainwindow/versiecontrole.h"

class QFile;
class QCryptographicHash;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QPushButton;
class QTextBrowser;
class QTimer;
class QUrl;
class QWidget;
class Shell;
struct VensterDiensten;

class NieuweVersieVenster : public QDialog {
  Q_OBJECT
 public:
  struct Gegevens {
    bool nieuwer = false;      // NieuweVersieBeschikbaar
    VersieBestand versie;      // number, notes, checksum
    std::string site;          // the base address (home page, archive under it)
  };

  /// `diensten` opens the addresses (OpenWebAdres).
  NieuweVersieVenster(Shell& shell, const VensterDiensten& diensten, Gegevens g, QWidget* ouder = nullptr);
  ~NieuweVersieVenster() override;

  /// Closes an open new-version window and opens a new one; it becomes the open one
  /// (windows/ui/openvensters.h).
  static NieuweVersieVenster* Open(Shell& shell, const VensterDiensten& diensten, Gegevens g,
                                   QWidget* ouder = nullptr);

  QWidget* Panel1;
  QLabel *LabelEffect1, *Image1, *Panel2;
  QTextBrowser* RichEdit1;
  QPushButton *BitBtn2, *BitBtn3, *BitBtn1;
  QWidget* Panel3;
  QLabel *Label1, *Label2;
  QProgressBar* ProgressBar1;
  QTimer* Timer1;

  bool FCanceled = false;        // the user stopped the download
  bool DownLoadGestart = false;  // a download is running
  bool DownLoadCompleet = true;  // the close button may close

  /// The folder the archive goes to (default: the user's download folder).
  std::string downloadMap;
  /// The time limit of the download without progress [ms].
  int tijdslimietMs = 60000;

  /// The archive's place: downloadMap + "/ORVENDAL.zip".
  std::string ArchiefPad() const;

  void BitBtn2Click();  // download
  void BitBtn3Click();  // home page
  void BitBtn1Click();  // close
  /// A click on an address in the change list: opened only when it is http, https or mailto.
  void LinkClick(const QUrl& adres);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void DownloadKlaar();
  void Mislukt(const std::string& reden);
  void StopDownload();
  void ZetDownloadStaat(bool loopt);
  Shell& shell_;
  const VensterDiensten& diensten_;
  Gegevens g_;
  bool linksRechts_ = false;  // LinksRechts: the blink state
  std::unique_ptr<QNetworkAccessManager> net_;
  QPointer<QNetworkReply> reply_;
  std::unique_ptr<QFile> bestand_;
  std::unique_ptr<QCryptographicHash> som_;
};

