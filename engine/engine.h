#pragma once

// What the source file of a component, a service or an installer needs. Its header needs only
// engine/scene/component.h, or engine/container/injected.h.

#include "base/log.h"
#include "engine/container/container.h"
#include "engine/data/data_event.h"
#include "engine/data/schema.h"
#include "engine/scene/world.h"
