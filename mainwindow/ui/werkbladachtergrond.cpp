/*
 * Paints a picture, or the plain dark palette brush, as the background of the MDI workspace and
 * opens a web page on a right click. Laad and Toon change the stored state and both end in Teken,
 * which redraws from it; a resize caught by the event filter ends there too. The right click goes
 * from the filter to RechterMuisKnop, which reads the same state plus the public picture number
 * set from outside.
 */
#include "mainwindow/ui/werkbladachtergrond.h"

#include <QDesktopServices>
#include <QEvent>
#include <QImageReader>
#include <QMdiArea>
#include <QMouseEvent>
#include <QUrl>

#include "core/shell.h"
#include "mainwindow/optiekeuzes.h"
#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/qtekst.h"

// The parent is the workspace's window as it is now, so the workspace must already sit in the main
// window, or Van finds nothing there.
WerkbladAchtergrond::WerkbladAchtergrond(QMdiArea* werkblad, Shell& shell)
    : QObject(werkblad->window()), werkblad_(werkblad), viewport_(werkblad->viewport()), shell_(shell) {
  setObjectName("WerkBladAchtergrond");
  OpenAdres = [](const std::string& adres) { return QDesktopServices::openUrl(QUrl(Q(adres))); };
  viewport_->installEventFilter(this);
}

WerkbladAchtergrond* WerkbladAchtergrond::Van(const QObject* hoofd) {
  return hoofd ? hoofd->findChild<WerkbladAchtergrond*>("WerkBladAchtergrond", Qt::FindDirectChildrenOnly) : nullptr;
}

bool WerkbladAchtergrond::Laad(const std::string& pad) {
  QImageReader lezer(Q(pad));
  lezer.setAutoTransform(true);
  const QImage beeld = lezer.read();
  if (beeld.isNull()) return false;
  plaatje_ = QPixmap::fromImage(beeld);
  pad_ = pad;
  Teken();
  return true;
}

void WerkbladAchtergrond::Toon(bool zichtbaar) {
  zichtbaar_ = zichtbaar;
  Teken();
}

void WerkbladAchtergrond::Teken() {
  const QSize maat = werkblad_->viewport()->size();
  // Scaling starts from the stored original, so repeated resizes do not add blur.
  if (zichtbaar_ && !plaatje_.isNull() && !maat.isEmpty())
    werkblad_->setBackground(QBrush(plaatje_.scaled(maat, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
  else
    werkblad_->setBackground(werkblad_->palette().brush(QPalette::Dark));
}

void WerkbladAchtergrond::ZetHint(int taalOffset) {
  const int tekst = KeuzePlaatjeAchtergrond == 1 ? 10 : KeuzePlaatjeAchtergrond == 2 ? 11 : 12;
  werkblad_->viewport()->setToolTip(Q(TResourceLocalizer::Tekst(taalOffset, tekst)));
}

void WerkbladAchtergrond::RechterMuisKnop() {
  // Toon(false) leaves the number at 1 or 2, hence the separate test for a hidden picture.
  if (!zichtbaar_ || plaatje_.isNull() || (KeuzePlaatjeAchtergrond != 1 && KeuzePlaatjeAchtergrond != 2)) return;
  const std::string adres = WerkbladPagina(KeuzePlaatjeAchtergrond);
  if (adres.empty()) return;
  if (OpenAdres && OpenAdres(adres)) return;
  const auto taal = [](int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); };
  shell_.Box(BoxSoort::Fout, taal(333) + adres + taal(334), BoxKnoppen::OK, taal(317));
}

bool WerkbladAchtergrond::eventFilter(QObject* o, QEvent* e) {
  if (o == viewport_) {
    if (e->type() == QEvent::Resize) Teken();
    else if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton)
      RechterMuisKnop();
  }
  return QObject::eventFilter(o, e);
}
