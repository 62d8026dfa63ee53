#pragma once
// What the analysis models of a plane and a space frame (solver2d/rekenmodel2d.h,
// solver3d/rekenmodel3d.h) share: their nodes and elements, each user's member's elements
// from its node I to its node J, and the bookkeeping of a division that splits an element
// into parts in place (the first part keeps the element's number, the others are appended
// and listed after it in their member's order). The geometry of a division is each
// model's own.
//
// `Knoop` has `langs` (an inner point's place along its member, as a fraction of its
// length); `Element` has `geldig` (it takes part) and `knopen` (its nodes I and J,
// 1-based).

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

template <class Knoop, class Element>
class RekenModelKaart {
 public:
  const std::vector<Knoop>& Knopen() const { return knopen_; }
  const std::vector<Element>& Elementen() const { return elementen_; }
  int AantalKnopen() const { return static_cast<int>(knopen_.size()); }
  int AantalElementen() const { return static_cast<int>(elementen_.size()); }
  /// The user's nodes and members.
  int GebruikersKnopen() const { return gebruikersKnopen_; }
  int GebruikersStaven() const { return static_cast<int>(perStaaf_.size()); }

  /// The elements (1-based) of user member b from its node I to its node J.
  const std::vector<int>& ElementenVan(int b) const { return perStaaf_[static_cast<std::size_t>(b - 1)]; }
  /// The inner points of user member b from I to J: their places [fractions] and nodes.
  void Punten(int b, std::vector<double>& plaats, std::vector<int>& knopen) const {
    plaats.clear();
    knopen.clear();
    const std::vector<int>& el = ElementenVan(b);
    for (std::size_t j = 0; j + 1 < el.size(); ++j) {
      const int k = elementen_[static_cast<std::size_t>(el[j] - 1)].knopen[1];
      knopen.push_back(k);
      plaats.push_back(knopen_[static_cast<std::size_t>(k - 1)].langs);
    }
  }

 protected:
  /// Whether element e (1-based) can be divided into n parts: n ≥ 2, and it takes part.
  bool Deelbaar(int e, int n) const {
    return n >= 2 && e >= 1 && e <= AantalElementen() && elementen_[static_cast<std::size_t>(e - 1)].geldig;
  }
  /// Part j (1-based) of element e of user member `staaf`: the first takes e's place, a
  /// further one is appended and listed after the parts before it.
  void ZetDeel(int e, int staaf, int j, Element deel) {
    if (j == 1) {
      elementen_[static_cast<std::size_t>(e - 1)] = std::move(deel);
      return;
    }
    elementen_.push_back(std::move(deel));
    std::vector<int>& lijst = perStaaf_[static_cast<std::size_t>(staaf - 1)];
    std::size_t plek = 0;
    while (plek < lijst.size() && lijst[plek] != e) ++plek;
    // after e and the j − 2 parts placed after it already
    lijst.insert(lijst.begin() + static_cast<std::ptrdiff_t>(plek + static_cast<std::size_t>(j) - 1), AantalElementen());
  }

  std::vector<Knoop> knopen_;
  std::vector<Element> elementen_;
  std::vector<std::vector<int>> perStaaf_;  // [member − 1] its elements from I to J
  int gebruikersKnopen_ = 0;
};
