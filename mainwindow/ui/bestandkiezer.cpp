/*
 * Turns a request for a path into a Qt file dialog and returns the chosen path with the number of
 * the filter in use, or nothing after a cancel. Opening and saving each set up a dialog of their
 * own and leave the shared steps to Voer, which gets the same filter list as the dialog because it
 * looks the chosen filter up in it.
 */
#include "mainwindow/ui/bestandkiezer.h"

#include <QFileDialog>
#include <QStringList>

#include "mainwindow/bestandsnamen.h"
#include "mainwindow/ui/modelvoorbeeldvenster.h"
#include "windows/ui/qtekst.h"

namespace {

// Keeps the order of LeesFilter: list position i is filter index i + 1.
QStringList Filters(const std::string& filter) {
  QStringList lijst;
  for (const FilterKeuze& k : LeesFilter(filter)) lijst << Q(QtNaamFilter(k));
  return lijst;
}

std::optional<BestandKiezer::Keuze> Voer(QFileDialog& d, const QStringList& filters, int filterIndex) {
  // Index 2 selects filters[1]; an index outside 1 to the list's size leaves the dialog's own
  // selection.
  if (filterIndex >= 1 && filterIndex <= filters.size()) d.selectNameFilter(filters[filterIndex - 1]);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  BestandKiezer::Keuze k;
  k.pad = d.selectedFiles().front().toStdString();
  // A selected filter missing from the list gives −1 + 1 = 0, which the next line raises to 1.
  k.filterIndex = static_cast<int>(filters.indexOf(d.selectedNameFilter())) + 1;
  if (k.filterIndex < 1) k.filterIndex = 1;
  return k;
}

}  // namespace

std::optional<BestandKiezer::Keuze> QtBestandKiezer::Openen(QWidget* ouder, const std::string& titel,
                                                            const std::string& filter,
                                                            const std::string& map, int filterIndex) {
  const QStringList filters = Filters(filter);
  QFileDialog d(ouder, Q(titel), Q(map));
  d.setAcceptMode(QFileDialog::AcceptOpen);
  d.setFileMode(QFileDialog::ExistingFile);
  d.setNameFilters(filters);
  // A dialog of model files has the model's preview picture beside it.
  const QString f = Q(filter).toLower();
  // Koppel must come before Voer, whose exec returns only once the dialog has closed.
  if (f.contains("*.kvi") || f.contains("*.k3i")) ModelVoorbeeldVenster::Instantie().Koppel(d);
  return Voer(d, filters, filterIndex);
}

std::optional<BestandKiezer::Keuze> QtBestandKiezer::Opslaan(QWidget* ouder, const std::string& titel,
                                                             const std::string& filter,
                                                             const std::string& map,
                                                             const std::string& voorstel,
                                                             int filterIndex) {
  const QStringList filters = Filters(filter);
  QFileDialog d(ouder, Q(titel), Q(map));
  d.setAcceptMode(QFileDialog::AcceptSave);
  d.setFileMode(QFileDialog::AnyFile);
  // Without this option Qt would put its own overwrite question before the command's.
  d.setOption(QFileDialog::DontConfirmOverwrite, true);
  d.setNameFilters(filters);
  if (!voorstel.empty()) d.selectFile(Q(voorstel));
  return Voer(d, filters, filterIndex);
}
