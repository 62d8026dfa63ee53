#pragma once
// A control of a window by its objectName, for window tests: a test that finds none, or
// several of that type and name, fails with the name (and the test line that asked)
// instead of crashing on a null.

#include <QList>
#include <QObject>
#include <QString>

#include <source_location>
#include <stdexcept>
#include <string>

namespace kvtest {

/// The one control of type T named `naam` in `w`.
template <class T>
T* Kind(const QObject& w, const char* naam, std::source_location waar = std::source_location::current(),
        Qt::FindChildOptions opties = Qt::FindChildrenRecursively) {
  const QList<T*> gevonden = w.findChildren<T*>(naam, opties);
  if (gevonden.size() != 1)
    throw std::runtime_error(std::to_string(gevonden.size()) + " controls named " + naam + " (" + waar.file_name() +
                             ":" + std::to_string(waar.line()) + ")");
  return gevonden.front();
}

template <class T>
T* Kind(const QObject* w, const char* naam, std::source_location waar = std::source_location::current()) {
  return Kind<T>(*w, naam, waar);
}

/// The same for a name put together at run time ("Edit%1").
template <class T>
T* Kind(const QObject& w, const QString& naam, std::source_location waar = std::source_location::current()) {
  return Kind<T>(w, naam.toUtf8().constData(), waar);
}

template <class T>
T* Kind(const QObject* w, const QString& naam, std::source_location waar = std::source_location::current()) {
  return Kind<T>(*w, naam.toUtf8().constData(), waar);
}

/// No control of type T named `naam` in `w` (a control the window leaves out).
template <class T>
bool GeenKind(const QObject& w, const char* naam) {
  return w.findChildren<T*>(naam).isEmpty();
}

template <class T>
bool GeenKind(const QObject* w, const char* naam) {
  return GeenKind<T>(*w, naam);
}

/// The one control of type T named `naam` directly in `w`, not one of the same name in a
/// window opened from it (a dialog of `w` has its own "BitBtn1").
template <class T>
T* EigenKind(const QObject& w, const char* naam, std::source_location waar = std::source_location::current()) {
  return Kind<T>(w, naam, waar, Qt::FindDirectChildrenOnly);
}

template <class T>
T* EigenKind(const QObject* w, const char* naam, std::source_location waar = std::source_location::current()) {
  return EigenKind<T>(*w, naam, waar);
}

}  // namespace kvtest
