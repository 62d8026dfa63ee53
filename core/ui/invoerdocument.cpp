/*
 * Pairs a model with a session, owned or borrowed; borrowed ones must outlive its use.
 */
#include "core/ui/invoerdocument.h"

// The owning members must be declared before the pointers initialised from them.
InvoerDocument::InvoerDocument()
    : eigenModel_(std::make_unique<Model>()),
      eigenSessie_(std::make_unique<Sessie>()),
      model_(eigenModel_.get()),
      sessie_(eigenSessie_.get()) {}

InvoerDocument::InvoerDocument(Model& model, Sessie& sessie) : model_(&model), sessie_(&sessie) {}

InvoerDocument::~InvoerDocument() = default;

InvoerDocument& ProgrammaDocument() {
  static InvoerDocument document(model(), sessie());
  return document;
}
