/*
 * Builds a document that owns its model and session, or borrows both from a caller who must keep
 * them alive.
 */
#include "calculation/ui/document.h"

Document::Document()
    : eigenModel_(std::make_unique<Model>()),
      eigenSessie_(std::make_unique<Sessie>()),
      model_(eigenModel_.get()),
      sessie_(eigenSessie_.get()) {}

Document::Document(Model& model, Sessie& sessie) : model_(&model), sessie_(&sessie) {}

Document::~Document() = default;
