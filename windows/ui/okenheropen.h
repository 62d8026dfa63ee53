#pragma once
// Windows that end with their OK before the model is written and open again on the result:
// each window ends around the next, the write happens inside the last, so that a refusal
// by any of them writes nothing.

#include <QPointer>

#include <cstddef>
#include <functional>
#include <vector>

/// Runs `schrijf` inside `OKEnHeropen` of every window of `open` still there, in order.
/// False when one refused (nothing written then).
template <class Venster>
bool OKEnHeropenGenest(const std::vector<QPointer<Venster>>& open, const std::function<void()>& schrijf) {
  bool geschreven = false;
  std::function<bool(std::size_t)> beeindig = [&](std::size_t i) -> bool {
    if (i == open.size()) {
      schrijf();
      geschreven = true;
      return true;
    }
    if (!open[i]) return beeindig(i + 1);
    bool verder = true;
    if (!open[i]->OKEnHeropen([&] { verder = beeindig(i + 1); })) return false;
    return verder;
  };
  return beeindig(0) && geschreven;
}
