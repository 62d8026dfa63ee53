#pragma once
// TSysInfoForm: facts about the computer, the operating system and the user's settings in
// thirteen tabs, each a two-column list of labels and values. On this platform the facts are
// Linux's (/proc, the environment, Qt's screens, styles and locale); rows that only Windows
// has read "<unknown>". Environment values whose names suggest secrets are not shown. Every
// command opens a new window; each visit of a tab reads its values anew.

#include <QWidget>

class QMdiArea;
class QTabBar;
class QTreeWidget;

class SysteemInfoVenster : public QWidget {
  Q_OBJECT
 public:
  explicit SysteemInfoVenster(QWidget* parent = nullptr);
  static SysteemInfoVenster* Open(QMdiArea* werkblad);

  /// TabControlChange: the list of the selected tab, read anew.
  void TabControlChange();

  QSize sizeHint() const override { return {526, 355}; }

  QTabBar* InfoTabControl;
  QTreeWidget* InfoListView;
};
