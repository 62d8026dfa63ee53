#pragma once
// TForm49: "Options graphical output data": which whole-structure result the 2D loads and
// results window draws (support reactions, moments, shear forces, normal forces, the unity
// check, elastic stresses or reinforcement), offered as the model's switches allow, and
// whether envelopes are drawn. Open opens that window for whole-structure results; the
// chooser owns it and closes it when it closes itself. The envelope choice is kept in
// `Sessie::EnveloppesGrafisch`.

#include <QWidget>

#include <functional>

class Document;
class Model;
class Shell;
struct Sessie;
struct VensterDiensten;
class QCheckBox;
class QMdiArea;
class QPushButton;
class QRadioButton;

class ResultaatKeuzeVenster2D : public QWidget {
  Q_OBJECT
 public:
  /// The quantity chosen.
  enum class Grootheid { Oplegkrachten, Momenten, Dwarskrachten, Normaalkrachten, UnityCheck, Spanningen, Wapening };
  /// Closes an open chooser and opens a new one on `document` in `werkblad` (or on its own
  /// without one). The main window's whole-structure commands are off while a chooser is
  /// open (the service ResultaatKeuzeMenuStaat of `diensten`).
  static ResultaatKeuzeVenster2D* Open(Document& document, const VensterDiensten& diensten, QMdiArea* werkblad,
                                       Shell& shell);
  ResultaatKeuzeVenster2D(Document& document, const VensterDiensten& diensten, QMdiArea* werkblad, Shell& shell,
                          QWidget* parent = nullptr);
  ~ResultaatKeuzeVenster2D() override;

  Grootheid Gekozen() const;
  /// Opens the loads and results window anew with the choice (BitBtn1).
  void OpenenClick();
  /// A quantity was chosen.
  void GrootheidClick(Grootheid g);
  /// Envelopes on or off; the plot opens anew.
  void EnveloppesClick(bool aan);

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  // The model and session of the window's document (an unqualified call in a member reads them).
  Model& model() const;
  Sessie& sessie() const;
  /// Whether envelopes can be drawn at all: not after a non-linear calculation.
  bool EnveloppenMogelijk() const;

  Document& document_;
  const VensterDiensten& diensten_;
  QMdiArea* werkblad_;
  Shell& shell_;
  QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5, *RadioButton6,
      *RadioButton7;
  QCheckBox* CheckBox1;
  QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4;
};
