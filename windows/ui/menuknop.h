#pragma once
// TFEMenuSpeedButton: a tool button that, when clicked, drops its menu (`DropDownMenu`)
// down under itself, after the button's own click handlers have run. The menu is placed
// below the button, anchored at the button's left edge, centre or right edge by the
// menu alignment. A menu that is destroyed leaves the button without one: the next click
// drops nothing down.

#include <QMenu>
#include <QPointer>
#include <QToolButton>


class MenuKnop : public QToolButton {
  Q_OBJECT
 public:
  explicit MenuKnop(QWidget* parent = nullptr);

  QMenu* DropDownMenu() const { return menu_; }
  /// The menu to drop down (null: none).
  void SetDropDownMenu(QMenu* menu) { menu_ = menu; }
  /// Where the menu's left edge goes: Qt::AlignLeft (the button's left edge),
  /// Qt::AlignHCenter (the menu centred under the button) or Qt::AlignRight (the menu's
  /// right edge at the button's right edge).
  Qt::Alignment Uitlijning = Qt::AlignLeft;

  /// Drops the menu down under the button now; nothing without a menu.
  void DropDown();

 private:
  QPointer<QMenu> menu_;
};
