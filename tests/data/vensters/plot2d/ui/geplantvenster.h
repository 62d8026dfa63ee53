#pragma once
// TGeplant: planted for the window-table test (tests/mainwindow/venstertabel_test.cpp), which
// must find this window without a row. A fixture, never compiled.

#include "plot2d/ui/geplantebasis.h"

class GeplantVenster : public GeplanteBasis {
 public:
  explicit GeplantVenster(QWidget* parent = nullptr);
};
