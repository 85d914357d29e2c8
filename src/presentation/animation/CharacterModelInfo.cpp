/*
 * Reads and writes a model's animation table, looks entries up in it, and caches the loaded tables
 * by model name. `GetClientCharacter` answers from the cache and falls back on `InfoLoad`, which
 * reads the resource and decides whether the result is worth keeping.
 */
#include "presentation/animation/CharacterModelInfo.h"

#include "data/serializers/SerializerLib.h"
#include "data/tables/fileData.h"
#include "data/tables/rtDataMethod.h"
#include "engine/core/Log.h"

namespace {

/// Whether the file was written for a data version other than this game's.
bool IsOfAnotherVersion(std::string_view bytes) {
    const std::optional<engine::Bytes> plain = SerializerLib::DecryptByte(bytes);
    // Bytes that do not decrypt, like a header that cannot be read, count as damage and not as
    // another version, so `InfoLoad` caches the result.
    if (!plain) return false;
    rtDataEncodeDecode coder;
    coder.SetDecodeBuffer(*plain);
    fileDataHeader header;
    return header.EncodeDecode(ENCODEDECODE::Decode, coder) && header.m_biVersion != theManagerData::theVersion_Data;
}

}  // namespace

bool CharacterModelInfo::EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) {
    return CodeFields(mode, coder, m_strModelName, m_fMoveColRoundRate) &&
           AniInfo::CodeEntries(mode, coder, m_listAniInfo, [&](std::shared_ptr<AniInfo>& info) {
               if (!info) info = std::make_shared<AniInfo>();
               return info->EncodeDecode(mode, coder);
           });
}

AniInfo* CharacterModelInfo::GetAniInfo(std::string_view aniName) const {
    // Both names are tested entry by entry, so order decides: if the first entry has the play name
    // "Idle" and the second the name "Idle", asking for "Idle" gives the first.
    for (const auto& info : m_listAniInfo)
        if (info->m_strAniName == aniName || info->m_strAniPlayName == aniName) return info.get();
    return nullptr;
}

AniInfo* CharacterModelInfo::GetAniInfo(int nNameHash) const {
    const auto found = std::ranges::find(m_listAniInfo, nNameHash, &AniInfo::m_AniState);
    return found == m_listAniInfo.end() ? nullptr : found->get();
}

void CharacterModelInfo::AddAniInfo(std::shared_ptr<AniInfo> info) {
    // `info` must not be null. Only the name is compared; play names and hashes may repeat.
    if (std::ranges::count(m_listAniInfo, info->m_strAniName, &AniInfo::m_strAniName) == 0)
        m_listAniInfo.push_back(std::move(info));
}

std::string CharacterModelInfoManager::ResourcePath(std::string_view strModelName) {
    return engine::Format("Info/Character/{0}_ModelInfo", strModelName);
}

std::shared_ptr<CharacterModelInfo> CharacterModelInfoManager::GetClientCharacter(std::string_view strModelName) {
    const auto found = m_LoadedClientCharacter.find(strModelName);
    return found == m_LoadedClientCharacter.end() ? InfoLoad(strModelName) : found->second;
}

// A missing resource is cached too, as an empty table. Loading again replaces the cache entry but
// not the table that units already share; they keep the old one.
std::shared_ptr<CharacterModelInfo> CharacterModelInfoManager::InfoLoad(std::string_view strModelName) {
    auto info = std::make_shared<CharacterModelInfo>();
    info->Init(strModelName);
    const std::string path = ResourcePath(strModelName);
    const auto bytes = SerializerLib::Load(path);
    // A table of another version is not kept, so that the next request reads the file again. One that is cut off
    // keeps what could be read.
    if (bytes && !SerializerLib::LoadToBinary(*bytes, *info) && IsOfAnotherVersion(*bytes)) return info;
    return m_LoadedClientCharacter[std::string(strModelName)] = info;
}
