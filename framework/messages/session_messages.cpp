/*
 * Stamps a ping with the UTC clock and measures the time passed since a response's stamp.
 */
#include "framework/messages/session_messages.h"

#include "base/time_source.h"

namespace Velmor {

PingRequest::PingRequest() : SourceTicks(Base::Time::UtcNow().Ticks()) {}

Base::TimeSpan PingResponse::GetElapsedForNow() const {
    return Base::Time::UtcNow() - Base::DateTime(SourceTicks);
}

}  // namespace Velmor
