/*
 * Places the buttons of a video offer and passes a watched video on to the quest manager.
 */
#include "screens/battle/VideoOffer.h"

#include "player/quests/QuestManager.h"
#include "ui/RUITools.h"

namespace VideoOffer {

void Arrange(bool bOffered, engine::Node* videoButton, engine::Node& plainButton, const engine::Vec3& vPlainHome) {
    RUITools::SetActive(videoButton, bOffered);
    // Only x changes: a home of x = -90 becomes 0 without an offer.
    plainButton.SetLocalPosition({bOffered ? vPlainHome.x : 0, vPlainHome.y, vPlainHome.z});
}

void ReportWatched() { QuestManager::Instance()->SetQuestFullFill(1, 0, QT_ADSPlay); }

}  // namespace VideoOffer
