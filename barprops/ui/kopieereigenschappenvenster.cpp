/*
 * Copies the properties of one source bar to a typed list of bars, straight into the document's
 * model. BronStaafChange keeps the source number in bron_ as the text changes; KopieerClick,
 * reached by the button or by Enter, asks, checks, reads the target list, copies, and then has the
 * other windows refreshed.
 */
#include "barprops/ui/kopieereigenschappenvenster.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "barprops/kopieerstaaf.h"
#include "barprops/ui/eigenschappenpagina.h"
#include "barprops/ui/generatorhulp.h"
#include "core/algemeen.h"
#include "core/shell.h"
#include "model/model.h"
#include "numbers/bereik.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"


std::string KopieerEigenschappenVenster::Tekst(int n) const { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

KopieerEigenschappenVenster::KopieerEigenschappenVenster(InvoerDocument& document, Shell& shell, QWidget* eigenaar) : QWidget(eigenaar, Qt::Tool), document_(document), shell_(shell), rijen_(this, instellingen().TaalOffset) {
  MeldOpen(this);
  setObjectName("TForm50");
  // Closing destroys the window, so a pointer to it is not valid after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Q(Tekst(4470)));
  const Model& m = model();
  auto* v = new QVBoxLayout(this);
  auto* titel1 = new QLabel(Q(Tekst(4471)), this);
  titel1->setObjectName("Panel1");
  titel1->setStyleSheet("font-weight: bold;");
  v->addWidget(titel1);
  std::vector<std::string> staven;
  for (int b = 1; b <= m.AantalStaven; ++b) staven.push_back(std::to_string(b));
  rijen_.Maak({{"ComboBox1", VeldSoort::Bewerkbaar, 1783, {[] { return QVariant("1"); }, {}}, 0, false, {}, {}, 0, 99,
                staven},
               {"Edit2", VeldSoort::Invoer, 1023, {}, 0, true, {}, {}, 0, 99, {}, {}, true}});
  ComboBox1 = rijen_.Vak<QComboBox>("ComboBox1");
  Edit2 = rijen_.Vak<QLineEdit>("Edit2");
  auto* bron = new QHBoxLayout();
  rijen_.Plaats(bron, {"ComboBox1"});
  bron->addStretch(1);
  v->addLayout(bron);
  auto* titel2 = new QLabel(Q(Tekst(4472)), this);
  titel2->setObjectName("Panel2");
  titel2->setStyleSheet("font-weight: bold;");
  v->addWidget(titel2);
  rijen_.Plaats(v, {"Edit2"});
  auto* aantal = new QHBoxLayout();
  aantal->addWidget(new QLabel(Q(Tekst(1097)), this));
  Label3 = new QLabel(QString::number(m.AantalStaven), this);
  Label3->setObjectName("Label3");
  aantal->addWidget(Label3);
  aantal->addStretch(1);
  v->addLayout(aantal);
  auto* knoppen = new QHBoxLayout();
  knoppen->addStretch(1);
  BitBtn1 = new QPushButton(Q(Tekst(4473)), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(Tekst(364)), this);
  BitBtn2->setObjectName("BitBtn2");
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn2);
  v->addLayout(knoppen);
  // Connected after the box has been filled, so building it gives no warning. The start text "1"
  // and the start value 1 of bron_ must therefore agree.
  connect(ComboBox1, &QComboBox::editTextChanged, this, [this] { BronStaafChange(); });
  // textEdited follows typing and not setText, so writing the filtered text back does not call
  // this again. An unchanged text is not written back, which leaves the cursor where it is.
  connect(Edit2, &QLineEdit::textEdited, this, [this](const QString& t) {
    std::string s = t.toStdString();
    FilterBereik(s);
    if (Q(s) != t) Edit2->setText(Q(s));
  });
  connect(BitBtn1, &QPushButton::clicked, this, &KopieerEigenschappenVenster::KopieerClick);
  connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
  resize(sizeHint().expandedTo(QSize(360, 0)));
  HerstelVensterPositie(this, "Form50");
}

KopieerEigenschappenVenster::~KopieerEigenschappenVenster() {
  MeldGesloten(this);
}

void KopieerEigenschappenVenster::BronStaafChange() {
  int n = 0;
  // Text that is no number becomes 0, which falls outside the bars and so gives the warning below.
  // A number out of range is stored too: with 12 bars, 15 warns here and is refused again in
  // KopieerClick.
  if (!LeesNummerCel(ComboBox1->currentText().toStdString(), n)) n = 0;
  bron_ = n;
  if (n < 1 || n > model().AantalStaven) shell_.Waarschuwing(Tekst(4474));
}

void KopieerEigenschappenVenster::KopieerClick() {
  VeiligUitvoeren(shell_, [this] {
    Model& m = model();
    // 1. Sure? A list must be given; a source outside the bars copies nothing.
    // Enter answers No: the properties of the bars in the list stay.
    if (!shell_.VraagJaNeeStandaardNee(Tekst(2209), BoxSoort::Informatie)) return;
    if (Bijgesneden(Edit2->text().toStdString()).empty()) {
      if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Standaard);
      shell_.Waarschuwing(Tekst(4469));
      return;
    }
    // Tested again at the moment of copying, because BronStaafChange warns but does not stop
    // anything, and the bar count is read afresh.
    if (bron_ < 1 || bron_ > m.AantalStaven) {
      shell_.Waarschuwing(Tekst(4474));
      return;
    }
    bool fout = false;
    std::int32_t laatste = -1;
    TBereik lijst;
    // laatste is the index of the last number read, not a count: for three target bars it is 2,
    // and the loop below takes elements 0 to 2. At -1 the loop does not run. On an error the
    // function leaves before the model is touched.
    LeesGeneratieInvoer(Edit2->text().toStdString(), fout, laatste, lijst, m.AantalStaven, instellingen(), shell_);
    if (fout) return;
    std::vector<int> doelen;
    for (std::int32_t i = 0; i <= laatste; ++i) doelen.push_back(static_cast<int>(lijst[static_cast<std::size_t>(i)]));
    // 2. The copy, then the bar-property window refreshed.
    KopieerAlleEigenschappen(m, bron_, doelen);
    // Either callback may be unset, and calling an empty std::function throws, hence the tests.
    // They run after the copy, so both find the new properties in the model.
    if (Gekopieerd) Gekopieerd(bron_, doelen);
    if (Vernieuwen) Vernieuwen();
    VernieuwOntwerpGegevensVensters();
    shell_.Herteken();
    shell_.Informatie(Tekst(4468));
  });
}

void KopieerEigenschappenVenster::keyPressEvent(QKeyEvent* e) {
  // The default button answers Enter in a QDialog, but this is a plain QWidget, so the key is
  // handled here.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    KopieerClick();
    return;
  }
  QWidget::keyPressEvent(e);
}

void KopieerEigenschappenVenster::closeEvent(QCloseEvent* e) {
  // Uses the same key as HerstelVensterPositie in the constructor; the two must stay equal for the
  // position to come back.
  BewaarVensterPositie(this, "Form50");
  e->accept();
}
