#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Files.h"

/// The things other than a good file that may lie where the game looks for one of its files.
enum class FileKind { Pipe, Folder, LinkToAFileOutside, DanglingLink, HugeSparseFile, EmptyFile };

struct PlantedKind {
    FileKind kind;
    const char* name;
};

/// Each kind once.
inline constexpr PlantedKind kPlantedKinds[] = {
    {FileKind::Pipe, "a pipe"},
    {FileKind::Folder, "a folder"},
    {FileKind::LinkToAFileOutside, "a link to a file outside"},
    {FileKind::DanglingLink, "a link to nothing"},
    {FileKind::HugeSparseFile, "a sparse file of 100 GB"},
    {FileKind::EmptyFile, "an empty file"},
};

/// Puts that kind of thing at the path in the folder, with the folders on the way, in place of whatever was there.
/// A link to a file outside leads to `outside`, which is made with `outsideBytes`.
void PlantKind(const engine::Folder& folder, std::string_view path, FileKind kind, const std::string& outside,
               std::string_view outsideBytes = "{}");
