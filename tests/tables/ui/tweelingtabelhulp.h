#pragma once
// Shared setting of the window tests of the tables that serve both dimensions: the table
// window tests' setting with a document of the test's own, a bar table opened with the
// generator of its dimension, a plane beam and a space frame of two bars.

#include "calculation/ui/document.h"
#include "input2d/ui/tabelhulp.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "tables/tweelingtabel.h"
#include "windows/ui/generatorvenster.h"

namespace kvtest {

class TweelingTabelTest : public TabelVensterTest {
 protected:
  /// Table V of dimension `d` on `document`, with the generator of its dimension (G2 or
  /// G3), as the main window opens it.
  template <class V, class G2, class G3>
  V* OpenMetGenerator(Dimensie d, Document& document) {
    auto* w = new V(document, d, shell);
    w->MaakGenerator = [this, d](V& t) -> GeneratorVenster* {
      if (d == Dimensie::TweeD) return new G2(t.document(), shell, &t);
      return new G3(t.document(), shell, &t);
    };
    w->Toon(nullptr);
    return w;
  }
  /// Nodes (0,0), (5,0) and (10,0), bars 1-2 and 2-3: the plane beam the 2D tests fill.
  static ModelBouwer2D Ligger2D() {
    ModelBouwer2D b;
    b.Knoop(0, 0);
    b.Knoop(5, 0);
    b.Knoop(10, 0);
    b.Staaf(1, 2, 1, 1, 1);
    b.Staaf(2, 3, 1, 1, 1);
    return b;
  }
  /// Nodes (0,0,0), (0,0,3) and (4,0,3), bars 1-2 and 2-3, in kN and m.
  static Model Raam3D() {
    kvtest3d::ModelBouwer3D b;
    b.Knoop(0, 0, 0);
    b.Knoop(0, 0, 3);
    b.Knoop(4, 0, 3);
    b.Staaf(1, 2, 2.1e8, 8e7, 1e-2, 1e-5, 2e-5, 3e-5);
    b.Staaf(2, 3, 2.1e8, 8e7, 1e-2, 1e-5, 2e-5, 3e-5);
    b.m.Eenheden = {1, 1};
    b.m.ProgrammaModus = "Kalvo3D";
    return b.m;
  }
};

}  // namespace kvtest
