// The node table in both programs: one window class, each dimension with its own window
// name, settings section, caption, columns and buttons.

#include "windows/ui/knopenvenster.h"

#include <functional>

#include "files/settingsstore.h"
#include "input2d/ui/knopenvenster2d.h"
#include "input2d/ui/tabelhulp.h"
#include "input3d/ui/knopenvenster3d.h"
#include "windows/ui/invoerdocument.h"

namespace {

using kvtest::T;

// Gives the shared table fixture a suite name of its own; the document and shell come from the
// base class.
class KnopenVensterSoort : public kvtest::TabelVensterTest {};

TEST_F(KnopenVensterSoort, ElkeDimensieHoudtZijnNamenKolommenEnKnoppen) {
  struct Geval {
    const char* modus;
    // The 2D constructor takes an extra services argument, so each case wraps its own call behind
    // one signature.
    std::function<KnopenVenster*(InvoerDocument&, Shell&)> maak;
    const char* objectNaam;
    const char* sectie;
    std::string titel;
    std::vector<std::string> koppen;  // the axis columns
    bool yOmkering;
  };
  const Geval gevallen[] = {
      {"Kalvo2D", [](InvoerDocument& d, Shell& s) { return new KnopenVenster2D(d, VensterDiensten::Geen(), s); }, "TForm1", "Form1",
          "Input nodal coordinates; 'scientific' and/or 'floating point' number notation",
       {"X-Coordinates [m]", "Y-Coordinates [m]"}, true},
      {"Kalvo3D", [](InvoerDocument& d, Shell& s) { return new KnopenVenster3D(d, s); }, "TForm95", "Form95", T(3881),
       {"X-Coordinates [m]", "Y-Coordinates [m]", "Z-Coordinates [m]"}, false},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.objectNaam);
    // Both rounds use the same document, so the mode is set anew before each window is built.
    doc.model().ProgrammaModus = g.modus;
    // Becomes null once the window is deleted, which is how the closing is checked below.
    QPointer<KnopenVenster> w = g.maak(doc, shell);
    w->Toon(nullptr);
    EXPECT_EQ(w->objectName().toStdString(), g.objectNaam);
    EXPECT_EQ(w->windowTitle().toStdString(), g.titel);
    StringGrid* grid = Grid(w);
    // One column stands before the axes, so 2D has 2 + 1 = 3 and 3D has 3 + 1 = 4. A wrong count
    // stops the test before the headings are read.
    ASSERT_EQ(grid->ColCount(), static_cast<int>(g.koppen.size()) + 1);
    for (std::size_t k = 0; k < g.koppen.size(); ++k) EXPECT_EQ(grid->Cel(static_cast<int>(k) + 1, 0), g.koppen[k]);
    EXPECT_EQ(w->findChild<QPushButton*>("BitBtn5") != nullptr, g.yOmkering);
    // The position goes to the dimension's own section.
    shell.Antwoord(BoxAntwoord::Ja);  // 4230
    Klik(w, "BitBtn2");
    ASSERT_TRUE(w.isNull());
    int x = 0, y = 0, b = 0, h = 0;
    // The sections differ per case, so the position stored in the first round cannot satisfy the
    // second. The four numbers themselves are not compared.
    EXPECT_TRUE(LeesVensterPositie(g.sectie, x, y, b, h));
  }
}

}  // namespace
