/*
 * Runs the shared library editor in 3D mode, announcing when it opens and closes and remembering
 * where it stood under a key separate from the 2D window's.
 */
#include "sections/ui/gebruikersbibliotheekvenster3d.h"

#include <QCloseEvent>

#include <utility>

#include "windows/ui/openvensters.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/vensterplaatsing.h"

GebruikersBibliotheekVenster3D::GebruikersBibliotheekVenster3D(InvoerDocument& document, Shell& shell,
                                                               SectieOntvangers ontvangers, QWidget* eigenaar)
    : GebruikersBibliotheekVenster(document, shell, std::move(ontvangers), eigenaar, true) {
  MeldOpen(this);
  setObjectName("TDrieD_Gebruikersprofielen");
  // closeEvent stores the position under this same key; a differing one would not be found here.
  HerstelVensterPositie(this, "DrieD_Gebruikersprofielen");
}

GebruikersBibliotheekVenster3D::~GebruikersBibliotheekVenster3D() { MeldGesloten(this); }

void GebruikersBibliotheekVenster3D::closeEvent(QCloseEvent* e) {
  GebruikersBibliotheekVenster::closeEvent(e);
  BewaarVensterPositie(this, "DrieD_Gebruikersprofielen");
  MeldGesloten(this);
}
