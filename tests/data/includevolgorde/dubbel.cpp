// A planted file for the include-order check (never compiled): one header twice.
#include <QString>

#include "model/model.h"
#include "model/model.h"
