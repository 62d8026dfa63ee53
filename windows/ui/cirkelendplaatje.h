#pragma once
// TCirclingImage: a control that moves a picture round its inner edge, one step per timer
// tick: clockwise for a positive granularity, counter-clockwise for a negative one, |g|
// pixels per tick. The start window runs the application icon along its bottom edge.

#include <QPixmap>
#include <QWidget>

#include <functional>

class QTimer;

class CirkelendPlaatje : public QWidget {
  Q_OBJECT
 public:
  enum InitialCorner { icTopLeft, icTopRight, icBottomLeft, icBottomRight };

  explicit CirkelendPlaatje(QWidget* parent = nullptr);

  void SetAnimate(bool aan);
  bool Animate() const { return animate_; }
  void SetDelay(int ms);
  int Delay() const;
  void SetGranularity(int g) { granularity_ = g; }
  int Granularity() const { return granularity_; }
  void SetInitialCorner(InitialCorner hoek);
  /// The picture (switches UseApplicationIcon off).
  void SetPicture(const QPixmap& plaatje);
  /// On: the application's icon is the picture.
  void SetUseApplicationIcon(bool aan);
  QSize PlaatjeMaat() const { return plaatje_.size() / plaatje_.devicePixelRatio(); }

  /// The picture's top-left corner.
  QPoint ImageOffset() const { return positie_; }
  void SetImageOffset(QPoint p) { positie_ = p; update(); }

  /// One timer tick: the step, clamped to the control, then OnAnimate.
  void Tik();
  /// The step of the picture at `p` in a control where it can go to maxX, maxY.
  static QPoint Stap(QPoint p, int maxX, int maxY, int g);

  /// Fired after each step with the new place, which the handler may change.
  std::function<void(QPoint& plaats)> OnAnimate;

  QTimer* Timer = nullptr;

  QSize sizeHint() const override { return {105, 105}; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  QPixmap plaatje_;
  QPoint positie_;
  int granularity_ = 1;
  bool animate_ = true;
  bool applicatieIcoon_ = false;
};
