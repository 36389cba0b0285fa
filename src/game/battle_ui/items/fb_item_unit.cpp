/*
 * Draws one battle item and spends it when its button is pressed. SetItemData hands over the
 * shared record and has to run first, since the drawing methods read it without a null test. A
 * press goes to SelectAction, which checks, charges and applies; the row then lowers the stock and
 * passes a lasting item on to FB_ItemManager.
 */
#include "game/battle_ui/items/fb_item_unit.h"

#include "game/battle_ui/items/fb_item_manager.h"
#include "game/battle_ui/items/item_effect.h"
#include "game/config/language/language_manager.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/frame/text/big_number.h"

namespace game {

REGISTER_COMPONENT(FB_ItemUnit);

void FB_ItemUnit::onCreate() {
    bindClick(this, "BuyBtn", &FB_ItemUnit::UseBtnListen);
    bindToggle(this, "CloseAuto", &FB_ItemUnit::CloseAutoLinsten);
}

void FB_ItemUnit::CloseAutoLinsten(bool on) {
    UIEventMessage::BroadcastEvent(UIEvent::UIHero_AutoLv, on);
}

void FB_ItemUnit::SetItemData(std::shared_ptr<ItemData> item) {
    m_ItemData = std::move(item);
    setImage(node(), "ItemIcon", Util::LoadAllTexture(Define::ItemIconPath, m_ItemData->m_iItemID));
    setText(node(), "BuyBtn/Btn1/value", Util::plainNumber(m_ItemData->m_ConsumeValue));

    // Picks only the look of the button; what a use costs is settled by kItemTerms in
    // SelectAction.
    const bool isFree = m_ItemData->m_ConType == ConsumeType::Null;
    setShown(node(), "BuyBtn/Btn1", !isFree);
    setShown(node(), "BuyBtn/Btn2", isFree);
    const bool isSwitch = isItem(*m_ItemData, BattleItem::AutoSkillAndLv);
    setShown(node(), "CloseAuto", isSwitch);
    setShown(node(), "BuyBtn", !isSwitch);
    setShown(node(), "Item", !isSwitch);
    showTexts();
    showStock();
}

void FB_ItemUnit::showTexts() {
    const LanguageExplain& texts = LanguageManager::Instance().GetDesc(m_ItemData->m_iItemID);
    setText(node(), "itemName", texts.m_Name);
    setText(node(), "itemDesc", texts.m_Desc);
}

// Overwrites the description written by showTexts, so it has to run after SetItemData. A worth of
// 5000 gives a range from 4500 to 5500.
void FB_ItemUnit::SetDesc() {
    const float gold = ItemEffect::goldSackWorth();
    std::string text = LanguageManager::Instance().GetText("ItemGoldRange");
    text = filledIn(text, "{0}", Util::StringSimple(0.9f * gold));
    setText(node(), "itemDesc", filledIn(text, "{1}", Util::StringSimple(1.1f * gold)));
}

void FB_ItemUnit::UpdateItemCount() {
    node().get<engine::Toggle>("CloseAuto").setOn(false);
    showStock();
}

void FB_ItemUnit::SetBuffStatue() {
    isCD = false;
    showStock();
}

void FB_ItemUnit::SetBtnLock() {
    isCD = true;
    showStock();
}

void FB_ItemUnit::showStock() {
    setText(node(), "Item/num", std::to_string(m_ItemData->m_iItemNum));
    // isCD is true while the row is ready: ready with stock 3 is open, ready with stock 0 or
    // cooling with stock 3 is locked.
    const bool locked = !isCD || m_ItemData->m_iItemNum <= 0;
    setShown(node(), "BuyBtn/Btn1/Lock", locked);
    setShown(node(), "BuyBtn/Btn2/Lock", locked);
}

void FB_ItemUnit::UseBtnListen() {
    // isCD is tested first because SelectAction already charges and applies the item.
    if (!isCD || !ItemEffect::SelectAction(*m_ItemData)) {
        return;
    }
    playUiSound("UI/btn1");
    // SelectAction has refused an empty stock, so the last item takes the count from 1 to 0.
    --m_ItemData->m_iItemNum;
    showStock();
    if (m_ItemData->m_ConTime > 0) {
        FB_ItemManager::Instance().AddBuffTime(m_ItemData);
    }
}

} // namespace game
