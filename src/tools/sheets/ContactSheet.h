#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/driver/Script.h"
#include "engine/render/Camera.h"

/// Where the subject of a contact sheet stands, far from whatever else is in the scene.
inline const engine::Vec3 kSheetStage{0, 0, -5000};

/// A camera that draws over all others, in a cell of that many pixels at the top left of the view.
engine::Camera& CreateSheetCamera(engine::Size cell);
/// What that camera shows, less a thin margin that parts it from its neighbours.
engine::Image TakeSheetPicture(engine::Driver& driver, engine::Size cell);

/// The templates under a folder whose paths contain one of a step's words after the first. Throws when there is none.
std::vector<std::string> TemplatesForSheet(std::string_view folder, const engine::ScriptWords& words);
void SaveSheet(const engine::Image& sheet, const std::string& file);
