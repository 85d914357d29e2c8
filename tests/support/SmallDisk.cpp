/*
 * Mounts a tmpfs of the given size over a temporary folder, and fills or frees it through one
 * filler file.
 */
#include "SmallDisk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <string_view>

#include "engine/core/Format.h"

namespace {

constexpr std::string_view kFiller = "filler";

}  // namespace

SmallDisk::SmallDisk(size_t bytes) {
    const std::string options = engine::Format("size={0},mode=0755", bytes);
    m_mounted = mount("quorvi-test", m_mountPoint.Root().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
    // Detaching works even while files on it are open, and comes before the folder beneath is
    // removed.
    if (m_mounted) umount2(m_mountPoint.Root().c_str(), MNT_DETACH);
}

void SmallDisk::Fill() const {
    const int file = open(m_mountPoint.Locate(kFiller)->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const std::string block(4096, 'f');
    // A full disk makes `write` return -1, which ends the loop.
    while (write(file, block.data(), block.size()) > 0) {
    }
    // The last few bytes of room may be smaller than a block.
    while (write(file, "f", 1) > 0) {
    }
    close(file);
}

void SmallDisk::Free() const { m_mountPoint.Remove(kFiller); }
