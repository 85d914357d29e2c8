/*
 * Restarts its clock at every enabling and shows the listed objects once, on the first frame at
 * which the summed time reaches the delay. Disabling empties the list, so the next enabling
 * gathers and hides the children anew.
 */
#include "presentation/effects/helpers/DelayTimer.h"

#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

QUORVI_COMPONENT(DelayTimer);

void DelayTimer::Describe(engine::Fields& fields) {
    fields.Add("delayTime", delayTime);
    fields.Add("listObject", listObject);
}

void DelayTimer::OnEnabled() {
    tt = 0;
    excuted = false;
    if (!listObject.empty()) return;
    const std::vector<engine::Node*>& children = GetNode().Children();
    // By position: a child's hooks may add a sibling.
    for (size_t i = 0; i < children.size(); ++i) {
        children[i]->SetActive(false);
        listObject.emplace_back(children[i]);
    }
}

void DelayTimer::OnFrame() {
    tt += engine::DeltaTime();
    // Even a delay of 0 waits for a frame.
    if (excuted || tt < delayTime) return;
    for (size_t i = 0; i < listObject.size(); ++i)
        if (engine::Node* shown = listObject[i]) shown->SetActive(true);
    tt = 0;
    excuted = true;
}
