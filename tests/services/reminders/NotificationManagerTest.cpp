/*
 * Checks which notification calls the reminder manager makes, mostly by reading the log of outside
 * calls. Make builds a manager whose texts are already set, a step lets it start, and Calls turns
 * the logged notification calls into short strings to compare. Reading the log uses it up, so an
 * expectation covers what happened since the previous Calls, and the order of sends and reads
 * matters. The second test leaves the object inactive and calls the send methods directly to see
 * how missing texts fail.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/outside/CallLog.h"
#include "platform/outside/LocalNotifications.h"
#include "platform/scene/GameObject.h"
#include "services/reminders/NotificationManager.h"
#include "support/WorldTest.h"

namespace game {
namespace {

class NotificationManagerTest : public test::WorldTest {
protected:
    NotificationManager& Make(std::shared_ptr<DataNotification> texts) {
        platform::GameObject& object = platform::GameObject::Create("NotificationManager");
        // The object stays inactive until data is assigned, so the manager already has its texts
        // when it becomes active.
        object.SetActive(false);
        auto& manager = object.Add<NotificationManager>();
        manager.data = std::move(texts);
        object.SetActive(true);
        return manager;
    }

    static std::shared_ptr<DataNotification> Texts() {
        auto texts = std::make_shared<DataNotification>();
        texts->DictDataNoti[TypeNoti::Spin] = {{"Spin!"}, {"A free spin."}};
        texts->DictDataNoti[TypeNoti::Open_App] = {{"Come back"}, {"They wait."}};
        return texts;
    }

    /// "name:channel" of each notification call since the last time.
    static std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        for (const platform::OutsideCall& call : platform::CallLog::TakeSinceLast()) {
            if (call.service != "notifications") continue;
            const auto args = nlohmann::json::parse(call.args);
            // Calls with a notification object give its channel as plain text. Others give their
            // id as dumped JSON, so a text id keeps its quotes and a number has none, and a call
            // without an id ends in null.
            calls.push_back(call.name + ":" +
                            (args.contains("notification") ? args["notification"]["channel"].get<std::string>()
                                                           : args.value("id", nlohmann::json()).dump()));
        }
        return calls;
    }
};

TEST_F(NotificationManagerTest, RemindersAreScheduledThenReplacedAndOnceDeliveredOnlyTakenAway) {
    NotificationManager& manager = Make(Texts());
    Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"RegisterChannel:\"channel_lucky\"",
                                                 "RegisterChannel:\"channel_open_app\"", "Send:channel_open_app"}));
    manager.SendNotiLuckyWheel();
    const int spin = manager.IdentifierSpin();
    manager.SendNotiLuckyWheel();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Send:channel_lucky", "Update:channel_lucky"}));
    EXPECT_EQ(manager.IdentifierSpin(), spin);

    // Once the reminder counts as delivered, sending again must give one Cancel with the same id
    // and no new Send or Update.
    platform::LocalNotifications::Local().ForceStatus(spin, platform::NotificationStatus::Delivered);
    manager.SendNotiLuckyWheel();
    EXPECT_EQ(Calls(), std::vector<std::string>{"Cancel:" + std::to_string(spin)});
    platform::LocalNotifications::Local().ForceStatus(spin, platform::NotificationStatus(7));
    manager.SendNotiLuckyWheel();
    EXPECT_EQ(Calls(), std::vector<std::string>{}) << "a status the service cannot tell does nothing";
}

TEST_F(NotificationManagerTest, MissingTextsAreAContentError) {
    auto texts = Texts();
    // Texts can be missing in two ways: the spin entry is gone altogether, while the open-app
    // entry is still there with an empty title list. Both must end in out_of_range.
    texts->DictDataNoti.erase(TypeNoti::Spin);
    texts->DictDataNoti[TypeNoti::Open_App].ListTitles.clear();
    platform::GameObject& object = platform::GameObject::Create("NotificationManager");
    object.SetActive(false);
    auto& manager = object.Add<NotificationManager>();
    manager.data = texts;
    EXPECT_THROW(manager.SendNotiLuckyWheel(), std::out_of_range);
    EXPECT_THROW(manager.SendNotiOpenApp(), std::out_of_range);
}

}  // namespace
}  // namespace game
