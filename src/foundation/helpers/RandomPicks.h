#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"

/// Where nothing can be picked, a pick is the empty value: no record, 0 or the zero vector.
namespace VelmorFuntion {

/// A position in a list; -1, without a draw, when the list is empty.
int RandomIndex(size_t size);
/// A position, each as likely as its weight; -1 when no weight is positive.
int RandomWeightedIndex(std::span<const int> weight);

template <class T>
T ElementOrEmpty(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : T{};
}

template <class T>
T Random(const std::vector<T>& list) {
    return ElementOrEmpty(list, RandomIndex(list.size()));
}

/// `rtWeight` gets the weight of the pick, if there is one.
template <class T>
T Random(const std::vector<T>& list, const std::vector<int>& weight, int& rtWeight) {
    const int index = list.empty() ? -1 : RandomWeightedIndex(weight);
    if (index >= 0) rtWeight = weight[index];
    return ElementOrEmpty(list, index);
}

/// `nCount` picks, with repeats when `bOverlap`; no picks at all from an empty list.
template <class T>
std::vector<T> RandomList(int nCount, std::vector<T> list, bool bOverlap) {
    std::vector<T> picks;
    if (list.empty()) return picks;
    while (std::ssize(picks) < nCount) {
        picks.push_back(Random(list));
        if (!bOverlap && !list.empty()) list.erase(std::find(list.begin(), list.end(), picks.back()));
    }
    return picks;
}

template <class T>
std::vector<T> RandomList(int nCount, std::vector<T> list, std::vector<int> weight, bool bOverlap) {
    std::vector<T> picks;
    if (list.empty()) return picks;
    weight.resize(list.size());
    while (std::ssize(picks) < nCount) {
        const int index = RandomWeightedIndex(weight);
        picks.push_back(ElementOrEmpty(list, index));
        if (!bOverlap && index >= 0) weight[index] = 0;
    }
    return picks;
}

template <class T>
std::vector<T> RandomList(int nCount, const engine::OrderedMap<int, T>& dic, bool bOverlap) {
    std::vector<T> values;
    for (const auto& entry : dic) values.push_back(entry.second);
    return RandomList(nCount, std::move(values), bOverlap);
}

/// A number with two decimals between the first two of the list.
float RandomRange(const std::vector<float>& list);

/// A point on a level circle.
engine::Vec3 GetRandomRoundPosition3D(const engine::Vec3& vCenter, float fRadius);
/// A point on a circle in the plane of the screen.
engine::Vec3 GetRandomRoundPosition2D(const engine::Vec3& vCenter, float fRadius);
/// Up, turned in the plane of the screen by whole degrees below `nMaxAngle`.
engine::Vec3 GetRandomRoundDirection2D(int nMinAngle, int nMaxAngle);

}  // namespace VelmorFuntion
