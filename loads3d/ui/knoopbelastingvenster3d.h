#pragma once
// TForm100: the node loads of a 3D frame, per base load case: per node the forces along
// the global X, Y and Z axes and the moments about them. Every typed value goes into the
// model at once; Cancel and the emergency close give back every case as it was at opening.
// OK warns, once per case, node and direction, of a load on a direction held by a support
// (the load stays). The copy dialog (BitBtn24, tables/ui/kopieerknoopbelastingvenster.h)
// copies the six loads of one node to other nodes of the case shown, as an edit of this
// table.

#include <QPointer>

#include <array>
#include <functional>

#include "loads3d/ui/lasttabel3d.h"

class InvoerDocument;
class KopieerKnoopBelastingVenster;
class QPushButton;

class KnoopBelastingVenster3D : public LastTabel3D {
  Q_OBJECT
 public:

  KnoopBelastingVenster3D(InvoerDocument& document, Shell& shell, QWidget* parent = nullptr);
  ~KnoopBelastingVenster3D() override;

  /// Shows the copy dialog (BitBtn24: one node's loads to other nodes), made when it is not
  /// open.
  void KopieerClick();

  /// The copy-down buttons of columns 1 to 6.
  std::array<QPushButton*, 6> GelijkKnoppen{};
  QPushButton* BitBtn24 = nullptr;
  QPointer<KopieerKnoopBelastingVenster> KopieerKnoopBelastingen;

 protected:
  void Vullen() override;
  bool IsWaardeKolom(int kol) const override { return kol >= 1 && kol <= 6; }
  double Waarde(int kol, int rij) const override;
  void ZetWaarde(int kol, int rij, double w) override;
  std::string WaardeTekst(int kol, double w) const override;
  bool KnoopRijen() const override { return true; }
  bool OKUitvoeren() override;
  void GevalGewisseld() override;
};
