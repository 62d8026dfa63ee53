/*
 * Supplies the shared node table with its settings for a plane frame and adds a button that opens
 * the choice of node generators. Nearly all behaviour comes from the base class, steered by the
 * Soort2D record.
 */
#include "input2d/ui/knopenvenster2d.h"

#include "input2d/knopentabel.h"
#include "input2d/ui/knoopgeneratiekeuze.h"
#include "windows/ui/generatorvenster.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"

namespace {

const KnopenTabelSoort Soort2D = {
    "TForm1", "Form1", 2,
    520, 4944, 510, 514,   // caption, hints
    {505, 507}, BoxSoort::Waarschuwing,
    false, &OpenKnopenTabel, &GelijkeKnopen, nullptr, &KeerYOm,
};

}  // namespace

KnopenVenster2D::KnopenVenster2D(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell, QWidget* parent)
    : KnopenVenster(document, diensten, shell, Soort2D, parent) {
  MeldOpen(this);
  // The lambda returns the new window, so the button helper knows which one was opened.
  BitBtn4 = MaakGeneratieKnop(this, Paneel(), [this]() -> QWidget* {
    auto* keuze = new KnoopGeneratieKeuze(this->document(), this->shell(), this);
    keuze->Toon();
    return keuze;
  });
}

KnopenVenster2D::~KnopenVenster2D() { MeldGesloten(this); }
