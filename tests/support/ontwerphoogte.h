#pragma once
// The program's design height of the window scaling set for one test and put back after it,
// so that no test sizes its windows by the height another left behind.

#include "core/schaling.h"

namespace kvtest {

class OntwerpHoogte {
 public:
  explicit OntwerpHoogte(int hoogte) : voor_(OntwerpSchermHoogteForms()) { OntwerpSchermHoogteForms() = hoogte; }
  ~OntwerpHoogte() { OntwerpSchermHoogteForms() = voor_; }
  OntwerpHoogte(const OntwerpHoogte&) = delete;
  OntwerpHoogte& operator=(const OntwerpHoogte&) = delete;

 private:
  int voor_;
};

}  // namespace kvtest
