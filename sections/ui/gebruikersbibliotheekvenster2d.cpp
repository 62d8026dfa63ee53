#include "sections/ui/gebruikersbibliotheekvenster2d.h"

#include <QCloseEvent>

#include "core/ui/openvensters.h"
#include "core/ui/schalingvenster.h"
#include "core/ui/vensterplaatsing.h"

GebruikersBibliotheekVenster2D::GebruikersBibliotheekVenster2D(InvoerDocument& document, Shell& shell, QWidget* eigenaar)
    : GebruikersBibliotheekVenster(document, shell, eigenaar, false) {
  MeldOpen(this);
  setObjectName("TKV2ProfielenDoorGebruiker");
  HerstelVensterPositie(this, "KV2ProfielenDoorGebruiker");
}

GebruikersBibliotheekVenster2D::~GebruikersBibliotheekVenster2D() { MeldGesloten(this); }

void GebruikersBibliotheekVenster2D::closeEvent(QCloseEvent* e) {
  GebruikersBibliotheekVenster::closeEvent(e);
  BewaarVensterPositie(this, "KV2ProfielenDoorGebruiker");
  MeldGesloten(this);
}
