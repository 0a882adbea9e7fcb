/*
 * Lends a pooled character to a pop-up owner and takes it back. Take comes first; once LevelLoaded
 * has finished, the owner arms and hides the body and switches its collider off. Release reverses
 * this at the end.
 */
#include "pickups/popup/PopUpBody.h"

#include "characters/Character.h"
#include "characters/CharactersContainer.h"
#include "characters/RoleData.h"
#include "characters/look/SkinChanger.h"
#include "core/flow/FSMState.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"

namespace game::pop_up_body {

Character* Take() {
    GameManager* root = GameManager::Instance();
    if (!root) return nullptr;
    Character& body = root->CharacterPool().GetCharacter(false);
    body.Node().SetActive(true);
    body.Renew(true);
    return &body;
}

platform::Routine LevelLoaded() {
    // The root is fetched again on every pass, so the wait also ends if it goes away.
    while (const GameManager* root = GameManager::Instance()) {
        if (!root->IsLevelLoading()) break;
        co_await platform::NextFrame();
    }
}

Role RandomRole() {
    return Role(platform::Random().Range(0, kRoleCount));
}

void ArmForRole(Character& body, Role role) {
    const GameManager* root = GameManager::Instance();
    SkinChanger* skin = body.GetSkinChanger();
    // The size is tested before the table is indexed; a role past its end or with an empty entry
    // leaves the hand as it was.
    if (!root || !skin || size_t(role) >= root->roleDatas.size() || !root->roleDatas[size_t(role)]) return;
    const auto& models = root->roleDatas[size_t(role)]->WeaponUsers();
    if (models.empty()) return;
    skin->ChangeWeapon(models[platform::Random().Index(models.size())], role);
}

void HideUnder(Character& body, platform::GameObject* spot) {
    if (!spot) return;
    body.Node().SetParent(spot);
    body.SetPosition(spot->Position());
}

void SetSolid(Character& body, bool solid) {
    if (platform::CharacterController* controller = body.GetCharacterController()) controller->SetEnabled(solid);
}

void Release(FSMAction* action, Character* body) {
    if (action) {
        // The action leaves the play state before the body is given up, so the state no longer
        // steps it.
        if (GameManager* root = GameManager::Instance()) root->GameStateController().inGameState->RemoveAction(*action);
    }
    if (!body) return;
    body->EndReTransform();
    // Hiding had switched the controller off; the pool gets the body back with it on.
    SetSolid(*body, true);
    if (GameManager* root = GameManager::Instance()) root->CharacterPool().ReturnCharacter(*body);
}

}  // namespace game::pop_up_body
