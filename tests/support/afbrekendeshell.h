#pragma once
// A recording shell that sets a stop request at its n-th progress line, for the tests of
// stopping a running calculation.

#include <string>

#include "core/opnameshell.h"
#include "texts/rekenmeldingen.h"

namespace kvtest {

class AfbrekendeShell : public OpnameShell {
 public:
  AfbrekendeShell(AfbreekVlag& vlag, int bij) : vlag_(vlag), bij_(bij) {}
  void Voortgang(const std::string& regel) override {
    OpnameShell::Voortgang(regel);
    if (++regels_ == bij_) vlag_.Zet();
  }

 private:
  AfbreekVlag& vlag_;
  int bij_, regels_ = 0;
};

}  // namespace kvtest
