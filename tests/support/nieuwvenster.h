#pragma once
// Makes a window as the window table's routine does: on `document` when its class takes
// one, else on the shell alone (a window that reads the program's model). For the tests
// that walk windows of both kinds by a template parameter.
#include <type_traits>

#include "core/ui/invoerdocument.h"

class Shell;

namespace kvtest {

template <class V, class... Extra>
V* NieuwVenster(InvoerDocument& document, Shell& shell, Extra... extra) {
  if constexpr (std::is_constructible_v<V, InvoerDocument&, Shell&, Extra...>)
    return new V(document, shell, extra...);
  else
    return new V(shell, extra...);
}

}  // namespace kvtest
