#pragma once

#include <memory>
#include <vector>

#include "presentation/animation/AniEventInfo.h"

/// One animation of a model: the state that is played for it, how it is entered, and its events.
class AniInfo : public Serializer, public engine::Tracked {
public:
    bool EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) override;

    /// An empty record of that kind; none for an unknown kind.
    static std::shared_ptr<AniEventInfo> CreateAniEventInfo(AniEventInfoType eType);
    /// A record of the kind that goes with the name, holding only that name; none for an unknown name.
    static std::shared_ptr<AniEventInfo> CreateAniEventInfo(std::string_view strEventName);

    /// What the game asks for.
    std::string m_strAniName;
    /// The animator's state, by name and by hash.
    std::string m_strAniPlayName;
    int m_AniState = 0;
    /// Events of the same moment fire in this order.
    std::vector<std::shared_ptr<AniEventInfo>> m_listAniEvent;
    /// In passes of the state being left.
    float m_fBlendTime = 0;
    bool m_bBlend = false;
    /// Only for the editor: looping is the animator's.
    bool m_bLoop = false;
};
