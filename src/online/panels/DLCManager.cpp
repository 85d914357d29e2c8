/*
 * Starts a routine that requests the notice file from the content server, waits for the answer and
 * logs the error or the body; a patch record can also be written out as text.
 */
#include "online/panels/DLCManager.h"

#include "data/server/ContentServer.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

QUORVI_COMPONENT(DLCManager);

std::string DLCManager::CorvanePatch::toString() const {
    return engine::Format("noticeId: {0}, notice: {1}isAvailableService: {2}, verIos: {3}, verAos: {4}", noticeId,
                          notice, isAvailableService, verIos, verAos);
}

std::string DLCManager::CORVANE_PATCH_URL() { return ContentServer::Get().AddressOf("corvane-patch.json"); }

void DLCManager::Describe(engine::Fields& fields) { fields.Operation("CheckDLC", &DLCManager::CheckDLC); }

engine::Routine DLCManager::Fetch() {
    const engine::HttpRequest request = engine::TheWorld().GetHttp().Get(CORVANE_PATCH_URL());
    // The routine yields here until the request is done, so Failed, Error and Body are read from a
    // finished one.
    co_await engine::Finished(request);
    engine::LogInfo(">>>>>>>>>>>>>>>>>>>>> WWW {0}: {1}", request.Failed() ? "Error" : "Ok!",
                    request.Failed() ? request.Error() : request.Body());
}
