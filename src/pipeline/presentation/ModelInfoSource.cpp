/*
 * Converts model infos between their YAML source and the `CharacterModelInfo` record, in both
 * directions. Reading goes from ReadModelInfo through ReadAnimation to ReadEvent, and writing from
 * WriteModelInfo through WriteAnimation to WriteEvent. Both event functions use VisitKeys, so the
 * optional keys of an event are named in one place for both directions. The build step at the end
 * reads a source this way and stores the record in its binary form.
 */
#include "pipeline/presentation/ModelInfoSource.h"

#include "data/serializers/SerializerLib.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/core/Format.h"
#include "engine/platform/Json.h"
#include "engine/scene/Fields.h"
#include "pipeline/build/Step.h"

using engine::Value;
using engine::Vec3;

namespace pipeline {
namespace {

constexpr std::string_view kEventPrefix = "OnEvent_";

/// Calls `visit(key, field)` for each key that an event of this kind may have besides its name and time.
template <class Visit>
void VisitKeys(AniEventInfo& event, const Visit& visit) {
    if (auto* text = dynamic_cast<AniEvent_String*>(&event)) visit("value", text->m_strValue);
    if (auto* effect = dynamic_cast<AniEvent_Effect*>(&event)) {
        visit("effect", effect->m_strEffectName);
        visit("bone", effect->m_strBoneName);
        visit("follow", effect->m_bFollow);
    }
    if (auto* hit = dynamic_cast<AniEvent_AttackHit*>(&event)) {
        visit("effect", hit->m_strEffectName);
        visit("bone", hit->m_strBoneName);
    }
    if (auto* placed = dynamic_cast<AniEvent_PosDir*>(&event)) {
        // The offsets are visited as local copies, and SetOffsets then stores what the visitor
        // left in them.
        Vec3 offset = placed->GetOffsetPos(), turn = placed->GetOffsetDir();
        visit("offset", offset);
        visit("turn", turn);
        placed->SetOffsets(offset, turn);
    }
    visit("force", event.m_bForceExcute);
    visit("undo", event.m_bDelChange);
    visit("lane", event.m_nLayerForTool);
}

std::shared_ptr<AniEventInfo> ReadEvent(const Value& source) {
    // The source leaves the prefix out: `event: AttackHit` creates "OnEvent_AttackHit". The name
    // decides the type, and with it the keys VisitKeys offers.
    auto event = AniInfo::CreateAniEventInfo(std::string(kEventPrefix) + source.At("event").AsText());
    if (!event) source.At("event").Refuse("an event such as AttackHit, ShowEffect or SoundPlay");
    event->m_fEventTimeScale = source.At("time").AsFloat();
    if (event->m_fEventTimeScale < 0 || event->m_fEventTimeScale > 1) source.At("time").Refuse("a time from 0 to 1");

    // Each key is removed from this copy once it is used, so what is left at the end is unknown to
    // this kind of event and is refused. `source` stays whole for the messages.
    Value rest = source;
    rest.Take("event");
    rest.Take("time");
    VisitKeys(*event, [&rest](std::string_view key, auto& field) {
        if (const Value value = rest.Take(key); !value.IsNull()) engine::ReadField(field, value);
    });
    for (const auto& [key, value] : rest.AsMap())
        value.Refuse(engine::Format("no \"{0}\" in an event {1}", key, source.At("event").AsText()));
    return event;
}

std::shared_ptr<AniInfo> ReadAnimation(const std::string& name, const Value& source) {
    source.AllowOnly({"state", "blend", "loop", "events"});
    auto info = std::make_shared<AniInfo>();
    info->m_strAniName = name;
    // The state defaults to the animation's own name. The hash is taken from the state, not from
    // the name, so the two must be set in this order.
    info->m_strAniPlayName = source.Get("state", name).AsText();
    info->m_AniState = engine::StateHash(info->m_strAniPlayName);
    info->m_fBlendTime = source.Get("blend", 0).AsFloat();
    // Blending is not a key of its own: a blend time of 0, the default, turns it off, and
    // WriteAnimation then leaves `blend` out.
    info->m_bBlend = info->m_fBlendTime > 0;
    info->m_bLoop = source.Get("loop", false).AsBool();
    const Value events = source.Get("events", Value::List{});
    for (const Value& event : events.AsList()) info->m_listAniEvent.push_back(ReadEvent(event));
    return info;
}

std::string Written(const std::string& text) { return engine::WriteJson(text); }
std::string Written(bool flag) { return flag ? "true" : "false"; }
std::string Written(int number) { return engine::ToText(number); }
std::string Written(float number) { return engine::ToText(number, "0.######"); }
std::string Written(const Vec3& v) {
    return engine::Format("[{0}, {1}, {2}]", Written(v.x), Written(v.y), Written(v.z));
}

std::string WriteEvent(AniEventInfo& event) {
    // Gives one flow map per event, such as `- {time: 0.5, event: AttackHit, force: true}`. The
    // doubled brace is a literal one, and the prefix that ReadEvent adds is taken off.
    std::string line = engine::Format("      - {{time: {0}, event: {1}", Written(event.m_fEventTimeScale),
                                      engine::ReplaceAll(event.m_strEventName, kEventPrefix, ""));
    VisitKeys(event, [&line]<class T>(std::string_view key, const T& field) {
        // Leaves out what is empty, false or zero. ReadEvent does not touch a field whose key is
        // absent, so the round trip relies on new events starting with these same values.
        if (field != T{}) line += engine::Format(", {0}: {1}", key, Written(field));
    });
    return line + "}\n";
}

std::string WriteAnimation(const AniInfo& info) {
    std::string keys;
    if (info.m_strAniPlayName != info.m_strAniName) keys += "    state: " + Written(info.m_strAniPlayName) + "\n";
    if (info.m_bBlend) keys += "    blend: " + Written(info.m_fBlendTime) + "\n";
    if (info.m_bLoop) keys += "    loop: true\n";
    if (!info.m_listAniEvent.empty()) keys += "    events:\n";
    for (const auto& event : info.m_listAniEvent) keys += WriteEvent(*event);
    // An animation without keys needs the explicit `{}`, because a bare `name:` is null in YAML
    // and not an empty map.
    return "  " + Written(info.m_strAniName) + (keys.empty() ? ": {}\n" : ":\n" + keys);
}

void CompileModelInfo(Job& job) {
    // The model is named after its source file, and that name also decides the path of the output.
    const std::string_view model = engine::BareName(job.Source());
    CharacterModelInfo info = ReadModelInfo(job.ReadYaml(job.Source()), model);
    const auto bytes = SerializerLib::GetBinaryData(info);
    if (!bytes) throw engine::DataError(job.Source() + ": a name is too long to be stored");
    job.Write(CharacterModelInfoManager::ResourcePath(model).append(engine::RawFile::kExtension), *bytes);
}

QUORVI_CONTENT_STEP(ModelInfos, {kModelInfoExtension,
                                 &CompileModelInfo,
                                 {"pipeline/presentation", "presentation/animation", "data/serializers"}});

}  // namespace

CharacterModelInfo ReadModelInfo(const Value& source, std::string_view modelName) {
    source.AllowOnly({"animations", "moveRoundRate"});
    CharacterModelInfo info;
    info.Init(modelName);
    info.m_fMoveColRoundRate = source.Get("moveRoundRate", 0).AsFloat();
    for (const auto& [name, animation] : source.At("animations").AsMap())
        info.AddAniInfo(ReadAnimation(name, animation));
    return info;
}

std::string WriteModelInfo(const CharacterModelInfo& info) {
    std::string text;
    if (info.m_fMoveColRoundRate != 0) text += "moveRoundRate: " + Written(info.m_fMoveColRoundRate) + "\n";
    // The key is written even without animations, because ReadModelInfo asks for it without a
    // default.
    text += info.m_listAniInfo.empty() ? "animations: {}\n" : "animations:\n";
    for (const auto& animation : info.m_listAniInfo) text += WriteAnimation(*animation);
    return text;
}

}  // namespace pipeline
