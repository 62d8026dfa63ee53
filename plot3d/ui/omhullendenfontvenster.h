#pragma once
// TFontOmhullenden: "Options for plotting" of the envelope window (TForm75): the font of the
// envelope pages. "Font type" opens the font dialog: a chosen font becomes the fixed plot
// font (name and size), a cancelled dialog switches the fixed size off; "Fixed font size"
// switches it by hand. Both are stored at once; "Apply" repaints the envelope window. One
// dialog at a time, owned by the envelope window.

#include <QDialog>
#include <QFont>

#include <functional>
#include <optional>

class QCheckBox;
class QPushButton;
class Shell;

class OmhullendenFontVenster : public QDialog {
  Q_OBJECT
 public:
  /// The open dialog brought to the front, or a new one owned by `eigenaar`; `toepassen`
  /// repaints the envelope window.
  static OmhullendenFontVenster* Open(QWidget* eigenaar, Shell& shell, std::function<void()> toepassen);
  OmhullendenFontVenster(QWidget* eigenaar, Shell& shell, std::function<void()> toepassen);
  ~OmhullendenFontVenster() override;

  /// The fixed font size switched (`CheckBox10Click`), stored.
  void CheckBox10Click();
  /// The font dialog (`BitBtn4Click`).
  void BitBtn4Click();
  /// Apply (`BitBtn2Click`): the envelope window draws again.
  void BitBtn2Click();
  /// The font dialog; tests replace it. Nothing when cancelled.
  std::function<std::optional<QFont>(const QFont&, QWidget*)> kiesFont;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  Shell& shell_;
  std::function<void()> toepassen_;
  QCheckBox* CheckBox10 = nullptr;
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn4 = nullptr;
};
