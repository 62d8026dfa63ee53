/*
 * Each document starts with its own empty model and session.
 */
#include "windows/ui/invoerdocument.h"

InvoerDocument::InvoerDocument() : model_(std::make_unique<Model>()), sessie_(std::make_unique<Sessie>()) {}

InvoerDocument::~InvoerDocument() = default;
