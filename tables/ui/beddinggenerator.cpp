/*
 * Asks for one or two spring constants and appends a bedding row for each bar of a list to the
 * table that owns the window. The description of the dimension supplies captions, names and the
 * function that does the writing. The constants stay text until that function reads them, both for
 * the early check and for the generation itself.
 */
#include "tables/ui/beddinggenerator.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

#include "model/model.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/tabelvenster.h"

// The description is kept by reference, not copied, so it must outlive the window.
BeddingGenerator::BeddingGenerator(InvoerDocument& document, Shell& shell, TabelVenster* eigenaar,
                                   const BeddingGeneratorSoort& soort)
    : GeneratorVenster(document, shell, eigenaar, soort.vormNaam, false, 1632, 1023, 433),
      soort_(soort),
      eigenaar_(eigenaar) {
  setObjectName(soort.naam);
  setWindowTitle(Q(Tekst(942)));
  if (soort.hint) setToolTip(Q(Tekst(soort.hint)));
  if (soort.lijstNaam) MaskEdit1->setObjectName(soort.lijstNaam);
  // "kN/m2": a force per length squared.
  const Model& m = model();
  const std::string eenheid = "[" + KrachtEenheidTekst(m.Eenheden) + "/" + LengteEenheidTekst(m.Eenheden) + "2]";
  // The starting text follows the output setting: exponent notation, or three decimals, padded to
  // ten characters when breedteNul asks for it.
  const std::string nul = instellingen().UitvoerEmachtFormaat ? FormatFloat(Formaat000E00, 0.0)
                          : soort.breedteNul                 ? StrFixed(0.0, 10, 3)
                                                             : FloatToStrF(0.0, FloatFormat::Fixed, 10, 3);
  static const char* const namen[] = {"MaskEdit4", "MaskEdit5"};
  static const char* const bijschriften[] = {"Label4", "Label5"};
  // There are names for two fields, so further constants are ignored; at least one must be given,
  // as velden_[0] is read below.
  const std::size_t n = std::min<std::size_t>(soort.constanten.size(), 2);
  std::vector<VeldRij> rijen;
  for (std::size_t k = 0; k < n; ++k) rijen.push_back(Waardeveld(namen[k], soort.constanten[k], nul, eenheid, bijschriften[k]));
  VeldRijen velden(this, instellingen().TaalOffset);
  velden.Maak(rijen);
  for (std::size_t k = 0; k < n; ++k) velden_.push_back(velden.Vak<QLineEdit>(namen[k]));
  MaskEdit4 = velden_[0];
  Label4 = qobject_cast<QLabel*>(velden.Bijschrift("MaskEdit4"));
  if (n > 1) {
    MaskEdit5 = velden_[1];
    Label5 = qobject_cast<QLabel*>(velden.Bijschrift("MaskEdit5"));
  }
  if (n > 1)
    velden.Plaats(Velden(), 0, {"MaskEdit4", "MaskEdit5"});
  else
    velden.Plaats(Velden(), 0, {"MaskEdit4"});
  for (QLineEdit* e : velden_) Filter(e, TekensGetalMetSpatie);
  ZetVolleLijst();
}

std::vector<std::string> BeddingGenerator::Constanten() const {
  std::vector<std::string> c;
  for (const QLineEdit* e : velden_) c.push_back(e->text().toStdString());
  return c;
}

std::string BeddingGenerator::ControleerWaarden() {
  Model proef;  // the constants' refusal alone, before the list is read
  // An empty list gives no bar to append, so the result is purely the verdict on the constants,
  // and the real model is not touched.
  return soort_.genereer(proef, {}, Constanten(), instellingen().TaalOffset);
}

bool BeddingGenerator::Genereer(const std::vector<int>& lijst) {
  const std::vector<std::string> constanten = Constanten();
  const int taal = instellingen().TaalOffset;
  int aantal = 0;
  if (!GenereerInTabel(eigenaar_, [&](Model& m) {
        const int voor = m.AantalBeddingStaven;
        const std::string fout = soort_.genereer(m, lijst, constanten, taal);
        // The number of new rows is the difference in the count: 4 before and 7 after gives 3, the
        // number meant for the closing message.
        return GeneratieUitkomstVan(fout, m.AantalBeddingStaven - voor);
      }, aantal))
    return false;
  return MeldGeneratieInTabel(eigenaar_, 954, aantal);
}
