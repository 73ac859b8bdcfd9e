#pragma once

#include <string>

namespace Engine {

class AssetStore;
struct Data;

/// A scene or template file with every "template" and "overrides" in it worked in, leaving plain nested nodes.
const Data& LoadNodeData(AssetStore& assets, const std::string& path);

}  // namespace Engine
