#include "input3d/ui/knopenvenster3d.h"

#include "input3d/knoopgeneratoren3d.h"
#include "input3d/knopentabel3d.h"
#include "tables/ui/stapknoopgenerator.h"
#include "windows/ui/generatorvenster.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"

namespace {

const KnopenTabelSoort Soort3D = {
    "TForm95", "Form95", 3,
    3881, 0, 3881, 3882,   // caption, hints
    {3883, 3884}, BoxSoort::Fout,
    true, &OpenKnopenTabel3D, &Samenvallende3DKnopen, &StaafEindBovenAantal, nullptr,
};

// The step scheme of the space frame: X, Y or Z; the range must lie within the nodes.
const StapKnoopSoort StapSoort3D = {
    "TForm102", "Form102", {370, 371, 372}, {1126, 1127, 3168}, &GenereerKnopenStap3D,
    []() -> TabelVenster* { return OpenVenster<KnopenVenster3D>(); },
};

}  // namespace

// A space frame's table asks no window services.
KnopenVenster3D::KnopenVenster3D(InvoerDocument& document, Shell& shell, QWidget* parent)
    : KnopenVenster(document, VensterDiensten::Geen(), shell, Soort3D, parent) {
  MeldOpen(this);
  BitBtn4 = MaakGeneratieKnop(this, Paneel(), [this]() -> QWidget* {
    auto* g = new StapKnoopGenerator(this->document(), this->shell(), this, StapSoort3D);
    g->Toon();
    return g;
  });
}

KnopenVenster3D::~KnopenVenster3D() { MeldGesloten(this); }
