#pragma once
// TLabel3D: a label whose text is drawn raised, recessed or with a shadow, optionally
// turned by an angle, framed, or acting as a web or e-mail link (underlined and red while
// the mouse is over it; a click opens the address). The start window's version and author
// lines use it.

#include <QColor>
#include <QLabel>

#include <functional>

class Label3D : public QLabel {
  Q_OBJECT
 public:
  enum TextStyle { tsNone, tsRaised, tsLightRaised, tsRecessed, tsHeavyRecessed, tsShadow };
  enum LabelStyle { lsDefault, lsWWWAddress, lsEMailAddress };
  enum BorderType { btDefault, btRecessed, btRaised };

  explicit Label3D(QWidget* parent = nullptr);

  /// The text angle in degrees, brought into 0..360: -10 becomes 350, 720 becomes 360.
  int Escapement() const { return escapement_; }
  void SetEscapement(int graden);
  static int NormaliseerHoek(int graden);

  TextStyle TextStijl() const { return stijl_; }
  void SetTextStyle(TextStyle s);
  int Shift() const { return shift_; }
  void SetShift(int s);
  LabelStyle Soort() const { return soort_; }
  void SetLabelStyle(LabelStyle s) { soort_ = s; }
  QString Address;
  void SetBorder(bool aan, BorderType soort = btDefault, int breedte = 1, QColor kleur = Qt::red);
  /// Changes the recess and raise colours; repaints when one changed.
  void SetColorRR(const QColor& verzonken, const QColor& verheven);

  /// How a link opens its address ("mailto:" added for an e-mail address); by default the
  /// desktop's browser or mail program.
  std::function<bool(const QString& adres)> OpenAdres;
  /// The mouse entered / left the label (every label style).
  std::function<void()> OnMouseEnter, OnMouseExit;

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  int escapement_ = 0;
  TextStyle stijl_ = tsRaised;
  int shift_ = 1;
  LabelStyle soort_ = lsDefault;
  bool rand_ = false;
  BorderType randSoort_ = btDefault;
  int randBreedte_ = 1;
  QColor randKleur_ = Qt::red;
  QColor verheven_, verzonken_;
  QColor bewaardeKleur_;
  bool boven_ = false;
};
