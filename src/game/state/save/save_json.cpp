// The JSON mapping of the save records, driven by their layouts.
#include "game/state/save/json_saver.h"
#include "game/state/save/save_layout.h"
#include "game/state/save/save_mends.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>

namespace game {
namespace {

/// Numbers are floats, so that each is read as the 32-bit value that it was written from.
template <template <class, class, class...> class Object>
using FloatJson = nlohmann::basic_json<Object, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;
using ReadJson = FloatJson<std::map>;

template <class T>
concept SaveRecord = requires {
    saveLayout(std::type_identity<T>{});
};

template <class T>
constexpr bool kIsSaveList = false;
template <class T>
constexpr bool kIsSaveList<std::vector<T>> = true;

/// Where the writer puts the text: into a string, or only into its length, so that the size of a save is known
/// without building it, by the very code that writes it.
struct TextSink {
    std::string text;
    void put(std::string_view part) { text += part; }
};

struct LengthSink {
    std::size_t length = 0;
    void put(std::string_view part) { length += part.size(); }
};

bool needsNoEscape(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
}

/// Writes compact JSON straight from the records, the same text that a JSON library would dump of them: keys in the
/// layout's order, and each float with the digits that its dump gives.
template <class Sink, class T>
void writeSaveJson(Sink& sink, const T& value) {
    if constexpr (SaveRecord<T>) {
        constexpr auto layout = saveLayout(std::type_identity<T>{});
        sink.put("{");
        bool first = true;
        const auto writeMember = [&](auto key) {
            sink.put(first ? "\"" : ",\"");
            first = false;
            sink.put(key.name);
            sink.put("\":");
            writeSaveJson(sink, value.*key.member);
        };
        std::apply([&](auto... keys) { (writeMember(keys), ...); }, layout);
        sink.put("}");
    } else if constexpr (kIsSaveList<T>) {
        sink.put("[");
        for (std::size_t entry = 0; entry < value.size(); ++entry) {
            if (entry > 0) {
                sink.put(",");
            }
            writeSaveJson(sink, value[entry]);
        }
        sink.put("]");
    } else if constexpr (requires { typename T::element_type; }) {
        if (!value) {
            throw std::logic_error("a list of the player's state holds a null record");
        }
        writeSaveJson(sink, *value);
    } else if constexpr (std::is_same_v<T, float>) {
        constexpr float kLargest = std::numeric_limits<float>::max();
        const float finite = std::isnan(value) ? 0.0f : std::clamp(value, -kLargest, kLargest);
        // The shortest digits that read back to the value, as the library's own dump writes them.
        std::array<char, 64> digits{};
        const char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), finite);
        sink.put({digits.data(), static_cast<std::size_t>(end - digits.data())});
    } else if constexpr (std::is_same_v<T, bool>) {
        sink.put(value ? "true" : "false");
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.empty()) {
            sink.put("null");
        } else if (needsNoEscape(value)) {
            sink.put("\"");
            sink.put(value);
            sink.put("\"");
        } else {
            sink.put(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        }
    } else {
        std::array<char, 24> digits{};
        const auto written =
            std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<std::int64_t>(value));
        sink.put({digits.data(), static_cast<std::size_t>(written.ptr - digits.data())});
    }
}

void expectSaved(bool fits, const char* key, const char* what) {
    if (!fits) {
        throw std::runtime_error(fmt::format("{} is not {}", key, what));
    }
}

int savedInteger(const ReadJson& json, const char* key) {
    expectSaved(json.is_number(), key, "a number");
    const auto number = json.get<double>();
    expectSaved(number == std::trunc(number) && number >= std::numeric_limits<int>::min() &&
                    number <= std::numeric_limits<int>::max(),
                key, "a 32-bit integer");
    return static_cast<int>(number);
}

constexpr std::string_view kWholeSave = "the save";

/// The keys that a read fills with their defaults, and those that it does not know and so leaves out of the next save,
/// each noted once however many records have it. The game writes every key it knows and no other, so a save that
/// differs was written by another version or by hand.
class MissingKeys {
public:
    explicit MissingKeys(SaveMends* mends) : m_mends(mends) {}

    void note(const char* record, const char* key) {
        if (m_mends && m_noted.emplace(record, key).second) {
            m_mends->note("missing key", fmt::format("{} has no {}, which is read as its default", named(record), key));
        }
    }

    /// `key` must last as long as this.
    void noteUnknown(const char* record, std::string_view key) {
        if (m_mends && m_noted.emplace(record, key).second) {
            m_mends->note("unknown key", fmt::format("{} has a key {} that this version does not know and will not "
                                                     "save again",
                                                     named(record), key));
        }
    }

private:
    static std::string named(std::string_view record) {
        return record == kWholeSave ? "The save" : fmt::format("The save's {}", record);
    }

    SaveMends* m_mends;
    std::set<std::pair<std::string_view, std::string_view>> m_noted;
};

template <class T>
void fromSaveJson(const ReadJson& json, T& value, const char* key, MissingKeys& missing) {
    if constexpr (SaveRecord<T>) {
        expectSaved(json.is_object(), key, "a record");
        constexpr auto layout = saveLayout(std::type_identity<T>{});
        std::size_t known = 0;
        const auto readMember = [&](auto member) {
            const auto found = json.find(member.name);
            if (found != json.end()) {
                ++known;
                fromSaveJson(*found, value.*member.member, member.name, missing);
            } else if (!member.addedLater) {
                missing.note(key, member.name);
            }
        };
        std::apply([&](auto... keys) { (readMember(keys), ...); }, layout);
        if (known < json.size()) {
            for (auto entry = json.begin(); entry != json.end(); ++entry) {
                const std::string& name = entry.key();
                if (!std::apply([&](auto... keys) { return ((name == keys.name) || ...); }, layout)) {
                    missing.noteUnknown(key, name);
                }
            }
        }
    } else if constexpr (kIsSaveList<T>) {
        expectSaved(json.is_array(), key, "a list");
        for (const ReadJson& entry : json) {
            fromSaveJson(entry, value.emplace_back(), key, missing);
        }
    } else if constexpr (requires { typename T::element_type; }) {
        value = std::make_shared<typename T::element_type>();
        fromSaveJson(json, *value, key, missing);
    } else if constexpr (std::is_same_v<T, float>) {
        expectSaved(json.is_number(), key, "a number");
        value = json.get<float>();
    } else if constexpr (std::is_same_v<T, bool>) {
        expectSaved(json.is_boolean(), key, "true or false");
        value = json.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        expectSaved(json.is_string() || json.is_null(), key, "a text");
        value = json.is_null() ? std::string() : json.get<std::string>();
    } else {
        value = static_cast<T>(savedInteger(json, key));
    }
}

// Keys of the two records that hold progress. A record with none of them would start the player from nothing.
constexpr std::array kPlayerProgress{"m_iCurLevel", "m_fCurGold", "m_iCurDiamond", "m_fCurYeDiamon", "m_fCurPurDiamon"};
constexpr std::array kGameProgress{"m_HistoryLevel", "m_GameStart",      "m_IActiceSkillGuide", "m_MainGuide",
                                   "m_ShopGuide",    "m_PromotionGuide", "m_PromotionGem"};

void expectProgress(const ReadJson& document, const char* record, const auto& progress) {
    const auto found = document.find(record);
    if (found == document.end()) {
        throw std::runtime_error(fmt::format("the save has no {}", record));
    }
    expectSaved(found->is_object(), record, "a record");
    if (std::ranges::none_of(progress, [&](const char* key) { return found->contains(key); })) {
        throw std::runtime_error(fmt::format("{} holds no progress", record));
    }
}

} // namespace

std::string JsonSaver::SerializeObject(const Savedata& save) {
    TextSink sink;
    writeSaveJson(sink, save);
    return std::move(sink.text);
}

std::size_t JsonSaver::documentSize(const Savedata& save) {
    LengthSink sink;
    writeSaveJson(sink, save);
    return sink.length;
}

Savedata JsonSaver::DeserializeObject(std::string_view json, SaveMends* mends) {
    const ReadJson document = ReadJson::parse(json);
    expectSaved(document.is_object(), "the save", "a record");
    // Every save writes them. Read as their defaults, they would be a game that lost its gold, its stages or its
    // guides, and the next save would write that over the player's file.
    expectProgress(document, "m_playerStatue", kPlayerProgress);
    expectProgress(document, "m_gameInfo", kGameProgress);
    Savedata save;
    MissingKeys missing(mends);
    fromSaveJson(document, save, kWholeSave.data(), missing);
    return save;
}

} // namespace game
