#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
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

bool WriteAndSync(const std::string& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file < 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(file, bytes.data(), bytes.size()));
        if (written < 0) return false;
        bytes.remove_prefix(written);
    }
    return fsync(file) == 0;
}

}  // namespace

std::optional<Bytes> ReadFile(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    struct stat status {};
    if (file < 0 || fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    Bytes bytes(status.st_size, '\0');
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t got = TEMP_FAILURE_RETRY(read(file, bytes.data() + done, bytes.size() - done));
        if (got <= 0) return std::nullopt;
        done += got;
    }
    return bytes;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    // A fixed name, so that what a crash leaves behind is reused and does not pile up.
    const std::string temporary = path + ".writing";
    if (!WriteAndSync(temporary, bytes) || rename(temporary.c_str(), path.c_str()) != 0) {
        LogError("[Files] Cannot write {0}: {1}", path, std::strerror(errno));
        unlink(temporary.c_str());
        return false;
    }
    const Descriptor folder(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) fsync(folder);
    return true;
}

bool StaysInside(std::string_view path) {
    const auto pieces = Split(path, '/');
    return !path.starts_with('/') && path.find('\0') == path.npos &&
           std::find(pieces.begin(), pieces.end(), "..") == pieces.end();
}

std::string ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::string_view BareName(std::string_view path) {
    path.remove_prefix(path.rfind('/') + 1);
    return path.substr(0, path.rfind('.'));
}

std::optional<std::string> Folder::Locate(std::string_view path) const {
    if (path.starts_with('/')) path.remove_prefix(1);
    if (!StaysInside(path)) return std::nullopt;
    return m_root + '/' + std::string(path);
}

bool Folder::Exists(std::string_view path) const {
    const auto located = Locate(path);
    std::error_code ignored;
    return located && fs::is_regular_file(*located, ignored);
}

std::optional<Bytes> Folder::Read(std::string_view path) const {
    const auto located = Locate(path);
    return located ? ReadFile(*located) : std::nullopt;
}

bool Folder::Write(std::string_view path, std::string_view bytes) const {
    const auto located = Locate(path);
    if (!located) {
        LogError("[Files] Refused to write outside the folder: {0}", path);
        return false;
    }
    std::error_code reportedByTheWrite;
    fs::create_directories(fs::path(*located).parent_path(), reportedByTheWrite);
    return WriteFileAtomically(*located, bytes);
}

bool Folder::Remove(std::string_view path) const {
    const auto located = Locate(path);
    return located && unlink(located->c_str()) == 0;
}

std::vector<std::string> Folder::List(std::string_view subfolder) const {
    std::vector<std::string> paths;
    const auto located = Locate(subfolder);
    if (!located) return paths;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(*located, error), end; !error && entry != end; entry.increment(error))
        if (entry->is_regular_file(error)) paths.push_back(entry->path().native().substr(m_root.size() + 1));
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
    fs::remove_all(Root(), ignored);
}

FolderLock::FolderLock(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || access(folder.c_str(), W_OK) != 0)
        throw std::runtime_error(
            Format("Cannot write to the data folder {0}: {1}", folder, error ? error.message() : std::strerror(errno)));
    m_descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Some network file systems have no locks, which is no reason to keep the player out.
    if (flock(m_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(m_descriptor);
        throw std::runtime_error(Format("Another copy of the game is using the data folder {0}", folder));
    }
}

FolderLock::~FolderLock() { close(m_descriptor); }

}  // namespace engine
