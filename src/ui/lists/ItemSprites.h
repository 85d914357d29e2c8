#pragma once

#include <string_view>

#include "data/records/CommDefine.h"
#include "engine/widgets/Atlas.h"

class rtData;

/// Which sprites show an item.
namespace UIFuntion {

std::string_view GetEquipGradeSpriteName(EQUIP_GRADE eGrade);
std::string_view GetEquipGradeBGSpriteName(EQUIP_GRADE eGrade);
/// With `bBox`, the two battle items take their framed icons. The answer may be a view of `strIconName`.
std::string_view GetItemIconName(std::string_view strIconName, bool bBox);

/// The atlas of that name; `curAtlas` when it has that name itself or there is none.
engine::Asset<engine::Atlas> GetSpriteAtlas(const engine::Asset<engine::Atlas>& curAtlas, std::string_view strAtlaName);
engine::Asset<engine::Atlas> GetSpriteAtlas(const engine::Asset<engine::Atlas>& curAtlas, ITEM_TYPE eType);
/// For an item's row or any other.
engine::Asset<engine::Atlas> GetSpriteAtlas(const engine::Asset<engine::Atlas>& curAtlas, const rtData* data);

}  // namespace UIFuntion
