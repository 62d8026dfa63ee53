#include "windows/ui/qtshell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <optional>

#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/informatienotitie.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/vensterplaatsing.h"
#include "windows/ui/vluchtigenotitie.h"

namespace {

// A message box as wide as its title needs (TitelBreedte) and as high as the screen at most:
// the library sizes a box to its text, and each time its layout asks again, reckoning the
// title with the narrow font of a workspace title bar (a window manager cut long titles) and
// wrapping a long text at half the screen's width, however many lines that takes. A text
// too long for that height is wrapped across the screen's width instead.
class TitelBreedBericht : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* e) override {
    QMessageBox::showEvent(e);  // the library's own size for the text
    Verbreed();
  }
  bool event(QEvent* e) override {
    const bool r = QMessageBox::event(e);
    if (e->type() == QEvent::LayoutRequest && isVisible()) Verbreed();
    return r;
  }

 private:
  void Verbreed() {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    // Room for the frame that the window manager adds [px].
    const QRect scherm = s->availableGeometry().adjusted(0, 0, -16, -40);
    QLayout* l = layout();
    auto hoogteBij = [&](int b) { return l && l->hasHeightForWidth() ? l->totalHeightForWidth(b) : height(); };
    int breedte = std::max(width(), std::min(TitelBreedte(this), scherm.width()));
    if (hoogteBij(breedte) > scherm.height()) breedte = std::max(breedte, scherm.width());
    if (breedte == width()) return;
    const int hoogte = hoogteBij(breedte);
    // Widened about its middle, where the library centred it (the library narrows it again
    // at each round of its size), and kept on the screen.
    if (!midden_) midden_ = x() + width() / 2;
    const QRect r = BinnenGebied(QRect(QPoint(*midden_ - breedte / 2, y()), QSize(breedte, hoogte)), scherm);
    setFixedSize(breedte, hoogte);
    move(r.topLeft());
    // As the library does after its own size: no second round for the same size.
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
  }

  std::optional<int> midden_;  // [px] the middle of the box as the library placed it
};

/// Whether a window that stays on top of the others (the start window) is on the screen.
bool BovenaanZichtbaar() {
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return true;
  return false;
}

}  // namespace

BoxAntwoord QtShell::Box(BoxSoort soort, const std::string& tekst, BoxKnoppen knoppen,
                         const std::string& titel) {
  return ToonBox(soort, tekst, knoppen, std::nullopt, titel);
}

BoxAntwoord QtShell::BoxMetStandaard(BoxSoort soort, const std::string& tekst, BoxKnoppen knoppen,
                                     BoxAntwoord standaard, const std::string& titel) {
  return ToonBox(soort, tekst, knoppen, standaard, titel);
}

BoxAntwoord QtShell::ToonBox(BoxSoort soort, const std::string& tekst, BoxKnoppen knoppen,
                             std::optional<BoxAntwoord> standaard, const std::string& titel) {
  TitelBreedBericht box(eigenaar_);
  // Beneath a window that stays on top the box would open out of sight while it holds
  // every input, the covering window's buttons included: it then stays on top as well.
  if (BovenaanZichtbaar()) box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.setWindowTitle(Q(titel.empty() ? programmaTitel : titel));
  box.setText(Q(tekst));
  switch (soort) {
    case BoxSoort::Informatie: box.setIcon(QMessageBox::Information); break;
    case BoxSoort::Waarschuwing: box.setIcon(QMessageBox::Warning); break;
    case BoxSoort::Fout: box.setIcon(QMessageBox::Critical); break;
    case BoxSoort::Vraag: box.setIcon(QMessageBox::Question); break;
  }
  switch (knoppen) {
    case BoxKnoppen::OK: box.setStandardButtons(QMessageBox::Ok); break;
    case BoxKnoppen::JaNee: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case BoxKnoppen::OKAnnuleren:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case BoxKnoppen::JaNeeAnnuleren:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  // The buttons speak the program's language, not the library's English.
  const int taal = instellingen().TaalOffset;
  const std::pair<QMessageBox::StandardButton, int> woorden[] = {
      {QMessageBox::Yes, 2769}, {QMessageBox::No, 2770}, {QMessageBox::Cancel, 383}};
  for (const auto& [knop, positie] : woorden)
    if (QAbstractButton* b = box.button(knop)) b->setText(Q(TResourceLocalizer::Tekst(taal, positie)));
  if (standaard) {
    switch (*standaard) {
      case BoxAntwoord::OK: box.setDefaultButton(QMessageBox::Ok); break;
      case BoxAntwoord::Annuleren: box.setDefaultButton(QMessageBox::Cancel); break;
      case BoxAntwoord::Ja: box.setDefaultButton(QMessageBox::Yes); break;
      case BoxAntwoord::Nee: box.setDefaultButton(QMessageBox::No); break;
    }
  }
  // A busy cursor must not hide the arrow while the user has to answer.
  const bool cursorWeg = QApplication::overrideCursor() != nullptr;
  if (cursorWeg) QApplication::setOverrideCursor(Qt::ArrowCursor);
  // The keyboard goes back to where it was: a window manager that leaves no window active
  // after the box would lose the first key typed after the next click.
  QPointer<QWidget> focus = QApplication::focusWidget();
  const int r = box.exec();
  if (cursorWeg) QApplication::restoreOverrideCursor();
  if (focus && focus->isVisible() && !QApplication::activeModalWidget()) {
    focus->window()->activateWindow();
    QApplication::setActiveWindow(focus->window());
    focus->setFocus(Qt::OtherFocusReason);
  }
  switch (r) {
    case QMessageBox::Ok: return BoxAntwoord::OK;
    case QMessageBox::Yes: return BoxAntwoord::Ja;
    case QMessageBox::No: return BoxAntwoord::Nee;
    default:
      return knoppen == BoxKnoppen::JaNee ? BoxAntwoord::Nee : BoxAntwoord::Annuleren;
  }
}

void QtShell::Speel(Geluid) { QApplication::beep(); }

void QtShell::BezigCursor(bool aan) {
  if (aan)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else if (QApplication::overrideCursor())
    QApplication::restoreOverrideCursor();
}

void QtShell::Voortgang(const std::string& regel) {
  if (voortgangHaak) voortgangHaak(regel);
  // An open information notice shows the line as what is being prepared.
  if (!regel.empty() && regel != " ") InformatieNotitie::ZetRegel(regel);
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtShell::Notitie(const std::string& tekst, int milliseconden) {
  VluchtigeNotitie::Toon(tekst, milliseconden, eigenaar_);
}

void QtShell::InvoerFout(const std::string& tekst) {
  if (invoerFoutHaak) invoerFoutHaak(tekst);
}

bool QtShell::VensterOpen(const std::string& klasseNaam) const {
  const QString naam = Q(klasseNaam);
  for (QWidget* w : QApplication::allWidgets()) {
    if (w->isVisible() && w->objectName() == naam) return true;
  }
  return false;
}

void QtShell::Herteken() {
  if (hertekenHaak) hertekenHaak();
}

std::optional<int> QtShell::VraagModeAantal(bool drieD, int maximum) {
  if (modeAantalHaak) return modeAantalHaak(drieD, maximum);
  return 10;
}
