#pragma once
// TKv2_3D_2Dschermen: "Draw in 2D; copy to 3D". A plane frame drawn in the 2D geometry
// window (or read there from a ".kp3" portal file) is turned about the global axes through
// the origin (X, then Y, then Z), moved, and added to the 3D model as a generation; the
// next press places a copy of the last generation at the placement then entered, until a
// new frame is drawn. Each generation can be moved to the entered placement or removed by
// its number while this window is open (plot3d/vlakkeportalen3d.h).
//
// "Open 2D window" opens the 2D window through the window service Open2DRaamwerken; the
// 2D window, when it closes, hands the frame over through RaamwerkGetekend. Without that
// service (a test's window) the button stays disabled. The 3D plot window owns this window: its frames and
// portal-generation buttons and its bar, support and hinge input are off while it is open.
// Every placement, move and removal first ends the open tables with their OK (a refusal
// changes nothing); the bars of the generation placed or chosen are drawn red.

#include <QDialog>
#include <QPointer>
#include <functional>
#include <optional>
#include <string>

#include "plot3d/vlakkeportalen3d.h"

class Document;
class Model;
class Sessie;
class GeometrieVenster3D;
class Shell;
struct VensterDiensten;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QValidator;
class QVBoxLayout;

class RaamwerkenVenster3D : public QDialog {
  Q_OBJECT
 public:
  /// Closes an open window and opens a new one beside the 3D plot window `plot`.
  /// `diensten`: the 2D window, the 3D bar properties, the main window's input menu (off
  /// while this window is open) and its check marks after a placement.
  static RaamwerkenVenster3D* Open(Document& document, const VensterDiensten& diensten, GeometrieVenster3D* plot,
                                   Shell& shell);
  RaamwerkenVenster3D(Document& document, const VensterDiensten& diensten, GeometrieVenster3D* plot, Shell& shell);
  ~RaamwerkenVenster3D() override;

  /// BitBtn1 "Open 2D window".
  void Open2DClick();
  /// The 2D window that draws the frame (called by it as it opens); closed with this window.
  void TekenVensterGeopend(QWidget* venster);
  /// The frame drawn in the 2D window, handed over as that window closes: the placement
  /// button places it.
  void RaamwerkGetekend(const Raamwerk2D& raamwerk);
  /// BitBtn2 "To 3D window" / "Copy to 3D".
  void PlaatsClick();
  /// BitBtn5 "Change": the generation chosen in ComboBox2 moved to the entered placement.
  void WijzigClick();
  /// ComboBox2: a generation chosen; its placement shown, its bars red.
  void GeneratieGekozen();
  /// ComboBox1: the generation chosen there removed after the question 3646/3647.
  void VerwijderClick();

  /// The placement as typed; nothing, after a message naming the field, when one cannot be read.
  std::optional<Plaatsing3D> LeesPlaatsing();
  const PortaalGeneraties3D& Generaties() const { return generaties_; }
  /// A new frame waits to be placed (`Open2D`).
  bool NieuwRaamwerk() const { return raamwerk_.has_value(); }

  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
         *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
         *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr;
  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
            *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr;
  QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  // The steps of the constructor, in their order, and the makers of its labels and fields.
  void Maak2DRaamwerk(QVBoxLayout* v);
  void MaakPlaatsing(QVBoxLayout* v);
  void MaakAantallen(QVBoxLayout* v);
  void MaakKnoppen(QVBoxLayout* v);
  void Verbind();
  void MaakLabel(QLabel*& l, const char* naam, const std::string& tekst);
  void MaakEdit(QLineEdit*& e, const char* naam, bool alleenLezen);
  std::string T(int n) const;
  void ToonPlaatsing(const Plaatsing3D& p);
  void ToonAantallen();
  /// Both lists 1 .. the generation count, `getoond` shown; the change and removal controls
  /// enabled while a generation exists.
  void VulLijsten(int getoond);
  /// The bars of generation `g` red (none for 0), the plot repainted.
  void MarkeerGeneratie(int g, bool herschalen);
  /// The generation chosen in `lijst`; 0 without one.
  int GekozenGeneratie(QComboBox* lijst) const;
  /// Writes through the open tables (SchrijfNaTabellen3D); false when a table refused.
  bool Schrijf(const std::function<void()>& schrijf);
  void Sluit2DVenster();
  void Knipper();

  QPointer<GeometrieVenster3D> plot_;
  // The model and session of the window's document (an unqualified call in a member reads them).
  Model& model() const;
  Sessie& sessie() const;

  Document& document_;
  const VensterDiensten& diensten_;
  Shell& shell_;
  PortaalGeneraties3D generaties_;
  std::optional<Raamwerk2D> raamwerk_;
  QPointer<QWidget> tekenVenster_;
  QTimer* knipper_ = nullptr;
  QValidator* getal_ = nullptr;  // the characters of a number, for the placement fields
  bool rood_ = false;
};
