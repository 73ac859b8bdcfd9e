/*
 * Splits a change set by dealing a snapshot's objects round-robin, then wraps each part with the
 * original revision. The source is left unchanged.
 */
#include "framework/sync/change_infos.h"

namespace Velmor::UpdateInfoHelper {
namespace {

template <class Map>
void Deal(const Map& map, std::vector<ChangeSet::Maps>& hands) {
    // Every map starts again at the first part, so five objects over two parts fall 3 and 2, and
    // one object's fields may be spread over several parts.
    std::size_t dealt = 0;
    for (const auto& [objectIndex, fields] : map) std::get<Map>(hands[dealt++ % hands.size()]).Add(objectIndex, fields);
}

}  // namespace

std::vector<ChangeSet> Split(const ChangeSet& changeSet, int parts) {
    if (parts <= 0) return {};
    std::vector<ChangeSet::Maps> hands(static_cast<std::size_t>(parts));
    std::apply([&](const auto&... map) { (Deal(map, hands), ...); }, changeSet.Snapshot());
    return {std::make_move_iterator(hands.begin()), std::make_move_iterator(hands.end())};
}

std::vector<UpdatedInfo> Split(const UpdatedInfo& updateInfo, int minSize) {
    if (minSize <= 0) throw Base::ArgumentOutOfRangeError("minSize must be positive");
    // With `minSize` 100, an estimate of 250 gives two extra parts, three in all; 99 gives none,
    // and the result shares the original set.
    const int extraParts = updateInfo.GetSizeInBytes() / minSize;
    if (extraParts == 0) return {updateInfo};

    std::vector<UpdatedInfo> infos;
    for (const ChangeSet& part : Split(*updateInfo.ChangeSet, extraParts + 1)) {
        infos.emplace_back(std::make_shared<ChangeSet>(part), updateInfo.Revision);
    }
    return infos;
}

}  // namespace Velmor::UpdateInfoHelper
