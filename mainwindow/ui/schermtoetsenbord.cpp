/*
 * Turns clicks on a grid of tool buttons into key events for the control with the focus.
 * ToetsenbordRijen gives the layout, from which the constructor makes one Toets with its button
 * per key; a click, also the one from DrukToets, ends in Druk. Druk and ToonOpschriften share
 * shift_ and caps_ and must choose between a key's two texts by the same test, or the faces would
 * show something other than what is typed.
 */
#include "mainwindow/ui/schermtoetsenbord.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The key rows of a standard layout: name, text, shifted text, key, width in quarters.
struct ToetsRegel {
  QString naam, tekst, verschoven;
  int sleutel;
  int breedte;
};

// Widths are stretch factors within one row, so each row fills the keyboard whatever its sum: the
// top row adds up to 64 and the others to 60, which makes a key of 4 slightly narrower at the top.
std::vector<std::vector<ToetsRegel>> ToetsenbordRijen() {
  auto teken = [](char c) { return QString(QChar(c)); };
  // A row of keys that type one character each, shifted from a second row of characters.
  auto tekens = [&](std::vector<ToetsRegel>& rij, const char* reeks, const char* shift) {
    // `shift` must have at least as many characters as `reeks`, as both are read with the same
    // index.
    for (int i = 0; reeks[i]; ++i) {
      const char c = reeks[i];
      // Qt numbers letters and digits in sequence: 'c' gives Key_A + 2, which is Key_C, and '7'
      // gives Key_0 + 7, Key_7. This does not hold for punctuation, so those keys are listed
      // singly.
      const int sleutel = c >= 'a' && c <= 'z' ? Qt::Key_A + (c - 'a') : Qt::Key_0 + (c - '0');
      rij.push_back({teken(c), teken(c), teken(shift[i]), sleutel, 4});
    }
  };
  std::vector<std::vector<ToetsRegel>> rijen(5);
  rijen[0] = {{"Esc", "", "", Qt::Key_Escape, 4}, {"`", "`", "~", Qt::Key_QuoteLeft, 4}};
  tekens(rijen[0], "1234567890", "!@#$%^&*()");
  rijen[0].insert(rijen[0].end(), {{"-", "-", "_", Qt::Key_Minus, 4},
                                   {"=", "=", "+", Qt::Key_Equal, 4},
                                   {"Backspace", "", "", Qt::Key_Backspace, 8}});
  rijen[1] = {{"Tab", "\t", "\t", Qt::Key_Tab, 6}};
  tekens(rijen[1], "qwertyuiop", "QWERTYUIOP");
  rijen[1].insert(rijen[1].end(), {{"[", "[", "{", Qt::Key_BracketLeft, 4},
                                   {"]", "]", "}", Qt::Key_BracketRight, 4},
                                   {"\\", "\\", "|", Qt::Key_Backslash, 6}});
  rijen[2] = {{"CapsLock", "", "", Qt::Key_CapsLock, 7}};
  tekens(rijen[2], "asdfghjkl", "ASDFGHJKL");
  rijen[2].insert(rijen[2].end(), {{";", ";", ":", Qt::Key_Semicolon, 4},
                                   {"'", "'", "\"", Qt::Key_Apostrophe, 4},
                                   {"Enter", "\r", "\r", Qt::Key_Return, 9}});
  rijen[3] = {{"Shift", "", "", Qt::Key_Shift, 9}};
  tekens(rijen[3], "zxcvbnm", "ZXCVBNM");
  rijen[3].insert(rijen[3].end(), {{",", ",", "<", Qt::Key_Comma, 4},
                                   {".", ".", ">", Qt::Key_Period, 4},
                                   {"/", "/", "?", Qt::Key_Slash, 4},
                                   {"Delete", "", "", Qt::Key_Delete, 11}});
  rijen[4] = {{"Home", "", "", Qt::Key_Home, 6},  {"End", "", "", Qt::Key_End, 6},
              {"Space", " ", " ", Qt::Key_Space, 28}, {"Left", "", "", Qt::Key_Left, 5},
              {"Up", "", "", Qt::Key_Up, 5},      {"Down", "", "", Qt::Key_Down, 5},
              {"Right", "", "", Qt::Key_Right, 5}};
  return rijen;
}

// What a control key shows on its face.
QString ToetsOpschrift(const QString& naam) {
  if (naam == "Backspace") return QStringLiteral("\u2190 Bksp");
  if (naam == "CapsLock") return QStringLiteral("Caps");
  if (naam == "Space") return QString();
  if (naam == "Left") return QStringLiteral("\u2190");
  if (naam == "Right") return QStringLiteral("\u2192");
  if (naam == "Up") return QStringLiteral("\u2191");
  if (naam == "Down") return QStringLiteral("\u2193");
  if (naam == "Delete") return QStringLiteral("Del");
  // A single & in a button's text marks a shortcut letter and is not shown; doubled it appears as
  // &. This is the face of 7 with Shift; the typed text stays a single &.
  if (naam == "&") return QStringLiteral("&&");
  return naam;
}
}  // namespace

SchermToetsenbord::SchermToetsenbord(QWidget* parent) : QWidget(parent) {
  setObjectName("TouchKeyboard1");
  // If the keyboard or a key took the focus, Druk would find that instead of the control to type
  // into.
  setFocusPolicy(Qt::NoFocus);
  // A QWidget subclass paints a style sheet's background only with this attribute.
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(
      "SchermToetsenbord { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d8dde4, "
      "stop:1 #9aa3ad); border: 1px solid #5a6470; border-radius: 4px; }"
      "QToolButton { color: black; border: 1px solid #6b7480; border-radius: 3px; "
      "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #c9ced6); }"
      "QToolButton:pressed, QToolButton:checked { background: qlineargradient(x1:0, y1:0, x2:0, "
      "y2:1, stop:0 #9fb7d6, stop:1 #dfe8f4); }");
  auto* kolom = new QVBoxLayout(this);
  kolom->setContentsMargins(4, 4, 4, 4);
  kolom->setSpacing(2);
  const auto rijen = ToetsenbordRijen();
  for (const auto& rij : rijen) {
    auto* regel = new QHBoxLayout;
    regel->setSpacing(2);
    for (const ToetsRegel& r : rij) {
      Toets t{r.naam, r.tekst, r.verschoven, r.sleutel, r.breedte};
      t.knop = new QToolButton(this);
      t.knop->setObjectName("Toets_" + t.naam);
      t.knop->setFocusPolicy(Qt::NoFocus);
      t.knop->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
      t.knop->setCheckable(t.sleutel == Qt::Key_Shift || t.sleutel == Qt::Key_CapsLock);
      regel->addWidget(t.knop, t.breedte);
      toetsen_.push_back(t);
    }
    kolom->addLayout(regel, 1);
  }
  for (std::size_t i = 0; i < toetsen_.size(); ++i)
    connect(toetsen_[i].knop, &QToolButton::clicked, this, [this, i] { Druk(toetsen_[i]); });
  ToonOpschriften();
}

void SchermToetsenbord::ToonOpschriften() {
  for (Toets& t : toetsen_) {
    const bool letter = t.sleutel >= Qt::Key_A && t.sleutel <= Qt::Key_Z;
    // For a letter Shift and Caps Lock cancel each other: with both on, the A key shows and types
    // a. The 1 key heeds only Shift and gives !.
    const bool hoog = letter ? shift_ != caps_ : shift_;
    t.knop->setText(t.tekst.isEmpty() || t.tekst == "\t" || t.tekst == "\r" || t.tekst == " "
                        ? ToetsOpschrift(t.naam)
                        : ToetsOpschrift(hoog ? t.verschoven : t.tekst));
    if (t.sleutel == Qt::Key_Shift) t.knop->setChecked(shift_);
    if (t.sleutel == Qt::Key_CapsLock) t.knop->setChecked(caps_);
  }
}

void SchermToetsenbord::Druk(Toets& t) {
  if (t.sleutel == Qt::Key_Shift) {
    shift_ = !shift_;
    ToonOpschriften();
    return;
  }
  if (t.sleutel == Qt::Key_CapsLock) {
    caps_ = !caps_;
    ToonOpschriften();
    return;
  }
  const bool letter = t.sleutel >= Qt::Key_A && t.sleutel <= Qt::Key_Z;
  const bool hoog = letter ? shift_ != caps_ : shift_;
  const QString tekst = hoog ? t.verschoven : t.tekst;
  // Caps Lock changes only the text: with it alone, the A key sends "A" without a modifier.
  const Qt::KeyboardModifiers mod = shift_ ? Qt::ShiftModifier : Qt::NoModifier;
  // QPointer turns null when the press deletes the control. With no control in focus nothing is
  // sent, yet Shift is still released below.
  if (QPointer<QWidget> doel = QApplication::focusWidget()) {
    QKeyEvent neer(QEvent::KeyPress, t.sleutel, mod, tekst);
    QApplication::sendEvent(doel, &neer);
    // The release goes where the press went (Tab or Enter may have moved the focus), unless
    // the press closed that control.
    QKeyEvent op(QEvent::KeyRelease, t.sleutel, mod, tekst);
    if (doel) QApplication::sendEvent(doel, &op);
  }
  if (shift_) {
    shift_ = false;
    ToonOpschriften();
  }
}

// The click takes the same road as the mouse, so the state carries over: with Caps Lock off,
// "Shift" and then "a" types "A".
bool SchermToetsenbord::DrukToets(const QString& naam) {
  for (Toets& t : toetsen_)
    if (t.naam == naam) {
      t.knop->click();
      return true;
    }
  return false;
}

void SchermToetsenbord::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The letters follow the keys' height.
  QFont f = font();
  // One fourteenth of the height: 280 gives 20 pixels; below 112 the minimum of 8 holds.
  f.setPixelSize(std::max(8, height() / 14));
  for (Toets& t : toetsen_) t.knop->setFont(f);
}
