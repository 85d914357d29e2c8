/*
 * Holds the steps shared by contact sheet tools: choosing templates, setting up a camera, taking a
 * cell's picture and saving the sheet.
 */
#include "tools/sheets/ContactSheet.h"

#include <algorithm>

#include "engine/scene/Resources.h"

using namespace engine;

Camera& CreateSheetCamera(Size cell) {
    Camera& camera = CreateNode("SheetCamera").Add<Camera>();
    const Vec2 part = Vec2(cell) / Vec2(TheWorld().ViewSize());
    // Viewport heights count from the bottom. In a view of 1100 by 550, a cell of 220 gives {0,
    // 0.6, 0.2, 0.4}, the top left corner.
    camera.m_viewport = {0, 1 - part.y, part.x, part.y};
    camera.m_depth = 10000;
    return camera;
}

Image TakeSheetPicture(Driver& driver, Size cell) {
    // A cell of 220 gives a picture of 218, leaving two pixels free at its right and bottom.
    Image picture(cell.x - 2, cell.y - 2);
    picture.Paste(driver.Screenshot(), 0, 0);
    return picture;
}

std::vector<std::string> TemplatesForSheet(std::string_view folder, const ScriptWords& words) {
    std::vector<std::string> paths = TheWorld().GetResources().List(folder, Resources::kTemplateExtension);
    std::erase_if(paths, [&words](const std::string& path) {
        // The first word is the output file, so it is not matched.
        return std::none_of(words.begin() + 1, words.end(), [&path](const auto& part) { return Contains(path, part); });
    });
    if (paths.empty()) throw DriverError("No template has such a path");
    return paths;
}

void SaveSheet(const Image& sheet, const std::string& file) {
    if (!WriteFileAtomically(file, sheet.EncodePng())) throw DriverError("Cannot write " + file);
}
