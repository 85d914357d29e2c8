/*
 * Turns the game's social calls into requests on m_service and keeps the flags that callers poll
 * while waiting for the answers. Saves and restores of the one cloud slot pass through a queue
 * whose first element is the request in progress. It is opened, then read or committed, and
 * EndSlotRequest removes it, starts the next and tells the listener.
 */
#include "online/social/GoogleSocialSystem.h"

#include "BuildSettings.h"
#include "data/serializers/SerializerLib.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "online/LaterFrame.h"

namespace {

constexpr int kLeaderBoardRows = 100;

engine::DateTime Now() { return engine::TheWorld().GetClock().LocalNow(); }

}  // namespace

void GoogleSocialSystem::SocialInitialization(CorvaneEventListener loginCompleteEvent) {
    if (IsSocialAuthenticated()) return;
    OnLoginCompleteEvent = std::move(loginCompleteEvent);
    m_service.Authenticate(true, {this, &GoogleSocialSystem::SocialSignInCallback});
}

void GoogleSocialSystem::SocialLogin(CorvaneEventListener loginCompleteEvent) {
    OnLoginCompleteEvent = std::move(loginCompleteEvent);
    if (m_service.LocalUser()) return;
    m_bSignInProcessDone = false;
    m_service.Authenticate(false, {this, &GoogleSocialSystem::SocialSignInCallback});
}

void GoogleSocialSystem::SocialLogOut() {
    if (IsSocialAuthenticated()) m_service.SignOut();
}

void GoogleSocialSystem::SocialSignInCallback(bool bSuccess) {
    engine::LogInfo(bSuccess ? "Google Game Play Signed in!" : "Google Game Play Sign-in failed...");
    // The signed-in flag is set before the event is raised, so its listener already sees an
    // authenticated system. After a failure the event stays silent and only m_bSignInProcessDone
    // tells that the attempt is over.
    if (bSuccess) {
        m_bSocialAuthenticated = true;
        OnLoginCompleteEvent();
    }
    m_bSignInProcessDone = true;
}

std::string GoogleSocialSystem::GetLeaderBoardID() const { return std::string(BuildSettings::kLeaderBoardID); }

void GoogleSocialSystem::SendLeaderBoardScore(int nScore) {
    if (IsSocialAuthenticated()) m_service.ReportScore(nScore, GetLeaderBoardID());
}

bool GoogleSocialSystem::GetLeaderBoardScore() {
    if (!IsSocialAuthenticated()) return false;
    m_bLeaderBoardProcessDone = false;
    m_service.LoadScores(GetLeaderBoardID(), kLeaderBoardRows, {this, &GoogleSocialSystem::OnScoresLoaded});
    return true;
}

void GoogleSocialSystem::OnScoresLoaded(const std::optional<ServiceScores>& scores) {
    if (!scores) return callbackUserProfiles({});
    // A reply without an own score keeps the one from an earlier load.
    if (scores->own) m_MyScore = scores->own;
    callbackLeaderBoardScore(scores->rows);
}

void GoogleSocialSystem::GetUserProfile(const std::vector<std::string>& userIDs,
                                        CorvaneEventListenerstIUserProfilesParam listener) {
    if (IsSocialAuthenticated()) return m_service.LoadUsers(userIDs, std::move(listener));
    // Signed out, the listener still gets its empty answer on a later frame, never from within
    // this call.
    OnLaterFrame([listener] { listener({}); });
}

void GoogleSocialSystem::SaveLoadCloudData(bool bRestore, SerializerJson& gamedata,
                                           CorvaneEventListenerstResultCloudDataParam resultCallBack) {
    const bool bIdle = m_slotRequests.empty();
    // While another request is in progress, one without a listener is dropped instead of queued.
    if (!bIdle && !resultCallBack) return;
    const stResultCloudData result{.m_bRestore = bRestore, .m_LastSaveDateTime = Now()};
    if (bIdle && !IsSocialAuthenticated()) return resultCallBack(result);
    // A save is serialized now, so later changes to gamedata do not reach it. A restore decodes
    // into gamedata only when its turn comes, so the record must live until then.
    m_slotRequests.push_back({&gamedata, bRestore ? engine::Bytes() : SerializerLib::GetBinaryDataJson(gamedata),
                              std::move(resultCallBack), result});
    if (bIdle) StartSlotRequest();
}

void GoogleSocialSystem::StartSlotRequest() {
    // Sign-in is checked again for each request, since the player may sign out while it waits.
    if (IsSocialAuthenticated()) return m_service.OpenSlot(kSlotName, {this, &GoogleSocialSystem::OnSlotOpened});
    OnLaterFrame({this, [this] { EndSlotRequest(false); }});
}

void GoogleSocialSystem::OnSlotOpened(const std::optional<ServiceSlot>& slot) {
    if (!slot) return EndSlotRequest(false);
    SlotRequest& request = m_slotRequests.front();
    if (request.result.m_bRestore) {
        // A restore reports when the slot was last written instead of when it was asked for.
        request.result.m_LastSaveDateTime = slot->lastModified;
        m_service.ReadSlot(*slot, {this, &GoogleSocialSystem::OnSlotRead});
    } else {
        m_service.CommitSlot(*slot, "Saved Game at " + Now().ToText("yyyy-MM-dd HH:mm:ss"), request.payload,
                             {this, &GoogleSocialSystem::EndSlotRequest});
    }
}

void GoogleSocialSystem::OnSlotRead(const std::optional<engine::Bytes>& bytes) {
    // An empty slot is a success without data, while a failed read is a failure.
    if (!bytes || bytes->empty()) return EndSlotRequest(bytes.has_value());
    SlotRequest& request = m_slotRequests.front();
    request.result.m_bIsHaveData = SerializerLib::LoadToBinaryJson(*bytes, *request.record);
    EndSlotRequest(request.result.m_bIsHaveData);
}

void GoogleSocialSystem::EndSlotRequest(bool bSuccess) {
    // The request leaves the queue and the next one starts before the listener runs. Were the
    // listener called first, a request it adds to an empty queue would be started there and then
    // again here.
    SlotRequest request = std::move(m_slotRequests.front());
    m_slotRequests.pop_front();
    if (!m_slotRequests.empty()) StartSlotRequest();
    request.result.m_bSuccess = bSuccess;
    request.listener(request.result);
}
