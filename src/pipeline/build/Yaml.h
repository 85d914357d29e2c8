#pragma once

#include <string_view>

#include "engine/core/Value.h"

namespace pipeline {

/// A YAML text as values that know their line and column. Throws a `DataError` for bad syntax or a key given twice.
/// An unquoted scalar is a number only in plain decimal form, so that colours such as 352B58 or 001122 stay texts.
engine::Value ParseYaml(std::string_view text, std::string_view fileName = "text");

}  // namespace pipeline
