#pragma once

#include <cstddef>
#include <string>

#include "engine/platform/Files.h"

/// A file system of its own with little room, to see what a full disk does to the game. Mounting takes root, or a
/// namespace of the tests' own (`unshare --map-root-user --mount`); without either the test fails.
class SmallDisk {
public:
    explicit SmallDisk(size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMounted() const { return m_mounted; }
    const engine::Folder& Files() const { return m_mountPoint; }
    const std::string& Root() const { return m_mountPoint.Root(); }
    /// Takes all the room that is left, with a file that `Free` removes.
    void Fill() const;
    void Free() const;

private:
    engine::TemporaryFolder m_mountPoint;
    bool m_mounted = false;
};
