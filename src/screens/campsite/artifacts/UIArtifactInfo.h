/*
 * Declares the artifacts page with its list of owned artifacts and their rows. The page holds the
 * player state and forwards listeners to the shop panel and upgrade effects to the list. After a
 * purchase the overload without offers is enough; a new set of offers needs the other one.
 */
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "foundation/CorvaneEventListener.h"
#include "player/PlayerTypes.h"
#include "screens/campsite/artifacts/UIArtifactBuy.h"
#include "ui/lists/UIListBase.h"
#include "ui/lists/UIListItemBase.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine
class ArtifactItemInfo;
class PlayerGameInfo;
class UIArtifactBuy;
class rtDataArtifact;

/// An owned artifact, with its level and its whole bonus.
class UIArtifactItem : public UIListItemBase {
public:
    void Describe(engine::Fields& fields) override;

    void SetInfo(std::shared_ptr<ArtifactItemInfo> artifact);
    /// Only when it shows that artifact.
    void ShowUpgradeEffect(const rtDataArtifact* artifactData);

private:
    // Shared, and kept so that `ShowUpgradeEffect` can compare the row's artifact with the
    // upgraded one.
    std::shared_ptr<ArtifactItemInfo> m_ArtifactItemInfo;
    engine::Handle<engine::Sprite> m_spriteIcon;
    engine::Handle<engine::Label> m_labelName, m_labelLevel, m_labelAbility;
};

// A scrolling list whose rows are reused for whichever artifacts are in view.
class UIArtifactList : public UIListBase {
public:
    void SetInfo(const ArtifactList& artifacts);
    // Fills the rows from `nStartIndex` on, out of the stored list.
    void UpdateDragList(int nStartIndex) override;
    void ShowUpgradeArtifactEffect(const rtDataArtifact* artifactData);

private:
    // The list's own copy, read again each time the window moves.
    ArtifactList m_listArtifact;
};

/// The artifacts page: the offers above what the player owns.
class UIArtifactInfo : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // Call before the first `SetInfo`, since the shop's slots take their listener when they are
    // created.
    void Init(CorvaneEventListenerUIArtifactBuyItemParam buyEvent, CorvaneEventListenerIntParam refreshEvent) {
        m_ArtifactBuy->Init(std::move(buyEvent), std::move(refreshEvent));
    }
    void SetInfo(PlayerGameInfo* gameInfo, const ItemRecordList& offers);
    void RefreshInfo(const ItemRecordList& offers);
    /// The same while the offers stay what they are.
    void RefreshInfo();
    void ShowUpgradeArtifactEffect(const rtDataArtifact* artifactData) {
        m_ArtifactList->ShowUpgradeArtifactEffect(artifactData);
    }

private:
    // Set by `SetInfo`; both `RefreshInfo` overloads read through it.
    engine::Handle<PlayerGameInfo> m_getPlayerGameInfo;
    engine::Handle<UIArtifactBuy> m_ArtifactBuy;
    engine::Handle<UIArtifactList> m_ArtifactList;
    // Shown while the player owns no artifact.
    engine::Handle<engine::Node> m_objEmpty;
};
