#pragma once

#include <memory>
#include <vector>

#include "core/level/MapEnvironment.h"
#include "platform/scene/Application.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace game {

class BloodController;
class CollectibleParameter;
namespace DiePosers {
class DiePoser;
}  // namespace DiePosers
class PetController;

/// The registry of shared templates and assets in the master scene; pooled objects wait under its object. The instance
/// created last is the one in force.
class PrefabStorage : public platform::Component {
public:
    /// Null when there is none.
    static PrefabStorage* Instance() { return platform::AppState<Slot>().instance.Get(); }

    std::vector<platform::Template> hats;  ///< By hat id.
    platform::TemplateOf<DiePosers::DiePoser> defaultDiePoser;
    std::vector<MapEnvironment> mapEnvironments;            ///< Taken by display level modulo their count.
    std::vector<platform::TemplateOf<PetController>> pets;  ///< By `TypePet` value.
    std::shared_ptr<CollectibleParameter> key;              ///< The level key's pickup kind.
    platform::Template weaponPicker;
    platform::TemplateOf<BloodController> bloodController;
    std::vector<platform::Template> fxObjectsBreak;
    platform::Template stealthBox;
    platform::Template bigBossZombiePrefab;
    platform::Template navMeshBridge;  ///< What a door places to open the mesh.

    const std::vector<platform::Template>& Hats() const { return hats; }
    const platform::TemplateOf<DiePosers::DiePoser>& DefaultDiePoser() const { return defaultDiePoser; }
    const std::vector<MapEnvironment>& MapEnvironments() const { return mapEnvironments; }
    const std::vector<platform::TemplateOf<PetController>>& Pets() const { return pets; }
    const platform::Template& WeaponPicker() const { return weaponPicker; }
    const platform::Template& StealthBox() const { return stealthBox; }

    /// One of `fxObjectsBreak`, drawn uniformly.
    const platform::Template& FXObjectBreak() const;

private:
    struct Slot {
        platform::Ref<PrefabStorage> instance;
    };

    void Awake() override;
};

}  // namespace game
