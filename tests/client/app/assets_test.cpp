/*
 * Loads the shipped scenes and templates, and checks the asset folder against itself: a path that
 * a JSON file names must exist, and a file must be named by something. `AssetFiles` lists the
 * folder and `CollectTexts` gathers the strings of a JSON tree, which the second test compares in
 * both directions.
 */
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "client/app/game.h"
#include "engine/data/data.h"
#include "tests/support/test_world.h"

namespace Code::App {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

// The names are relative to the assets' root, "scenes/farm.json" for example, which is how the
// JSON files write them.
Names AssetFiles() {
    const fs::path root = Base::AssetsPath();
    Names files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(root).string());
    }
    return files;
}

// Walks lists and objects down to their strings. Keys aren't collected, and other kinds of value
// are passed over.
void CollectTexts(const Engine::Data& data, Names& texts) {
    if (const auto* text = std::get_if<std::string>(&data.Value)) {
        texts.insert(*text);
    } else if (const auto* list = std::get_if<Engine::Data::List>(&data.Value)) {
        for (const Engine::Data& item : *list) CollectTexts(item, texts);
    } else if (const auto* object = std::get_if<Engine::Data::Object>(&data.Value)) {
        for (const auto& [key, value] : *object) CollectTexts(value, texts);
    }
}

class AssetsTest : public testing::Test, protected Testing::TestWorld {
protected:
    AssetsTest() : TestWorld(AllTypes()) {}
};

TEST_F(AssetsTest, EverySceneAndTemplateLoads) {
    int count = 0;
    for (const std::string& file : AssetFiles()) {
        if (!file.starts_with("scenes/") && !file.starts_with("templates/") && file != "config/project.json") continue;
        // These lack a figure, so they load only as part of the characters that start from them.
        if (file.starts_with("templates/characters/parts/")) continue;
        EXPECT_NO_THROW(World.Assets().Template(file)) << file;
        ++count;
    }
    // An empty folder would otherwise pass without loading anything.
    EXPECT_GT(count, 0);
}

TEST_F(AssetsTest, EveryFileThatIsNamedExistsAndEveryFileIsUsed) {
    // What the code asks for by name, and the two menu parts that no screen holds, which their own tests place.
    Names named{"art/ui/window_icon.svg",
                "config/project.json",
                "config/settings.json",
                "data/storage.json",
                "scenes/farm.json",
                "scenes/game.json",
                "scenes/main.json",
                "scenes/start.json",
                "templates/menu/parts/chest_reward.json",
                "templates/menu/parts/shop_badge.json",
                "templates/network/client_peer_factory.json",
                "templates/network/meta_peer_factory.json"};
    const Names files = AssetFiles();
    Names animationTexts;
    for (const std::string& file : files) {
        if (!file.ends_with(".json")) continue;
        Names texts;
        CollectTexts(World.Assets().Json(file), texts);
        for (const std::string& text : texts) {
            // A text counts as a file's name by its ending alone, so it has to be the whole path
            // and nothing else.
            if (!text.ends_with(".json") && !text.ends_with(".svg") && !text.ends_with(".ogg")) continue;
            EXPECT_TRUE(files.contains(text)) << file << " names " << text;
            named.insert(text);
        }
        // `merge` moves strings out of `texts`, so it comes after the loop that reads them.
        if (file.starts_with("animations/")) animationTexts.merge(texts);
    }

    // Needs `named` to be complete, since a file may be named by one that comes later in the
    // order.
    for (const std::string& file : files) {
        // An animation names a picture beside a part's own without its folder.
        const bool isAnimated = file.ends_with(".svg") && animationTexts.contains(fs::path(file).stem().string());
        // A picture "eye.svg" in some folder counts as used if "eye" is a whole text in a file
        // under "animations/".
        EXPECT_TRUE(named.contains(file) || isAnimated) << "Nothing uses " << file;
    }
}

}  // namespace
}  // namespace Code::App
