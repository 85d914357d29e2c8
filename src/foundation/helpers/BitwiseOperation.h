#pragma once

#include <cstdint>

/// An int as a set of 32 flags. Flag numbers wrap around.
namespace BitwiseOperation {

constexpr int BitOf(int nItem) { return static_cast<int>(1u << (nItem & 31)); }
constexpr void SetBitSet(int& nSet, int nItem) { nSet |= BitOf(nItem); }
constexpr void ClearBitSet(int& nSet, int nItem) { nSet &= ~BitOf(nItem); }
constexpr bool CheckBitSet(int nSet, int nItem) { return (nSet & BitOf(nItem)) != 0; }

constexpr void MakeLong(int64_t& biSet, int64_t biHi, int64_t biLow) { biSet = biHi << 32 | biLow; }
constexpr void MakeParam(int& nSet, int nHi, int nLow) { nSet = nHi << 16 | nLow; }

}  // namespace BitwiseOperation
