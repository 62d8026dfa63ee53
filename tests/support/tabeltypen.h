#pragma once
// Type tests for the tests that walk the model's tables element by element (the model
// comparison, the table-description tests): whether a member is a std::vector or a
// std::array, or a fixed row of the same kind (a bar's prestressing cables).

#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "model/modelvoorspanning.h"

namespace kvtest {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
template <>
struct IsArray<TVoorspanningKabelTyp> : std::true_type {};

}  // namespace kvtest
