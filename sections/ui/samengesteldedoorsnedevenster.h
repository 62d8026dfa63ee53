#pragma once
// TKV2_property_edit: the calculator of standard built-up sections (English only, SI models
// only). Items are made from a shape with its dimensions in mm (rectangle, I or H section,
// rectangular hollow section, channel, circular tube) and a material; the properties come
// from sections/samengesteldedoorsnede.h in the model's units. "To generation window"
// replaces the rows of an open design-list composer by the items, or else puts the item
// whose number the item box shows into the open generator. Choosing an item's row makes it
// the selected section of its session, which can be dragged onto the number of a bar in a
// bar-property table.

#include <QWidget>

#include <string>
#include <vector>

#include "sections/gebruikersbibliotheek.h"
#include "sections/samengesteldedoorsnede.h"
#include "sections/ui/sectieontvangers.h"

class InvoerDocument;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class Shell;

class SamengesteldeDoorsnedeVenster : public QWidget {
  Q_OBJECT
 public:
  /// `ontvangers` take the sections handed on.
  SamengesteldeDoorsnedeVenster(InvoerDocument& document, Shell& shell, SectieOntvangers ontvangers, QWidget* eigenaar);
  ~SamengesteldeDoorsnedeVenster() override;

  /// One item of the list with what was computed for it.
  struct Item {
    SamengesteldItem invoer;
    ItemGrootheden uit;
  };
  const std::vector<Item>& Items() const { return items_; }

  void ToevoegenClick();     ///< "Add item" (BitBtn1)
  void VerwijderenClick();   ///< "Delete item" (BitBtn2)
  void NaarGeneratieClick(); ///< "To generation window" (BitBtn3)
  /// The item in row `rij` (from 0) becomes the session's selected section.
  void KiesRij(int rij);
  /// The document the window hands its sections on in.
  InvoerDocument& document() const { return document_; }
  /// The item as the 2D and 3D windows take it.
  TNodeData2D Als2D(const Item& i) const;
  TNodeData3D Als3D(const Item& i) const;

  QComboBox* ComboBox1 = nullptr;   // shape
  QLineEdit* Edit1 = nullptr;       // description
  QLineEdit* MaskEdit1 = nullptr;   // b
  QLineEdit* MaskEdit2 = nullptr;   // h (a tube's D)
  QLineEdit* MaskEdit3 = nullptr;   // tw (a hollow section's wall)
  QLineEdit* MaskEdit4 = nullptr;   // tf
  QLineEdit* MaskEdit5 = nullptr;   // r
  QLineEdit* MaskEdit6 = nullptr;   // E
  QLineEdit* MaskEdit7 = nullptr;   // density
  QLineEdit* MaskEdit8 = nullptr;   // Poisson
  QLineEdit* MaskEdit9 = nullptr;   // max. tension
  QLineEdit* MaskEdit10 = nullptr;  // min. compression
  QTableWidget* StringGrid1 = nullptr;  // the items
  QSpinBox* SpinEdit1 = nullptr;    // item number
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QPushButton* BitBtn3 = nullptr;
  QPushButton* BitBtn4 = nullptr;   // Close

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void VulTabel();
  InvoerDocument& document_;
  Shell& shell_;
  const SectieOntvangers ontvangers_;
  bool drieD_;
  std::vector<Item> items_;
};
