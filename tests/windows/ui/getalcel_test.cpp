// A grid cell of a popup read as a number field: the same reader and refusal as a field,
// the refused cell made current and the grid given the focus.

#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "model/model.h"
#include "windows/ui/getalveldinvoer.h"
#include "windows/ui/stringgrid.h"

namespace getalcel_test {
namespace {

struct Geval {
  const char* naam;
  const char* tekst;  // nullptr: a cell without an item
  LeegVeld leeg;
  std::optional<double> waarde;  // none: refused
};

// The refusals as the user reads them in English: the caption and the text as typed,
// blanks around them left out.
const Geval kGevallen[] = {
    {"komma", "1,5", LeegVeld::GeenGetal, 1.5},
    {"spaties en exponent", " 2.5e3 ", LeegVeld::GeenGetal, 2500.0},
    {"negatief", "-0,25", LeegVeld::Nul, -0.25},
    {"leeg is nul", "", LeegVeld::Nul, 0.0},
    {"spaties zijn nul", "   ", LeegVeld::Nul, 0.0},
    {"geen item is nul", nullptr, LeegVeld::Nul, 0.0},
    {"leeg geweigerd", "", LeegVeld::GeenGetal, std::nullopt},
    {"spaties geweigerd", "   ", LeegVeld::GeenGetal, std::nullopt},
    {"geen item geweigerd", nullptr, LeegVeld::GeenGetal, std::nullopt},
    {"letters", "abc", LeegVeld::Nul, std::nullopt},
    {"eenheid erachter", "12 kN", LeegVeld::GeenGetal, std::nullopt},
    {"buiten bereik", "1e999", LeegVeld::GeenGetal, std::nullopt},
};

class GetalCel : public ::testing::Test {
 protected:
  void SetUp() override {
    instellingen() = Instellingen{};
    instellingen().GeluidBoodschap = false;
  }
  // Reads cell (`kol`, `rij`) of `grid` in `venster`, which was at another cell before.
  void Lees(const Geval& g, QWidget& venster, QTableWidget& grid, int kol, int rij) {
    SCOPED_TRACE(g.naam);
    shell.Wis();
    venster.setFocus();
    double w = 7.0;
    const bool goed = LeesGetalInCel(grid, kol, rij, " Load [kN] ", w, g.leeg, shell);
    EXPECT_EQ(goed, g.waarde.has_value());
    if (g.waarde) {
      EXPECT_EQ(w, *g.waarde);
      EXPECT_TRUE(shell.Teksten().empty());
      return;
    }
    EXPECT_EQ(w, 7.0);  // unchanged
    std::string getypt = g.tekst ? g.tekst : "";
    getypt = getypt.find_first_not_of(' ') == std::string::npos ? "" : getypt;
    EXPECT_EQ(shell.Teksten(), std::vector<std::string>{"Not a number in the field \"Load [kN]\": \"" + getypt + "\""});
    EXPECT_EQ(venster.focusWidget(), &grid);
  }
  OpnameShell shell;
};

TEST_F(GetalCel, StringGridTeltZijnVasteRijenEnKolommen) {
  for (const Geval& g : kGevallen) {
    QWidget venster;
    auto* grid = new StringGrid(&venster);
    (new QVBoxLayout(&venster))->addWidget(grid);
    grid->SetColCount(3);
    grid->SetRowCount(4);
    grid->SetFixedRows(1);
    grid->SetFixedCols(1);
    if (g.tekst) grid->ZetCel(2, 3, g.tekst);
    grid->ZetCel(1, 1, "9");
    grid->ZetHuidigeCel(1, 1);
    venster.show();
    Lees(g, venster, *grid, 2, 3);
    // Refused: the cursor on the cell read.
    const bool geweigerd = !g.waarde.has_value();
    EXPECT_EQ(grid->Col(), geweigerd ? 2 : 1) << g.naam;
    EXPECT_EQ(grid->Row(), geweigerd ? 3 : 1) << g.naam;
  }
}

TEST_F(GetalCel, TabelZonderVasteRijen) {
  for (const Geval& g : kGevallen) {
    QWidget venster;
    auto* grid = new QTableWidget(3, 3, &venster);
    (new QVBoxLayout(&venster))->addWidget(grid);
    if (g.tekst) grid->setItem(2, 1, new QTableWidgetItem(QString::fromUtf8(g.tekst)));
    grid->setCurrentCell(0, 0);
    venster.show();
    Lees(g, venster, *grid, 1, 2);
    const bool geweigerd = !g.waarde.has_value();
    EXPECT_EQ(grid->currentRow(), geweigerd ? 2 : 0) << g.naam;
    EXPECT_EQ(grid->currentColumn(), geweigerd ? 1 : 0) << g.naam;
  }
}

}  // namespace
}  // namespace getalcel_test
