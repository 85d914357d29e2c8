#pragma once

class Unit;
struct HitInfo;

namespace HitDamage {

/// The damage, at least 1, that a unit takes from a hit.
double CalHitDamage(const HitInfo& hitInfo, const Unit& hitOwner);

}  // namespace HitDamage
