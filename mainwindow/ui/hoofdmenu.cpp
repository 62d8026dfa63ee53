#include "mainwindow/ui/hoofdmenu.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusTipEvent>
#include <QStyle>
#include <QToolBar>

#include <stdexcept>
#include <vector>

#include "mainwindow/hoofdmenutabel.h"
#include "mainwindow/menustaat.h"
#include "texts/localizer.h"
#include "windows/ui/qtekst.h"

namespace {

bool IsLijstItem(const std::string& naam) { return naam.rfind("MRU", 0) == 0; }

QIcon KnopIcoon(const std::string& naam) {
  QStyle* s = QApplication::style();
  if (naam == "ToolButton1") return s->standardIcon(QStyle::SP_DialogOpenButton);
  if (naam == "ToolButton2") return s->standardIcon(QStyle::SP_DialogSaveButton);
  if (naam == "ToolButton3") return s->standardIcon(QStyle::SP_FileDialogDetailedView);
  if (naam == "ToolButton14") return s->standardIcon(QStyle::SP_FileIcon);
  if (naam == "ToolButton15") return s->standardIcon(QStyle::SP_FileDialogInfoView);
  if (naam == "ToolButton5") return s->standardIcon(QStyle::SP_MediaPlay);
  if (naam == "ToolButton7") return s->standardIcon(QStyle::SP_DesktopIcon);
  if (naam == "ToolButton8") return s->standardIcon(QStyle::SP_ArrowDown);
  if (naam == "ToolButton9") return s->standardIcon(QStyle::SP_ArrowRight);
  if (naam == "ToolButton11") return s->standardIcon(QStyle::SP_FileDialogListView);
  if (naam == "ToolButton12") return s->standardIcon(QStyle::SP_ComputerIcon);
  return s->standardIcon(QStyle::SP_DialogHelpButton);
}

}  // namespace

namespace {

/// The property of an item whose state names a hint of its own (why it is off).
constexpr const char* kEigenHint = "kvEigenHint";

/// A menu shows no hint of a disabled item: for an item whose state says why it is off,
/// the mouse on it puts that hint on the status line as an enabled item's hint goes there.
class UitlegBijUitgeschakeld : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::MouseMove) return false;
    auto* menu = qobject_cast<QMenu*>(o);
    if (!menu) return false;
    QAction* a = menu->actionAt(static_cast<QMouseEvent*>(e)->position().toPoint());
    // To the main window (a popup menu is a window of its own, where the tip would stop).
    if (a && !a->isEnabled() && a->property(kEigenHint).toBool())
      if (auto* venster = qobject_cast<QWidget*>(parent())) {
        QStatusTipEvent tip(a->statusTip());
        QCoreApplication::sendEvent(venster, &tip);
      }
    return false;
  }
};

}  // namespace

Hoofdmenu::Hoofdmenu(QMainWindow* venster, QToolBar* werkbalk) {
  auto* uitleg = new UitlegBijUitgeschakeld(venster);
  const std::vector<MenuRegel>& regels = HoofdmenuRegels();
  // The menu that receives entries of each level: [0] is the menu bar (entries of level
  // 0 become menus of it), [n] the menu opened by the last entry of level n - 1.
  std::vector<QMenu*> ouders(8, nullptr);
  QMenuBar* balk = venster->menuBar();

  for (std::size_t i = 0; i < regels.size(); ++i) {
    const MenuRegel& r = regels[i];
    const std::string naam = r.naam ? r.naam : "";
    const bool submenu = r.niveau == 0 || (i + 1 < regels.size() && regels[i + 1].niveau > r.niveau);
    QAction* actie = nullptr;

    if (r.vlaggen & menuvlag::Scheiding) {
      QMenu* ouder = ouders[static_cast<std::size_t>(r.niveau)];
      actie = ouder->addSeparator();
    } else if (submenu) {
      QMenu* menu = new QMenu(venster);
      menu->setObjectName(Q(naam));
      if (r.niveau == 0)
        balk->addMenu(menu);
      else
        ouders[static_cast<std::size_t>(r.niveau)]->addMenu(menu);
      // Tooltips show the hints of the items as the mouse rests on them; the status line
      // also the hint of a disabled item that says why it is off.
      menu->setToolTipsVisible(true);
      menu->installEventFilter(uitleg);
      ouders[static_cast<std::size_t>(r.niveau) + 1] = menu;
      menus_[naam] = menu;
      actie = menu->menuAction();
    } else {
      actie = new QAction(venster);
      ouders[static_cast<std::size_t>(r.niveau)]->addAction(actie);
      if (*r.toets) {
        actie->setShortcut(QKeySequence(QString::fromLatin1(r.toets), QKeySequence::PortableText));
      }
      if (r.vlaggen & menuvlag::Vink) actie->setCheckable(true);
    }
    if (!naam.empty()) {
      actie->setObjectName(Q(naam));
      acties_[naam] = actie;
    }
  }

  for (const BesturingsRegel& k : WerkbalkKnoppen()) {
    QAction* actie = new QAction(venster);
    actie->setObjectName(QString::fromLatin1(k.naam));
    actie->setIcon(KnopIcoon(k.naam));
    werkbalk->addAction(actie);
    acties_[k.naam] = actie;
  }
}

QAction* Hoofdmenu::Actie(const std::string& naam) const {
  const auto it = acties_.find(naam);
  if (it == acties_.end()) throw std::out_of_range("No action " + naam);
  return it->second;
}

QMenu* Hoofdmenu::Menu(const std::string& naam) const {
  const auto it = menus_.find(naam);
  return it == menus_.end() ? nullptr : it->second;
}

void Hoofdmenu::ZetHint(QAction* a, int tabelHint, const std::string& naam) {
  const auto it = eigenHint_.find(naam);
  const int positie = it != eigenHint_.end() ? it->second : tabelHint;
  const QString hint = positie > 0 ? Q(TResourceLocalizer::Tekst(taalOffset_, positie)) : QString();
  a->setStatusTip(hint);
  a->setToolTip(hint.isEmpty() ? a->text() : hint);
}

void Hoofdmenu::ZetTeksten(int taalOffset, bool bijStart) {
  taalOffset_ = taalOffset;
  auto tekst = [taalOffset](int positie) { return Q(TResourceLocalizer::Tekst(taalOffset, positie)); };
  for (const MenuRegel& r : HoofdmenuRegels()) {
    if (!r.naam || !*r.naam || (r.vlaggen & menuvlag::Scheiding) || IsLijstItem(r.naam)) continue;
    QAction* a = Actie(r.naam);
    if (r.caption > 0) {
      if (bijStart || !(r.vlaggen & menuvlag::AlleenBijStart)) a->setText(tekst(r.caption));
    } else if (*r.vasteTekst) {
      a->setText(Q(r.vasteTekst));
    }
    ZetHint(a, r.hint, r.naam);
  }
  for (const BesturingsRegel& k : WerkbalkKnoppen()) {
    QAction* a = Actie(k.naam);
    a->setText(tekst(k.hint));
    a->setToolTip(tekst(k.hint));
    a->setStatusTip(tekst(k.hint));
  }
}

void Hoofdmenu::PasToe(const MenuToestand& t, const std::set<std::string>& gebouwd) {
  for (const auto& [naam, staat] : t.Items()) {
    const auto it = acties_.find(naam);
    if (it == acties_.end()) continue;
    QAction* a = it->second;
    const bool bestaat = a->isSeparator() || menus_.count(naam) > 0 || gebouwd.count(naam) > 0;
    a->setVisible(staat.zichtbaar);
    a->setEnabled(staat.aan && bestaat);
    if (a->isCheckable()) a->setChecked(staat.vink);
    const auto eigen = eigenHint_.find(naam);
    const int nu = eigen != eigenHint_.end() ? eigen->second : 0;
    if (staat.hint == nu) continue;
    if (staat.hint > 0)
      eigenHint_[naam] = staat.hint;
    else
      eigenHint_.erase(naam);
    a->setProperty(kEigenHint, staat.hint > 0);
    for (const MenuRegel& r : HoofdmenuRegels())
      if (r.naam && naam == r.naam) ZetHint(a, r.hint, naam);
  }
}
