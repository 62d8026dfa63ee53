/*
 * Builds and runs a copy dialog from an Opdracht, whose numbers select the texts and whose
 * functions reach the table and the model. The constructor lays out the fields and shows the case.
 * KopieerClick then checks the source and the target list, asks the question and has the table
 * take its typed cells, and each of these can end the run before anything is copied. After that it
 * leaves out the targets that are too short, copies to the rest and reports the result.
 */
#include "windows/ui/kopieervenster.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <string>

#include "core/shell.h"
#include "model/model.h"
#include "numbers/bereik.h"
#include "numbers/format.h"
#include "texts/localizer.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

// The language offset is read at each call, so messages follow a change of language, while labels
// set in the constructor keep their text.
std::string TKop(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

}  // namespace

// The parameter is moved from, so the body must read opdracht_ and not opdracht. As a child of the
// table, the dialog is destroyed with it.
KopieerVenster::KopieerVenster(QWidget& tabel, Shell& shell, Opdracht opdracht)
    : QWidget(&tabel, Qt::Tool), shell_(shell), opdracht_(std::move(opdracht)) {
  setObjectName(opdracht_.naam);
  // Closing destroys the dialog, so a plain pointer to it kept elsewhere dangles afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Q(TKop(opdracht_.titel)));
  // The source list and Label3 keep this count; the later checks ask for the count again.
  const int aantal = opdracht_.aantal();

  auto* r = new QGridLayout(this);
  auto* kop = new QLabel(Q(TKop(opdracht_.kop)), this);
  kop->setObjectName("Panel1");
  r->addWidget(kop, 0, 0, 1, 2);
  auto* l1 = new QLabel(Q(TKop(opdracht_.bronLabel)), this);
  l1->setObjectName("Label1");
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setEditable(true);
  for (int k = 1; k <= aantal; ++k) ComboBox1->addItem(Q(std::to_string(k)));
  // Set before the signal is connected, so an empty model gives no warning here. Copy still
  // refuses it, since 1 is above a count of 0.
  ComboBox1->setCurrentText("1");
  r->addWidget(l1, 1, 0);
  r->addWidget(ComboBox1, 1, 1);
  auto* p2 = new QLabel(Q(TKop(opdracht_.lijstLabel)), this);
  p2->setObjectName("Panel2");
  Lijst = new QLineEdit(this);
  Lijst->setObjectName(opdracht_.lijstNaam);
  r->addWidget(p2, 2, 0);
  r->addWidget(Lijst, 2, 1);
  auto* l2 = new QLabel(Q(TKop(opdracht_.hint)), this);
  l2->setObjectName("Label2");
  r->addWidget(l2, 3, 0, 1, 2);
  auto* l20 = new QLabel(Q(TKop(opdracht_.aantalLabel)), this);
  l20->setObjectName("Label20");
  Label3 = new QLabel(Q(std::to_string(aantal)), this);
  Label3->setObjectName("Label3");
  r->addWidget(l20, 4, 0);
  r->addWidget(Label3, 4, 1);
  Panel3 = new QLabel(this);
  Panel3->setObjectName("Panel3");
  r->addWidget(Panel3, 5, 0, 1, 2);
  // Without a direction hook Panel4 stays null, which ToonGeval tests.
  if (opdracht_.richting) {
    Panel4 = new QLabel(this);
    Panel4->setObjectName("Panel4");
    r->addWidget(Panel4, 6, 0, 1, 2);
  }
  BitBtn1 = new QPushButton(Q(TKop(4473)), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(TKop(364)), this);
  BitBtn2->setObjectName("BitBtn2");
  r->addWidget(BitBtn1, 7, 0);
  r->addWidget(BitBtn2, 7, 1);
  connect(BitBtn1, &QPushButton::clicked, this, &KopieerVenster::KopieerClick);
  connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
  // Enter anywhere in the dialog copies (Close when it has the focus closes).
  EnterKiestStandaardKnop(this);
  // The source: a number outside the model is named at once.
  connect(ComboBox1, &QComboBox::currentTextChanged, this, [this](const QString& t) {
    // An empty field passes, because it is empty for a moment while a number is being replaced.
    // This only warns; KopieerClick checks again and refuses.
    int k = 0;
    if (!t.trimmed().isEmpty() && (!ParseInteger(t.toStdString(), k) || k < 1 || k > opdracht_.aantal()))
      shell_.Waarschuwing(TKop(4474));
  });
  // Writes to Panel3 and Panel4, so it has to come after both are made.
  ToonGeval();
  // Wide enough for its caption, which says what it does.
  setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 200);
  resize(sizeHint());
}

// Asks the hooks anew at each call. Within this class only the constructor calls it, so whoever
// changes the table's case or direction must call it again.
void KopieerVenster::ToonGeval() {
  Panel3->setText(Q(TKop(377) + "  " + StrInt(opdracht_.geval(), 3)));
  if (Panel4) Panel4->setText(Q(opdracht_.richting()));
}

void KopieerVenster::KopieerClick() {
  try {
    const Instellingen& in = instellingen();
    const int aantal = opdracht_.aantal();
    // 1. The source must be in the model; nothing is copied from outside it.
    int van = 0;
    if (!ParseInteger(ComboBox1->currentText().toStdString(), van) || van < 1 || van > aantal) {
      if (in.GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
      shell_.Waarschuwing(TKop(4474));
      return;
    }
    // 2. A target list.
    const std::string lijst = Lijst->text().toStdString();
    if (lijst.find_first_not_of(' ') == std::string::npos) {
      if (in.GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
      shell_.Waarschuwing(TKop(4469));
      return;
    }
    bool fout = false;
    std::int32_t laatste = -1;
    TBereik nummers;
    // When the list cannot be used, fout ends the run with no further message from here.
    LeesGeneratieInvoer(lijst, fout, laatste, nummers, aantal, in, shell_);
    if (fout) return;
    if (!shell_.VraagJaNeeStandaardNee(TKop(2209), BoxSoort::Informatie)) return;
    // 3. The table's typed cells first, then the copy in the case it shows, then it shows it.
    if (!opdracht_.cellenLeesbaar()) return;
    // laatste is the index of the last number read: 2 keeps three entries, and -1 leaves none,
    // which ends in the warning that nothing was copied.
    nummers.resize(static_cast<std::size_t>(laatste + 1));
    std::vector<int> naar(nummers.begin(), nummers.end());
    // 4. A bar too short for the load's places keeps its own load, and is named.
    const std::vector<int> teKort = opdracht_.teKort ? opdracht_.teKort(van, naar) : std::vector<int>{};
    if (!teKort.empty()) {
      std::vector<int> wel;
      for (int n : naar) {
        // A number below 1 ends the list, and what follows it is dropped too: with 7 too short, 3,
        // 7, 9, 0, 4 becomes 3, 9.
        if (n < 1) break;
        if (std::find(teKort.begin(), teKort.end(), n) == teKort.end()) wel.push_back(n);
      }
      naar = std::move(wel);
    }
    // With no targets left kopieer is not called at all, so the table is not touched.
    const bool gekopieerd = !naar.empty() && opdracht_.kopieer(van, naar);
    BitBtn1->setFocus();
    if (teKort.empty()) {
      // A copy made is a success, told in an information box; nothing copied is a warning.
      if (gekopieerd)
        shell_.Informatie(TKop(opdracht_.gekopieerdTekst));
      else
        shell_.Waarschuwing(TKop(9181));
    } else {
      std::string lijst;
      // Joins the numbers with commas, so 4 and 7 give "4, 7".
      for (int n : teKort) lijst += (lijst.empty() ? "" : ", ") + std::to_string(n);
      if (in.GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
      // The closing text tells whether the other targets did get the copy (9712) or nothing was
      // copied (9713).
      shell_.Waarschuwing(TKop(9711) + lijst + ". " + TKop(gekopieerd ? 9712 : 9713));
    }
  } catch (const std::exception& e) {
    // An exception from a hook or from reading the list ends here as a warning, and the dialog
    // stays open.
    shell_.Waarschuwing(std::string(e.what()) + TKop(4466));
  }
}
