#pragma once

#include <vector>

class rtDataBuffItem;

/// Whoever can carry the buffs of a buff item.
class BuffItemReceiver {
public:
    /// With a time of 0 each buff runs for its full time.
    virtual void AddBuffItem(const rtDataBuffItem* item, float fRemainTime) = 0;

protected:
    ~BuffItemReceiver() = default;
};

/// Remembers the buff items that were won, so that the hero gets them back at each new stage. It is not saved.
class BuffItemManager {
public:
    struct stBuffItem {
        int m_nBuffIndex = 0;
        float m_fBuffRemainTime = 0;
    };

    /// Keeps the item for as long as its last buff lasts.
    void AddBuffItem(const rtDataBuffItem* item);
    /// Gives the actor every kept item, for the time it has left.
    void AddBuffItem(BuffItemReceiver* actor) const;
    void OnUpdate();
    void Clear() { m_listBuffItem.clear(); }

    std::vector<stBuffItem> m_listBuffItem;
};
