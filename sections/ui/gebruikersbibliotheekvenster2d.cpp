/*
 * Fixes the shared library editor to 2D by passing false to its base, reports itself open and
 * closed, and keeps its position under its own key.
 */
#include "sections/ui/gebruikersbibliotheekvenster2d.h"

#include <QCloseEvent>

#include <utility>

#include "windows/ui/openvensters.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/vensterplaatsing.h"

GebruikersBibliotheekVenster2D::GebruikersBibliotheekVenster2D(InvoerDocument& document, Shell& shell,
                                                               SectieOntvangers ontvangers, QWidget* eigenaar)
    : GebruikersBibliotheekVenster(document, shell, std::move(ontvangers), eigenaar, false) {
  MeldOpen(this);
  setObjectName("TKV2ProfielenDoorGebruiker");
  HerstelVensterPositie(this, "KV2ProfielenDoorGebruiker");
}

// Also covers destruction without a close event, for example when the owner deletes its children.
GebruikersBibliotheekVenster2D::~GebruikersBibliotheekVenster2D() { MeldGesloten(this); }

void GebruikersBibliotheekVenster2D::closeEvent(QCloseEvent* e) {
  GebruikersBibliotheekVenster::closeEvent(e);
  BewaarVensterPositie(this, "KV2ProfielenDoorGebruiker");
  MeldGesloten(this);
}
