// What the earlier gear prototypes share.
#pragma once

#include "engine/base/random.h"
#include "game/records/skills/skill_cfg_data.h"

#include <algorithm>
#include <vector>

namespace game {

/// The first record that passes the test, or an all-zero one.
template <class Record, class Test>
Record firstOrZero(const std::vector<Record>& records, Test test) {
    const auto found = std::ranges::find_if(records, test);
    return found == records.end() ? Record() : *found;
}

template <class Record>
void removeFirst(std::vector<Record>& records, const Record& record) {
    if (const auto found = std::ranges::find(records, record); found != records.end()) {
        records.erase(found);
    }
}

/// The effects of all the pieces in order, as copies that a fight may change.
template <class Piece>
std::vector<SkillCfgData> effectsOf(const std::vector<Piece>& pieces) {
    std::vector<SkillCfgData> effects;
    for (const Piece& piece : pieces) {
        for (const SkillCfgData& effect : piece.m_EffectList) {
            effects.push_back(effect.ownCopy());
        }
    }
    return effects;
}

/// An id from `first` up to a hundred million later, which `idOfPiece` gives for none of the pieces.
template <class Piece, class Id>
int drawCreateId(int first, const std::vector<Piece>& pieces, Id idOfPiece) {
    constexpr int kIdsPerKind = 100'000'000;
    while (true) {
        const int id = engine::random().integer(first, first + kIdsPerKind);
        if (std::ranges::find(pieces, id, idOfPiece) == pieces.end()) {
            return id;
        }
    }
}

/// The id of a further copy of a configured skill.
constexpr int numberedSkillId(int index, int cfgId) {
    return cfgId + index * 10000;
}

} // namespace game
