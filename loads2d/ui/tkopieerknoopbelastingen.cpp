#include "loads2d/ui/tkopieerknoopbelastingen.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/bereik.h"
#include "core/format.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/shell.h"
#include "core/ui/qtekst.h"
#include "loads2d/knoopbelastingtabel.h"
#include "loads2d/ui/tform23.h"

namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

}  // namespace

TKopieerKnoopBelastingen::TKopieerKnoopBelastingen(TForm23& tabel, Shell& shell)
    : QWidget(&tabel, Qt::Tool), tabel_(tabel), shell_(shell) {
  setObjectName("TKopieerKnoopBelastingen");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Q(T(4478)));
  const Model& m = model();

  auto* r = new QGridLayout(this);
  auto* kop = new QLabel(Q(T(4477)), this);
  kop->setObjectName("Panel1");
  r->addWidget(kop, 0, 0, 1, 2);
  auto* l1 = new QLabel(Q(T(4479)), this);
  l1->setObjectName("Label1");
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setEditable(true);
  for (int k = 1; k <= m.AantalKnopen; ++k) ComboBox1->addItem(Q(std::to_string(k)));
  ComboBox1->setCurrentText("1");
  r->addWidget(l1, 1, 0);
  r->addWidget(ComboBox1, 1, 1);
  auto* p2 = new QLabel(Q(T(4480)), this);
  p2->setObjectName("Panel2");
  Edit2 = new QLineEdit(this);
  Edit2->setObjectName("Edit2");
  r->addWidget(p2, 2, 0);
  r->addWidget(Edit2, 2, 1);
  auto* l2 = new QLabel(Q(T(4127)), this);
  l2->setObjectName("Label2");
  r->addWidget(l2, 3, 0, 1, 2);
  auto* l20 = new QLabel(Q(T(4481)), this);
  l20->setObjectName("Label20");
  Label3 = new QLabel(Q(std::to_string(m.AantalKnopen)), this);
  Label3->setObjectName("Label3");
  r->addWidget(l20, 4, 0);
  r->addWidget(Label3, 4, 1);
  Panel3 = new QLabel(this);
  Panel3->setObjectName("Panel3");
  r->addWidget(Panel3, 5, 0, 1, 2);
  BitBtn1 = new QPushButton(Q(T(4473)), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(T(364)), this);
  BitBtn2->setObjectName("BitBtn2");
  r->addWidget(BitBtn1, 6, 0);
  r->addWidget(BitBtn2, 6, 1);
  connect(BitBtn1, &QPushButton::clicked, this, &TKopieerKnoopBelastingen::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
  connect(Edit2, &QLineEdit::returnPressed, this, &TKopieerKnoopBelastingen::BitBtn1Click);
  // The source node: a number outside the nodes is named at once.
  connect(ComboBox1, &QComboBox::currentTextChanged, this, [this](const QString& t) {
    int k = 0;
    if (!t.trimmed().isEmpty() && (!ParseInteger(t.toStdString(), k) || k < 1 || k > model().AantalKnopen))
      shell_.Waarschuwing(T(4474));
  });
  ToonGeval();
  resize(sizeHint());
}

TKopieerKnoopBelastingen::~TKopieerKnoopBelastingen() {
  if (tabel_.KopieerKnoopBelastingen == this) tabel_.KopieerKnoopBelastingen = nullptr;
}

void TKopieerKnoopBelastingen::ToonGeval() { Panel3->setText(Q(T(377) + "  " + StrInt(tabel_.Geval(), 3))); }

void TKopieerKnoopBelastingen::BitBtn1Click() {
  try {
    Model& m = model();
    const Instellingen& in = instellingen();
    // 1. The source must be a node; it is never read outside the table.
    int van = 0;
    if (!ParseInteger(ComboBox1->currentText().toStdString(), van) || van < 1 || van > m.AantalKnopen) {
      if (in.GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
      shell_.Waarschuwing(T(4474));
      return;
    }
    // 2. A target list.
    const std::string lijst = Edit2->text().toStdString();
    if (lijst.find_first_not_of(' ') == std::string::npos) {
      if (in.GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
      shell_.Waarschuwing(T(4469));
      return;
    }
    bool fout = false;
    std::int32_t laatste = -1;
    TBereik nummers;
    LeesGeneratieInvoer(lijst, fout, laatste, nummers, m.AantalKnopen, in, shell_);
    if (fout) return;
    if (!shell_.VraagJaNee(T(2209), BoxSoort::Informatie)) return;
    // 3. The table's typed cells first, then the copy, then the table shows it.
    if (!tabel_.CellenLeesbaar()) return;
    nummers.resize(static_cast<std::size_t>(laatste + 1));
    KopieerKnoopBelastingen(m, tabel_.Geval(), van, std::vector<int>(nummers.begin(), nummers.end()));
    tabel_.StringGrid1Enter();
    shell_.Waarschuwing(T(4476));
  } catch (const std::exception& e) {
    shell_.Waarschuwing(std::string(e.what()) + T(4466));
  }
}
