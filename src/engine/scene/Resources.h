#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Value.h"
#include "engine/platform/Files.h"

/// Has the content compiler load every compiled file of this kind, so that a broken one stops the build.
#define QUORVI_RESOURCE(Type) \
    [[maybe_unused]] static const bool kRegistered##Type = ::engine::RegisterResourceKind(::engine::kResourceKind<Type>)

namespace engine {

class Node;

/// A loaded resource, shared by all who asked for it.
template <class T>
using Asset = std::shared_ptr<T>;

/// A compiled file on its way to becoming a resource.
struct ResourceFile {
    /// Without its extension: "Sound/03_UI/FX_menu".
    std::string path;
    Bytes bytes;

    /// "FX_menu".
    std::string Name() const { return path.substr(path.rfind('/') + 1); }
    /// The tree of a file that was compiled from YAML.
    Value Decode() const { return DecodeValue(bytes); }
};

/// A class is a kind of resource when it names its files' extension and loads itself, throwing for a damaged file:
///
///     static constexpr std::string_view kExtension = ".ogg";
///     static Asset<Sound> Load(ResourceFile file);
struct ResourceKind {
    std::string_view extension;
    std::shared_ptr<void> (*load)(ResourceFile file);
};

template <class T>
inline constexpr ResourceKind kResourceKind{
    T::kExtension, [](ResourceFile file) -> std::shared_ptr<void> { return T::Load(std::move(file)); }};

bool RegisterResourceKind(const ResourceKind& kind);
const std::vector<const ResourceKind*>& RegisteredResourceKinds();

/// A file that the game reads by itself.
struct RawFile : ResourceFile {
    static constexpr std::string_view kExtension = ".bytes";
    static Asset<RawFile> Load(ResourceFile file) { return std::make_shared<RawFile>(RawFile{std::move(file)}); }
};

/// The compiled content, by kind and by path without extension. A miss is silent; a damaged file is logged by name
/// and counts as a miss.
class Resources {
public:
    /// The first folder that has a file gives it.
    explicit Resources(const std::vector<std::string>& roots);

    template <class T>
    Asset<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Load(kResourceKind<T>, path));
    }
    std::shared_ptr<void> Load(const ResourceKind& kind, std::string_view path);

    /// The root of a template, which stays loaded as long as the world.
    Node* LoadTemplate(std::string_view path);
    static constexpr std::string_view kTemplateExtension = ".prefab";

    /// The sorted paths, without the extension, of the files under a folder and its subfolders.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;
    /// The path, without the extension, of the first file with that bare name under a folder and its subfolders.
    std::optional<std::string> FindByName(std::string_view name, std::string_view extension,
                                          std::string_view folder = {}) const;
    /// These take the path with its extension.
    bool Exists(std::string_view file) const { return m_rootOfFile.contains(file); }
    std::optional<Bytes> Read(std::string_view file) const;

    /// Forgets the resources that nobody else holds.
    void ReleaseUnused();
    void ReleaseAll();

private:
    std::vector<Folder> m_roots;
    std::vector<std::string> m_files;
    TextMap<size_t> m_rootOfFile;
    TextMap<std::shared_ptr<void>> m_loaded;
    TextMap<Handle<Node>> m_templates;
};

/// Where the compiled content lies, beside the running program.
std::string InstalledContentFolder();

}  // namespace engine
