/*
 * Clears a path and plants one kind of obstacle there through the file system, throwing if that
 * fails so that no test runs against the wrong thing.
 */
#include "support/FileKinds.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

void PlantKind(const engine::Folder& folder, std::string_view path, FileKind kind, const std::string& outside,
               std::string_view outsideBytes) {
    namespace fs = std::filesystem;
    const std::string located = folder.Locate(path).value();
    fs::create_directories(fs::path(located).parent_path());
    // Removes a link itself and not its target. Anything left here would make mkfifo, symlink and
    // create_directory fail.
    fs::remove_all(located);
    bool planted = true;
    switch (kind) {
        case FileKind::Pipe: planted = mkfifo(located.c_str(), 0644) == 0; break;
        case FileKind::Folder: planted = fs::create_directory(located); break;
        case FileKind::LinkToAFileOutside:
            planted =
                engine::WriteFileAtomically(outside, outsideBytes) && symlink(outside.c_str(), located.c_str()) == 0;
            break;
        case FileKind::DanglingLink: planted = symlink((located + ".nowhere").c_str(), located.c_str()) == 0; break;
        case FileKind::HugeSparseFile:
            // The file must exist before truncate can stretch it, so an empty one is written
            // first. The 64-bit operand keeps 100 << 30 from overflowing an int.
            planted = folder.Write(path, "") && truncate(located.c_str(), static_cast<off_t>(uint64_t{100} << 30)) == 0;
            break;
        case FileKind::EmptyFile: planted = folder.Write(path, ""); break;
    }
    if (!planted) throw std::runtime_error("Cannot plant a file kind at " + located);
}
