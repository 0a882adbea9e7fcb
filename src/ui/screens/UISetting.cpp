/*
 * Keeps the settings popup, the stored switches and the audio in step. A toggle reads the stored
 * value and passes its opposite to a setter, which updates the label and background, tells the
 * game manager and then the sound manager. Awake sends the stored values through the same setters,
 * so a restored setting and a tapped one end in the same state.
 */
#include "ui/screens/UISetting.h"

#include "core/audio/SoundManager.h"
#include "core/data/PlayerDataManager.h"
#include "core/flow/GameManager.h"
#include "platform/outside/Links.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace game {

namespace {

void PlayClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace

void UISetting::Awake() {
    if (btnMusic) btnMusic->onClick.Add(this, [this] { ToggleMusic(); });
    if (btnSound) btnSound->onClick.Add(this, [this] { ToggleSound(); });
    if (btnRateUs) btnRateUs->onClick.Add(this, [this] { Rate(); });
    RestoreSettings();
}

void UISetting::RestoreSettings() {
    const PlayerDataManager* data = PlayerDataManager::Instance();
    // Without a store there is nothing to apply: labels, backgrounds and audio stay as they are.
    if (!data) return;
    SetMusic(data->GetMusicSetting());
    SetSound(data->GetSoundSetting());
}

void UISetting::SetMusic(bool isOn) {
    if (txtMusic) txtMusic->SetText(isOn ? "Music On" : "Music Off");
    if (bgMusic) bgMusic->SetActive(isOn);
    if (GameManager* game = GameManager::Instance()) game->ToggleMusic(isOn);
    PlayClick();
    if (SoundManager* sound = SoundManager::Instance()) sound->SettingMusic(isOn);
}

void UISetting::SetSound(bool isOn) {
    if (txtSound) txtSound->SetText(isOn ? "Sound On" : "Sound Off");
    if (bgSound) bgSound->SetActive(isOn);
    if (GameManager* game = GameManager::Instance()) game->ToggleSound(isOn);
    // The click comes before SettingFxSound, so that switching sound off does not silence the
    // click of that very tap.
    PlayClick();
    if (SoundManager* sound = SoundManager::Instance()) sound->SettingFxSound(isOn);
}

void UISetting::ToggleMusic() {
    const PlayerDataManager* data = PlayerDataManager::Instance();
    // The new value comes from the store, not from the label, so SetMusic has to store it through
    // the game manager or the next tap would choose the same value again.
    if (data) SetMusic(!data->GetMusicSetting());
}

void UISetting::ToggleSound() {
    const PlayerDataManager* data = PlayerDataManager::Instance();
    if (data) SetSound(!data->GetSoundSetting());
}

void UISetting::Rate() {
    platform::Links::Instance().Open(kStoreLink);
}

void UISetting::Open() {
    Node().SetActive(true);
    PlayClick();
}

void UISetting::Close() {
    Node().SetActive(false);
    if (GameManager* game = GameManager::Instance()) game->Resume();
    PlayClick();
}

}  // namespace game
