#pragma once
// TDoorsnedeGrafisch: the drawing of the arbitrary-section calculator's section
// (VeelhoekDoorsnedeVenster): the outline, the holes, the centroid and the two principal
// axes, scaled to the window. Painting reads the calculator's data only.

#include <QWidget>

class VeelhoekDoorsnedeVenster;

class VeelhoekTekeningVenster : public QWidget {
  Q_OBJECT
 public:
  explicit VeelhoekTekeningVenster(VeelhoekDoorsnedeVenster* calculator);
  ~VeelhoekTekeningVenster() override;
  QSize sizeHint() const override { return {420, 420}; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  VeelhoekDoorsnedeVenster* calculator_;
};
