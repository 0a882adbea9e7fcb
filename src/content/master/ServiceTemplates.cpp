#include "content/master/ServiceTemplates.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "services/analytics/GameService.h"
#include "services/rating/PopupRateGame.h"

namespace content {

void ServiceTemplates::Register() {
    platform::resources::Register(
        Template(std::string(GameService::kSingleton.name), [](GameObject& root) { root.Add<GameService>(); }));
    // The prompt waits hidden until a won level asks for it.
    platform::resources::Register(Template(std::string(PopupRateGame::kSingleton.name), [](GameObject& root) {
        root.Add<PopupRateGame>();
        root.SetActive(false);
    }));
}

}  // namespace content
