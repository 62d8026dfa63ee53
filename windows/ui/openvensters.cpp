#include "windows/ui/openvensters.h"

#include <QMetaObject>
#include <QWidget>
#include <map>

namespace {

std::map<const QMetaObject*, QWidget*>& Register() {
  static std::map<const QMetaObject*, QWidget*> r;
  return r;
}

}  // namespace

namespace openvensters {

void Meld(const QMetaObject& klasse, QWidget* venster) { Register()[&klasse] = venster; }

void Afmeld(const QMetaObject& klasse, const QWidget* venster) {
  auto& r = Register();
  auto it = r.find(&klasse);
  if (it != r.end() && it->second == venster) r.erase(it);
}

QWidget* Zoek(const QMetaObject& klasse) {
  const auto& r = Register();
  auto it = r.find(&klasse);
  return it == r.end() ? nullptr : it->second;
}

bool SluitLater(const QMetaObject& klasse, QWidget* venster) {
  Afmeld(klasse, venster);
  if (!venster->close()) {
    if (!Zoek(klasse)) Meld(klasse, venster);
    return false;
  }
  venster->deleteLater();
  return true;
}

}  // namespace openvensters
