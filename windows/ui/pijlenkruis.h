#pragma once
// TEnhRombButtons: a square pad of four rhombus-shaped arrow buttons (up, left, down,
// right) with pressed and released looks, worked by the mouse and the arrow keys. Each
// button has its own click, mouse-down and mouse-up event: a mouse press fires the hit
// button's mouse-down (also when it is disabled), the release its click and mouse-up (only
// when it is enabled); an arrow key presses its button and the key's release clicks it.
// The pad keeps itself square. Geometry and hit test: windows/ui/rombknoppen.h.

#include <QColor>
#include <QWidget>

#include <functional>
#include <set>

#include "windows/ui/rombknoppen.h"

class PijlenKruis : public QWidget {
  Q_OBJECT
 public:
  explicit PijlenKruis(QWidget* parent = nullptr);

  using Gebeurtenis = std::function<void()>;
  Gebeurtenis OnUpClick, OnLeftClick, OnDownClick, OnRightClick;
  Gebeurtenis OnUpMouseDown, OnLeftMouseDown, OnDownMouseDown, OnRightMouseDown;
  Gebeurtenis OnUpMouseUp, OnLeftMouseUp, OnDownMouseUp, OnRightMouseUp;

  QColor ButtonUpColor = Qt::black;   // arrow of a released button
  QColor ButtonDownColor = Qt::red;   // arrow of a pressed button
  bool DrawContur = true;             // black outline round each button
  bool FullPression = true;           // 2-pixel bevel when pressed
  bool WithArrows = true;
  bool SignalFocus = false;           // a frame while the pad has the focus

  int ButtonSpace() const { return ruimte_; }
  /// The gap between the buttons, at most width div 6 and at least 1.
  void SetButtonSpace(int s);
  RombKnop ButtonDown() const { return btn_; }
  /// Releases the pressed button and presses `k` (drawn only; no event).
  void SetButtonDown(RombKnop k);
  const std::set<RombKnop>& EnabledButtons() const { return aan_; }
  void SetEnabledButtons(std::set<RombKnop> aan);
  /// Releases the pressed button and presses the next in the order right, down, left, up
  /// (from none: right); after up none when `downNone`, else right again.
  void DownNext(bool downNone);
  /// The same the other way: up, left, down, right.
  void DownPrev(bool downNone);

  /// The arrow key that pressed the held button (0 when none).
  int LastKey() const { return lastKey_; }

  QSize sizeHint() const override { return {200, 200}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int w) const override { return w; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void keyReleaseEvent(QKeyEvent*) override;
  void focusInEvent(QFocusEvent*) override;
  void focusOutEvent(QFocusEvent*) override;

 private:
  bool Aan(RombKnop k) const { return isEnabled() && aan_.count(k) > 0; }
  void Vuur(RombKnop k, const Gebeurtenis& boven, const Gebeurtenis& links, const Gebeurtenis& onder,
            const Gebeurtenis& rechts);

  int ruimte_ = 1;
  RombKnop btn_ = RombKnop::Geen;
  int lastKey_ = 0;
  std::set<RombKnop> aan_ = {RombKnop::Boven, RombKnop::Links, RombKnop::Onder, RombKnop::Rechts};
};
