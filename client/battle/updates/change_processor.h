#pragma once

#include <string_view>

#include <fmt/core.h>

#include "client/battle/repositories/changes.h"
#include "engine/container/injected.h"
#include "framework/logging/logger.h"

namespace Code::Battle {

/// Turns the arrival or departure of records into effects in the scene.
class IIndexesProcessor {
public:
    virtual ~IIndexesProcessor() = default;

    virtual void Invoke(const Indexes& indexes) = 0;
};

/// Does the same for changed fields, which the records hold by then.
class IChangesProcessor {
public:
    virtual ~IChangesProcessor() = default;

    virtual void Invoke(const ChangeMap& fieldIndexes) = 0;
};

/// Runs `work`, and logs its error after `what`, so that the rest of a broadcast is still applied.
template <class Work>
void Guarded(Velmor::IVelmorLogger& logger, std::string_view what, Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        logger.Error(fmt::format("{} error: {}", what, error.what()));
    }
}

inline constexpr std::string_view kGuiEventProcessing = "GUI event processing";

}  // namespace Code::Battle
