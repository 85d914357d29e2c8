#pragma once

#include "ui/lists/UIListBase.h"
#include "ui/popups/UIPopUp.h"

/// A score or an achievement as the embedded game service shows it.
struct ServiceEntry {
    std::string strIcon, strName, strDescription, strValue;
    float fProgress = 0;
};

class UIGameServiceItem : public UIListItemBase {
public:
    void Describe(engine::Fields& fields) override;
    void SetInfo(const ServiceEntry& entry);

private:
    engine::Handle<engine::Sprite> m_spriteIcon;
    engine::Handle<engine::Label> m_labelDescription, m_labelValue;
    engine::Handle<engine::ProgressBar> m_barProgress;
};

class UIGameServiceList : public UIListBase {
public:
    void SetInfo(std::vector<ServiceEntry> entries);
    void UpdateDragList(int nStartIndex) override;

private:
    std::vector<ServiceEntry> m_listEntry;
};

/// The embedded game service's own screen, for its leaderboard and for its achievements.
class UIGameService : public UIPopUp {
public:
    /// Does nothing in a scene without a popup manager.
    static void Show(std::string_view strTitleKey, std::vector<ServiceEntry> entries);

    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_GAME_SERVICE; }

private:
    engine::Handle<UIGameServiceList> m_List;
    engine::Handle<engine::Node> m_objEmpty;
};
