// The skill effects that reach beyond the hero: damage to monsters, the reaper's harvest, and rewards.
#include "engine/engine.h"
#include "game/economy/rewards/coins_animation.h"
#include "game/economy/rewards/gift_box.h"
#include "game/economy/rewards/gift_dragon.h"
#include "game/frame/bus/event_manager.h"
#include "game/frame/game_ctrl.h"
#include "game/heroes/damage_formulas.h"
#include "game/heroes/hero.h"
#include "game/heroes/hero_manager.h"
#include "game/monsters/monster.h"
#include "game/state/game_date_manager.h"

namespace game {
namespace {

/// The Dawn Chalice, the artifact whose damage from hit points strikes every monster.
constexpr int kDawnChalice = 400001;
// Added to the target's full hit points for an instant kill: a monster with 5000 is hit for
// 105000.
constexpr float kOverkill = 100000;
constexpr float kShieldBurstDelay = 1.3f;
/// A boss takes between these shares of a settled poison.
constexpr float kLeastBossPoison = 0.2f;
constexpr float kMostBossPoison = 0.3f;
/// A gift box's reward lies between these numbers plus the artifact's level.
constexpr int kBoxRewardFrom = 20;
constexpr int kBoxRewardTo = 50;

/// What a halidom can find: gold for each stage reached, or diamonds. The upper ends are excluded.
struct Windfall {
    // Both gold bounds are multiplied by the current stage, while the diamond bounds are used as
    // they stand.
    int goldFrom;
    int goldTo;
    int diamondsFrom;
    int diamondsTo;
};

constexpr Windfall kMonsterWindfall{100, 200, 1, 3};
constexpr Windfall kBossWindfall{300, 500, 5, 15};

void dropWindfall(const Windfall& range, float factor, glm::vec3 place) {
    engine::Random& dice = engine::random();
    const int stage = playerCache().m_iCurLevel;
    // The one is added because the upper end is excluded; without it ansab could not be drawn.
    const auto kind = static_cast<CoinsType>(dice.integer(0, idOf(CoinsType::ansab) + 1));
    // At stage 5 a monster windfall of gold lies between 500 and 999, and a factor of 1.5 then
    // turns 600 into 900. Every kind but gold uses the diamond range.
    const int amount = kind == CoinsType::gold ? dice.integer(stage * range.goldFrom, stage * range.goldTo)
                                               : dice.integer(range.diamondsFrom, range.diamondsTo);
    place.x += dice.real(-0.5f, 0.5f);
    place.y += dice.real(-1, 1);
    CoinsAnimation::Instance().BeginAnimation(kind, place, 1, static_cast<float>(amount) * factor);
}

} // namespace

// Sorts a skill by its property. Effects that need no target are handled here, and the rest go to
// applyToTarget, or do nothing when the hero has no target.
void Hero::applyOutwardEffect(const SkillCfgData& skill) {
    if (skill.m_iProperty == HeroPropertyType::Hero_HPtoHurt && skill.isSubSkill() &&
        (skill.m_iParentID & ~kDawnChalice) == 0) {
        // Damage is a share of the hit points in the backup data, not of maxHp(): 2000 with a
        // share of 0.1 strikes every monster for 200, without delay.
        hitAllMonsters(m_Backup_HeroData.m_BaseData.m_fMaxHP * skill.m_fPercent, 0);
        return;
    }
    switch (skill.m_iProperty) {
    case idOf(SkillEID_Attack::PoisonClose):
        settlePoisons();
        break;
    case idOf(SkillEID_Defense::ShieldToHurt): {
        const float damage = m_HeroData.m_fShieldToBoom * skill.m_fPercent * maxHp();
        // A shield value of 0.5, a share of 0.4 and 1000 hit points make 200. A result of 1 or
        // less sends no event, so a hero with nothing stored in the shield does not strike
        // everyone for zero.
        if (damage > 1) {
            hitAllMonsters(damage, kShieldBurstDelay);
        }
        engine::logDebug(" ()SkillEID_Defense.ShieldToHurt:{}", damage);
        break;
    }
    case idOf(SkillEID_Creative::Spiritism):
        collectSpirits(skill);
        break;
    case idOf(SkillEID_Reward::GetTreasureBox):
        dropTreasureBox(skill);
        break;
    case idOf(SkillEID_Reward::HolyGetRes):
        dropWindfall(kMonsterWindfall, skill.m_fPercent, node().position());
        break;
    case idOf(SkillEID_Reward::HolyGetBossRes):
        dropWindfall(kBossWindfall, skill.m_fPercent, node().position());
        break;
    default:
        if (m_TargetMonster) {
            applyToTarget(skill, *m_TargetMonster);
        }
        break;
    }
}

void Hero::applyToTarget(const SkillCfgData& skill, Monster& target) {
    const float targetMaxHp = target.m_MonsterData.m_BaseData.m_fMaxHP;
    switch (skill.m_iProperty) {
    case idOf(SkillEID_Attack::ImmediateKill):
        // A boss is spared entirely: the case ends before the event, so it takes no reduced damage
        // either.
        if (target.m_bIsBoss) {
            engine::logDebug("Hero:{} 对boss不能秒杀", m_iHeroID);
            break;
        }
        engine::logDebug("Hero:{} 发动秒杀", m_iHeroID);
        gameBus().DispatchEvent({EVENT_TARN::ON_MONSTER_Hit,
                                 this,
                                 {.damage = targetMaxHp + kOverkill, .target = target.node(), .immediateKill = true}});
        break;
    case idOf(SkillEID_Attack::DownMonsterHPPercent):
        engine::logDebug("Hero:{} 野蛮人王战斧 直接打掉怪物{}%的血-{}", m_iHeroID, skill.m_fPercent,
                         targetMaxHp * skill.m_fPercent);
        hitMonster(target, targetMaxHp * skill.m_fPercent);
        break;
    // Reached when applyOutwardEffect did not take the skill as a strike on all monsters, so the
    // same property hits the target alone.
    case idOf(HeroPropertyType::Hero_HPtoHurt):
        hitMonster(target, m_Backup_HeroData.m_BaseData.m_fMaxHP * skill.m_fPercent);
        break;
    case idOf(SkillEID_Reward::Rob): {
        // The monster's own coins are part of the sum: 100 coins and a share of 0.5 give 150. In a
        // skill test the amount is logged but not paid.
        const float gold = target.m_MonsterData.m_fCoins * (1 + skill.m_fPercent);
        if (!m_GameCtrl->m_bSkillTest) {
            GameDateManager::Instance().AddGold(gold);
        }
        engine::logDebug("Rob + {}, Coins:{}", m_iHeroID, gold);
        break;
    }
    default:
        break;
    }
}

// Damage leaves as an event and is not subtracted here, so whatever listens for ON_MONSTER_Hit
// decides the outcome.
void Hero::hitMonster(Monster& target, float damage) {
    gameBus().DispatchEvent({EVENT_TARN::ON_MONSTER_Hit, this, {.damage = damage, .target = target.node()}});
}

// No target is named; the everyone flag takes its place.
void Hero::hitAllMonsters(float damage, float delay) {
    gameBus().DispatchEvent({EVENT_TARN::ON_MONSTER_Hit, this, {.damage = damage, .delay = delay, .everyone = true}});
}

// Deals the damage of the seconds still to settle in one blow to each poisoned monster on the
// attack list, then makes that poison look run out.
void Hero::settlePoisons() {
    const float now = engine::time().now();
    // A copy, because a monster that dies of it leaves the list.
    for (const auto& monster : std::vector(MonsterAttackList())) {
        if (!monster || !monster->isIn(LowStateType::Poison)) {
            continue;
        }
        StateElement& poison = monster->state(LowStateType::Poison);
        const float monsterMaxHp = monster->m_MonsterData.m_BaseData.m_fMaxHP;
        const float seconds = poisonSecondsToSettle(poison.fStartTime, poison.fStillTime, now);
        // Four seconds at a share of 0.05 on 1000 hit points make 200. For a boss a draw of 0.25
        // cuts that to 50.
        float damage = seconds * poison.fPercent * monsterMaxHp;
        if (monster->m_bIsBoss) {
            damage *= engine::random().real(kLeastBossPoison, kMostBossPoison);
        }
        engine::logDebug("一次性结算毒, 剩余时间：{}//毒素:{}// MaxHP:{} // 总伤害：{} //StartTime：{}//PassTime：{}",
                         seconds, poison.fPercent, monsterMaxHp, damage, poison.fStartTime, now - poison.fStartTime);
        // Moves the start back so the settled seconds are not dealt again. A poison of 8 seconds
        // begun at 10, with 6 seconds settled at 12, now starts at 3 and ended at 11. This comes
        // before the hit, because the monster can die of it and the reference points into its
        // state.
        poison.fStartTime -= seconds + 1;
        hitMonster(*monster, damage);
    }
}

void Hero::collectSpirits(const SkillCfgData& skill) {
    bool collected = false;
    for (const auto& fallen : m_GameCtrl->m_HeroList) {
        // The limit check stands last, so it runs only for dead heroes other than Death.
        if (fallen->m_bDead && fallen->m_iHeroID != HeroIDs::Death &&
            CheckSpiritismMaxLimit(fallen->m_iHeroID, skill)) {
            collected = true;
            engine::logDebug("死神招魂,附加[{}]_atk:{}", fallen->m_iHeroID,
                             fallen->GetTotalHurt(false) * (skill.m_fPercent + skill.m_fAddPercent));
        }
    }
    // The sum replaces the old value instead of being added to it, so repeated casts do not count
    // the same share twice. It is set even when nobody was collected.
    m_HeroData.m_fDeathCollectHurtValue = GetSpiritismAttackValue();
    if (collected) {
        engine::logDebug("死神招魂 m_fDeathCollectHurtValue={}", m_HeroData.m_fDeathCollectHurtValue);
    } else {
        engine::logDebug("死神招魂没有复活到任何英雄，重置招魂技能时间！");
    }
}

// Uses each hero's present attack, so the result follows later changes. Attacks of 200 and 100
// with shares of 0.3 and 0.5 give 110. A hero the manager cannot find adds nothing, and an empty
// table gives 0.
float Hero::GetSpiritismAttackValue() const {
    float sum = 0;
    for (const auto& [heroId, share] : m_DictSpiritismLimit) {
        if (const Hero* fallen = HeroManager::Instance().GetUsingHeroByID(heroId)) {
            sum += fallen->GetTotalHurt(false) * share.fTotalAddPercent;
        }
    }
    return sum;
}

// Only an artifact skill drops a box, and only while the box count is zero. Setting the count to 1
// blocks further drops until it is zero again.
void Hero::dropTreasureBox(const SkillCfgData& skill) {
    if (skill.m_Carrier != SkillCarrier::Artifact || m_GameCtrl->m_iTreasureBoxCounts != 0) {
        return;
    }
    m_GameCtrl->m_iTreasureBoxCounts = 1;
    // The last two digits of the id are the artifact's level.
    const int level = skill.m_iSkillID % 100;
    GiftBox& box = engine::instantiate(GiftDragon::Instance().m_pfbBox).get<GiftBox>();
    // An id ending in 07 means level 7 and a reward range from 27 to 57.
    box.iGetS1 = level + kBoxRewardFrom;
    box.iGetE1 = level + kBoxRewardTo;
}

} // namespace game
