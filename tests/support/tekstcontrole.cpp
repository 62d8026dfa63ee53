#include <gtest/gtest.h>

#include <sstream>

#include "support/tekstcontrole.h"
#include "texts/localizer.h"
#include "texts/tekstgebruik.h"

namespace tekstcontrole {

const std::set<int>& BewustLeeg(int taalOffset) {
  // 197, the hint of the status line, and 4643, the hint after "EN 1998-1; 3.2.2.5(4)P " of
  // the earthquake window's beta field, have a text in no language: the Parts give none. 4921 ("zijn" after a percentage) exists only in Dutch: English and
  // German leave it empty. 9999 is the position the localizer's own tests ask for as one that
  // never has a text.
  static const std::set<int> nl = {197, 4643, 9999};
  static const std::set<int> en = {197, 4643, 4921, 9999};
  static const std::set<int> de = {197, 4643, 4921, 9999};
  switch (taalOffset) {
    case 10000: return nl;
    case 30000: return de;
    default: return en;
  }
}

std::vector<int> Ontbrekend(const std::vector<int>& gevraagd, int taalOffset) {
  std::vector<int> uit;
  const std::set<int>& leeg = BewustLeeg(taalOffset);
  for (int p : gevraagd) {
    if (leeg.count(p)) continue;
    std::string s;
    const bool aan = tekstgebruik::IsAan();
    tekstgebruik::ZetAan(false);  // looking up is not using
    TResourceLocalizer::GetString(taalOffset, p, s);
    tekstgebruik::ZetAan(aan);
    if (s.empty()) uit.push_back(p);
  }
  return uit;
}

std::string TaalNaam(int taalOffset) {
  switch (taalOffset) {
    case 10000: return "Dutch";
    case 20000: return "English";
    case 30000: return "German";
    default: return std::to_string(taalOffset);
  }
}

namespace {

class GebruiksControle : public testing::Environment {
 public:
  void SetUp() override {
    tekstgebruik::Wis();
    tekstgebruik::ZetAan(true);
  }
  void TearDown() override {
    const std::vector<int> gevraagd = tekstgebruik::Gevraagd();
    tekstgebruik::ZetAan(false);
    for (int taal : kVolledigeTalen) {
      const std::vector<int> mis = Ontbrekend(gevraagd, taal);
      if (mis.empty()) continue;
      std::ostringstream s;
      for (int p : mis) s << ' ' << p;
      ADD_FAILURE() << "text positions used by the code without a " << TaalNaam(taal)
                    << " text:" << s.str();
    }
  }
};

}  // namespace

void RegistreerGebruiksControle() { testing::AddGlobalTestEnvironment(new GebruiksControle); }

}  // namespace tekstcontrole
