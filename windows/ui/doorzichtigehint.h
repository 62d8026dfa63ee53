#pragma once
// TdcHintEx: while enabled, every hint of the program appears in a borderless window of its
// own (TdcInternalHintEx) whose background is the screen behind it tinted with a colour
// (TTransparentBitmap's blend), the text drawn over two shadow copies. Where the display
// lets the program read the screen (X11) the screen behind shows through; elsewhere the
// background is the plain tint colour.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QWidget>

#include <stdexcept>

/// TTransparentBitmap: blends a copy of the screen with a colour.
struct DoorzichtigBeeld {
  /// Every pixel, channel by channel: ((100 - level) * colour + level * screen) / 100, in
  /// whole numbers.
  static QImage Meng(const QImage& scherm, const QColor& kleur, int niveau);
  /// The screen area `r` (global coordinates); a null image where the display gives none.
  static QImage KopieerScherm(const QRect& r);
};

/// TdcInternalHintEx: the hint window.
class DoorzichtigeHintVenster : public QWidget {
  Q_OBJECT
 public:
  explicit DoorzichtigeHintVenster(class DoorzichtigeHint& instellingen);
  /// The size of a hint text: measured word-wrapped at `maxBreedte`, plus the margins.
  QRect CalcHintRect(int maxBreedte, const QString& tekst) const;
  /// Shows `tekst` at `r` (global), kept on the desktop, with its background built.
  void ActivateHint(QRect r, const QString& tekst);
  QString Tekst() const { return tekst_; }
  const QImage& Achtergrond() const { return achtergrond_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  DoorzichtigeHint& inst_;
  QString tekst_;
  QImage achtergrond_;
};

class DoorzichtigeHint : public QObject {
  Q_OBJECT
 public:
  /// Must be owned by a window: otherwise std::invalid_argument "dcHintEx must be dropped
  /// on a form.".
  explicit DoorzichtigeHint(QWidget* eigenaar);
  ~DoorzichtigeHint() override;

  bool Transparent = true;
  /// 0 to 100; another value throws std::invalid_argument "Invalid transparency percentage
  /// value.".
  void SetTransparency(int procent);
  int Transparency() const { return transparency_; }
  QColor TranspColor;
  QColor ShadowColor = Qt::white;
  QFont Font;
  QColor FontColor = Qt::black;
  int LeftMargin = 5, TopMargin = 5, RightMargin = 5, BottomMargin = 5;

  /// On: every hint of the application appears in this component's hint window.
  void SetEnabled(bool aan);
  bool Enabled() const { return enabled_; }
  DoorzichtigeHintVenster* Venster() const { return venster_; }
  /// The hint for the pointer at `pos` (in `w`'s coordinates): the hint of the cell or
  /// heading section under it in a grid, else the first hint of `w` or its parents up to
  /// the window; empty when none has one.
  static QString HintOnder(const QWidget* w, QPoint pos);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  int transparency_ = 30;
  bool enabled_ = false;
  DoorzichtigeHintVenster* venster_ = nullptr;
};
