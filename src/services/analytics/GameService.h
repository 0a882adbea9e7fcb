#pragma once

#include <cstdint>

#include "core/shared/Singleton.h"
#include "platform/scene/Routine.h"

namespace game {

/// How the start-up check of the analytics service went.
enum class ServiceCheckState : int32_t { Verifying = 0, Done = 1, Error = 2 };

/// Starts the analytics and remote-configuration service once its dependencies are known to be there.
class GameService : public Singleton<GameService> {
public:
    static constexpr SingletonAttribute kSingleton{"GameService", true};
    /// The build's version code, reported as "app_version".
    static constexpr int kVersionCode = 20003;
    /// Minutes without an event after which a new session begins.
    static constexpr float kSessionTimeoutSeconds = 30.f * 60.f;

    /// The facades may call the service.
    bool ServiceInitialized() const { return serviceInitialized; }
    ServiceCheckState ServiceReady() const { return serviceReady; }
    /// A fetch has completed, or the set-up failed.
    bool IsLoadRemoteConfigSucces = false;

protected:
    void Start() override;

private:
    void InitData();
    platform::Routine WaitServiceReady();
    void InitializeService();

    ServiceCheckState serviceReady = ServiceCheckState::Verifying;
    bool serviceInitialized = false;
};

}  // namespace game
