// Prototypes that play never reaches: earlier skill records, and skill messages with a fixed layout.
// `GetSize` is a message's size in bytes when it is written field after field, without padding.
#pragma once

#include "game/records/skills/skill_cfg_data.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// The current, added and real levels are separate numbers; nothing in the record derives one from
// another, so whoever changes one must keep the others in step. The three flags are integers, not
// booleans.
struct SkillData {
    int m_SKillID = 0;
    std::string m_SkillName;
    int m_CurSkillLv = 0;
    int m_AddSkillLv = 0;
    int m_RealSkillLv = 0;
    int m_MaxSkillLv = 0;
    int m_SkillOrder = 0;
    int m_UnLockLv = 0;
    int m_SkillisActive = 0;
    int m_SkillisUnlock = 0;
    int m_SkillisUpgrade = 0;
    std::string m_SkillDesc;
};

struct Ipet {
    int m_PetID = 0;
    int m_PetType = 0;
    std::string m_PetName;
    float m_PetDmg = 0;
    float m_PetDmgAddPre = 0;
};

// Unlike the messages further down, this record holds strings and a callback, so it has no packed
// size.
struct ISKillData {
    int m_SkillID = 0;
    int m_AsHeroID = 0;
    int m_Level = 0;
    int m_MaxLevel = 0;
    std::string m_Desc;
    std::string m_SkillName;
    int m_SkillType = 0;
    int m_InitiativeSkillType = 0;
    int m_SkillCD = 0;
    int m_ConSKillTime = 0;
    float m_SkillProb = 0;
    float m_SKillDamgePercent = 0;
    float m_AdditionalDamge = 0;
    float m_GoldAddPercent = 0;
    float m_ReGoldPercent = 0;
    float m_CriticalAdd = 0;
    float m_DodgeAdd = 0;
    float m_HitRageAdd = 0;
    float m_AddSpeed = 0;
    int m_DebuffID = 0;
    int m_BuffID = 0;
    // Empty by default, and calling an empty `std::function` throws, so test it before the call.
    std::function<void()> SkillEffect;
};

// Only the argument types matter; the values are never read. The fold adds up their `sizeof`, and
// needs at least one field because an empty sum with `+` does not compile. A string or vector
// would count as its own object and not its contents, so pass plain numbers only.
template <class... Fields>
constexpr int packedSize(const Fields&... /*fields*/) {
    return static_cast<int>((sizeof(Fields) + ...));
}

struct SimpleHeroSkill {
    int iSkillID = 0;
    int iLv = 0;

    // Two fields of 4 bytes make 8. A new field must also be named in this call, here and in the
    // messages below, or the size falls short.
    int GetSize() const { return packedSize(iSkillID, iLv); }
};

struct Skill_Base {
    int iSkillID = 0;
    int iLv = 0;
    float fCoolDown = 0;
    float fCostMP = 0;
    float fCostEnergy = 0;
    float fPasstime = 0;
    std::uint8_t cOverlay = 0;

    // Six 4-byte fields and one single byte make 25, where `sizeof` would typically give 28
    // because of the padding at the end.
    int GetSize() const { return packedSize(iSkillID, iLv, fCoolDown, fCostMP, fCostEnergy, fPasstime, cOverlay); }
};

struct Skill_Creative {
    int iSkillID = 0;
    int iLv = 0;
    int iSender = 0;
    int iCreativeID = 0;

    // Four fields of 4 bytes make 16.
    int GetSize() const { return packedSize(iSkillID, iLv, iSender, iCreativeID); }
};

struct Skill_AtoB {
    int iSkillID = 0;
    int iLv = 0;
    int iSender = 0;
    Receiver rReceiver;

    // The receiver reports its own size, since its `sizeof` could include padding. The fields
    // before it take 12 bytes.
    int GetSize() const { return packedSize(iSkillID, iLv, iSender) + rReceiver.GetSize(); }
};

struct Skill_State {
    int iSkillID = 0;
    int iLv = 0;
    float fStillTime = 0;
    int iSenderID = 0;
    Receiver rReceiver;

    // 16 bytes and the receiver.
    int GetSize() const { return packedSize(iSkillID, iLv, fStillTime, iSenderID) + rReceiver.GetSize(); }
};

struct Skill_RateOrValue {
    int iSkillID = 0;
    int iLv = 0;
    int iForSkillID = 0;
    float fPercent = 0;
    float fValue = 0;
    int iSenderID = 0;
    Receiver rReceiver;

    int GetSize() const {
        // 24 bytes and the receiver.
        return packedSize(iSkillID, iLv, iForSkillID, fPercent, fValue, iSenderID) + rReceiver.GetSize();
    }
};

struct Skill_Property {
    int iSkillID = 0;
    int iLv = 0;
    int iProperty = 0;
    int iForSkillID = 0;
    float fPercent = 0;
    float fValue = 0;
    int iSenderID = 0;
    Receiver rReceiver;

    int GetSize() const {
        // `iProperty` makes this 4 bytes longer than `Skill_RateOrValue`: 28 and the receiver.
        return packedSize(iSkillID, iLv, iProperty, iForSkillID, fPercent, fValue, iSenderID) + rReceiver.GetSize();
    }
};

} // namespace game
