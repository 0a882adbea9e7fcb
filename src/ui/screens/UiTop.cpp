/*
 * Keeps the coin count and key marks in step with the player's profile. Start draws both at once
 * and hooks the bar into the data service's refresh callback, which later calls UpdateUIHaveAnim
 * with the item type. Coins run through one reusable tween, whose current value lives in tmpCoin
 * so that a new count-up can begin from the number on screen. Key marks change straight away, and
 * only their group moves.
 */
#include "ui/screens/UiTop.h"

#include <algorithm>

#include "characters/look/DataTexture.h"
#include "core/data/PlayerDataManager.h"
#include "core/data/Profile.h"
#include "core/flow/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Text.h"

namespace game {

namespace {

int Gold() {
    const GameManager* game = GameManager::Instance();
    return game ? game->GetProfile().GetGold() : 0;
}

}  // namespace

void UiTop::Start() {
    if (btnSetting) btnSetting->onClick.Add(this, [this] { OnClickBtnSetting(); });
    if (PlayerDataManager* data = PlayerDataManager::Instance()) {
        // The service holds one callback; the bar joins whatever was there before it.
        auto previous = std::move(data->actionUITop);
        const platform::Ref<UiTop> self = this;
        data->actionUITop = [self, previous = std::move(previous)](TypeItem type) {
            // The earlier callback runs first and with the same type, even after this bar is gone,
            // so the chain behind it keeps working.
            if (previous) previous(type);
            if (UiTop* bar = self.Get()) bar->UpdateUIHaveAnim(type);
        };
    }
    UpdateUiGold(TypeItem::Coin);
    UpdateLayoutKey(false);
}

void UiTop::UpdateUiGold(TypeItem type) {
    if (type != TypeItem::Coin) return;
    tmpCoin = Gold();
    if (txtGold) txtGold->SetText(std::to_string(tmpCoin));
}

void UiTop::UpdateLayoutKey(bool isAni) {
    const PlayerDataManager* data = PlayerDataManager::Instance();
    const DataTexture* icons = data ? data->dataTexture.get() : nullptr;
    const GameManager* game = GameManager::Instance();
    // Keys beyond three light no more marks: with 5 held this is 3, and with 2 held marks 0 and 1
    // are full and mark 2 is empty.
    const int held = std::min(game ? game->GetProfile().GetKey() : 0, kKeyMarks);
    for (size_t i = 0; i < listImgKeys.size(); ++i) {
        platform::SpriteImage* mark = listImgKeys[i].Get();
        // A mark keeps its old sprite when there are not two key icons to choose from.
        if (!mark || !icons || icons->ListIconSprKey.size() < 2) continue;
        mark->sprite = icons->GetIconKey(int(i) < held);
    }
    if (!isAni || !objKey) return;
    const platform::Ref<platform::RectTransform> group = objKey;
    const auto moveTo = [group](float y) {
        return platform::tween::To(
            *group, [group] { return group ? group->AnchoredPosition().y : 0.f; },
            [group](float value) {
                if (group) group->SetAnchoredPosition({group->AnchoredPosition().x, value});
            },
            y, kKeyMoveSeconds);
    };
    // The way back is started from the first move's completion: one second to -50, one second of
    // waiting, then one second up to 135.
    moveTo(kKeyDropY).OnComplete([moveTo] { moveTo(kKeyRestY).SetDelay(kKeyMoveSeconds); });
}

void UiTop::UpdateUIHaveAnim(TypeItem type) {
    if (type == TypeItem::Key) {
        UpdateLayoutKey(true);
    } else if (type == TypeItem::Coin) {
        SetTextCoin(Gold());
        if (transCoin) PlayAnimationScale(*transCoin);
    }
}

void UiTop::SetTextCoin(int coin) {
    // The tween is built once and kept by SetAutoKill(false), so later calls only give it new ends
    // and restart it.
    if (!tweenCoin.IsAlive()) {
        const platform::Ref<UiTop> self = this;
        tweenCoin = platform::tween::To(
                        *this, [self] { return self ? self->tmpCoin : 0; },
                        [self](int value) {
                            if (!self) return;
                            self->tmpCoin = value;
                            if (self->txtGold) self->txtGold->SetText(std::to_string(value));
                        },
                        coin, kCountSeconds)
                        .SetAutoKill(false)
                        .OnComplete([self] {
                            if (!self) return;
                            // The end value is read afresh from the profile, so the label finishes
                            // on the real count even if gold changed during the count-up.
                            self->tmpCoin = Gold();
                            if (self->txtGold) self->txtGold->SetText(std::to_string(self->tmpCoin));
                        });
    }
    tweenCoin.ChangeValues(tmpCoin, coin);
    tweenCoin.Restart();
}

void UiTop::PlayAnimationScale(platform::GameObject& target) {
    platform::Sequence punch = platform::tween::Sequence(target);
    punch.Append(platform::tween::Scale(target, kPunchScale, kPunchUpSeconds));
    punch.Append(platform::tween::Scale(target, 1.f, kPunchBackSeconds));
}

}  // namespace game
