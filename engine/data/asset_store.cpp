/*
 * Serves asset files by path, from added text or from disk, and caches what is made from them.
 * Template, Json and the header's templates all go through the private Cached, which runs a loader
 * once and notices an asset that leads back to itself.
 */
#include "engine/data/asset_store.h"

#include <filesystem>

#include "base/files.h"
#include "engine/data/data.h"
#include "engine/data/node_builder.h"

namespace Engine {

namespace {

/// What a file of the game's own may weigh, by its kind: several times the largest that ships, and far below what
/// would hold up a start.
std::size_t MaxSize(const std::string& path) {
    // Endings are compared with case, so a name in ".OGG" gets the smallest limit.
    if (path.ends_with(".ogg") || path.ends_with(".wav")) return 16 << 20;
    if (path.ends_with(".svg")) return 4 << 20;
    return 1 << 20;
}

}  // namespace

AssetStore::AssetStore(World& world, std::string root) : _world(world), _root(std::move(root)) {}

bool AssetStore::Exists(const std::string& path) const {
    std::error_code ignored;
    return _addedFiles.contains(path) || std::filesystem::is_regular_file(_root + '/' + path, ignored);
}

std::string AssetStore::ReadFile(const std::string& path) const {
    // Added content wins over the disk and has no size limit.
    if (const auto added = _addedFiles.find(path); added != _addedFiles.end()) return added->second;
    if (!Exists(path)) throw AssetError(path + ": no such file");
    return Base::ReadFile(_root + '/' + path, MaxSize(path));
}

void AssetStore::AddFile(std::string path, std::string content) {
    // Leaves the cache alone, so content added after a path was loaded doesn't change the loaded
    // asset.
    _addedFiles.insert_or_assign(std::move(path), std::move(content));
}

Node& AssetStore::Template(const std::string& path) {
    return *Cached<Node>(path, [&] { return NodeBuilder::LoadTemplate(_world, path); });
}

const Data& AssetStore::Json(const std::string& path) {
    return *Cached<Data>(path, [&] { return std::make_shared<Data>(Data::Parse(ReadFile(path), path)); });
}

std::shared_ptr<void> AssetStore::Cached(std::type_index type, const std::string& path,
                                         const std::function<std::shared_ptr<void>()>& make) {
    // The type is part of the key because Load holds an empty entry while it calls Json for the
    // same path.
    const auto [entry, isNew] = _cache.try_emplace({type, path});
    if (!isNew && !entry->second) throw AssetError(path + ": refers to itself");
    try {
        if (isNew) entry->second = make();
    } catch (...) {
        // Without this, a retry after a failed load would be reported as a self-reference.
        _cache.erase(entry);
        throw;
    }
    return entry->second;
}

}  // namespace Engine
