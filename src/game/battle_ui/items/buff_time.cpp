/*
 * Shows one buff and ends it when its time or charges run out. BuffInit picks the way of counting:
 * events spend the charges of the double-time item, while other buffs tick once a second. Both end
 * in finish, which has ResetBuff undo the buff before the icon goes.
 */
#include "game/battle_ui/items/buff_time.h"

#include "game/battle_ui/items/fb_item_manager.h"
#include "game/battle_ui/items/item_effect.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/frame/text/countdown_text.h"
#include "game/frame/text/rich_text.h"

namespace game {

REGISTER_COMPONENT(BuffTime);

BuffTime& BuffTime::show(const std::shared_ptr<ItemData>& item) {
    const auto icon = engine::loadTemplate(Define::PrefabsPath + "Buff");
    auto& buff = engine::instantiate(icon, FB_ItemManager::Instance().buffRow()).get<BuffTime>();
    buff.BuffInit(item);
    return buff;
}

void BuffTime::BuffInit(std::shared_ptr<ItemData> item) {
    m_item = std::move(item);
    m_ftime = m_item->m_ConTime;
    m_buffCount = m_item->m_BuffCount;
    if (engine::Node* picture = node().at("Icons").find(std::to_string(static_cast<int>(m_item->m_IeType)))) {
        picture->setActive(true);
    }
    if (isItem(*m_item, BattleItem::DoubleTime)) {
        UIEventMessage::AddListenr(UIEvent::UIGamePanel_BuffCount, this, &BuffTime::SetBuffCount);
        setText(node(), "Time", RichText::Cyan.ToStr(std::to_string(m_buffCount)));
    } else {
        CountDpwn();
    }
}

// Each tick schedules the next. A buff of 2.5 seconds shows 2.5, 1.5 and 0.5, then ends on the
// third tick.
void BuffTime::CountDpwn() {
    if (m_ftime <= 0) {
        finish();
        return;
    }
    DisPlayText(m_ftime);
    const auto tick = [this] {
        m_ftime -= 1;
        CountDpwn();
    };
    // The speed item would otherwise shorten itself tenfold.
    c1 = isItem(*m_item, BattleItem::SpeedItem) ? callAfterReal(1, tick) : callAfter(1, tick);
}

void BuffTime::DisPlayText(float cd) {
    setText(node(), "Time", countdownText(cd));
}

void BuffTime::SetBuffCount() {
    if (--m_buffCount <= 0) {
        finish();
    } else {
        setText(node(), "Time", RichText::Yellow.ToStr(std::to_string(m_buffCount)));
    }
}

void BuffTime::finish() {
    ResetBuff();
    node().destroy();
}

// May be called from outside and again by finish; the flag lets the effect be undone only once.
void BuffTime::ResetBuff() {
    if (std::exchange(m_ended, true)) {
        return;
    }
    // Without this a pending tick would go on counting for a buff that has ended.
    c1.stop();
    FB_ItemManager::Instance().RemoveBuff(*this);
    FB_ItemManager::Instance().BuffCallLinsten(m_item);
}

} // namespace game
