#pragma once
// A control of a window by its objectName, for window tests: a test that finds none, or
// several of that type and name, fails with the name instead of crashing on a null.

#include <QList>
#include <QObject>

#include <stdexcept>
#include <string>

namespace kvtest {

/// The one control of type T named `naam` in `w`.
template <class T>
T* Kind(const QObject& w, const char* naam) {
  const QList<T*> gevonden = w.findChildren<T*>(naam);
  if (gevonden.size() != 1)
    throw std::runtime_error(std::to_string(gevonden.size()) + " controls named " + naam);
  return gevonden.front();
}

template <class T>
T* Kind(const QObject* w, const char* naam) {
  return Kind<T>(*w, naam);
}

}  // namespace kvtest
