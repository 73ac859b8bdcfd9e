#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/data/data_reader.h"

namespace Engine {

class World;

/// The files under the assets folder, by their path from it, each loaded once. Main thread only.
class AssetStore {
public:
    AssetStore(World& world, std::string root);

    World& GetWorld() const { return _world; }

    bool Exists(const std::string& path) const;
    /// Raises `AssetError` where there is no such file, and `Error` where it is no regular file or is larger than its
    /// kind allows: 16 MiB of sound, 4 MiB of a picture, 1 MiB of anything else.
    std::string ReadFile(const std::string& path) const;
    /// Makes `path` hold `content`, whatever is on disk: for fixtures.
    void AddFile(std::string path, std::string content);

    /// The root of a template: never active, and only there to be copied.
    Node& Template(const std::string& path);
    const Data& Json(const std::string& path);

    /// The one `T` read from a JSON file, such as a configuration asset.
    template <class T>
    std::shared_ptr<T> Load(const std::string& path) {
        return Cached<T>(path, [&] {
            auto asset = std::make_shared<T>();
            DataTraits<T>::Read(DataReader(Json(path), *this), *asset);
            return asset;
        });
    }

    /// The one `T` for `path`, from `make()` the first time. For assets that aren't JSON.
    template <class T, class Make>
    std::shared_ptr<T> Cached(const std::string& path, Make make) {
        using Mutable = std::remove_const_t<T>;
        const auto erased = [&]() -> std::shared_ptr<void> {
            return std::const_pointer_cast<Mutable>(std::shared_ptr<T>(make()));
        };
        return std::static_pointer_cast<T>(Cached(typeid(T), path, erased));
    }

private:
    friend class World;

    std::shared_ptr<void> Cached(std::type_index type, const std::string& path,
                                 const std::function<std::shared_ptr<void>()>& make);
    void Clear() { _cache.clear(); }

    World& _world;
    std::string _root;
    std::map<std::string, std::string> _addedFiles;
    /// An empty entry is being loaded.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> _cache;
};

}  // namespace Engine
