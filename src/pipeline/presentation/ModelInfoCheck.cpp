/*
 * Compares character model infos with the resources they name and reports what does not fit.
 * CheckModelInfos loads the infos found among the resources and passes each to CheckModelInfo,
 * which compares it with its unit template's animator in both directions. MissingNames does the
 * same for a single animation event and returns the names, so that the caller can add the file and
 * the animation to the message.
 */
#include "pipeline/presentation/ModelInfoCheck.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "foundation/resources/ResourceManager.h"
#include "presentation/animation/CharacterModelInfo.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/sound/AudioManager.h"

using engine::Format;

namespace pipeline {
namespace {

// Without a camera rig no shake exists, and an empty name is not one either.
bool IsShake(std::string_view name) {
    const engine::Node* rig = ResourceManager::Instance()->GetOtherTemplate("CameraRig");
    return rig && !name.empty() && rig->Get<CameraManager>()->m_AniCameraEffect->FindClip(name);
}

/// What the event names that does not exist, each as `kind "name"`.
std::vector<std::string> MissingNames(const AniEventInfo& event, const engine::Node& model) {
    ResourceManager& resources = *ResourceManager::Instance();
    std::vector<std::string> missing;
    const auto expect = [&missing](bool exists, std::string_view kind, std::string_view name) {
        if (!exists) missing.push_back(Format("{0} \"{1}\"", kind, name));
    };
    // The cast gives null for an event of another type, so both calls below can be made for any
    // event.
    const auto expectEffectAtBone = [&](const auto* placed) {
        if (!placed) return;
        // An event may leave its effect name empty, except the one whose purpose is to show an
        // effect. An empty bone name is accepted in either case.
        const bool optional = placed->m_strEffectName.empty() && event.m_strEventName != AniEventName::kShowEffect;
        expect(optional || resources.GetEffectTemplate(placed->m_strEffectName), "effect", placed->m_strEffectName);
        expect(placed->m_strBoneName.empty() || model.FindDescendant(placed->m_strBoneName), "bone",
               placed->m_strBoneName);
    };
    expectEffectAtBone(event.As<AniEvent_Effect>());
    expectEffectAtBone(event.As<AniEvent_AttackHit>());

    const auto* text = event.As<AniEvent_String>();
    if (!text) return missing;
    if (event.m_strEventName == AniEventName::kHideEffect) {
        expect(resources.GetEffectTemplate(text->m_strValue), "effect", text->m_strValue);
    } else if (event.m_strEventName == AniEventName::kCameraShake) {
        expect(IsShake(text->m_strValue), "camera shake", text->m_strValue);
    } else {
        // A string event with any other name is read as a list of sounds, and each is reported on
        // its own.
        std::vector<std::string_view> sounds;
        AudioManager::SplitSoundNames(text->m_strValue, sounds);
        for (const std::string_view sound : sounds) expect(resources.IsThereAudioClip(sound), "sound", sound);
    }
    return missing;
}

void CheckModelInfos(Findings& findings) {
    constexpr std::string_view kEnding = "_ModelInfo";
    CharacterModelInfoManager infos;
    for (const std::string& path :
         engine::TheWorld().GetResources().List("Info/Character", engine::RawFile::kExtension)) {
        const std::string_view name = engine::BareName(path);
        if (!name.ends_with(kEnding)) continue;
        // The ending is cut off to get the model's name: "Mage_ModelInfo" loads "Mage".
        CheckModelInfo(*infos.InfoLoad(name.substr(0, name.size() - kEnding.size())), findings);
        ++findings.figures["model_infos"];
    }
}

QUORVI_CONTENT_CHECK(CheckModelInfos);

}  // namespace

void CheckModelInfo(const CharacterModelInfo& info, Findings& findings) {
    const std::string file = Format("Info/Character/{0}.modelinfo", info.m_strModelName);
    const engine::Node* model = ResourceManager::Instance()->GetUnitTemplate(info.m_strModelName);
    const auto* animator = model ? model->Get<engine::Animator>() : nullptr;
    // Without an animator graph there is nothing to compare with, so this one finding replaces all
    // others for the file.
    if (!animator || !animator->Graph())
        return findings.Dangling(file + ": there is no unit template of this name with an Animator on its root");

    // A state without an entry counts as a mistake, while a name that leads nowhere is reported as
    // dangling.
    for (const auto& state : animator->Graph()->states) {
        if (!info.GetAniInfo(state.hash))
            findings.mistakes.push_back(Format("{0}: the animator's state \"{1}\" has no entry", file, state.name));
    }
    for (const auto& animation : info.m_listAniInfo) {
        const auto refuse = [&](std::string_view what) {
            findings.Dangling(
                Format("{0}: {1} names the {2}, which does not exist", file, animation->m_strAniName, what));
        };
        // The state is looked up by the play name, but the message gives the entry's own name,
        // which is the one to search for in the file.
        if (!animator->HasState(animation->m_strAniPlayName))
            refuse(Format("state \"{0}\"", animation->m_strAniPlayName));
        for (const auto& event : animation->m_listAniEvent)
            for (const std::string& name : MissingNames(*event, *model)) refuse(name);
    }
}

}  // namespace pipeline
