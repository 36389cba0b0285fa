// Changes a save as JSON, since changed bytes seldom get past the parser. It also provides the first inputs.
#include "engine/base/random.h"
#include "game/state/game_date_manager.h"
#include "game/state/save/json_saver.h"
#include "game/state/state_settings.h"
#include "save_samples.h"
#include "support/state_rig.h"

#include <algorithm>
#include <cstring>

// libFuzzer itself defines this one. It changes raw bytes in place and returns the new size, which
// stays within `room`.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kMostChanges = 24;

// Lists the value itself before its children, so the result is never empty. The pointers lead into
// the tree and hold only until a container in it changes, so one list serves one pick.
void gatherValues(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (value.is_structured()) {
        for (Json& inner : value) {
            gatherValues(inner, values);
        }
    }
}

/// Half the time by a walk from the root, which favours the few values near it over the many in the long lists.
Json& pickValue(Json& save, engine::Random& chance) {
    if (chance.index(2) == 0) {
        std::vector<Json*> values;
        gatherValues(save, values);
        return *values[chance.index(values.size())];
    }
    Json* value = &save;
    // A filled root is always entered, as the roll is made only below it. From there each
    // container has one chance in eight of being the pick; otherwise the walk ends at a plain
    // value or an empty container.
    while (value->is_structured() && !value->empty() && (value == &save || chance.index(8) != 0)) {
        value = &*std::next(value->begin(), static_cast<std::ptrdiff_t>(chance.index(value->size())));
    }
    return *value;
}

void changeValue(Json& save, engine::Random& chance) {
    static const Json kIntegers = {0, 1, 2, 3, 6, 7, 11, 101, 999, 2001, 100000, -1, -2, 2147483647, -2147483648};
    static const Json kFloats = {0, -1, 0.5, 1e-40, 2147483648.0, 1e19, 3.4e38, -3.4e38};
    static const Json kTexts = {nullptr, "0", "1", "2", "-1", "99999999999", "../x", "{0}", "Chinese", "<b>"};
    static const Json kStrangers = {nullptr, true, "x", 1.5, 1e39, Json::array(), Json::object()};
    const auto oneOf = [&](const Json& choices) { return choices[chance.index(choices.size())]; };

    Json& value = pickValue(save, chance);
    // The root is exempt, so a single roll cannot replace the whole save with a stray value.
    if (chance.index(100) == 0 && &value != &save) {
        value = oneOf(kStrangers);
    } else if (value.is_number_integer()) {
        // Integers must be tested before `is_number`, which is true for them too. The nudge is
        // added in 64 bits, so 2147483647 plus 2 becomes 2147483649 instead of overflowing an int.
        value = chance.index(3) == 0 ? Json(std::int64_t{value.get<int>()} + chance.integer(-3, 4)) : oneOf(kIntegers);
    } else if (value.is_number()) {
        value = oneOf(kFloats);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (!value.is_structured()) {
        value = oneOf(kTexts);
    } else if (value.empty()) {
        // An empty array or object turns into `[{}]`, which gives later rounds something to pick
        // and grow.
        value = Json::array({Json::object()});
    } else if (value.is_array() && chance.index(2) == 0) {
        // `oneOf` returns a copy, so the array does not grow from a reference to one of its own
        // elements. This is how duplicate entries come about.
        value.push_back(oneOf(value));
    } else {
        value.erase(std::next(value.begin(), static_cast<std::ptrdiff_t>(chance.index(value.size()))));
    }
}

} // namespace

const SaveSamples& saveSamples() {
    // Runs once, on the first call. The new game's document must be taken before `playToLateGame`
    // moves the same state on, and the rig is gone when the lambda returns, leaving only strings.
    static const SaveSamples samples = [] {
        support::StateRig rig;
        rig.start();
        SaveSamples made{.key = game::saveKeySetting()};
        made.documents.push_back(game::GameDateManager::Instance().saveDocument());
        support::StateRig::playToLateGame(2);
        // Gives the late save an entry in this list, since the mutator mostly alters values that
        // are already there.
        game::playerCache().m_ItemBuff.push_back(
            std::make_shared<game::ItemBuffCache>(game::ItemBuffCache{2003, game::ItemEffectType::AtkSpeed, 1, 30}));
        made.documents.push_back(game::GameDateManager::Instance().saveDocument());
        return made;
    }();
    return samples;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
    engine::Random chance(seed);
    if (chance.index(8) == 0) {
        return LLVMFuzzerMutate(data, size, room);
    }

    Json save = Json::parse(data, data + size, nullptr, false);
    // Parsing without exceptions gives a discarded value for bad text, which is no object and so
    // is replaced by a sample. One time in four a good save is replaced as well.
    if (!save.is_object() || chance.index(4) == 0) {
        save = Json::parse(saveSamples().documents[chance.index(saveSamples().documents.size())]);
    }
    // The nested draw favours few changes: an inner draw of 5 leaves 1 to 6 of them, and the full
    // 24 needs the highest result twice.
    for (std::size_t left = 1 + chance.index(1 + chance.index(kMostChanges)); left > 0; --left) {
        changeValue(save, chance);
    }

    std::string text = save.dump();
    if (chance.index(16) == 0) {
        text = game::JsonSaver::RijndaelEncrypt(text, saveSamples().key);
    }
    // Text beyond `room` is cut off. A JSON object cut short no longer parses, so a later change
    // to it as JSON starts from a sample.
    const std::size_t written = std::min(text.size(), room);
    std::memcpy(data, text.data(), written);
    return written;
}
