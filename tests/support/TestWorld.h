#pragma once

#include <string_view>

#include "engine/driver/Driver.h"

/// Settings for a world with the game's content and the fixtures of tests/content, and a data folder of its own.
engine::DriverSettings TestSettings(bool draw = false);

/// A template from YAML written in a test. Includes and styles need a file under tests/content.
engine::Node& TemplateFromYaml(std::string_view yaml);

/// A live copy of a compiled template.
engine::Node& SpawnTemplate(std::string_view path, engine::Node* parent = nullptr);
