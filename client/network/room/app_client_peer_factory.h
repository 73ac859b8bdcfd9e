#pragma once

#include <memory>
#include <mutex>

#include "client/network/room/app_client_peer.h"
#include "engine/scene/component.h"

namespace Engine {
class Container;
}

namespace Code::Network {

/// The factory's current peer, in a form that other threads can hold on to.
class CurrentPeer {
public:
    /// Null when there is none. Main thread only.
    IAppClientPeer* Find() const { return _peer; }
    /// Waits for a send that is under way, so that the old peer can be destroyed afterwards. Main thread only.
    void Set(IAppClientPeer* peer);
    /// Safe from any thread. Raises "Peer is null" when there is none.
    void SendEvent(const Velmor::EventBase& eve) const;

private:
    mutable std::mutex _mutex;
    IAppClientPeer* _peer = nullptr;
};

/// Keeps the one client peer there is at a time. Main thread only.
class IAppClientPeerFactory {
public:
    virtual ~IAppClientPeerFactory() = default;

    /// Raises "Peer is null" when there is none. The reference is good until the end of the frame.
    virtual IAppClientPeer& Get() const = 0;
    /// Destroys the current peer first.
    virtual IAppClientPeer& Create(bool isLocal) = 0;
    /// Disconnects the current peer, which raises `OnDisconnectedFromRoom`, and forgets it.
    virtual void Destroy() = 0;

    virtual std::shared_ptr<CurrentPeer> Current() const = 0;
};

/// Makes each peer from a template, below its own node.
class AppClientPeerFactory final : public Engine::Component, public IAppClientPeerFactory {
public:
    static void Describe(Engine::Schema<AppClientPeerFactory>& schema);

    IAppClientPeer& Get() const override;
    IAppClientPeer& Create(bool isLocal) override;
    void Destroy() override;
    std::shared_ptr<CurrentPeer> Current() const override { return _appClientPeer; }

private:
    void OnDestroy() override { _appClientPeer->Set(nullptr); }

    IAppClientPeer& Instantiate(const Engine::Ref<Engine::Node>& peerTemplate);
    ClientPeerServices ResolveServices() const;

    Engine::Injected<Engine::Container> _container;
    Engine::Ref<Engine::Node> _appClientPeerTemplate;
    Engine::Ref<Engine::Node> _localAppClientPeerTemplate;
    const std::shared_ptr<CurrentPeer> _appClientPeer = std::make_shared<CurrentPeer>();
};

}  // namespace Code::Network
