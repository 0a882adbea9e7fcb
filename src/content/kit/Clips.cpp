/*
 * Turns JSON assets into shared, read-only animation clips and animator controllers. ParseClip
 * adds keys channel by channel through KeysOf and then the events; ParseAnimator adds parameters,
 * states, the default and transitions in that order, and gets the clips of its states from
 * LoadClip. The two Load functions keep their results by path in one ClipCache of the application,
 * so states that name the same file share one clip; with no application they parse anew at each
 * call. Mistakes surface as AssetErrors, with AtPlace translating those that the platform raises
 * as invalid_argument.
 */
#include "content/kit/Clips.h"

#include <map>
#include <sstream>

#include "content/kit/Model.h"
#include "pickups/props/AutoRandomValue.h"

namespace content {

namespace {

/// Alternating times and values, as keys.
template <class Value>
std::vector<Keyframe<Value>> KeysOf(const Asset& list, float length) {
    const auto items = list.Items();
    // Pairs need an even count: [0, a, 0.25, b] gives two keys, at 0 and 0.25 s.
    if (items.empty() || items.size() % 2) list.Fail("must alternate times and values, with at least one of each");
    std::vector<Keyframe<Value>> keys;
    for (size_t i = 0; i < items.size(); i += 2) {
        const float time = items[i].As<float>();
        // Times must rise strictly, so two keys of one channel can't share a time. The first may
        // be 0 but not negative.
        if (time < 0.f || (!keys.empty() && time <= keys.back().time)) items[i].Fail("must be a time after the last");
        if (time > length) items[i].Fail(fmt::format("lies after the end of the clip at {} s", length));
        // Rotations are written as three angles in degrees and stored as quaternions; other values
        // are stored as read.
        if constexpr (std::is_same_v<Value, Quat>) {
            keys.push_back({time, Euler(items[i + 1].As<Vec3>())});
        } else {
            keys.push_back({time, items[i + 1].As<Value>()});
        }
    }
    return keys;
}

/// The time of the last key of any channel, as the length of a clip that gives none.
float LastKeyTime(const Asset& asset) {
    // Stays 0 when no channel has a usable key, which ParseClip then refuses as a length.
    float last = 0.f;
    for (const Asset& entry : asset.Items("keys")) {
        for (const char* channel : {"move", "turn", "scale", "value"}) {
            if (const auto list = entry.Find(channel); list && list->IsArray()) {
                const auto items = list->Items();
                // A malformed list is left for the keys themselves to report.
                if (items.size() >= 2 && items.size() % 2 == 0 && items[items.size() - 2].IsNumber()) {
                    // The last time stands just before the last value: in [0, v, 0.3, w] it is
                    // entry 2 of 4, so 0.3. Taking the maximum over all channels keeps every key
                    // inside the clip.
                    last = std::max(last, items[items.size() - 2].As<float>());
                }
            }
        }
    }
    return last;
}

// Keyed by the path text as the caller wrote it, so two spellings of one file are two entries.
struct ClipCache {
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> animators;
};

ParameterType TypeOf(const Asset& asset) {
    return asset.OneOf<ParameterType>({{"float", ParameterType::Float},
                                       {"int", ParameterType::Int},
                                       {"bool", ParameterType::Bool},
                                       {"trigger", ParameterType::Trigger}});
}

/// "Run", "!Run", "Speed > 0.5", "Skill == 2" as a condition.
Condition ConditionOf(const Asset& asset) {
    const auto text = asset.As<std::string>();
    std::istringstream in(text);
    std::vector<std::string> words;
    // Words are split at white space, so a comparison needs spaces around its sign. "Speed > 0.5"
    // gives three words and "!Run" one.
    for (std::string word; in >> word;) words.push_back(word);
    if (words.size() == 1) {
        // Extraction never yields an empty word, so front() has a character to look at.
        const bool negated = words[0].front() == '!';
        return {negated ? words[0].substr(1) : words[0], negated ? ConditionMode::IfNot : ConditionMode::If};
    }
    if (words.size() == 3) {
        static const std::pair<std::string_view, ConditionMode> kModes[] = {{">", ConditionMode::Greater},
                                                                            {"<", ConditionMode::Less},
                                                                            {"==", ConditionMode::Equals},
                                                                            {"!=", ConditionMode::NotEqual}};
        for (const auto& [symbol, mode] : kModes) {
            if (words[1] != symbol) continue;
            float threshold = 0.f;
            std::istringstream number(words[2]);
            // The number must use up its whole word: reading "0.5x" stops before the x, eof() is
            // false, and the text is refused below.
            if (number >> threshold && number.eof()) return {words[0], mode, threshold};
        }
    }
    asset.Fail(
        fmt::format("\"{}\" is not a condition such as \"Run\", \"!Run\", \"Speed > 0.5\" or \"Skill == 2\"", text));
}

/// Runs a step of building a controller, turning the platform's complaint into one that names the place.
template <class Step>
void AtPlace(const Asset& place, Step&& step) {
    try {
        step();
    } catch (const std::invalid_argument& error) {
        place.Fail(error.what());
    }
}

/// A state behaviour by its "kind"; only the random variant drawer is known.
void AddBehaviour(AnimatorState& state, const Asset& entry) {
    entry.AllowOnly({"kind", "parameter", "min", "max", "stop", "trigger", "after"});
    const std::string kind = entry.Get<std::string>("kind");
    if (kind != "randomValue") entry["kind"].Fail("is no state behaviour: randomValue is the one known");
    game::AutoRandomValue drawer;
    drawer.valueParameter = entry.Get<std::string>("parameter");
    drawer.minValue = entry.Get<int>("min");
    drawer.maxValue = entry.Get<int>("max");
    // Equal bounds are allowed and leave a single value to draw.
    if (drawer.maxValue < drawer.minValue) entry["max"].Fail("lies below min");
    // The three optional members overwrite the drawer's own defaults only when they are present.
    entry.Read("stop", drawer.stopValue);
    entry.Read("trigger", drawer.transitionParameter);
    entry.Read("after", drawer.percentCompleteBeforeCallTrigger);
    state.AddBehaviour<game::AutoRandomValue>(drawer);
}

}  // namespace

std::shared_ptr<const AnimationClip> ParseClip(const Asset& asset, std::string name, const Model* model) {
    asset.AllowOnly({"length", "loop", "keys", "events"});
    // The last key's time is worked out even when "length" is given, which is why LastKeyTime
    // skips malformed lists instead of failing on them.
    const float length = asset.Get("length", LastKeyTime(asset));
    // A clip whose only keys stand at 0 needs an explicit "length", because the one derived from
    // them would be 0.
    if (length <= 0.f) asset.Fail("has no \"length\" above 0 and no keys after 0 to give one");
    auto clip = std::make_shared<AnimationClip>(std::move(name), length, asset.Get("loop", false));
    for (const Asset& entry : asset.Items("keys")) {
        entry.AllowOnly({"joint", "property", "move", "turn", "scale", "value"});
        const std::string path = entry.Get("joint", std::string());
        // An empty path means the model's root and is not looked up. Without a model the paths are
        // taken as they are.
        if (model && !path.empty()) {
            bool found = false;
            for (size_t i = 0; i < model->parts.size() && !found; ++i) {
                // Parts that are not joints don't count, even when their path matches.
                found = model->parts[i].isJoint && model->PathOf(int(i)) == path;
            }
            if (!found) entry["joint"].Fail(fmt::format("names no joint of model \"{}\"", model->name));
        }
        // Counts the channels that this entry gives. Keys go into the clip before the count is
        // checked, but a wrong count throws and the unfinished clip is dropped with it.
        int channels = 0;
        if (const auto keys = entry.Find("move")) {
            clip->KeyPosition(path, KeysOf<Vec3>(*keys, length));
            ++channels;
        }
        if (const auto keys = entry.Find("turn")) {
            clip->KeyRotation(path, KeysOf<Quat>(*keys, length));
            ++channels;
        }
        if (const auto keys = entry.Find("scale")) {
            clip->KeyScale(path, KeysOf<Vec3>(*keys, length));
            ++channels;
        }
        if (const auto keys = entry.Find("value")) {
            // A property track has no joint, so an entry that gives both is refused rather than
            // having its joint ignored.
            if (entry.Has("joint")) entry["joint"].Fail("goes with a joint's channels, not with \"value\"");
            clip->KeyProperty(entry.Get<std::string>("property"), KeysOf<float>(*keys, length));
            ++channels;
        } else if (entry.Has("property")) {
            entry["property"].Fail("needs its keys in \"value\"");
        }
        // Catches an entry with no channel as well as one with several, so a joint that both moves
        // and turns takes two entries.
        if (channels != 1) entry.Fail("needs one channel: \"move\", \"turn\", \"scale\" or \"value\"");
    }
    if (const auto events = asset.Find("events")) {
        for (const auto& [function, times] : events->Members()) {
            // A single time is treated as a list of one, so "OnStep": [0.1, 0.4] adds two events
            // and "OnAttackFrame": 0.25 adds one. Both ends of the clip are allowed.
            for (const Asset& time : times.IsArray() ? times.Items() : std::vector<Asset>{times}) {
                const float at = time.As<float>();
                if (at < 0.f || at > length) time.Fail(fmt::format("lies outside the clip's {} s", length));
                clip->AddEvent(at, function);
            }
        }
    }
    return clip;
}

std::shared_ptr<const AnimationClip> LoadClip(const std::string& path) {
    // Drops the five characters of ".json": "clips/human/run.json" becomes "clips/human/run".
    std::string name = path.ends_with(".json") ? path.substr(0, path.size() - 5) : path;
    if (!Application::Exists()) return ParseClip(Asset::Load(path), std::move(name));
    auto& clips = AppState<ClipCache>().clips;
    if (const auto found = clips.find(path); found != clips.end()) return found->second;
    auto clip = ParseClip(Asset::Load(path), std::move(name));
    // Stored only after parsing has succeeded, so a file that fails is read again at the next
    // request.
    clips.emplace(path, clip);
    return clip;
}

std::shared_ptr<const AnimatorController> ParseAnimator(const Asset& asset) {
    asset.AllowOnly({"parameters", "states", "default", "transitions"});
    auto controller = std::make_shared<AnimatorController>();
    if (const auto parameters = asset.Find("parameters")) {
        for (const auto& [name, type] : parameters->Members()) {
            AtPlace(type, [&] {
                // A list is [type, default]. The default is read as a number whatever the type, so
                // a bool that starts out true is written ["bool", 1].
                if (type.IsArray()) {
                    controller->AddParameter(name, TypeOf(type[0]), type[1].As<float>());
                } else {
                    controller->AddParameter(name, TypeOf(type));
                }
            });
        }
    }
    const auto states = asset["states"];
    // Members also fails when "states" is no object, so past this line there is at least one
    // state.
    if (states.Members().empty()) states.Fail("has no states");
    for (const auto& [name, state] : states.Members()) {
        AtPlace(state, [&] {
            // The short form, a bare clip path, leaves speed and behaviours at their defaults. The
            // return ends only this step, and the loop goes on to the next state.
            if (state.IsText()) {
                controller->AddState(name, LoadClip(state.As<std::string>()));
                return;
            }
            state.AllowOnly({"clip", "blend", "clips", "speed", "speedParameter", "behaviours"});
            // Points at the state just added and is used only within this step, before the next
            // state is added.
            AnimatorState* made = nullptr;
            if (state.Has("blend")) {
                std::vector<BlendChild> children;
                for (const Asset& child : state.Items("clips")) {
                    // Each child is [threshold, clip path]; a missing second entry fails at the
                    // child's place.
                    children.push_back({child[0].As<float>(), LoadClip(child[1].As<std::string>())});
                }
                made = &controller->AddBlendState(name, state.Get<std::string>("blend"), std::move(children));
            } else {
                made = &controller->AddState(name, LoadClip(state.Get<std::string>("clip")));
            }
            state.Read("speed", made->speed);
            if (state.Has("speedParameter")) made->SetSpeedParameter(state.Get<std::string>("speedParameter"));
            for (const Asset& behaviour : state.Items("behaviours")) AddBehaviour(*made, behaviour);
        });
    }
    if (const auto fallback = asset.Find("default")) {
        AtPlace(*fallback, [&] { controller->SetDefaultState(fallback->As<std::string>()); });
    }
    for (const Asset& item : asset.Items("transitions")) {
        item.AllowOnly({"from", "to", "when", "exitTime", "fade", "self"});
        TransitionSettings settings;
        if (const auto when = item.Find("when")) {
            // One condition may stand without a list; "Run" and ["Run"] mean the same.
            for (const Asset& condition : when->IsArray() ? when->Items() : std::vector<Asset>{*when}) {
                settings.conditions.push_back(ConditionOf(condition));
            }
        }
        if (const auto exitTime = item.Find("exitTime")) {
            // The presence of "exitTime" switches the wait on, so even an exit time of 0 counts as
            // one.
            settings.hasExitTime = true;
            settings.exitTime = exitTime->As<float>();
        }
        item.Read("fade", settings.duration);
        item.Read("self", settings.canTransitionToSelf);
        const auto from = item.Get<std::string>("from"), to = item.Get<std::string>("to");
        AtPlace(item, [&] {
            // "any" and "exit" are words of the format here, not state names. "any" is tested
            // first, so with it the target is passed on as a state's name whatever it says.
            if (from == "any") {
                controller->AddAnyStateTransition(to, settings);
            } else if (to == "exit") {
                controller->AddExitTransition(from, settings);
            } else {
                controller->AddTransition(from, to, settings);
            }
        });
    }
    return controller;
}

std::shared_ptr<const AnimatorController> LoadAnimator(const std::string& path) {
    if (!Application::Exists()) return ParseAnimator(Asset::Load(path));
    auto& animators = AppState<ClipCache>().animators;
    if (const auto found = animators.find(path); found != animators.end()) return found->second;
    // Parsing also fills the clip map of the same cache through LoadClip. The reference to
    // `animators` is not affected by that.
    auto controller = ParseAnimator(Asset::Load(path));
    animators.emplace(path, controller);
    return controller;
}

}  // namespace content
