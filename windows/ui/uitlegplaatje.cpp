#include "windows/ui/uitlegplaatje.h"

#include <QBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include <map>

#include "files/datamap.h"
#include "windows/ui/qtekst.h"

std::string UitlegPlaatjeVan(const std::string& vormNaam) {
  static const std::map<std::string, std::string> plaatjes = {
      {"TForm1", "assen2d"},           {"TForm95", "assen3d"},
      {"TForm2", "staafas"},           {"TForm18", "opleggingen"},
      {"TForm99", "opleggingen"},      {"TForm19", "aansluitingen"},
      {"TForm98", "aansluitingen"},    {"TForm21", "excentriciteit"},
      {"TKV2_3D_Exct", "excentriciteit"}, {"TForm70", "verendeknoop"},
      {"TForm117", "verendeknoop"},    {"TForm39", "bedding"},
      {"TForm120", "bedding"},         {"TForm41", "massa"},
      {"TForm93", "massa"},            {"TForm71", "koppeling"},
      {"TForm23", "knoopbelasting"},   {"TForm100", "knoopbelasting3d"},
      {"TForm26", "verdeeldelast"},    {"TForm27", "bloklast"},
      {"TForm28", "driehoekslast"},    {"TForm29", "puntlast"},
      {"TForm30", "momentlast"},       {"TForm37", "temperatuurlast"},
      {"TForm101", "verdeeldelast"},   {"TDrieDPuntLastInvoer", "puntlast"},
      {"TKv2_3DTempBel", "temperatuurlast"},
  };
  const auto it = plaatjes.find(vormNaam);
  return it == plaatjes.end() ? std::string() : it->second;
}

QLabel* MaakUitlegLabel(QWidget* ouder, const std::string& naam, int TaalKeuzeNr, const char* objectNaam) {
  const std::string pad = UitlegPlaatje(naam, TaalKeuzeNr);
  if (pad.empty()) return nullptr;
  QImageReader lezer(Q(pad));
  const QImage beeld = lezer.read();
  auto* label = new QLabel(ouder);
  label->setObjectName(objectNaam);
  label->setProperty("plaatje", Q(pad));
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  if (!beeld.isNull()) label->setPixmap(QPixmap::fromImage(beeld));
  return label;
}

QLabel* PlaatsUitlegPlaatje(QWidget* venster, QBoxLayout* plek, int TaalKeuzeNr) {
  if (!venster || !plek) return nullptr;
  const std::string naam = UitlegPlaatjeVan(venster->objectName().toStdString());
  if (naam.empty()) return nullptr;
  QLabel* label = MaakUitlegLabel(venster, naam, TaalKeuzeNr, TaalKeuzeNr == 1 ? "Image1" : "Image2");
  if (label) plek->addWidget(label, 0, Qt::AlignHCenter);
  return label;
}
