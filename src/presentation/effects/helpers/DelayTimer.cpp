#include "presentation/effects/helpers/DelayTimer.h"

#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

QUORVI_COMPONENT(DelayTimer);

void DelayTimer::Describe(engine::Fields& fields) { fields.Add("delayTime", delayTime); }

void DelayTimer::OnEnabled() {
    tt = 0;
    ShowChildren(false);
}

void DelayTimer::OnFrame() {
    tt += engine::DeltaTime();
    if (!excuted && tt >= delayTime) ShowChildren(true);
}

void DelayTimer::ShowChildren(bool shown) {
    excuted = shown;
    const std::vector<engine::Node*>& children = GetNode().Children();
    // By position: a child's hooks may add a sibling.
    for (size_t i = 0; i < children.size(); ++i) children[i]->SetActive(shown);
}
