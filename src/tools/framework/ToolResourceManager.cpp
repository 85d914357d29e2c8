/*
 * Looks up templates in the game's catalogue through a handle that is renewed when it is found
 * empty. An empty name is answered with null before the catalogue is touched.
 */
#include "tools/framework/ToolResourceManager.h"

namespace CorvaneTool {

ResourceManager& ToolResourceManager::Catalogue() {
    if (!m_ResourceManager) m_ResourceManager = ResourceManager::Instance();
    return *m_ResourceManager;
}

engine::Node* ToolResourceManager::GetUnitPrefab(std::string_view strFileName) {
    return strFileName.empty() ? nullptr : Catalogue().GetUnitTemplate(strFileName);
}

engine::Node* ToolResourceManager::GetEffectPrefab(std::string_view strEffectName) {
    return strEffectName.empty() ? nullptr : Catalogue().GetEffectTemplate(strEffectName);
}

}  // namespace CorvaneTool
