#pragma once

#include "engine/scene/Node.h"

/// What the popups that offer a rewarded video have in common.
namespace VideoOffer {

/// Shows the video button beside the plain one, whose place is `vPlainHome`; or the plain one alone, in the middle.
void Arrange(bool bOffered, engine::Node* videoButton, engine::Node& plainButton, const engine::Vec3& vPlainHome);
/// Counts a video that was watched to its end toward the quests.
void ReportWatched();

}  // namespace VideoOffer
