/*
 * Turns a caught exception into one text and hands it to the shell. ToonFoutBox gets that text
 * from FoutBoxTekst, which starts with the name found by FoutKlasseNaam; a class not listed there
 * is shown under its demangled type name. Nothing is kept between calls.
 */
#include "texts/foutbox.h"

#include <cxxabi.h>

#include <cstdlib>
#include <ios>
#include <memory>
#include <new>
#include <typeinfo>

#include "core/instellingen.h"
#include "core/shell.h"
#include "texts/localizer.h"

namespace {

std::string OngekwalificeerdeNaam(const std::type_info& t) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so the unique_ptr must release it with free,
  // not delete.
  std::unique_ptr<char, void (*)(void*)> naam(
      abi::__cxa_demangle(t.name(), nullptr, nullptr, &status), std::free);
  std::string s = (status == 0 && naam) ? naam.get() : t.name();
  // Drop template arguments and namespaces: "kv::detail::EFoo" -> "EFoo".
  if (auto p = s.find('<'); p != std::string::npos) s.erase(p);
  // The template arguments must be gone first: in "a::Foo<b::Bar>" the last "::" would otherwise
  // lie inside them and leave "Bar>".
  if (auto p = s.rfind("::"); p != std::string::npos) s.erase(0, p + 2);
  return s;
}

}  // namespace

std::string FoutKlasseNaam(const std::exception& e) {
  // The carried name wins. Without this test a plain EKalvoFout would reach the last line and show
  // its C++ class name instead of "Exception".
  if (auto* k = dynamic_cast<const EKalvoFout*>(&e)) return k->KlasseNaam();
  if (dynamic_cast<const std::bad_alloc*>(&e)) return "EOutOfMemory";
  if (dynamic_cast<const std::ios_base::failure*>(&e)) return "EInOutError";
  const std::type_info& t = typeid(e);
  // Only the standard classes themselves are renamed; a class of ours derived from one
  // of them keeps its own name.
  if (t == typeid(std::invalid_argument)) return "EConvertError";
  if (t == typeid(std::out_of_range)) return "ERangeError";
  if (t == typeid(std::overflow_error)) return "EOverflow";
  if (t == typeid(std::underflow_error)) return "EUnderflow";
  if (t == typeid(std::exception) || t == typeid(std::runtime_error) ||
      t == typeid(std::logic_error))
    return "Exception";
  return OngekwalificeerdeNaam(t);
}

std::string FoutBoxTekst(const std::exception& e, int taalOffset, const FoutEinde& einde) {
  std::string s = FoutKlasseNaam(e) + TResourceLocalizer::Tekst(taalOffset, 4940) + e.what();
  switch (einde.soort()) {
    case FoutEinde::Soort::Geen: break;
    case FoutEinde::Soort::Tag: s += einde.tag(); break;
    case FoutEinde::Soort::Advies: s += TResourceLocalizer::Tekst(taalOffset, 4466); break;
    case FoutEinde::Soort::NietAllesGelezen:
      s += TResourceLocalizer::Tekst(taalOffset, 4938);
      break;
  }
  return s;
}

void ToonFoutBox(Shell& shell, const Instellingen& instellingen, const std::exception& e,
                 const FoutEinde& einde, bool foutGeluid) {
  if (foutGeluid && instellingen.GeluidBoodschap) shell.Speel(Geluid::Fout);
  shell.Fout(FoutBoxTekst(e, instellingen.TaalOffset, einde));
}
