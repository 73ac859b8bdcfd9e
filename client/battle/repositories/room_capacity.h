#pragma once

namespace Shared::Data {
class DataStorage;
}

namespace Code::Battle {

/// How many records of each kind a client may hold of a room at once, by the static data that the room plays by. The
/// room's deltas come reliable but unordered, so what takes a place may arrive before the news of what left it: two
/// players for each seat, a character for each animal of the map and two for each seat (a player's next character may
/// arrive before the news of the last one's death), and a scene object for each loot point of the map.
struct RoomCapacity {
    int Players = 0;
    int LiveCharacters = 0;
    int SceneObjects = 0;
    /// The latest deaths, as many as there may be live characters. A death is asked after only for a live record that
    /// is still held, which its deletion follows at once, so older deaths are of nobody the client still holds.
    int DeadCharacters = 0;

    static RoomCapacity Of(const Shared::Data::DataStorage& storage);
};

}  // namespace Code::Battle
