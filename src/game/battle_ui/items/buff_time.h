// The icon of a running buff, from an item or an advert. It counts down its seconds, or the charges of the
// double-time item, and then ends the buff. The count goes on while the battle screen is hidden, as the fight does.
#pragma once

#include "engine/scene/node.h"

#include <memory>

namespace game {

struct ItemData;

class BuffTime : public engine::Component {
public:
    std::shared_ptr<ItemData> m_item;
    float m_ftime = 0;   ///< Seconds left.
    int m_buffCount = 0; ///< Charges left.

    /// Puts a new icon for the buff into the battle screen's buff row.
    static BuffTime& show(const std::shared_ptr<ItemData>& item);

    void BuffInit(std::shared_ptr<ItemData> item);
    /// Ends the buff now; the icon stays until its owner clears the row.
    void ResetBuff();

private:
    void CountDpwn();
    void DisPlayText(float cd);
    void SetBuffCount();
    void finish();

    engine::TaskHandle c1;
    bool m_ended = false;
};

} // namespace game
