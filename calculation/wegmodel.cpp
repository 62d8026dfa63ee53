/*
 * Copies the model only when it must first be changed, redirecting the one read pointer to that
 * copy.
 */
#include "calculation/wegmodel.h"

#include "model/tabellenopmaat.h"

void WegModel::Neem(const Model& m) {
  kopie_.reset();
  model_ = &m;
  if (!TabelBuitenMaat(m).empty()) MaakTabellenOpMaat(Wijzig());
}

Model& WegModel::Wijzig() {
  if (!kopie_) {
    kopie_ = std::make_unique<Model>(*model_);
    model_ = kopie_.get();
  }
  return *kopie_;
}
