#pragma once

#include "presentation/animation/AniInfo.h"

/// The animation table of one model, shared by all its units.
class CharacterModelInfo : public Serializer {
public:
    bool EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) override;

    void Init(std::string_view strModelName) { m_strModelName = strModelName; }
    /// The first entry with that name or play name, or with that state hash; none when there is none.
    AniInfo* GetAniInfo(std::string_view aniName) const;
    AniInfo* GetAniInfo(int nNameHash) const;
    /// Nothing happens when there is an entry of that name already.
    void AddAniInfo(std::shared_ptr<AniInfo> info);
    void ClearAniInfo() { m_listAniInfo.clear(); }

    std::vector<std::shared_ptr<AniInfo>> m_listAniInfo;
    std::string m_strModelName;
    /// Only for the editor.
    float m_fMoveColRoundRate = 0;
};

/// Loads each model's table once, and keeps it.
class CharacterModelInfoManager {
public:
    /// The resource that holds a model's table.
    static std::string ResourcePath(std::string_view strModelName);

    /// Never none: a table that is missing or damaged is logged, and holds what could be read. One of another data
    /// version is read again at the next request.
    std::shared_ptr<CharacterModelInfo> GetClientCharacter(std::string_view strModelName);
    /// Loads it anew.
    std::shared_ptr<CharacterModelInfo> InfoLoad(std::string_view strModelName);

private:
    /// By the name asked for, which need not be the one stored.
    engine::TextMap<std::shared_ptr<CharacterModelInfo>> m_LoadedClientCharacter;
};
