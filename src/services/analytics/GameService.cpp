/*
 * Brings the analytics service up in steps: Start asks for a dependency check, a routine waits
 * frame by frame for its result, and InitializeService then sets up remote configuration and the
 * user properties. The steps meet in serviceReady, which the callback writes and the routine
 * reads.
 */
#include "services/analytics/GameService.h"

#include <chrono>
#include <exception>
#include <string>

#include "core/data/PlayerDataManager.h"
#include "platform/outside/Analytics.h"
#include "platform/scene/Log.h"
#include "platform/scene/Time.h"
#include "services/analytics/TolvikRemoteConfig.h"

namespace game {

namespace {

// Day of the year, 1 to 366, of the calendar's today.
int DayOfYear() {
    using namespace std::chrono;
    const auto today = floor<days>(platform::Calendar::Now());
    const year_month_day date{today};
    // Days since 1 January plus one: 1 February gives 31 + 1 = 32.
    return int((sys_days{today} - sys_days{date.year() / January / 1}).count()) + 1;
}

}  // namespace

void GameService::Start() {
    InitData();
}

void GameService::InitData() {
    try {
        // The answer may come after this object is gone, so the callback holds a Ref and checks it
        // before writing.
        platform::Ref<GameService> self(this);
        platform::Analytics::Instance().CheckDependencies([self](int status) {
            GameService* service = self.Get();
            if (!service) return;
            if (status != 0)
                platform::Log::Error("Could not resolve all analytics dependencies: " + std::to_string(status));
            service->serviceReady = status == 0 ? ServiceCheckState::Done : ServiceCheckState::Error;
        });
    } catch (const std::exception& error) {
        serviceReady = ServiceCheckState::Error;
        platform::Log::Error(error.what());
    }
    // Started even after an exception; the state is then Error and the routine ends without
    // initializing.
    StartRoutine(WaitServiceReady());
}

platform::Routine GameService::WaitServiceReady() {
    while (serviceReady == ServiceCheckState::Verifying) co_await platform::NextFrame();
    if (serviceReady == ServiceCheckState::Done) InitializeService();
}

void GameService::InitializeService() {
    try {
        // Set first and taken back in the catch below, so the facades are already open while the
        // set-up runs.
        serviceInitialized = true;
        TolvikRemoteConfig::RemoteConfigServiceInit();
        TolvikRemoteConfig::FetchData();
        platform::Analytics& analytics = platform::Analytics::Instance();
        analytics.SetCollectionEnabled(true);
        analytics.SetUserProperty("last_login", std::to_string(DayOfYear()));
        analytics.SetUserProperty("app_version", std::to_string(kVersionCode));
        PlayerDataManager* data = PlayerDataManager::Instance();
        const int level = data ? data->GetDataLevel().level : 1;
        analytics.SetUserProperty("current_level", std::to_string(level));
        analytics.SetSessionTimeout(kSessionTimeoutSeconds);
    } catch (const std::exception& error) {
        platform::Log::Error(error.what());
        serviceInitialized = false;
        // Set here too, as an exception before FetchData means that no fetch was begun to set it.
        IsLoadRemoteConfigSucces = true;
    }
}

}  // namespace game
