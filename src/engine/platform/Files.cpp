/*
 * Reads, writes and moves files through POSIX calls, and ties a Folder's paths to its root. The
 * free functions do the work on the disk; Folder's methods first turn a relative path into a full
 * one through Locate. Before writing, appending, moving or removing a file, a Folder made by
 * HeldTo also checks that its path still leads to the folder opened at the start. Subfolders share
 * that identity. Most failures come back as false or nothing, while TemporaryFolder and FolderLock
 * throw from their constructors.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Between a file's name and the unique ending of a write that has not been renamed into place yet.
constexpr std::string_view kUnfinishedMark = ".writing-";

// Owns one open descriptor, negative when the open failed, which callers test through the
// conversion to int. Copies are barred because two owners would close the same number.
class Descriptor {
public:
    // O_CLOEXEC keeps the descriptor out of programs started later; the mode counts only when
    // O_CREAT makes the file.
    Descriptor(const std::string& path, int flags) : m_number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor() {
        if (m_number >= 0) close(m_number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    operator int() const { return m_number; }

private:
    int m_number;
};

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take fewer bytes than offered: if 4 of 10 go out, the next turn offers the
        // other 6. The macro repeats a call that a signal interrupted.
        const ssize_t written = TEMP_FAILURE_RETRY(write(file, bytes.data(), bytes.size()));
        if (written < 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

/// Writes the bytes to a new file beside `path`, made for this write alone: a link or file planted under any name
/// is never opened. Answers its name, or nothing.
std::optional<std::string> WriteBeside(const std::string& path, std::string_view bytes) {
    // mkostemp replaces the six X's in this string, so it then holds the real name. The file lies
    // beside the target because rename cannot cross file systems.
    std::string temporary = path + std::string(kUnfinishedMark) + "XXXXXX";
    const int file = mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) return std::nullopt;
    // mkostemp makes the file readable by its owner alone, so the usual mode is set here. The
    // fsync must come before the caller's rename, or a power cut could leave the final name on
    // missing contents.
    const bool written = fchmod(file, 0644) == 0 && WriteAll(file, bytes) && fsync(file) == 0;
    // close and unlink may change errno, which WriteFileAtomically reports.
    const int failure = errno;
    close(file);
    if (written) return temporary;
    unlink(temporary.c_str());
    errno = failure;
    return std::nullopt;
}

}  // namespace

std::optional<Bytes> ReadFile(const std::string& path, uint64_t mostBytes, bool followLink) {
    // Opening a pipe would wait for a writer; without a wait it opens, and is then known for what it is.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK | (followLink ? 0 : O_NOFOLLOW));
    struct stat status {};
    // The checks ask the open descriptor, not the path, so they concern the very file that is read
    // below.
    if (file < 0 || fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    if (static_cast<uint64_t>(status.st_size) > mostBytes) {
        LogWarning("[Files] {0} holds {1} bytes, more than the {2} that may be read", path, status.st_size, mostBytes);
        return std::nullopt;
    }
    Bytes bytes(status.st_size, '\0');
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t got = TEMP_FAILURE_RETRY(read(file, bytes.data() + done, bytes.size() - done));
        // An end before the expected size means that the file shrank meanwhile; nothing is given
        // rather than a part. An empty file skips the loop and gives empty bytes.
        if (got <= 0) return std::nullopt;
        done += got;
    }
    return bytes;
}

std::optional<uint64_t> FileSize(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status.st_size;
}

// The rename swaps the file in one step, so a reader finds either the old contents or all of the
// new.
bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::optional<std::string> temporary = WriteBeside(path, bytes);
    if (!temporary || rename(temporary->c_str(), path.c_str()) != 0) {
        const int failure = errno;
        LogError("[Files] Cannot write {0}: {1}", path, std::strerror(failure));
        if (temporary) unlink(temporary->c_str());
        errno = failure;
        return false;
    }
    // The new name is an entry of the folder, which needs its own fsync to outlast a power cut. A
    // failure here changes nothing in the answer, as the file is already in place. The absolute
    // path gives a bare "a.txt" a parent to open.
    const Descriptor folder(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) fsync(folder);
    return true;
}

std::optional<uint64_t> AppendToFile(const std::string& path, std::string_view bytes) {
    // A pipe without a reader would hold the open: without a wait it fails, or opens and is refused below.
    const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK);
    struct stat status {};
    if (file < 0 || fstat(file, &status) != 0 || !S_ISREG(status.st_mode) || !WriteAll(file, bytes) ||
        fstat(file, &status) != 0) {
        LogError("[Files] Cannot add to {0}: {1}", path, std::strerror(errno));
        return std::nullopt;
    }
    // Taken by the second fstat, so it is the size after the addition.
    return status.st_size;
}

// The fallback keeps the rule against overwriting, since link fails when the new name exists. The
// old name goes only after the new one is made.
bool MoveFileAside(const std::string& from, const std::string& to) {
    // Never over a file that is already kept there: that one may be the only copy of something else.
    const bool moved = renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ||
                       // A file system that cannot rename so still links so.
                       (errno == EINVAL && link(from.c_str(), to.c_str()) == 0 && unlink(from.c_str()) == 0);
    if (!moved) {
        LogError("[Files] Cannot move {0} to {1}: {2}", from, to, std::strerror(errno));
        return false;
    }
    const Descriptor folder(fs::absolute(to).parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) fsync(folder);
    return true;
}

// For "game.dat" this removes names such as "game.dat.writing-aB3xY9". It must not run during a
// write of the same file, whose temporary it would take away.
void RemoveUnfinishedWrites(const std::string& path) {
    const fs::path whole = fs::absolute(path);
    const std::string prefix = whole.filename().native() + std::string(kUnfinishedMark);
    std::error_code error;
    for (fs::directory_iterator entry(whole.parent_path(), error), end; !error && entry != end; entry.increment(error))
        if (entry->path().filename().native().starts_with(prefix)) unlink(entry->path().c_str());
}

// Whole pieces are compared, so "a/../b" is refused but "a..b/c" passes. A zero byte is refused
// because system calls would end the path there. The empty path passes and stands for the root in
// Folder::List.
bool StaysInside(std::string_view path) {
    const auto pieces = Split(path, '/');
    return !path.starts_with('/') && path.find('\0') == path.npos &&
           std::find(pieces.begin(), pieces.end(), "..") == pieces.end();
}

std::string ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// "music/theme.ogg" gives "theme". Without a slash, npos + 1 wraps to 0 and nothing is cut;
// without a dot the whole name stays.
std::string_view BareName(std::string_view path) {
    path.remove_prefix(path.rfind('/') + 1);
    return path.substr(0, path.rfind('.'));
}

Folder::Identity::Identity(std::string path, int descriptor) : path(std::move(path)), descriptor(descriptor) {}

// While the descriptor is open the folder's inode number cannot be given to another, which
// IsStillThere relies on.
Folder::Identity::~Identity() { close(descriptor); }

Folder Folder::HeldTo(std::string root) {
    const int folder = open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    // A root that cannot be opened gives a Folder without an identity, for which IsStillThere
    // answers true.
    if (folder < 0) return Folder(std::move(root));
    auto held = std::make_shared<const Identity>(root, folder);
    return Folder(std::move(root), std::move(held));
}

Folder Folder::Subfolder(std::string_view name) const { return Folder(m_root + '/' + std::string(name), m_held); }

// Device and inode together name a folder. If the root was moved and another made at its path,
// stat finds the new one and the numbers differ.
bool Folder::IsStillThere() const {
    struct stat now {
    }, held{};
    return !m_held || (stat(m_held->path.c_str(), &now) == 0 && fstat(m_held->descriptor, &held) == 0 &&
                       now.st_dev == held.st_dev && now.st_ino == held.st_ino);
}

bool Folder::MayWrite(std::string_view path) const {
    if (IsStillThere()) return true;
    // m_held is set here, as a Folder without it has already returned true.
    LogError("[Files] Cannot write {0}: the folder {1} was moved or deleted", path, m_held->path);
    // Set after the log, which may change errno, so that the caller finds the reason.
    errno = ENOENT;
    return false;
}

std::optional<std::string> Folder::Locate(std::string_view path) const {
    // One leading slash is dropped, so "/a/b" means "a/b"; "//a" still starts with one and is
    // refused.
    if (path.starts_with('/')) path.remove_prefix(1);
    if (!StaysInside(path)) return std::nullopt;
    return m_root + '/' + std::string(path);
}

bool Folder::Exists(std::string_view path) const {
    const auto located = Locate(path);
    std::error_code ignored;
    return located && fs::is_regular_file(*located, ignored);
}

// lstat looks at the entry itself, so a folder or a dangling link counts here though Exists denies
// it.
bool Folder::Holds(std::string_view path) const {
    const auto located = Locate(path);
    struct stat status {};
    return located && lstat(located->c_str(), &status) == 0;
}

std::optional<Bytes> Folder::Read(std::string_view path, uint64_t mostBytes) const {
    const auto located = Locate(path);
    return located ? ReadFile(*located, mostBytes, false) : std::nullopt;
}

std::optional<uint64_t> Folder::Size(std::string_view path) const {
    const auto located = Locate(path);
    return located ? FileSize(*located) : std::nullopt;
}

std::optional<uint64_t> Folder::Append(std::string_view path, std::string_view bytes) const {
    const auto located = Locate(path);
    return located && MayWrite(path) ? AppendToFile(*located, bytes) : std::nullopt;
}

bool Folder::MoveAside(std::string_view from, std::string_view to) const {
    const auto source = Locate(from), target = Locate(to);
    // One check serves both names, as they share the root.
    return source && target && MayWrite(from) && MoveFileAside(*source, *target);
}

void Folder::RemoveUnfinishedWrites(std::string_view path) const {
    if (const auto located = Locate(path)) engine::RemoveUnfinishedWrites(*located);
}

void Folder::RemoveAllUnfinishedWrites() const {
    if (!IsStillThere()) return;
    std::error_code error;
    // Looks for the mark in any file's name, but only directly in the root, not in its subfolders.
    for (fs::directory_iterator entry(m_root, error), end; !error && entry != end; entry.increment(error))
        if (entry->path().filename().native().find(kUnfinishedMark) != std::string::npos) unlink(entry->path().c_str());
}

bool Folder::Write(std::string_view path, std::string_view bytes) const {
    const auto located = Locate(path);
    if (!located) {
        LogError("[Files] Refused to write outside the folder: {0}", path);
        return false;
    }
    if (!MayWrite(path)) return false;
    std::error_code reportedByTheWrite;
    fs::create_directories(fs::path(*located).parent_path(), reportedByTheWrite);
    return WriteFileAtomically(*located, bytes);
}

bool Folder::Remove(std::string_view path) const {
    const auto located = Locate(path);
    return located && IsStillThere() && unlink(located->c_str()) == 0;
}

std::vector<std::string> Folder::List(std::string_view subfolder) const {
    std::vector<std::string> paths;
    const auto located = Locate(subfolder);
    if (!located) return paths;
    std::error_code error;
    // Paths are cut relative to the root, not the subfolder, so that they can go back into Read:
    // with root "/data", "/data/a/b.txt" becomes "a/b.txt".
    for (fs::recursive_directory_iterator entry(*located, error), end; !error && entry != end; entry.increment(error))
        if (entry->is_regular_file(error)) paths.push_back(entry->path().native().substr(m_root.size() + 1));
    // The disk's own order is not defined.
    std::sort(paths.begin(), paths.end());
    return paths;
}

TemporaryFolder::TemporaryFolder()
    : Folder([] {
          std::string path = fs::temp_directory_path() / "quorvi-XXXXXX";
          if (!mkdtemp(path.data()))
              throw std::runtime_error(Format("Cannot make {0}: {1}", path, std::strerror(errno)));
          return path;
      }()) {}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error code keeps remove_all from throwing on a file system error, which in a destructor
    // would end the program.
    fs::remove_all(Root(), ignored);
}

// The lock belongs to the open folder, so the system drops it when the process ends, even by a
// crash, and no lock file is left behind.
FolderLock::FolderLock(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || access(folder.c_str(), W_OK) != 0)
        throw std::runtime_error(
            Format("Cannot write to the data folder {0}: {1}", folder, error ? error.message() : std::strerror(errno)));
    m_descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Some network file systems have no locks, which is no reason to keep the player out.
    if (flock(m_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws, so the descriptor is closed by
        // hand.
        close(m_descriptor);
        throw std::runtime_error(Format("Another copy of the game is using the data folder {0}", folder));
    }
}

FolderLock::~FolderLock() { close(m_descriptor); }

}  // namespace engine
