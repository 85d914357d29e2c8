/*
 * Splits the comma-separated folder and extension lists into the vectors; LoadResource tries the
 * folders in the vector's order.
 */
#include "foundation/resources/GameResource.h"

#include "foundation/helpers/VelmorFuntion.h"

GameResourceFolders::GameResourceFolders(std::string_view pathName, std::string_view extension)
    : m_listExtension{std::string(engine::Resources::kTemplateExtension)} {
    VelmorFuntion::ParsingStringSpit(m_listPathName, pathName, ',');
    VelmorFuntion::ParsingStringSpit(m_listExtension, extension, ',');
}
