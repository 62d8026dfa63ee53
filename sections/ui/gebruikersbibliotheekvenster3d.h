#pragma once
// TDrieD_Gebruikersprofielen: the 3D user library editor (sections with density, E, Poisson, A, Ixx, Iyy, Izz, beta, the shear shape factors and four section moduli), opened by the 3D bar-property generator and the 3D design-list composer
// (sections/ui/gebruikersbibliotheekvenster.h).

#include "sections/ui/gebruikersbibliotheekvenster.h"

class GebruikersBibliotheekVenster3D : public GebruikersBibliotheekVenster {
  Q_OBJECT
 public:
  GebruikersBibliotheekVenster3D(InvoerDocument& document, Shell& shell, SectieOntvangers ontvangers,
                                 QWidget* eigenaar);
  ~GebruikersBibliotheekVenster3D() override;

 protected:
  void closeEvent(QCloseEvent* e) override;
};
