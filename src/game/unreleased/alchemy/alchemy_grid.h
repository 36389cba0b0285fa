// A prototype that play never reaches: a grid whose cells are unlocked in order for diamonds and filled with alchemies.
// It grows by a row whenever its last cell is unlocked, and a box between the rows lists a cell's bonuses.
#pragma once

#include "game/frame/singleton.h"
#include "game/unreleased/alchemy/alchemy_data.h"

namespace game {

/// One cell. Its children: the open look, the unlock button, the alchemy (the info button) and its frame.
class AlchemuGird : public engine::Component {
public:
    void onStart() override;

    void setCost(int diamonds);
    void offerUnlock();
    void unlock();
    void hold(const AlchemyData& alchemy);

    /// True once it is unlocked.
    bool m_isLock = false;
    bool m_isAlchemu = false;
    /// The detail box is open for it.
    bool m_IsOnclick = false;
    int m_UnLockExpenditure = 75;
    AlchemyData m_AlchemyData;

private:
    bool isAffordable() const;
    void payToUnlock();
    void toggleDetails();
};

/// A row of cells.
class AlchemyUnit : public engine::Component {
public:
    void onCreate() override;

    std::vector<engine::Handle<AlchemuGird>> Alchemus;
};

/// The detail box.
class Alchemysdesc : public MonoSingleton<Alchemysdesc> {
public:
    void onCreate() override;
    /// Moves the box to that place among the rows, and lists the alchemy's bonuses.
    void SetValue(const AlchemyData& data, int index);

    AlchemyData m_CurAlcData;
};

class AlchemyManager : public MonoSingleton<AlchemyManager> {
public:
    void onStart() override;

    std::vector<engine::Handle<AlchemuGird>> m_AlchemusList;
    std::vector<AlchemyData> m_AlcDataList;
    AllPropData m_AllPropData;

private:
    void addCells(const AlchemyUnit& row);
    void unlockNextCell();
    /// Free of charge, whatever the button says.
    void build();
};

} // namespace game
