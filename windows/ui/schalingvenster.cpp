#include "windows/ui/schalingvenster.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QTableView>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/schaling.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

QFont GeschaaldeFont(QFont f, double factor) {
  if (f.pixelSize() > 0)
    f.setPixelSize(std::max(1, RondHalfEven(f.pixelSize() * factor)));
  else if (f.pointSizeF() > 0)
    f.setPointSizeF(f.pointSizeF() * factor);
  return f;
}

// The window that is placed: the workspace frame around a child window, else the window.
QWidget* Kader(QWidget* venster) {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(venster->parentWidget())) return sub;
  return venster;
}

QRect SchermRechthoek() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry() : QRect(0, 0, 1920, 1080);
}

/// Watches one window's first show and its resizes for LettertypenVolgenGrootte.
class LettertypeVolger : public QObject {
 public:
  LettertypeVolger(QWidget* venster, int minPunten, int maxPunten)
      : QObject(venster), venster_(venster), min_(minPunten), max_(maxPunten) {
    venster->installEventFilter(this);
    if (venster->isVisible()) Begin();
  }

  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == venster_) {
      if (e->type() == QEvent::Show && basis_.isEmpty()) Begin();
      else if (e->type() == QEvent::Resize && !basis_.isEmpty()) Volg();
    }
    return false;
  }

 private:
  struct Gevolgd {
    QPointer<QWidget> w;
    double basis = 0;  // the size at the first size of the window [pt]
    double gezet = 0;  // the size this follower set last [pt]
  };

  void Begin() {
    basis_ = venster_->size();
    if (basis_.isEmpty()) return;
    // The window's smallest size stays the one of its first fonts: a layout that asked more
    // as its fonts grew would keep the window from shrinking back (and push it larger).
    if (QLayout* l = venster_->layout()) l->setSizeConstraint(QLayout::SetNoConstraint);
    venster_->setMinimumSize(venster_->minimumSizeHint().boundedTo(basis_));
    fonts_.clear();
    factor_ = 1.0;
    const auto neem = [this](QWidget* w) {
      const double p = w->font().pointSizeF();
      if (p > 0) fonts_.push_back({w, p, p});
    };
    // A control whose font size is its own follows on its own; the others take the window's.
    neem(venster_);
    for (QWidget* w : venster_->findChildren<QWidget*>())
      if (w->testAttribute(Qt::WA_SetFont) && (w->font().resolveMask() & QFont::SizeResolved)) neem(w);
  }

  void Volg() {
    // The ratio in steps of 1/20, rounded down: a layout that grows with its fonts stays
    // within the window, and the first size gives the first fonts exactly.
    const double verhouding = std::min(static_cast<double>(venster_->width()) / basis_.width(),
                                       static_cast<double>(venster_->height()) / basis_.height());
    const double factor = std::floor(verhouding * 20 + 1e-9) / 20;
    for (Gevolgd& g : fonts_) {
      if (!g.w) continue;
      QFont f = g.w->font();
      // A font the window set itself since (a chosen font shown in a box) is its size at
      // the present factor.
      if (f.pointSizeF() != g.gezet && f.pointSizeF() > 0 && factor_ > 0) g.basis = f.pointSizeF() / factor_;
      const double punten = std::clamp(g.basis * factor, static_cast<double>(min_), static_cast<double>(max_));
      g.gezet = punten;
      if (f.pointSizeF() == punten) continue;
      f.setPointSizeF(punten);
      g.w->setFont(f);
      g.gezet = g.w->font().pointSizeF();
    }
    factor_ = factor;
  }

  QWidget* venster_;
  int min_, max_;
  QSize basis_;
  double factor_ = 1.0;
  std::vector<Gevolgd> fonts_;
};

}  // namespace

void LettertypenVolgenGrootte(QWidget* venster, int minPunten, int maxPunten) {
  if (venster) new LettertypeVolger(venster, minPunten, maxPunten);
}

void AanpassenFormaatFormulier(QWidget* venster, int& oudeBreedte, double factor) {
  if (!venster) return;
  oudeBreedte = venster->frameGeometry().width();
  if (factor == 1.0) return;
  // Take every font before changing any: a child that inherits its font must be scaled
  // once, from its own current size.
  std::vector<std::pair<QWidget*, QFont>> fonts;
  fonts.emplace_back(venster, venster->font());
  const auto kinderen = venster->findChildren<QWidget*>();
  for (QWidget* w : kinderen) fonts.emplace_back(w, w->font());
  for (QWidget* w : kinderen) {
    const QRect g = w->geometry();
    w->setGeometry(RondHalfEven(g.x() * factor), RondHalfEven(g.y() * factor),
                   RondHalfEven(g.width() * factor), RondHalfEven(g.height() * factor));
  }
  for (auto& [w, f] : fonts) w->setFont(GeschaaldeFont(f, factor));
  // A window that was never given a size takes the size its layout asks for when shown.
  if (venster->testAttribute(Qt::WA_Resized))
    venster->resize(RondHalfEven(venster->width() * factor), RondHalfEven(venster->height() * factor));
}

void AanpassenFormaatFormulier(QWidget* venster, int& oudeBreedte) {
  const Instellingen& in = instellingen();
  const double f = VensterSchaalFactor(in.AutomatischeSchermVerhouding, SchermRechthoek().height(),
                                       in.SchermHoogteVerhouding, OntwerpSchermHoogteForms());
  AanpassenFormaatFormulier(venster, oudeBreedte, f);
}

void AanpassenKolomBreedtes(QWidget* venster, QTableView* tabel, int oudeBreedte) {
  if (!venster || !tabel || !tabel->model()) return;
  const int breedte = venster->frameGeometry().width();
  if (breedte == oudeBreedte) return;
  for (int k = 1; k < tabel->model()->columnCount(); ++k)
    tabel->setColumnWidth(k, NieuweKolomBreedte(tabel->columnWidth(k), breedte, oudeBreedte));
}

bool HerstelVensterPositie(QWidget* venster, const std::string& sectie) {
  if (!venster) return false;
  int x = 0, y = 0, w = 0, h = 0;
  try {
    if (!LeesVensterPositie(sectie, x, y, w, h)) return false;
  } catch (const std::exception&) {
    return false;  // a damaged store leaves the window where it is
  }
  // The stored place is brought onto the screen (into the workspace for a child window):
  // a screen that was larger, a second screen that is gone or a place above the screen's
  // top never hide the window or its title bar.
  QWidget* kader = Kader(venster);
  QSize maat = kader->size();
  if (kader->sizeHint().isValid()) maat = maat.expandedTo(kader->sizeHint());
  QRect plaats(QPoint(x, y), maat + KaderRand(kader));
  QRect gebied;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(kader)) {
    if (!sub->mdiArea()) return false;
    gebied = sub->mdiArea()->viewport()->rect();
  } else {
    const QScreen* scherm = QGuiApplication::screenAt(plaats.center());
    if (!scherm && venster->parentWidget()) scherm = venster->parentWidget()->window()->screen();
    if (!scherm) scherm = QGuiApplication::primaryScreen();
    if (!scherm) return false;
    gebied = scherm->availableGeometry();
  }
  plaats = BewaardePlaatsBinnen(plaats, gebied);
  x = plaats.x();
  y = plaats.y();
  kader->move(x, y);
  venster->setProperty("kvPositieHersteld", true);
  return true;
}

void BewaarVensterPositie(const QWidget* venster, const std::string& sectie) {
  if (!venster) return;
  try {
    const QRect g = Kader(const_cast<QWidget*>(venster))->frameGeometry();
    SchrijfVensterPositie(sectie, g.x(), g.y(), g.width(), g.height());
  } catch (const std::exception&) {
    // The position is a convenience; a settings file that cannot be written is reported
    // where settings are changed on purpose.
  }
}
