/*
 * Shows the outcome of the version check and runs the download of the update as a chain of network
 * signals. BitBtn2Click checks the data and opens a ".part" file, the readyRead handler writes and
 * hashes each block, and DownloadKlaar compares the checksum and gives the file its final name.
 * reply_, bestand_ and som_ belong to the running download; a null reply_ means that there is
 * nothing left to finish or stop. Failures end in Mislukt, which offers the home page, while
 * closing or destroying the window goes through StopDownload, which shows no message.
 */
#include "mainwindow/ui/nieuweversievenster.h"

#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdio>
#include <limits>

#include "core/instellingen.h"
#include "core/shell.h"
#include "mainwindow/ui/versiecontrole.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/vensterdiensten.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

// Both look the text up at each call in the language set at that moment; the QString goes to the
// widgets, the std::string to the message boxes.
QString TNieuw(int n) { return QString::fromStdString(TResourceLocalizer::Tekst(instellingen().TaalOffset, n)); }
std::string TNieuwS(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

}  // namespace

// `shell` and `diensten` are kept as references and must outlive the window. It deletes itself on
// close, so it must be made with new, as Open does.
NieuweVersieVenster::NieuweVersieVenster(Shell& shell, const VensterDiensten& diensten, Gegevens g, QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      shell_(shell),
      diensten_(diensten),
      g_(std::move(g)) {
  setObjectName("TForm94");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TNieuw(3851));
  setToolTip(TNieuw(5190));
  // Qt gives an empty path when it can't determine the download folder; the home folder then takes
  // its place.
  downloadMap = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation).toStdString();
  if (downloadMap.empty()) downloadMap = QDir::homePath().toStdString();

  auto* hoofd = new QVBoxLayout(this);
  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  auto* boven = new QHBoxLayout(Panel1);
  boven->setContentsMargins(0, 0, 0, 0);
  LabelEffect1 = new QLabel(Panel1);
  LabelEffect1->setObjectName("LabelEffect1");
  LabelEffect1->setWordWrap(true);
  LabelEffect1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  LabelEffect1->setMargin(8);
  QFont vet = LabelEffect1->font();
  vet.setBold(true);
  LabelEffect1->setFont(vet);
  boven->addWidget(LabelEffect1, 1);
  Image1 = new QLabel(Panel1);
  Image1->setObjectName("Image1");
  Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
  boven->addWidget(Image1, 0, Qt::AlignTop);
  hoofd->addWidget(Panel1);

  Panel2 = new QLabel(TNieuw(3855), this);
  Panel2->setObjectName("Panel2");
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel2->setAlignment(Qt::AlignCenter);
  Panel2->setMargin(4);
  hoofd->addWidget(Panel2);

  RichEdit1 = new QTextBrowser(this);
  RichEdit1->setObjectName("RichEdit1");
  RichEdit1->setReadOnly(true);
  // Links are opened by LinkClick alone, never by the browser itself.
  RichEdit1->setOpenLinks(false);
  RichEdit1->setOpenExternalLinks(false);
  RichEdit1->setStyleSheet("QTextBrowser { background-color: #00FFFF; color: black; }");
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(RichEdit1, &QTextBrowser::anchorClicked, this, &NieuweVersieVenster::LinkClick);
  hoofd->addWidget(RichEdit1, 1);

  Panel3 = new QFrame(this);
  Panel3->setObjectName("Panel3");
  auto* voortgang = new QVBoxLayout(Panel3);
  voortgang->setContentsMargins(0, 0, 0, 0);
  Label1 = new QLabel(TNieuw(3857), Panel3);
  Label1->setObjectName("Label1");
  ProgressBar1 = new QProgressBar(Panel3);
  ProgressBar1->setObjectName("ProgressBar1");
  // An empty range makes the bar a busy indicator, until the size of the archive is known.
  ProgressBar1->setRange(0, 0);
  Label2 = new QLabel(Panel3);
  Label2->setObjectName("Label2");
  Label2->setTextInteractionFlags(Qt::TextSelectableByMouse);
  voortgang->addWidget(Label1);
  voortgang->addWidget(ProgressBar1);
  voortgang->addWidget(Label2);
  Panel3->hide();
  hoofd->addWidget(Panel3);

  auto* knoppen = new QHBoxLayout;
  BitBtn2 = new QPushButton(TNieuw(3856), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setToolTip(TNieuw(5188));
  BitBtn2->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  // Without this a focused button in a dialog would take Enter; now Enter goes to the default
  // button BitBtn1.
  BitBtn2->setAutoDefault(false);
  BitBtn3 = new QPushButton(TNieuw(9189), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setToolTip(TNieuw(5189));
  BitBtn3->setAutoDefault(false);
  BitBtn1 = new QPushButton(TNieuw(364), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  knoppen->addWidget(BitBtn2);
  knoppen->addWidget(BitBtn3);
  knoppen->addStretch(1);
  knoppen->addWidget(BitBtn1);
  hoofd->addLayout(knoppen);
  connect(BitBtn2, &QPushButton::clicked, this, &NieuweVersieVenster::BitBtn2Click);
  connect(BitBtn3, &QPushButton::clicked, this, &NieuweVersieVenster::BitBtn3Click);
  connect(BitBtn1, &QPushButton::clicked, this, &NieuweVersieVenster::BitBtn1Click);

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(500);
  // Each 500 ms the icon changes sides on the download button, so a full blink takes one second.
  // The timer starts only when there is a newer version.
  connect(Timer1, &QTimer::timeout, this, [this] {
    linksRechts_ = !linksRechts_;
    BitBtn2->setLayoutDirection(linksRechts_ ? Qt::RightToLeft : Qt::LeftToRight);
  });

  if (g_.nieuwer) {
    char nummer[32];
    // Two decimals, padded to five characters: 7.1 becomes " 7.10", and trimmed() removes the
    // space again before the sentence is put together.
    std::snprintf(nummer, sizeof nummer, "%5.2f", g_.versie.nummer);
    LabelEffect1->setText(TNieuw(3853) + QString::fromUtf8(ProgrammaVersie.data(), int(ProgrammaVersie.size())) + ". " +
                          TNieuw(3854) + QString::fromLatin1(nummer).trimmed() + ".");
    RichEdit1->setHtml(QString::fromStdString(VersieNotitiesHtml(g_.versie.notities)));
    Timer1->start();
    resize(680, 480);
  } else {
    LabelEffect1->setText(TNieuw(3852));
    // Leaves the message and the close button; with BitBtn2 hidden no download can be started
    // here. The casts give the list one element type.
    for (QWidget* w : {static_cast<QWidget*>(Panel2), static_cast<QWidget*>(RichEdit1), static_cast<QWidget*>(BitBtn2),
                       static_cast<QWidget*>(BitBtn3), static_cast<QWidget*>(Image1)})
      w->hide();
    setMinimumWidth(460);
  }
  Label2->setText(QString::fromStdString(ArchiefPad()));
}

// Also covers a window deleted without being closed, so that no ".part" file stays behind. After a
// normal close reply_ is already null and StopDownload returns at once.
NieuweVersieVenster::~NieuweVersieVenster() {
  StopDownload();
  MeldGesloten(this);
}

NieuweVersieVenster* NieuweVersieVenster::Open(Shell& shell, const VensterDiensten& diensten, Gegevens g,
                                               QWidget* ouder) {
  if (auto* open = OpenVenster<NieuweVersieVenster>()) {
    // close() comes first because it hides the window, and hideEvent then stores the place that
    // the new window restores below. Deleting it directly, not waiting for the deferred deletion,
    // makes the old window report itself closed before the new one is reported open.
    open->close();
    delete open;
  }
  auto* w = new NieuweVersieVenster(shell, diensten, std::move(g), ouder);
  MeldOpen(w);
  HerstelVensterPositie(w, "Form94");
  ToonOpScherm(w);
  return w;
}

// Worked out anew from downloadMap at each call. The ".part" name is made from this path too, so
// the final rename stays within one folder.
std::string NieuweVersieVenster::ArchiefPad() const {
  return (QDir(QString::fromStdString(downloadMap)).filePath(QString::fromUtf8(UpdateArchiefNaam.data(),
                                                                                int(UpdateArchiefNaam.size()))))
      .toStdString();
}

// The close button follows DownLoadCompleet and not `loopt`, so a caller must set that flag before
// calling this.
void NieuweVersieVenster::ZetDownloadStaat(bool loopt) {
  DownLoadGestart = loopt;
  Panel3->setVisible(loopt);
  BitBtn2->setEnabled(!loopt);
  BitBtn1->setEnabled(DownLoadCompleet);
}

void NieuweVersieVenster::BitBtn2Click() {
  if (DownLoadGestart) return;
  // Without a published checksum nothing could be trusted: nothing is fetched.
  if (!IsSha256Tekst(g_.versie.sha256)) {
    Mislukt(TNieuwS(9833) + " ");
    return;
  }
  // An address that may not be fetched is refused before any file is made.
  const std::string adres = AdresOnder(g_.site, UpdateArchiefNaam);
  if (!VeiligWebAdres(adres)) {
    Mislukt("");
    return;
  }
  // Set only after the refusals above, so a download that never began leaves the close button
  // working.
  DownLoadCompleet = false;
  QDir().mkpath(QString::fromStdString(downloadMap));
  // The data goes to a temporary name, so the archive's own name is given only after the checksum
  // matched. A remainder of an earlier attempt is removed first.
  const QString deel = QString::fromStdString(ArchiefPad() + ".part");
  QFile::remove(deel);
  bestand_ = std::make_unique<QFile>(deel);
  if (!bestand_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    bestand_.reset();
    Mislukt("");
    return;
  }
  // The sum grows along with the writing, so the finished file need not be read again.
  som_ = std::make_unique<QCryptographicHash>(QCryptographicHash::Sha256);
  // An earlier Escape can have left this true, and DownloadKlaar would then reject the new
  // download.
  FCanceled = false;
  ProgressBar1->setRange(0, 0);
  ZetDownloadStaat(true);

  if (!net_) net_ = std::make_unique<QNetworkAccessManager>();
  reply_ = HaalOp(*net_, adres, tijdslimietMs);
  // Each block goes to the sum and to the file, so both cover the same bytes in the same order. A
  // short write, as on a full disk, aborts the reply; that ends in DownloadKlaar with an error
  // set.
  connect(reply_, &QNetworkReply::readyRead, this, [this] {
    if (!reply_ || !bestand_) return;
    const QByteArray blok = reply_->readAll();
    som_->addData(blok);
    if (bestand_->write(blok) != blok.size()) reply_->abort();
  });
  connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 ontvangen, qint64 totaal) {
    // The total is -1 while the size is unknown, and the bar counts in int: an archive of
    // 3,000,000,000 bytes exceeds 2,147,483,647, so the bar stays a busy indicator.
    if (totaal > 0 && totaal <= std::numeric_limits<int>::max()) {
      ProgressBar1->setRange(0, int(totaal));
      ProgressBar1->setValue(int(std::min(ontvangen, totaal)));
    }
  });
  connect(reply_, &QNetworkReply::finished, this, &NieuweVersieVenster::DownloadKlaar);
}

// Runs when the reply finishes, whether well, with an error or aborted. A null reply_ means
// StopDownload has already cleaned up. The reply is released with deleteLater because this runs
// inside its own signal.
void NieuweVersieVenster::DownloadKlaar() {
  QNetworkReply* r = reply_;
  if (!r) return;
  reply_ = nullptr;
  r->deleteLater();
  const QString deel = bestand_ ? bestand_->fileName() : QString();
  // Status 200 is required because other answers without a network error need not carry the
  // archive. The address is checked again on the reply, since after a redirect it can differ from
  // the one asked for.
  bool goed = bestand_ && !FCanceled && r->error() == QNetworkReply::NoError &&
              r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200 &&
              VeiligWebAdres(r->url().toString().toStdString());
  if (goed) {
    // Bytes that came after the last readyRead still belong to the file and the sum. The flush
    // brings out a write error while the result can still be rejected.
    const QByteArray rest = r->readAll();
    som_->addData(rest);
    goed = bestand_->write(rest) == rest.size() && bestand_->flush();
  }
  // The file must be closed before it is renamed or removed below; some platforms refuse either on
  // an open file.
  if (bestand_) bestand_->close();
  bestand_.reset();
  ZetDownloadStaat(false);

  if (FCanceled || !goed) {
    QFile::remove(deel);
    Mislukt("");
    return;
  }
  // toHex gives 64 lowercase digits and the comparison is exact, so the published checksum must be
  // in lowercase too.
  if (som_->result().toHex().toStdString() != g_.versie.sha256) {
    QFile::remove(deel);
    Mislukt(TNieuwS(9832) + " ");
    return;
  }
  const QString pad = QString::fromStdString(ArchiefPad());
  // QFile::rename does not overwrite, so an older archive has to go first. This happens only after
  // the checksum matched: a failed download leaves the older archive in place.
  QFile::remove(pad);
  if (!QFile::rename(deel, pad)) {
    QFile::remove(deel);
    Mislukt("");
    return;
  }
  // ZetDownloadStaat ran while this was still false and disabled the close button, so the button
  // is enabled here separately.
  DownLoadCompleet = true;
  BitBtn1->setEnabled(true);
  shell_.Box(BoxSoort::Informatie, TNieuwS(9830) + ArchiefPad() + TNieuwS(9831));
  diensten_.OpenWebAdres(QUrl::fromLocalFile(QString::fromStdString(downloadMap)));
}

// `reden` is put directly before the question, so callers end it with a space or pass "". This
// does not clean up the download; callers have dropped the file and the state before they come
// here.
void NieuweVersieVenster::Mislukt(const std::string& reden) {
  Panel3->hide();
  if (shell_.Box(BoxSoort::Waarschuwing, reden + TNieuwS(5187), BoxKnoppen::JaNee) != BoxAntwoord::Ja) return;
  // The home page is offered; the program goes on as it was (nothing unsaved is lost).
  if (!VeiligWebAdres(g_.site) || !diensten_.OpenWebAdres(QUrl(QString::fromStdString(g_.site))))
    shell_.Box(BoxSoort::Fout, TNieuwS(288), BoxKnoppen::OK, TNieuwS(317));
}

// Stops without a message, for a window that is going away. reply_ is cleared before abort(),
// because abort() emits finished and DownloadKlaar would otherwise treat it as a failure and ask
// about the home page.
void NieuweVersieVenster::StopDownload() {
  if (!reply_) return;
  FCanceled = true;
  QNetworkReply* r = reply_;
  reply_ = nullptr;
  r->abort();
  r->deleteLater();
  if (bestand_) {
    const QString deel = bestand_->fileName();
    bestand_->close();
    bestand_.reset();
    QFile::remove(deel);
  }
  DownLoadGestart = false;
}

void NieuweVersieVenster::BitBtn3Click() {
  // The address is opened only when the check passes; a refused address and a failed opening give
  // the same error message.
  if (!VeiligWebAdres(g_.site) || !diensten_.OpenWebAdres(QUrl(QString::fromStdString(g_.site))))
    shell_.Box(BoxSoort::Fout, TNieuwS(318), BoxKnoppen::OK, TNieuwS(317));
}

void NieuweVersieVenster::BitBtn1Click() {
  if (DownLoadCompleet) close();
}

void NieuweVersieVenster::LinkClick(const QUrl& adres) {
  const std::string tekst = adres.toString().toStdString();
  if (KlikbaarAdres(tekst)) diensten_.OpenWebAdres(adres);
}

void NieuweVersieVenster::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    // Escape stops a running download; otherwise it does nothing.
    if (DownLoadGestart && reply_) {
      // Set before the message: if the download finishes while the message is open, DownloadKlaar
      // still rejects it. In that case reply_ is null afterwards, hence the second test before
      // abort().
      FCanceled = true;
      shell_.Box(BoxSoort::Waarschuwing, TNieuwS(5191));
      if (reply_) {
        reply_->abort();  // finished: the failure road
      }
    }
    // QDialog would close the window on Escape, so the key ends here.
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

void NieuweVersieVenster::closeEvent(QCloseEvent* e) {
  StopDownload();
  QDialog::closeEvent(e);
}

// Closing hides the window too, so this one place stores the position for both.
void NieuweVersieVenster::hideEvent(QHideEvent* e) {
  BewaarVensterPositie(this, "Form94");
  QDialog::hideEvent(e);
}
