#pragma once
// TKV2ProfielenDoorGebruiker: the 2D user library editor (sections with density, E, A, I, the two section moduli and the allowed stresses), opened by the 2D bar-property generator and the 2D design-list composer
// (sections/ui/gebruikersbibliotheekvenster.h).

#include "sections/ui/gebruikersbibliotheekvenster.h"

class GebruikersBibliotheekVenster2D : public GebruikersBibliotheekVenster {
  Q_OBJECT
 public:
  GebruikersBibliotheekVenster2D(InvoerDocument& document, Shell& shell, SectieOntvangers ontvangers,
                                 QWidget* eigenaar);
  ~GebruikersBibliotheekVenster2D() override;

 protected:
  void closeEvent(QCloseEvent* e) override;
};
