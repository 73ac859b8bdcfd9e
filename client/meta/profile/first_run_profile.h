#pragma once

namespace Code::Network {
class IClientPlayerStorage;
}
namespace Shared::Data {
class ITimeProvider;
}

namespace Code::Meta {

/// Makes and saves a profile unless there is one. The farm or the main menu does so, whichever starts first.
void ProcessPlayer(Network::IClientPlayerStorage& storage, const Shared::Data::ITimeProvider& time);

}  // namespace Code::Meta
