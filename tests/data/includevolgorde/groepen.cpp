// A planted file for the include-order check (never compiled): the standard library before Qt.
#include "groepen.h"

#include <vector>
#include <QString>
