/*
 * Carries out the effects of collected grants: a constructor applies the effect, and Clear, a
 * timer or an event ends it. The Collector pushes an effect only after its constructor returns, so
 * during construction the store shows earlier effects alone. It calls Clear just before it drops
 * an effect, which may come after the effect has ended by itself, so the invisibility and stealth
 * classes keep flags that make a late end do nothing. Callbacks capture the effect itself and must
 * not outlive it.
 */
#include "pickups/collect/CollectibleResourceProcessor.h"

#include <algorithm>
#include <cmath>

#include "characters/Character.h"
#include "characters/behaviour/CharacterFSM.h"
#include "characters/look/DataTextureSkin.h"
#include "characters/look/SkinChanger.h"
#include "core/camera/PerspectiveCamera.h"
#include "core/data/Profile.h"
#include "core/flow/GameManager.h"
#include "pickups/collect/Collector.h"
#include "pickups/collect/StealthBox.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tweens.h"
#include "services/analytics/Analytics.h"
#include "weapons/WeaponUser.h"

namespace game {

namespace {

constexpr std::string_view kProfileTag = "Collectible";

// Halves go to the even neighbour, as the profile's amounts are counted.
int32_t RoundAmount(float amount) {
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return int32_t(std::nearbyint(amount));
}

}  // namespace

CollectibleResourceProcessor::CollectibleResourceProcessor(const CollectibleResource& resource, Collector& collector)
    : collector(&collector), resource(resource), timeCollected(platform::Time::Now()) {}

bool CollectibleResourceProcessor::IsAvailable() const {
    if (resource.effectiveTime < 0.f) return true;
    // The last moment counts: a 5 second grant taken at 10 is available up to and including 15. An
    // infinite duration passes this test at any time.
    return platform::Time::Now() - timeCollected <= resource.effectiveTime;
}

PlayerResourceProcessor::PlayerResourceProcessor(const CollectibleResource& resource, Collector& collector)
    : CollectibleResourceProcessor(resource, collector) {
    const Character& owner = collector.GetCharacter();
    GameManager* root = GameManager::Instance();
    // A computer character's coins stay in its store, where only the counter-strike level reads them.
    if (!owner.IsPlayer() || !root) return;
    switch (resource.collectibleType) {
        case CollectibleType::Key:
            root->GetProfile().AddKey(RoundAmount(resource.amount), std::string(kProfileTag));
            Analytics::LogLevelCollectKeyTheFirst(root->CurrentLevel());
            Analytics::LogLevelCollectKeyTheSecond(root->CurrentLevel());
            break;
        case CollectibleType::Gold:
            root->GetProfile().AddGold(RoundAmount(resource.amount), std::string(kProfileTag));
            break;
        // Letters end here as well: nothing is paid, and the grant is just held in the store.
        default: break;
    }
}

ShieldProcessor::ShieldProcessor(const CollectibleResource& resource, Collector& collector)
    : CollectibleResourceProcessor(resource, collector) {
    Character& owner = collector.GetCharacter();
    if (owner.protectionBarrier) owner.protectionBarrier->SetActive(true);
    owner.SetCanDie(false);
    // A shield that never expires has no end to wait for.
    if (resource.effectiveTime < 0.f || std::isinf(resource.effectiveTime)) return;
    delayedCall = platform::tween::DelayedCall(owner.Node(), resource.effectiveTime, [this] { End(); });
    // The countdown runs in real time, while IsAvailable measures the same duration in game
    // seconds.
    delayedCall.SetRealTime();
}

// The pending call holds a pointer to this object, so it must not fire after destruction. The
// character is left as it is here; giving back its state is the work of Clear.
ShieldProcessor::~ShieldProcessor() {
    delayedCall.Kill();
}

void ShieldProcessor::Clear() {
    // Stopped first, so the timer cannot run End again after this one.
    delayedCall.Kill();
    End();
}

void ShieldProcessor::End() {
    Character& owner = collector->GetCharacter();
    if (owner.protectionBarrier) owner.protectionBarrier->SetActive(false);
    owner.SetCanDie(true);
}

InvisibleResourceProcessor::InvisibleResourceProcessor(const CollectibleResource& resource, Collector& collector)
    : CollectibleResourceProcessor(resource, collector) {
    platform::Log::Info("Equipped!!!");
    const auto* stack = collector.GetProcessors(resource);
    // AddResource creates the stack before it makes the effect, so the first effect of a kind
    // finds an empty stack there, not a null one.
    if (stack && !stack->empty()) {
        // Only the newest effect of a stack gives the looks back, and it gives back those before the first.
        for (const auto& earlier : *stack) {
            if (auto* invisible = dynamic_cast<InvisibleResourceProcessor*>(earlier.get())) {
                // The earlier effect may still have a timer and a weapon listener running; with
                // this flag off, both leave the looks alone.
                invisible->canTurnVisible = false;
                // The list is shared, not recorded afresh: the renderers are already hidden, so a
                // new record would keep the invisible material as the look to give back.
                originalMaterials = invisible->OriginalMaterials();
            }
        }
    } else {
        const Character& owner = collector.GetCharacter();
        if (const SkinChanger* skin = owner.GetSkinChanger()) {
            for (const platform::Ref<platform::Renderer>& renderer : skin->BodyRenderers()) Record(renderer.Get());
        }
        // The arms and hands are apart from the body's renderers: the player sees them in first person.
        if (const PerspectiveCamera* view = owner.GetPerspectiveCamera()) {
            for (const platform::Ref<platform::Renderer>& renderer : view->firstPersonRenderers) Record(renderer.Get());
        }
    }
    TurnInvisible();
    // Without a timer, for a negative or infinite duration, the effect lasts until Clear.
    if (resource.effectiveTime >= 0.f && !std::isinf(resource.effectiveTime)) {
        delayedTurnVisibleRoutine = platform::timers::After(*this, resource.effectiveTime, [this] { TurnVisible(); });
    }
}

void InvisibleResourceProcessor::Clear() {
    // Does nothing if the timer has already turned the character visible, because isVisible is
    // then set.
    TurnVisible();
    delayedTurnVisibleRoutine.Stop();
}

void InvisibleResourceProcessor::TurnInvisible() {
    if (!isVisible) return;
    Character& owner = collector->GetCharacter();
    if (SkinChanger* skin = owner.GetSkinChanger()) {
        skin->WeaponChanged.Add(this, [this](SkinChanger&, WeaponUser& model) { HideWeapon(&model); });
    }
    isVisible = false;
    for (const auto& [renderer, materials] : *originalMaterials) {
        if (renderer) Hide(*renderer);
    }
    // Has to be set before the weapon is hidden, since HideWeapon returns at once while it is
    // false.
    canTurnVisible = true;
    // Comes after the loop above because it may append the weapon's renderers to
    // originalMaterials, which would invalidate an iteration still under way.
    HideWeapon(owner.GetSkinChanger() ? owner.GetSkinChanger()->Weapon() : nullptr);
    owner.SetCanDie(false);
}

void InvisibleResourceProcessor::HideWeapon(WeaponUser* model) {
    if (!canTurnVisible || !model) return;
    for (platform::Renderer* renderer : model->Node().GetAllInChildren<platform::Renderer>(true)) {
        // Recorded before hiding, or the invisible material would be saved as the weapon's own.
        Record(renderer);
        Hide(*renderer);
    }
}

void InvisibleResourceProcessor::Record(platform::Renderer* renderer) {
    if (!renderer) return;
    const bool isRecorded = std::any_of(originalMaterials->begin(), originalMaterials->end(),
                                        [&](const auto& entry) { return entry.first.Get() == renderer; });
    // The first record wins. A weapon taken up a second time during the effect may already wear
    // the invisible material, and its true look must not be overwritten.
    if (!isRecorded) originalMaterials->emplace_back(renderer, renderer->Materials());
}

// Hiding and TurnVisible must take the same branch: a material swap for the player, a switched off
// renderer for others. If the game root or its skin data is absent, the player's renderer keeps
// its materials.
void InvisibleResourceProcessor::Hide(platform::Renderer& renderer) const {
    const Character& owner = collector->GetCharacter();
    if (!owner.IsPlayer()) {
        renderer.SetEnabled(false);
        return;
    }
    const GameManager* root = GameManager::Instance();
    if (root && root->dataTextureSkin) renderer.SetMaterials({root->dataTextureSkin->InvisibleMaterial});
}

void InvisibleResourceProcessor::TurnVisible() {
    if (isVisible) return;
    // Set before the next test, so an effect replaced by a newer one counts as finished while the
    // looks and the protection are left to the newer one.
    isVisible = true;
    if (!canTurnVisible) return;
    Character& owner = collector->GetCharacter();
    if (SkinChanger* skin = owner.GetSkinChanger()) skin->WeaponChanged.Remove(this);
    for (const auto& [renderer, materials] : *originalMaterials) {
        // A recorded renderer may be gone by now, for instance with a weapon that was destroyed
        // during the effect.
        if (!renderer) continue;
        if (owner.IsPlayer()) {
            renderer->SetMaterials(materials);
        } else {
            renderer->SetEnabled(true);
        }
    }
    canTurnVisible = false;
    owner.SetCanDie(true);
}

StealthResourseProcessor::StealthResourseProcessor(const CollectibleResource& resource, Collector& collector)
    : CollectibleResourceProcessor(resource, collector) {
    // One box at a time: a second grant while one is worn only waits in the store.
    if (collector.GetResource(CollectibleType::Stealth) > 0.f) return;
    isInStealthMode = false;
    availableUseTime = resource.amount;
    // The stealth grant's amount becomes the duration here: an amount of 8 gives a reduction of
    // 10001 for 8 seconds, with a stack limit of 1. The grant's own effectiveTime limits how long
    // the box is worn.
    invisibleResource =
        CollectibleResource{CollectibleType::ReduceDetectRange, kSittingDetectReduction, resource.amount, 1};
    Character& owner = collector.GetCharacter();
    stealthBox = StealthBox::Equip(owner);
    isEquipped = true;
    ListenToBehaviours();
    // Role changes and deaths are announced for every character, so each listener first checks
    // that its own wearer is meant.
    Character::OnRoleChanged().Add(this, [this](Character& who, Role) {
        if (&who == &this->collector->GetCharacter()) ListenToBehaviours();
    });
    Character::OnDie().Add(this, [this](Character& victim, Character*) {
        if (&victim == &this->collector->GetCharacter()) Unequip();
    });
    // Removing the stealth grants clears this effect, which unequips it; the effect is gone after that.
    const auto startAgain = [this] { this->collector->RemoveResource(CollectibleType::Stealth); };
    owner.OnRenew.Add(this, startAgain);
    owner.OnRevive.Add(this, startAgain);
    if (GameManager* root = GameManager::Instance()) root->OnLevelEnd.Add(this, [this](LevelResult) { Unequip(); });
    processingRoutine = platform::timers::Run(*this, Cooldown());
}

StealthResourseProcessor::~StealthResourseProcessor() {
    // The store may be going with its character, so only the box is given back; listeners end with this object.
    if (!isEquipped) return;
    if (StealthBox* box = stealthBox.Get()) box->Despawn();
}

void StealthResourseProcessor::Clear() {
    Unequip();
}

StealthBox* StealthResourseProcessor::GetStealthBox() {
    if (!isEquipped) return nullptr;
    StealthBox* box = stealthBox.Get();
    if (!box || !box->IsActiveAndEnabled()) {
        box = StealthBox::Equip(collector->GetCharacter());
        // Stored so that Unequip and the destructor despawn the box now worn.
        stealthBox = box;
    }
    return box;
}

void StealthResourseProcessor::EnterStealthMode(Character& who) {
    // Behaviours report standing still every frame: the hiding counts from sitting down, not from the last report.
    if (isInStealthMode || !IsAvailable() || &who != &collector->GetCharacter()) return;
    who.SetCanDie(false);
    isInStealthMode = true;
    if (StealthBox* box = GetStealthBox()) box->EnterStealthMode();
    // This type gets the plain effect class, which only counts towards the store's total until it
    // expires or is removed.
    collector->AddResource(invisibleResource);
}

void StealthResourseProcessor::LeaveStealthMode(Character& who) {
    // Moving is reported every frame too; a wearer that is not sitting keeps whatever else protects it.
    if (!isInStealthMode || &who != &collector->GetCharacter()) return;
    who.SetCanDie(true);
    isInStealthMode = false;
    if (StealthBox* box = GetStealthBox()) box->DisableStealthMode();
    // Grants are matched without their duration, so this clears the sitting reduction and leaves
    // reductions of another amount in place.
    collector->RemoveResource(invisibleResource);
}

// Runs at equipping and on each role change. Removing before adding keeps a single listener when
// the behaviour machine is still the same one.
void StealthResourseProcessor::ListenToBehaviours() {
    CharacterFSM* behaviours = collector->GetCharacter().GetCharacterFSM();
    if (!behaviours) return;
    behaviours->OnStandingStill.Remove(this);
    behaviours->OnMoving.Remove(this);
    behaviours->OnStandingStill.Add(this, [this](Character& who) { EnterStealthMode(who); });
    behaviours->OnMoving.Add(this, [this](Character& who) { LeaveStealthMode(who); });
}

// Reached from expiry, death, level end and Clear; the first call does the work and later ones
// return at the flag. The renew and revive listeners stay, because after a death the grant is
// still in the store and they are what removes it.
void StealthResourseProcessor::Unequip() {
    if (!isEquipped) return;
    Character& owner = collector->GetCharacter();
    // Must run while isEquipped is still true: GetStealthBox gives null afterwards, and the box
    // would not be told to leave stealth mode.
    LeaveStealthMode(owner);
    isEquipped = false;
    if (StealthBox* box = stealthBox.Get()) box->Despawn();
    stealthBox = nullptr;
    processingRoutine.Stop();
    if (CharacterFSM* behaviours = owner.GetCharacterFSM()) {
        behaviours->OnStandingStill.Remove(this);
        behaviours->OnMoving.Remove(this);
    }
    Character::OnRoleChanged().Remove(this);
    Character::OnDie().Remove(this);
    if (GameManager* root = GameManager::Instance()) root->OnLevelEnd.Remove(this);
}

platform::Routine StealthResourseProcessor::Cooldown() {
    // With a negative or infinite duration this wait never ends, and the box stays on until
    // another event or Clear takes it off.
    co_await platform::WaitUntil([this] { return !IsAvailable(); });
    Unequip();
}

}  // namespace game
